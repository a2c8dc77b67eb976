/*
 * Tests CFileVersionInfo, which reads the version resource of a Windows executable, by building
 * real executables at test time from resource scripts and checking each decoded field. HacerExe
 * assembles a stub, compiles the script with windres and links them with ld through the shell. One
 * CFileVersionInfo object is reused across several files in a test, so the tests also check that
 * each new FullPathName or LeerBytes call replaces everything read before. The static Texto*
 * helpers are checked on their own against fixed numbers.
 */
#include "update/version_archivo.h"

#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace trazel {
namespace {

namespace fs = std::filesystem;

// A Windows executable made here and now by the mingw-w64 binutils: a
// one-instruction program linked with the resources of `rc`.
fs::path HacerExe(const fs::path& carpeta, const std::string& nombre, const std::string& rc)
{
    // The tool paths are build-time macros; a CMake lookup that failed ends in "NOTFOUND", which
    // is why the suffix is tested.
    const std::string windres = TRAZEL_MINGW_WINDRES, as = TRAZEL_MINGW_AS, ld = TRAZEL_MINGW_LD;
    if (windres.empty() || windres.ends_with("NOTFOUND") || as.ends_with("NOTFOUND") || ld.ends_with("NOTFOUND")) {
        ADD_FAILURE() << "the mingw-w64 binutils are missing: run scripts/setup.sh";
        return {};
    }
    const fs::path base = carpeta / nombre;
    // The entry symbol `start` matches the `-e start` given to ld below, so the stub links without
    // any C runtime.
    prueba::PonerBytes(base.string() + ".s", ".text\n.globl start\nstart:\n ret\n");
    // Every path is wrapped in single quotes so the command survives spaces in the temporary
    // folder.
    std::string objetos = "'" + base.string() + ".o'";
    std::string orden = "'" + as + "' '" + base.string() + ".s' -o '" + base.string() + ".o'";
    // An empty script links a bare executable with no resource section, which
    // SinRecursoNoDisponible uses.
    if (!rc.empty()) {
        prueba::PonerBytes(base.string() + ".rc", rc);
        // No C preprocessor is needed: the scripts use none of its features.
        orden += " && '" + windres + "' --preprocessor=cat -O coff '" + base.string() + ".rc' -o '" + base.string() +
                 ".res.o'";
        objetos += " '" + base.string() + ".res.o'";
    }
    orden += " && '" + ld + "' -e start " + objetos + " -o '" + base.string() + ".exe'";
    // A non-zero exit prints the whole command, so a failing toolchain step can be rerun by hand.
    EXPECT_EQ(std::system(orden.c_str()), 0) << orden;
    return base.string() + ".exe";
}

// FILEFLAGS 0x5 sets bits 1 and 4, expected as "Debug Patched". The translation 0x409, 1252 names
// the string table "040904E4", since 1252 is 0x4E4. The octal \351 is é in code page 1252 and is
// expected back as UTF-8.
const char* kRcCompleto = R"(1 VERSIONINFO
FILEVERSION 1,0,0,5
PRODUCTVERSION 2,1,3,7
FILEFLAGSMASK 0x3f
FILEFLAGS 0x5
FILEOS 0x40004
FILETYPE 0x1
FILESUBTYPE 0x0
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904E4"
    BEGIN
      VALUE "CompanyName", "Morva Tessand\0"
      VALUE "FileDescription", "Instalaciones el\351ctricas\0"
      VALUE "FileVersion", "1.0.0.5\0"
      VALUE "InternalName", "trazel\0"
      VALUE "LegalCopyright", "(c) Morva Tessand\0"
      VALUE "LegalTrademarks", "Trazel\0"
      VALUE "OriginalFilename", "trazel.exe\0"
      VALUE "ProductName", "Trazel V1.0\0"
      VALUE "ProductVersion", "2.1.3.7\0"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x409, 1252
  END
END
)";

struct VersionArchivo : ::testing::Test {
    // Each test gets its own empty folder, so file names such as "completo" can repeat between
    // tests.
    prueba::CarpetaTemporal dir;
};

TEST_F(VersionArchivo, EjecutableConTodo)
{
    const fs::path exe = HacerExe(dir.Ruta(), "completo", kRcCompleto);
    CFileVersionInfo v;
    v.FullPathName(exe);
    ASSERT_TRUE(v.Available());
    // The stored path comes back absolute even when a relative one was given.
    EXPECT_EQ(v.FullPathName(), fs::absolute(exe).string());
    // FILEVERSION 1,0,0,5 becomes 1, then 00, then 0005, with the last two words joined into one
    // four-digit field.
    EXPECT_EQ(v.VerFile(), "1.00.0005");
    EXPECT_EQ(v.VerProduct(), "2.01.0307");
    EXPECT_EQ(v.VerStructure(), "1.0");
    EXPECT_EQ(v.FileFlags(), "Debug Patched");
    EXPECT_EQ(v.FileOS(), "NT-Win32");
    EXPECT_EQ(v.FileType(), "Application");
    EXPECT_EQ(v.FileSubType(), "");
    EXPECT_EQ(v.Language(), "English (United States)");
    EXPECT_EQ(v.CompanyName(), "Morva Tessand");
    EXPECT_EQ(v.FileDescription(), "Instalaciones eléctricas");
    EXPECT_EQ(v.FileVersion(), "1.0.0.5");
    EXPECT_EQ(v.InternalName(), "trazel");
    EXPECT_EQ(v.LegalCopyright(), "(c) Morva Tessand");
    EXPECT_EQ(v.LegalTrademarks(), "Trazel");
    EXPECT_EQ(v.OriginalFilename(), "trazel.exe");
    EXPECT_EQ(v.ProductName(), "Trazel V1.0");
    EXPECT_EQ(v.ProductVersion(), "2.1.3.7");
}

