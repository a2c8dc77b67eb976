#include "shell/info_archivo.h"

#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;
using prueba::PonerBytes;

TEST(FechaSerial, DiasDesde1899)
{
    struct Caso {
        FechaHora f;
        double serial;
    };
    const std::vector<Caso> casos = {
        {{1899, 12, 30, 0, 0, 0}, 0},
        {{1899, 12, 31, 0, 0, 0}, 1},
        {{1900, 1, 1, 0, 0, 0}, 2},
        {{1900, 3, 1, 0, 0, 0}, 61},  // 1900 was not a leap year
        {{2000, 1, 1, 12, 0, 0}, 36526.5},
        {{2026, 12, 14, 18, 0, 0}, 46370.75},
    };
    for (const Caso& c : casos) {
        EXPECT_DOUBLE_EQ(SerialDeFecha(c.f), c.serial) << c.serial;
        FechaHora f = FechaDeSerial(c.serial);
        EXPECT_EQ(f.anio, c.f.anio);
        EXPECT_EQ(f.mes, c.f.mes);
        EXPECT_EQ(f.dia, c.f.dia);
        EXPECT_EQ(f.hora, c.f.hora);
    }
    FechaHora s = FechaDeSerial(SerialDeFecha({2001, 2, 28, 23, 59, 59}));
    EXPECT_EQ(s.minuto, 59);
    EXPECT_EQ(s.segundo, 59);
    EXPECT_EQ(s.dia, 28);
    EXPECT_EQ(CFileInfo::FormatFileDate(0), "30/12/1899 00:00:00");
    EXPECT_EQ(CFileInfo::FormatFileDate(SerialDeFecha({2026, 3, 5, 7, 8, 9})), "05/03/2026 07:08:09");
}

TEST(CFileInfo, TamanoParaPersonas)
{
    EXPECT_EQ(CFileInfo::FormatFileSize(0), "0 bytes");
    EXPECT_EQ(CFileInfo::FormatFileSize(1023), "1,023 bytes");
    EXPECT_EQ(CFileInfo::FormatFileSize(1536), "1.50KB (1,536 bytes)");
    EXPECT_EQ(CFileInfo::FormatFileSize(10 * 1024 + 512), "10.5KB (10,752 bytes)");
    EXPECT_EQ(CFileInfo::FormatFileSize(500 * 1024), "500KB (512,000 bytes)");
    EXPECT_EQ(CFileInfo::FormatFileSize(3 * 1048576), "3.00MB (3,145,728 bytes)");
    EXPECT_EQ(CFileInfo::FormatFileSize(2147483647), "2.00GB (2,147,483,647 bytes)");
}

TEST(CFileInfo, FechaDeEscrituraLocal)
{
    CarpetaTemporal dir;
    const fs::path archivo = dir.Ruta() / "trazel.exe";
    PonerBytes(archivo, "12345");
    // 2024-06-01 10:20:30 local time, set through the C library so the test
    // holds in any time zone.
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 5;
    t.tm_mday = 1;
    t.tm_hour = 10;
    t.tm_min = 20;
    t.tm_sec = 30;
    t.tm_isdst = -1;
    const std::time_t tt = std::mktime(&t);
    const auto sistema = std::chrono::system_clock::from_time_t(tt);
    fs::last_write_time(archivo, std::chrono::file_clock::from_sys(sistema));

    CFileInfo info;
    info.FullPathName(archivo);
    EXPECT_TRUE(info.FileExists());
    EXPECT_EQ(info.FileName(), "trazel.exe");
    EXPECT_EQ(info.FileExtension(), "exe");
    EXPECT_EQ(info.FileSize(), 5u);
    EXPECT_EQ(info.FilePath(), dir.Ruta().string() + "/");
    EXPECT_DOUBLE_EQ(info.ModifyTime(), SerialDeFecha({2024, 6, 1, 10, 20, 30}));
    EXPECT_EQ(CFileInfo::FormatFileDate(info.ModifyTime()), "01/06/2024 10:20:30");

    // Gone since: no longer there, the other facts kept.
    fs::remove(archivo);
    info.Refresh();
    EXPECT_FALSE(info.FileExists());
    EXPECT_EQ(info.FileName(), "trazel.exe");
}

TEST(CFileInfo, ArchivoQueNuncaSeEncontroDaFechaCero)
{
    CarpetaTemporal dir;
    CFileInfo info;
    info.FullPathName(dir.Ruta() / "no_existe");
    EXPECT_FALSE(info.FileExists());
    EXPECT_EQ(info.ModifyTime(), 0);
}

TEST(CFileInfo, ElEjecutablePropio)
{
    const fs::path exe = RutaEjecutable();
    ASSERT_FALSE(exe.empty());
    CFileInfo info;
    info.FullPathName(exe);
    EXPECT_TRUE(info.FileExists());
    EXPECT_GT(info.ModifyTime(), SerialDeFecha({2020, 1, 1, 0, 0, 0}));
}

} // namespace
} // namespace trazel
