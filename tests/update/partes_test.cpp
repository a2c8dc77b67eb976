/*
 * Tests the splitting and joining of a program into numbered part files. The helpers build the
 * bytes of a header file and of each part, and PonerBytes writes them into temporary folders. Each
 * test then calls UnirPartes and compares the joined output with Bytes. The failure cases also
 * check that a refused join leaves no output and no stray file beside the inputs, and the last
 * test runs PartirPrograma and UnirPartes back to back.
 */
#include "update/partes.h"

#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;
using prueba::PonerBytes;

// Little-endian, low byte first: Le16(0x1234) gives the bytes 34 12.
std::string Le16(std::uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Le32(std::uint32_t v)
{
    std::string s;
    // Byte i holds bits 8i to 8i+7, so Le32(1000) gives E8 03 00 00.
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}
std::string Cabecera(const std::string& base, std::int16_t cantidad, std::int32_t primera,
                     const std::string& primeros = std::string(4, '\0'))
{
    // Header layout: four leading bytes, the name length as 16 bits, the name, the part count as
    // 16 bits, then the first part number as 32 bits. Cabecera("T", 3, 1) is 4 zeros, 01 00, 'T',
    // 03 00, 01 00 00 00, which is 13 bytes. The casts keep negative values in two's complement,
    // so a count of -3 is written as FD FF.
    return primeros + Le16(static_cast<std::uint16_t>(base.size())) + base +
           Le16(static_cast<std::uint16_t>(cantidad)) + Le32(static_cast<std::uint32_t>(primera));
}
std::string Parte(const std::string& datos, const std::string& cola = Le32(0), std::uint16_t dimensiones = 1)
{
    // Part layout: the dimension count, the data length, a zero 32-bit field, the data, then a
    // tail. The tail comes after the counted bytes, so the join must not copy it.
    return Le16(dimensiones) + Le32(static_cast<std::uint32_t>(datos.size())) + Le32(0) + datos + cola;
}

// Members start in declaration order, so dir exists before cab and salida are built from its path.
struct Unir : ::testing::Test {
    prueba::CarpetaTemporal dir;
    fs::path cab = dir.Ruta() / "Trazel.tpl";
    fs::path salida = dir.Ruta() / "salida.exe";
};

// Padding to three digits comes after the minus sign. The int32 minimum shows that longer numbers
// are never cut.
TEST(NombreParte, TresCifrasAlMenosYSignoDelante)
{
    EXPECT_EQ(NombreParte("T", 7), "T.007");
    EXPECT_EQ(NombreParte("T", 42), "T.042");
    EXPECT_EQ(NombreParte("T", 123), "T.123");
    EXPECT_EQ(NombreParte("T", 1234), "T.1234");
    EXPECT_EQ(NombreParte("T", 0), "T.000");
    EXPECT_EQ(NombreParte("T", -5), "T.-005");
    EXPECT_EQ(NombreParte("T", -2147483648LL), "T.-2147483648");
}

TEST_F(Unir, PartesEnOrdenYNadaDeMas)
{
    // Header bytes 0-3 and whatever follows a part's data carry nothing.
    PonerBytes(cab, Cabecera("Trazel", 3, 1, "\xFF\xEE\xDD\xCC") + "cola de la cabecera");
    PonerBytes(dir.Ruta() / "Trazel.001", Parte("uno-", "basura tras los datos"));
    // With empty data and an empty tail, the part is exactly its 10-byte descriptor.
    PonerBytes(dir.Ruta() / "Trazel.002", Parte("", ""));  // a part with no data adds nothing
    PonerBytes(dir.Ruta() / "Trazel.003", Parte("tres"));
    ASSERT_TRUE(UnirPartes(cab, false, salida));
    EXPECT_EQ(Bytes(salida), "uno-tres");
}

TEST_F(Unir, NumerosDePartes)
{
    struct Caso {
        std::int32_t primera;
        std::int16_t cantidad;
        std::vector<std::string> nombres;
    };
    // The first case crosses 999 to 1000, so the names widen past three digits. The third case
    // counts up from a negative number.
    const Caso casos[] = {
        {998, 3, {"T.998", "T.999", "T.1000"}},
        {0, 3, {"T.000", "T.001", "T.002"}},
        {-5, 2, {"T.-005", "T.-004"}},
        {1, 1, {"T.001"}},
    };
    for (const Caso& c : casos) {
        prueba::CarpetaTemporal d;
        PonerBytes(d.Ruta() / "T.tpl", Cabecera("T", c.cantidad, c.primera));
        std::string esperado;
        for (size_t i = 0; i < c.nombres.size(); ++i) {
            PonerBytes(d.Ruta() / c.nombres[i], Parte(std::to_string(i)));
            esperado += std::to_string(i);
        }
        EXPECT_TRUE(UnirPartes(d.Ruta() / "T.tpl", false, d.Ruta() / "x")) << c.primera;
        EXPECT_EQ(Bytes(d.Ruta() / "x"), esperado) << c.primera;
    }
}

TEST_F(Unir, NombreOriginalQuedaEnLaCarpetaDeLaCabecera)
{
    PonerBytes(cab, Cabecera("Nuevo.exe", 1, 1));
    PonerBytes(dir.Ruta() / "Nuevo.exe.001", Parte("programa"));
    // With true, the third argument is ignored and the output takes the header's base name in the
    // header's folder.
    ASSERT_TRUE(UnirPartes(cab, true, "no se usa"));
    EXPECT_EQ(Bytes(dir.Ruta() / "Nuevo.exe"), "programa");
}

TEST_F(Unir, SalidaAnteriorSeReemplazaEntera)
{
    PonerBytes(salida, std::string(1000, 'v'));
    PonerBytes(cab, Cabecera("Trazel", 1, 1));
    PonerBytes(dir.Ruta() / "Trazel.001", Parte("nuevo"));
    ASSERT_TRUE(UnirPartes(cab, false, salida));
    EXPECT_EQ(Bytes(salida), "nuevo");
}

// Links left under the join's own names (its temporary file, its output)
// point anywhere: the join replaces the link, never writes through it.
TEST_F(Unir, EnlacesConLosNombresDeLaUnionNoSeSiguen)
{
    PonerBytes(cab, Cabecera("Trazel", 1, 1));
    PonerBytes(dir.Ruta() / "Trazel.001", Parte("unido"));
    const fs::path ajeno = dir.Ruta() / "fuera" / "ajeno";
    // The first pass plants a link at the temporary name, the second at the output name.
    for (const fs::path& enlace : {fs::path(salida.string() + ".unir~"), salida}) {
        PonerBytes(ajeno, "del usuario");
        // create_symlink fails on an existing path, and on the second pass salida already exists
        // from the first join.
        fs::remove(enlace);
        fs::create_symlink(ajeno, enlace);
        ASSERT_TRUE(UnirPartes(cab, false, salida)) << enlace;
        EXPECT_EQ(Bytes(ajeno), "del usuario") << enlace;
        EXPECT_FALSE(fs::is_symlink(salida)) << enlace;
        EXPECT_EQ(Bytes(salida), "unido") << enlace;
        // symlink_status also counts a dangling link, which exists would miss.
        EXPECT_FALSE(fs::exists(fs::symlink_status(salida.string() + ".unir~"))) << enlace;
    }
}

// Damaged and hostile inputs: no output at all, and never a file outside.
TEST_F(Unir, FallasNoDejanSalida)
{
    struct Caso {
        const char* que;
        std::string cabecera;
        std::vector<std::pair<std::string, std::string>> partes;
    };
    const Caso casos[] = {
        {"part missing in the middle", Cabecera("Trazel", 3, 1),
         {{"Trazel.001", Parte("a")}, {"Trazel.003", Parte("c")}}},
        {"count below 1", Cabecera("Trazel", 0, 1), {{"Trazel.001", Parte("a")}}},
        {"negative count", Cabecera("Trazel", -3, 1), {{"Trazel.001", Parte("a")}}},
        {"part number beyond 32 bits", Cabecera("Trazel", 2, 2147483647), {{"Trazel.2147483647", Parte("a")}}},
        {"byte count past the end", Cabecera("Trazel", 1, 1),
         {{"Trazel.001", Le16(1) + Le32(1000) + Le32(0) + "corto"}}},
        {"negative byte count", Cabecera("Trazel", 1, 1), {{"Trazel.001", Le16(1) + Le32(0xFFFFFFF0u) + Le32(0)}}},
        {"part shorter than its descriptor", Cabecera("Trazel", 1, 1), {{"Trazel.001", "abc"}}},
        {"two dimensions", Cabecera("Trazel", 1, 1), {{"Trazel.001", Parte("a", "", 2)}}},
        {"name length past the end", "\0\0\0\0" + Le16(500) + "Trazel", {}},
        {"header cut short", std::string("\0\0\0", 3), {}},
        {"empty header", "", {}},
        {"base name with a folder", Cabecera("../Trazel", 1, 1), {{"Trazel.001", Parte("a")}}},
        {"base name with a Windows folder", Cabecera("C:\\Trazel", 1, 1), {{"Trazel.001", Parte("a")}}},
        {"absolute base name", Cabecera("/tmp/Trazel", 1, 1), {{"Trazel.001", Parte("a")}}},
        {"base name ..", Cabecera("..", 1, 1), {}},
        {"empty base name", Cabecera("", 1, 1), {{".001", Parte("a")}}},
    };
    for (const Caso& c : casos) {
        prueba::CarpetaTemporal d;
        PonerBytes(d.Ruta() / "T.tpl", c.cabecera);
        for (const auto& [nombre, bytes] : c.partes) PonerBytes(d.Ruta() / nombre, bytes);
        // Both output modes must refuse the same input.
        EXPECT_FALSE(UnirPartes(d.Ruta() / "T.tpl", false, d.Ruta() / "salida")) << c.que;
        EXPECT_FALSE(UnirPartes(d.Ruta() / "T.tpl", true, d.Ruta() / "salida")) << c.que;
        EXPECT_FALSE(fs::exists(d.Ruta() / "salida")) << c.que;
        size_t archivos = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(d.Ruta())) ++archivos;
        // Only the header and the given parts may remain, so no temporary file is left behind
        // either.
        EXPECT_EQ(archivos, c.partes.size() + 1) << c.que << ": a file was left behind";
    }
    EXPECT_FALSE(UnirPartes(dir.Ruta() / "no-existe.tpl", false, salida));
    EXPECT_FALSE(fs::exists(salida));
}

