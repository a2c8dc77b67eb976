/*
 * Tests CRegSettings, which keeps a company and an application name and reads, writes and deletes
 * settings in an AjustesIni store under the key Software\Company\Application\Section. The fixture
 * points the store at a file in a fresh temporary folder and builds each CRegSettings on it with
 * fixed names. Tests built with a null store check the name rules and that every operation falls
 * back to its default or reports false.
 */
#include "platform/reg_settings.h"

#include "platform/ajustes_ini.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

using prueba::Bytes;
using prueba::CarpetaTemporal;

// Each test gets its own temporary folder, so no two tests share a settings file.
struct ConAlmacen : ::testing::Test {
    CarpetaTemporal dir;
    // The file sits in a subfolder that does not exist yet, which lets a test prove that reading
    // creates nothing.
    plataforma::AjustesIni almacen{dir.Ruta() / "Morva Tessand" / "Trazel.ini"};
    CRegSettings Nuevo()
    {
        CRegSettings r(&almacen);
        r.Company("Morva Tessand");
        r.AppName("Trazel");
        return r;
    }
};

TEST(CRegSettings, NombresDeCompaniaYAplicacion)
{
    CRegSettings r(nullptr);
    EXPECT_EQ(r.Company(), "Morva Tessand");
    EXPECT_EQ(r.AppName(), "Trazel");
    r.Company("  Morva Tessand  ");
    EXPECT_EQ(r.Company(), "Morva Tessand");
    r.Company("Otra");
    r.Company("");
    // Empty text restores the default name rather than keeping the previous one.
    EXPECT_EQ(r.Company(), CRegSettings::kCompaniaPredeterminada);
    r.Company("   ");  // tested for emptiness before trimming
    // Blanks alone are not empty, so they are trimmed to an empty name instead of restoring the
    // default.
    EXPECT_EQ(r.Company(), "");
    r.AppName(" Trazel ");
    EXPECT_EQ(r.AppName(), "Trazel");
    r.AppName("Otra");
    r.AppName("");
    EXPECT_EQ(r.AppName(), CRegSettings::kTituloPrograma);
}

TEST(CRegSettings, ClaveRegistro)
{
    CRegSettings r(nullptr);
    r.Company("Morva Tessand");
    r.AppName("Trazel");
    // An empty section gives the application's own key, with no trailing backslash.
    EXPECT_EQ(r.ClaveRegistro(""), "Software\\Morva Tessand\\Trazel");
    EXPECT_EQ(r.ClaveRegistro("Setup"), "Software\\Morva Tessand\\Trazel\\Setup");
}

TEST_F(ConAlmacen, LeerUnValorAusenteDaElDefectoYNoCreaNada)
{
    auto r = Nuevo();
    EXPECT_EQ(r.GetSetting("Setup", "Sonido", ""), "");
    EXPECT_EQ(r.GetSetting("Setup", "Sonido", "x"), "x");
    EXPECT_FALSE(std::filesystem::exists(dir.Ruta() / "Morva Tessand"));
}

TEST_F(ConAlmacen, GuardarCreaLaClaveYElValor)
{
    auto r = Nuevo();
    EXPECT_TRUE(r.SaveSetting("Setup", "Sonido", "1"));
    EXPECT_EQ(r.GetSetting("Setup", "Sonido", ""), "1");
    // The store writes the full key as an INI section header and ends each line with CRLF.
    EXPECT_EQ(Bytes(almacen.Archivo()), "[Software\\Morva Tessand\\Trazel\\Setup]\r\nSonido=1\r\n");
    // Another window's store, same names: same key.
    EXPECT_EQ(Nuevo().GetSetting("Setup", "Sonido", ""), "1");
}

TEST_F(ConAlmacen, UnTextoVacioGuardadoVuelveVacio)
{
    auto r = Nuevo();
    ASSERT_TRUE(r.SaveSetting("Setup", "Lenguaje", ""));
    EXPECT_EQ(r.GetSetting("Setup", "Lenguaje", "2"), "");
}

TEST_F(ConAlmacen, AsteriscoEsElValorSinNombre)
{
    auto r = Nuevo();
    ASSERT_TRUE(r.SaveSetting("URL", "*", "predeterminado"));
    EXPECT_EQ(r.GetSetting("URL", "*", ""), "predeterminado");
    // The value named "*" is stored in the store's entry with an empty name under the section key.
    EXPECT_EQ(almacen.Leer("Software\\Morva Tessand\\Trazel\\URL", ""), "predeterminado");
    EXPECT_TRUE(r.DeleteSetting("URL", "*"));
    EXPECT_EQ(r.GetSetting("URL", "*", "d"), "d");
}

TEST_F(ConAlmacen, BorrarValorOSeccion)
{
    auto r = Nuevo();
    EXPECT_FALSE(r.DeleteSetting("Setup", "Sonido"));
    r.SaveSetting("Setup", "Sonido", "1");
    r.SaveSetting("Setup", "Lenguaje", "2");
    EXPECT_TRUE(r.DeleteSetting("Setup", "Sonido"));
    EXPECT_EQ(r.GetSetting("Setup", "Lenguaje", ""), "2");
    // An empty value name deletes the whole section. A second delete then reports false because
    // nothing is left.
    EXPECT_TRUE(r.DeleteSetting("Setup", ""));
    EXPECT_EQ(r.GetSetting("Setup", "Lenguaje", "d"), "d");
    EXPECT_FALSE(r.DeleteSetting("Setup", ""));
}

TEST(CRegSettings, SinAlmacenNadaFalla)
{
    CRegSettings r(nullptr);
    EXPECT_EQ(r.GetSetting("Setup", "Path", "d"), "d");
    EXPECT_FALSE(r.SaveSetting("Setup", "Path", "x"));
    EXPECT_FALSE(r.DeleteSetting("Setup", "Path"));
}

} // namespace
} // namespace trazel