// Translation 0x0C0A, 1252 points at table "0C0A04E4", so the "wrong table" entry under "040904E4"
// must be ignored.
TEST_F(VersionArchivo, TiposIdiomasYTablasSinTraduccion)
{
    // A sound driver whose strings are Spanish, under the Spanish table only.
    const fs::path driver = HacerExe(dir.Ruta(), "driver", R"(1 VERSIONINFO
FILEVERSION 3,12,20,1
PRODUCTVERSION 3,12,0,0
FILEFLAGS 0x3A
FILEOS 0x10004
FILETYPE 0x3
FILESUBTYPE 0x9
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904E4"
    BEGIN
      VALUE "CompanyName", "wrong table\0"
    END
    BLOCK "0C0A04E4"
    BEGIN
      VALUE "CompanyName", "Morva Tessand\0"
      VALUE "ProductName", "Sonido\0"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x0C0A, 1252
  END
END
)");
    CFileVersionInfo v;
    v.FullPathName(driver);
    ASSERT_TRUE(v.Available());
    // 3,12,20,1 gives "3.12.2001": the third and fourth words share the last field.
    EXPECT_EQ(v.VerFile(), "3.12.2001");
    EXPECT_EQ(v.VerProduct(), "3.12.0000");
    // 0x3A is 2|8|16|32, which are the PreRel, Private, Info and Special bits in the order
    // TextoFlags lists them.
    EXPECT_EQ(v.FileFlags(), "PreRel Private Info Special");
    EXPECT_EQ(v.FileOS(), "DOS-Win32");
    EXPECT_EQ(v.FileType(), "Driver");
    EXPECT_EQ(v.FileSubType(), "Sound drv");
    EXPECT_EQ(v.Language(), "Spanish (Spain, International Sort)");
    EXPECT_EQ(v.CompanyName(), "Morva Tessand");
    EXPECT_EQ(v.ProductName(), "Sonido");

    // A font with no translation table: the fixed block only.
    const fs::path fuente = HacerExe(dir.Ruta(), "fuente", R"(1 VERSIONINFO
FILEVERSION 1,2,3,4
FILEOS 0x4
FILETYPE 0x4
FILESUBTYPE 0x3
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904E4"
    BEGIN
      VALUE "CompanyName", "no translation says where\0"
    END
  END
END
)");
    // Reusing v here checks that the driver's fields are overwritten, not merged.
    v.FullPathName(fuente);
    ASSERT_TRUE(v.Available());
    EXPECT_EQ(v.FileType(), "Font");
    EXPECT_EQ(v.FileSubType(), "TrueType Font");
    // FILEOS 0x4 alone is not one of the known pairs, so it reads as "Unknown".
    EXPECT_EQ(v.FileOS(), "Unknown");
    EXPECT_EQ(v.VerFile(), "1.02.0304");
    // Nothing of the driver read before is left over.
    EXPECT_EQ(v.CompanyName(), "");
    EXPECT_EQ(v.Language(), "");
    // With no FILEFLAGS line the flags are zero, which gives an empty text.
    EXPECT_EQ(v.FileFlags(), "");
}

TEST_F(VersionArchivo, SinRecursoNoDisponible)
{
    CFileVersionInfo v;
    v.FullPathName(HacerExe(dir.Ruta(), "completo", kRcCompleto));
    ASSERT_TRUE(v.Available());
    v.FullPathName(HacerExe(dir.Ruta(), "vacio", ""));
    EXPECT_FALSE(v.Available());
    EXPECT_EQ(v.VerFile(), "");
    EXPECT_EQ(v.CompanyName(), "");
    // Inputs cover an empty file, a bare "MZ", plain text, and a "PE" tag with no valid header
    // offset before it.
    for (const std::string& bytes : {std::string(), std::string("MZ"), std::string("texto\r\n"),
                                     std::string(64, '\0') + "PE"}) {
        prueba::PonerBytes(dir.Ruta() / "otro", bytes);
        v.FullPathName(dir.Ruta() / "otro");
        EXPECT_FALSE(v.Available());
    }
    v.FullPathName(dir.Ruta() / "no-existe.exe");
    EXPECT_FALSE(v.Available());
    // A directory must also fail rather than be read as a file.
    v.FullPathName(dir.Ruta());
    EXPECT_FALSE(v.Available());
}