TEST_F(Unir, PartesSoloDeLaCarpetaDeLaCabecera)
{
    // A part that exists only beside the folder is not found through "..".
    fs::create_directory(dir.Ruta() / "descargas");
    // The part sits in the parent folder, one level above the header.
    PonerBytes(dir.Ruta() / "Trazel.001", Parte("de fuera"));
    PonerBytes(dir.Ruta() / "descargas" / "T.tpl", Cabecera("Trazel", 1, 1));
    EXPECT_FALSE(UnirPartes(dir.Ruta() / "descargas" / "T.tpl", false, salida));
    // A link in the folder is not followed either.
    fs::create_symlink(dir.Ruta() / "Trazel.001", dir.Ruta() / "descargas" / "Trazel.001");
    EXPECT_FALSE(UnirPartes(dir.Ruta() / "descargas" / "T.tpl", false, salida));
    EXPECT_FALSE(fs::exists(salida));
}

TEST_F(Unir, PartirYUnirDevuelvenElPrograma)
{
    std::string programa;
    // i * 7 % 256 runs through every byte value, zero included, so the data is not plain text.
    for (int i = 0; i < 100000; ++i) programa += static_cast<char>(i * 7 % 256);
    for (int cantidad : {1, 2, 7, 1000}) {
        prueba::CarpetaTemporal d;
        // The returned path is the header file that the join starts from.
        const fs::path c = PartirPrograma(programa, d.Ruta(), "Trazel.exe", cantidad, 1);
        ASSERT_TRUE(UnirPartes(c, false, d.Ruta() / "unido")) << cantidad;
        EXPECT_EQ(Bytes(d.Ruta() / "unido"), programa) << cantidad;
    }
}

} // namespace
} // namespace trazel
