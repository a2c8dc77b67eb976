/*
 * Tests a settings store kept in an INI file, where a backslash-separated key path is written as
 * one bracketed section. Writing creates the folder and file and ends every line with CR LF;
 * reading never creates anything; key and value names match without regard to case. The tests also
 * cover unusual names and values read back unchanged, hand-edited files, any line ending, deleting
 * values and subkeys, a path that cannot be written, and the default path taken from
 * XDG_CONFIG_HOME or HOME. Each test works in its own temporary folder.
 */
#include "platform/ajustes_ini.h"

#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace trazel::plataforma {
namespace {

using prueba::Bytes;
using prueba::CarpetaTemporal;
using prueba::PonerBytes;

// The key path used by most tests; the whole string, backslashes and all, becomes one section
// header.
const std::string kSetup = "Software\\Morva Tessand\\Trazel\\Setup";

TEST(AjustesIni, GuardaYLeeCreandoCarpetaYArchivo)
{
    CarpetaTemporal dir;
    // The file's folder does not exist yet, so the first Guardar has to create both the folder and
    // the file.
    AjustesIni a(dir.Ruta() / "Morva Tessand" / "Trazel.ini");
    EXPECT_FALSE(a.ExisteClave(kSetup));
    EXPECT_FALSE(a.Leer(kSetup, "Sonido"));
    EXPECT_FALSE(std::filesystem::exists(a.Archivo()));  // reading creates nothing

    ASSERT_TRUE(a.Guardar(kSetup, "Sonido", "1"));
    ASSERT_TRUE(a.Guardar(kSetup, "Path", "/home/ana/Trazel"));
    // Values keep the order they were written in, and each line ends in CR LF whatever the
    // platform's own line ending.
    EXPECT_EQ(Bytes(a.Archivo()), "[Software\\Morva Tessand\\Trazel\\Setup]\r\nSonido=1\r\nPath=/home/ana/Trazel\r\n");
    EXPECT_TRUE(a.ExisteClave(kSetup));
    EXPECT_TRUE(a.ExisteClave("Software\\Morva Tessand"));  // a parent key exists through its child
    // A parent key counts only when it matches whole levels; a string that ends partway through a
    // level does not.
    EXPECT_FALSE(a.ExisteClave("Software\\Morva"));

    // A second store on the same file sees the change at once.
    AjustesIni b(a.Archivo());
    // Upper- and lower-case lookups both find the value, so section and value names match without
    // regard to case.
    EXPECT_EQ(b.Leer("software\\morva tessand\\trazel\\setup", "SONIDO"), "1");
    // Writing "sonido" replaces the existing "Sonido" instead of adding a second line.
    ASSERT_TRUE(b.Guardar(kSetup, "sonido", "0"));
    EXPECT_EQ(a.Leer(kSetup, "Sonido"), "0");
}

TEST(AjustesIni, TextosRarosSobrevivenUnaVuelta)
{
    CarpetaTemporal dir;
    AjustesIni a(dir.Ruta() / "t.ini");
    // Each case is a name or value that a plain name=value line could lose or misread: empty,
    // padded with blanks, holding a line break, quotes, a trailing backslash, '=', a non-ASCII
    // letter, "@", an empty name or a leading '['.
    const std::pair<std::string, std::string> casos[] = {
        {"vacio", ""},
        {"blancos", "  con blancos  "},
        {"lineas", "uno\r\ndos"},
        {"comillas", "\"entre comillas\""},
        {"barra", "C:\\Trazel\\"},
        {"igual", "a=b"},
        {"acento", "Diseño"},
        {"con=igual", "x"},
        {"@", "arroba con nombre"},
        {"", "sin nombre"},
        {"[corchete", "y"},
    };
    // All values are written before any is read, so a later write that damaged an earlier value
    // would show up.
    for (const auto& [nombre, dato] : casos) ASSERT_TRUE(a.Guardar(kSetup, nombre, dato)) << nombre;
    for (const auto& [nombre, dato] : casos) EXPECT_EQ(a.Leer(kSetup, nombre), dato) << nombre;
}

TEST(AjustesIni, ArchivoEditadoAMano)
{
    CarpetaTemporal dir;
    auto ruta = dir.Ruta() / "t.ini";
    // The text holds a value before any section, a ';' comment, blanks around a name and value, a
    // line without '=', "@" as a name and a second section.
    PonerBytes(ruta, "suelto=1\r\n; nota\r\n[Software\\A\\B\\Setup]\r\n  Lenguaje = 2  \r\nsin igual\r\n@=defecto\r\n[URL]\r\nhttp=x\r\n");
    AjustesIni a(ruta);
    // Blanks around both the name and the value are trimmed when reading.
    EXPECT_EQ(a.Leer("Software\\A\\B\\Setup", "Lenguaje"), "2");
    // A line named "@" is read as the value with the empty name.
    EXPECT_EQ(a.Leer("Software\\A\\B\\Setup", ""), "defecto");
    // A value placed before the first section belongs to no section, so it is not found under this
    // one.
    EXPECT_FALSE(a.Leer("Software\\A\\B\\Setup", "suelto"));
    EXPECT_EQ(a.Leer("URL", "http"), "x");
}

TEST(AjustesIni, LeeCualquierFinDeLineaYLoReescribeConCrLf)
{
    const std::pair<const char*, const char*> finales[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    for (const auto& [que, fin] : finales) {
        SCOPED_TRACE(que);
        CarpetaTemporal dir;
        const auto ruta = dir.Ruta() / "Trazel.ini";
        const std::string f = fin;
        // A blank line separates the two sections; the rewrite below keeps it.
        PonerBytes(ruta, "[" + kSetup + "]" + f + "Lenguaje=2" + f + f + "[URL]" + f + "http=https://x/" + f);
        AjustesIni a(ruta);
        EXPECT_EQ(a.Leer(kSetup, "Lenguaje"), "2");
        EXPECT_EQ(a.Leer("URL", "http"), "https://x/");
        ASSERT_TRUE(a.Guardar(kSetup, "Sonido", "1"));
        // The new value goes after the section's last value and before the blank line, and every
        // line is rewritten with CR LF.
        EXPECT_EQ(Bytes(ruta), "[" + kSetup + "]\r\nLenguaje=2\r\nSonido=1\r\n\r\n[URL]\r\nhttp=https://x/\r\n");
    }
}

TEST(AjustesIni, Borrar)
{
    CarpetaTemporal dir;
    AjustesIni a(dir.Ruta() / "t.ini");
    const std::string app = "Software\\Morva Tessand\\Trazel";
    ASSERT_TRUE(a.Guardar(app + "\\Setup", "Sonido", "1"));
    ASSERT_TRUE(a.Guardar(app + "\\URL", "http", "h"));
    // Deleting a missing value, or any value under a missing key, reports false.
    EXPECT_FALSE(a.BorrarValor(app + "\\Setup", "Nada"));
    EXPECT_FALSE(a.BorrarValor(app + "\\Nada", "Sonido"));
    EXPECT_TRUE(a.BorrarValor(app + "\\Setup", "Sonido"));
    EXPECT_FALSE(a.Leer(app + "\\Setup", "Sonido"));
    EXPECT_TRUE(a.ExisteClave(app + "\\Setup"));  // the key stays without values

    // The subkey "Trazel" still holds Setup and URL, so it is not deleted.
    EXPECT_FALSE(a.BorrarSubclave("Software\\Morva Tessand", "Trazel"));  // still has subkeys
    EXPECT_FALSE(a.BorrarSubclave(app, "Nada"));
    EXPECT_TRUE(a.BorrarSubclave(app, "Setup"));
    EXPECT_FALSE(a.ExisteClave(app + "\\Setup"));
    EXPECT_EQ(a.Leer(app + "\\URL", "http"), "h");
}

TEST(AjustesIni, UnArchivoQueNoSePuedeEscribirDaFalso)
{
    CarpetaTemporal dir;
    PonerBytes(dir.Ruta() / "archivo", "x");
    // A regular file has the folder's name, so the folder cannot be created: Guardar returns false
    // instead of throwing, and reading finds nothing.
    AjustesIni a(dir.Ruta() / "archivo" / "Trazel.ini");  // its folder is a file
    EXPECT_FALSE(a.Guardar(kSetup, "Sonido", "1"));
    EXPECT_FALSE(a.Leer(kSetup, "Sonido"));
}

TEST(AjustesIni, RutaPredeterminadaSigueXdg)
{
    // The earlier value is saved so the test can leave the environment as it found it.
    const char* previo = std::getenv("XDG_CONFIG_HOME");
    std::string guardado = previo ? previo : "";
    setenv("XDG_CONFIG_HOME", "/prueba/config", 1);
    EXPECT_EQ(AjustesIni::RutaPredeterminada(), std::filesystem::path("/prueba/config/Morva Tessand/Trazel.ini"));
    // An empty XDG_CONFIG_HOME counts as unset, so the path falls back to HOME/.config.
    setenv("XDG_CONFIG_HOME", "", 1);
    // HOME keeps its own value when set, or gets a placeholder, so the expected path below can be
    // built from it.
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/home/x", 1);
    EXPECT_EQ(AjustesIni::RutaPredeterminada(),
              std::filesystem::path(std::getenv("HOME")) / ".config" / "Morva Tessand" / "Trazel.ini");
    if (previo) setenv("XDG_CONFIG_HOME", guardado.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace trazel::plataforma