// Every cut and every overwritten word of a real executable: never a read
// past the end (the sanitizer build checks), never a crash.
TEST_F(VersionArchivo, BytesDanadosOHostiles)
{
    const std::string bytes = prueba::Bytes(HacerExe(dir.Ruta(), "completo", kRcCompleto));
    ASSERT_GT(bytes.size(), 1000u);
    CFileVersionInfo v;
    int disponibles = 0;
    // LeerBytes runs on every prefix length, so every header, table and resource entry is cut
    // short somewhere.
    for (size_t largo = 0; largo < bytes.size(); ++largo) {
        v.LeerBytes(std::string_view(bytes).substr(0, largo));
        disponibles += v.Available();
    }
    // Cut before its resource section ends, the file has no version.
    EXPECT_LT(disponibles, static_cast<int>(bytes.size()));
    // At each even offset a little-endian 32-bit word is replaced by extreme, zero or small
    // values. Nothing is asserted inside the loop: only a crash or a sanitizer report fails the
    // test.
    for (size_t o = 0; o + 4 <= bytes.size(); o += 2) {
        for (std::uint32_t valor : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0u, 6u}) {
            std::string d = bytes;
            for (int i = 0; i < 4; ++i) d[o + static_cast<size_t>(i)] = static_cast<char>((valor >> (8 * i)) & 0xFF);
            v.LeerBytes(d);
        }
    }
    // After all the damaged inputs, the same object must still read the intact bytes correctly.
    v.LeerBytes(bytes);
    EXPECT_TRUE(v.Available());
    EXPECT_EQ(v.ProductName(), "Trazel V1.0");
}

TEST(TextosVersion, TablasYFormatos)
{
    EXPECT_EQ(CFileVersionInfo::TextoVersion(0x00010000, 0x00000005), "1.00.0005");
    EXPECT_EQ(CFileVersionInfo::TextoVersion(0x00020001, 0x00030007), "2.01.0307");
    EXPECT_EQ(CFileVersionInfo::TextoVersion(0x000A000C, 0x00140001), "10.12.2001");
    // 0xD431 read as a signed 16-bit word is 54321 - 65536 = -11215.
    EXPECT_EQ(CFileVersionInfo::TextoVersion(0x00010000, 0x0000D431), "1.00.-11215");  // words are signed
    EXPECT_EQ(CFileVersionInfo::TextoVersion(0xFFFF0000, 0xFFFF0002), "-1.00.0002");
    EXPECT_EQ(CFileVersionInfo::TextoFlags(0), "");
    EXPECT_EQ(CFileVersionInfo::TextoFlags(1 | 4), "Debug Patched");
    EXPECT_EQ(CFileVersionInfo::TextoFlags(0x3F), "Debug PreRel Patched Private Info Special");
    // Bit 0x40 is outside the six known flags and is dropped.
    EXPECT_EQ(CFileVersionInfo::TextoFlags(0x40), "");
    EXPECT_EQ(CFileVersionInfo::TextoOS(0x10001), "DOS-Win16");
    EXPECT_EQ(CFileVersionInfo::TextoOS(0x20002), "OS/2-16 PM-16");
    EXPECT_EQ(CFileVersionInfo::TextoOS(0x30003), "OS/2-16 PM-32");
    EXPECT_EQ(CFileVersionInfo::TextoOS(0x40004), "NT-Win32");
    EXPECT_EQ(CFileVersionInfo::TextoOS(0x40000), "Unknown");
    // The type codes 6 and 8 have no name and fall back to "Unknown", as 0 does.
    const char* tipos[] = {"Unknown", "Application", "DLL", "Driver", "Font", "VxD", "Unknown", "Lib", "Unknown"};
    for (std::uint32_t t = 0; t < 9; ++t) EXPECT_EQ(CFileVersionInfo::TextoTipo(t), tipos[t]) << t;
    // Only the driver (3) and font (4) types have subtype names. A driver with subtype 0 says
    // "Unknown" while a font with subtype 0 gives "", and the subtypes of any other type give "".
    EXPECT_EQ(CFileVersionInfo::TextoSubtipo(3, 0), "Unknown");
    EXPECT_EQ(CFileVersionInfo::TextoSubtipo(3, 10), "Comm drv");
    EXPECT_EQ(CFileVersionInfo::TextoSubtipo(3, 11), "");
    EXPECT_EQ(CFileVersionInfo::TextoSubtipo(4, 1), "Raster Font");
    EXPECT_EQ(CFileVersionInfo::TextoSubtipo(4, 2), "Vector Font");
    EXPECT_EQ(CFileVersionInfo::TextoSubtipo(4, 0), "");
    EXPECT_EQ(CFileVersionInfo::TextoSubtipo(1, 1), "");
}

} // namespace
} // namespace trazel
