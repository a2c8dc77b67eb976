/*
 * Tests the date serial used for file times and the CFileInfo class that gathers facts about one
 * path. SerialDeFecha counts days from 30/12/1899 as day 0, with the time of day as a fraction,
 * and FechaDeSerial turns such a number back into calendar fields. Each test makes files in a
 * temporary folder, sets their times or permissions through the C library, then calls FullPathName
 * to load the facts; Refresh reads them again later. An optional fake shell, passed to the
 * constructor, supplies the display name, type name and icon.
 */
#include "shell/info_archivo.h"

#include "platform/fake/info_shell_falsa.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>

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
    // Worked examples: 2000-01-01 at 12:00 is 36526 whole days plus half a day, giving 36526.5,
    // and 18:00 adds 0.75 of a day in the same way.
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
        // The round trip is checked down to the hour; minutes and seconds are checked separately
        // below.
        FechaHora f = FechaDeSerial(c.serial);
        EXPECT_EQ(f.anio, c.f.anio);
        EXPECT_EQ(f.mes, c.f.mes);
        EXPECT_EQ(f.dia, c.f.dia);
        EXPECT_EQ(f.hora, c.f.hora);
    }
    // One second before midnight must come back as day 28 with 59:59, not carried into 1 March.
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
    // The tests show the figure kept to three significant digits: 1536/1024 is 1.50KB, 10752/1024
    // is 10.5KB, and 2147483647 bytes, just under 2 GiB, rounds to 2.00GB.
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
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 5 mean 2024 and June; tm_isdst -1
    // lets mktime decide daylight saving.
    t.tm_year = 124;
    t.tm_mon = 5;
    t.tm_mday = 1;
    t.tm_hour = 10;
    t.tm_min = 20;
    t.tm_sec = 30;
    t.tm_isdst = -1;
    const std::time_t tt = std::mktime(&t);
    const auto sistema = std::chrono::system_clock::from_time_t(tt);
    // last_write_time takes a file_clock time, so the system time is converted first.
    fs::last_write_time(archivo, std::chrono::file_clock::from_sys(sistema));

    CFileInfo info;
    info.FullPathName(archivo);
    EXPECT_TRUE(info.FileExists());
    EXPECT_EQ(info.FileName(), "trazel.exe");
    EXPECT_EQ(info.FileExtension(), "exe");
    EXPECT_EQ(info.FileSize(), 5);
    EXPECT_EQ(info.FileSizeHigh(), 0);
    // The folder part always ends with a slash.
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
    // A file never found keeps serial 0, which FormatFileDate shows as 30/12/1899 00:00:00.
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

// The members the program does not use, in this system's terms.
TEST(CFileInfo, NombresCortosAtributosYTiempos)
{
    CarpetaTemporal dir;
    const fs::path archivo = dir.Ruta() / "tabla.txt";
    PonerBytes(archivo, "abc");
    // Last access 2023-02-03 04:05:06 local time.
    std::tm t{};
    t.tm_year = 123;
    t.tm_mon = 1;
    t.tm_mday = 3;
    t.tm_hour = 4;
    t.tm_min = 5;
    t.tm_sec = 6;
    t.tm_isdst = -1;
    // The first timespec sets the access time; UTIME_OMIT leaves the modification time as it is.
    const timespec tiempos[2] = {{std::mktime(&t), 0}, {0, UTIME_OMIT}};
    ASSERT_EQ(utimensat(AT_FDCWD, archivo.c_str(), tiempos, 0), 0);

    CFileInfo info;
    info.FullPathName(archivo);
    EXPECT_EQ(info.ShortName(), "tabla.txt");
    EXPECT_EQ(info.ShortPathName(), info.FullPathName());
    EXPECT_EQ(info.ShortPath(), info.FilePath());
    EXPECT_EQ(info.Attributes(), CFileInfo::kNormal);
    EXPECT_FALSE(info.attrReadOnly() || info.attrHidden() || info.attrSystem() || info.attrArchive() ||
                 info.attrTemporary() || info.attrCompressed());
    EXPECT_DOUBLE_EQ(info.LastAccessTime(), SerialDeFecha({2023, 2, 3, 4, 5, 6}));
    // Kept by most file systems, not all: a creation time when known.
    EXPECT_TRUE(info.CreationTime() == 0 || info.CreationTime() > SerialDeFecha({2020, 1, 1, 0, 0, 0}));
    // Without the desktop's view, the type is named from the extension.
    EXPECT_EQ(info.TypeName(), "TXT File");
    EXPECT_EQ(info.DisplayName(), "");
    EXPECT_EQ(info.hIcon(), nullptr);

    // Removing every write bit is what makes the file read-only in these attributes.
    fs::permissions(archivo, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    info.Refresh();
    EXPECT_TRUE(info.attrReadOnly());
    EXPECT_EQ(info.Attributes(), CFileInfo::kSoloLectura);

    CFileInfo oculto;
    PonerBytes(dir.Ruta() / ".oculto", "");
    oculto.FullPathName(dir.Ruta() / ".oculto");
    // A leading dot marks the file hidden, and the text after the dot, upper-cased, becomes the
    // type name.
    EXPECT_TRUE(oculto.attrHidden());
    EXPECT_EQ(oculto.TypeName(), "OCULTO File");

    CFileInfo carpeta;
    carpeta.FullPathName(dir.Ruta());
    EXPECT_EQ(carpeta.Attributes(), CFileInfo::kCarpeta);
    // A folder with no extension gets the bare type name "File".
    EXPECT_EQ(carpeta.TypeName(), "File");

    const fs::path tubo = dir.Ruta() / "tubo";
    // A FIFO is not a regular file and is reported with the system attribute.
    ASSERT_EQ(mkfifo(tubo.c_str(), 0600), 0);
    CFileInfo sistema;
    sistema.FullPathName(tubo);
    EXPECT_TRUE(sistema.attrSystem());
}

TEST(CFileInfo, TamanoEnDosPartesYEnDisco)
{
    CarpetaTemporal dir;
    const fs::path archivo = dir.Ruta() / "grande.bin";
    PonerBytes(archivo, "");
    // Five gibibytes with nothing written: a sparse file takes almost no room.
    fs::resize_file(archivo, 5ull << 30);
    CFileInfo info;
    info.FullPathName(archivo);
    EXPECT_EQ(info.FileSizeHigh(), 1);
    EXPECT_EQ(info.FileSize(), 1 << 30);
    EXPECT_EQ(info.CompressedFileSizeHigh(), 0);
    EXPECT_LT(info.CompressedFileSize(), 1 << 20);
}

TEST(CFileInfo, LoQueMuestraElEscritorio)
{
    CarpetaTemporal dir;
    const fs::path archivo = dir.Ruta() / "casa.tz1";
    PonerBytes(archivo, "Trazel V1.0\r\n");
    plataforma::fake::InfoShellFalsa shell;
    auto icono = std::make_shared<const int>(7);
    shell.respuesta = plataforma::DatosShell{"casa.tz1", "Trazel design", icono};
    CFileInfo info(&shell);
    info.FullPathName(archivo);
    // FullPathName asks the shell once, for exactly this path.
    EXPECT_EQ(shell.preguntados, std::vector<fs::path>{archivo});
    EXPECT_EQ(info.DisplayName(), "casa.tz1");
    EXPECT_EQ(info.TypeName(), "Trazel design");
    EXPECT_EQ(info.hIcon(), icono.get());

    // The icon of a previous refresh is let go; a blank type is named from
    // the extension; what the desktop cannot tell keeps its value.
    shell.respuesta = plataforma::DatosShell{"casa.tz1", "  ", nullptr};
    info.Refresh();
    EXPECT_EQ(info.hIcon(), nullptr);
    // A use count of 1 shows CFileInfo no longer holds the earlier icon.
    EXPECT_EQ(icono.use_count(), 1);
    EXPECT_EQ(info.TypeName(), "TZ1 File");
    // With no answer from the shell, the display and type names keep their earlier values.
    shell.respuesta.reset();
    info.Refresh();
    EXPECT_EQ(info.DisplayName(), "casa.tz1");
    EXPECT_EQ(info.TypeName(), "TZ1 File");
}

} // namespace
} // namespace trazel
