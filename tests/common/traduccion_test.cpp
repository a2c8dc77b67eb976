/*
 * Tests text translation. TraducirCorrecto looks a Clave up for a language, and any text that is
 * no key goes through NormalizarTexto. NormalizarTexto writes numbers in their shortest form, cuts
 * the text at the first line break and turns characters it cannot keep into '?'. NombreEspanol
 * maps displayed English names back to the Spanish names that are stored. IdiomaDeAjuste and
 * TextoIdioma convert the saved language setting. CopiarAyudaIdioma copies a language's help file
 * and index over the active pair only when both copies exist.
 */
#include "common/traduccion.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

using prueba::Bytes;
using prueba::CarpetaTemporal;
using prueba::PonerBytes;

TEST(TraducirCorrecto, TextosSegunIdioma)
{
    // Key text, language, and the text expected back.
    struct Caso {
        const char* clave;
        Idioma idioma;
        const char* esperado;
    };
    // A key is the stored text, and its Spanish translation may differ from it, as this one does.
    const std::string demanda =
        "El valor introducido como DEMANDA PROMEDIO es incoherente, favor corregirlo para y continuar.";
    // Two keys can share one Spanish text: "&Prefijar..." and "Configurar" both give
    // "&Configurar...". Spaces around a key's text belong to it and survive in the translation.
    const Caso casos[] = {
        {demanda.c_str(), Idioma::Espanol,
         "El valor introducido como DEMANDA PROMEDIO es incoherente, favor corregirlo para continuar."},
        {demanda.c_str(), Idioma::Ingles,
         "The value introduced as DEMAND AVERAGE is incoherent, please correct it for to continue."},
        {"y", Idioma::Espanol, "/"},
        {"y", Idioma::Ingles, "/"},
        {"Configurar", Idioma::Espanol, "&Configurar..."},
        {"Configurar", Idioma::Ingles, "&Setup..."},
        {"&Prefijar...", Idioma::Espanol, "&Configurar..."},
        {"Horno", Idioma::Ingles, "Oven"},
        {"Horno", Idioma::Espanol, "Horno"},
        {"120", Idioma::Espanol, "120"},
        {"120", Idioma::Ingles, "120"},
        {"0", Idioma::Ingles, "0"},
        {" de ", Idioma::Ingles, " of "},
        {" tubería", Idioma::Ingles, " conduit"},
        // Not keys: the text comes back as it is, in both languages.
        {"Ningún texto del programa", Idioma::Ingles, "Ningún texto del programa"},
        // The program's own texts translate like the dictionary's.
        {"&Economizar", Idioma::Ingles, "&Economize"},
        {"Revisión disponible: ", Idioma::Ingles, "Available revision: "},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TraducirCorrecto(Clave(c.clave), c.idioma), c.esperado) << c.clave;
}

TEST(TraducirCorrecto, TextoQueNoEsClavePasaPorElNormalizador)
{
    // "1.50" is no key, so even in English it comes back as the normalizer writes it.
    EXPECT_EQ(TraducirCorrecto(Clave("1.50"), Idioma::Ingles), "1.5");
    EXPECT_EQ(TraducirCorrecto(Clave(" 007 "), Idioma::Espanol), "7");
    // Only the first line survives.
    EXPECT_EQ(TraducirCorrecto(Clave("Primera\r\nsegunda"), Idioma::Espanol), "Primera");
}

TEST(NormalizarTexto, ResultadoDeEscribirYLeerUnaLinea)
{
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    // Numbers take their shortest form with a zero before the point, and "1E3" becomes 1000. Any
    // of CR LF, LF or CR ends the text. Text that is not wholly a number, such as "1/0", " x " or
    // "12 AWG", stays as it is, spaces included. Characters outside the kept set become one '?'
    // each.
    const Caso casos[] = {
        {"1.50", "1.5"},
        {"007", "7"},
        {" 12 ", "12"},
        {".5", "0.5"},
        {"-0.250", "-0.25"},
        {"1E3", "1000"},
        {"a\r\nb", "a"},
        {"a\nb", "a"},
        {"a\rb", "a"},
        {"1/0", "1/0"},
        {" x ", " x "},
        {"", ""},
        {"12 AWG", "12 AWG"},
        {"Área ñ €", "Área ñ €"},
        {"Ω = 5", "? = 5"},
        {"水", "?"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NormalizarTexto(c.texto), c.esperado) << c.texto;
}

TEST(NombreEspanol, NombresInglesesVuelvenAlEspanol)
{
    const char* espanoles[] = {"Resto", "Metálica", "No Metálica", "Horno", "Lavadora de Ropa",
                               "Lavaplatos", "Refrigerador", "Secadora de Ropa", "Triturador de Basura",
                               "Estufa Eléctrica", "Acondicionador de Aire", "Calentador de Agua",
                               "[Ningún Aparato]"};
    for (const char* es : espanoles) {
        // What an English window shows must be stored back as the Spanish name.
        EXPECT_EQ(NombreEspanol(TraducirCorrecto(Clave(es), Idioma::Ingles)), es);
        // A Spanish name already maps to itself.
        EXPECT_EQ(NombreEspanol(es), es);
    }
    EXPECT_EQ(NombreEspanol("Oven"), "Horno");
    EXPECT_EQ(NombreEspanol("NonMetallic"), "No Metálica");
    // The match is exact: a different case, a trailing space or an unknown name comes back
    // unchanged.
    EXPECT_EQ(NombreEspanol("oven"), "oven");
    EXPECT_EQ(NombreEspanol("Oven "), "Oven ");
    EXPECT_EQ(NombreEspanol("Freezer"), "Freezer");
}

TEST(IdiomaDeAjuste, ValoresGuardados)
{
    // "2", with or without spaces, means English, while "1" and "3" mean Spanish. Empty or
    // non-numeric text gives no language.
    EXPECT_EQ(IdiomaDeAjuste("2"), Idioma::Ingles);
    EXPECT_EQ(IdiomaDeAjuste(" 2 "), Idioma::Ingles);
    EXPECT_EQ(IdiomaDeAjuste("1"), Idioma::Espanol);
    EXPECT_EQ(IdiomaDeAjuste("3"), Idioma::Espanol);
    EXPECT_EQ(IdiomaDeAjuste(""), std::nullopt);
    EXPECT_EQ(IdiomaDeAjuste("English"), std::nullopt);
    // The setting stores English as "2" and Spanish as "1".
    EXPECT_EQ(TextoIdioma(Idioma::Ingles), "2");
    EXPECT_EQ(TextoIdioma(Idioma::Espanol), "1");
}

// Each test gets its own temporary folder. hlp and cnt are the names of the active help file and
// index, and a language's copies carry its number appended: "2" for English, "1" for Spanish.
class CopiaDeAyuda : public ::testing::Test {
protected:
    std::filesystem::path Ruta(const std::string& nombre) { return RutaReal(carpeta.Ruta(), nombre); }
    CarpetaTemporal carpeta;
    const std::string hlp = archivos::kAyuda;
    const std::string cnt = archivos::kAyudaIndice;
};

TEST_F(CopiaDeAyuda, CopiaElParDelIdiomaCuandoExistenAmbos)
{
    PonerBytes(Ruta(hlp), "activa");
    PonerBytes(Ruta(cnt), "indice activo");
    PonerBytes(Ruta(hlp + "2"), "ayuda inglesa");
    PonerBytes(Ruta(cnt + "2"), "indice ingles");
    PonerBytes(Ruta(hlp + "1"), "ayuda espanola");
    PonerBytes(Ruta(cnt + "1"), "indice espanol");

    // Each change overwrites both active files with the chosen language's pair.
    EXPECT_TRUE(CopiarAyudaIdioma(carpeta.Ruta(), Idioma::Ingles));
    EXPECT_EQ(Bytes(Ruta(hlp)), "ayuda inglesa");
    EXPECT_EQ(Bytes(Ruta(cnt)), "indice ingles");

    EXPECT_TRUE(CopiarAyudaIdioma(carpeta.Ruta(), Idioma::Espanol));
    EXPECT_EQ(Bytes(Ruta(hlp)), "ayuda espanola");
    EXPECT_EQ(Bytes(Ruta(cnt)), "indice espanol");
    // The per-language copies stay for the next change.
    EXPECT_EQ(Bytes(Ruta(hlp + "2")), "ayuda inglesa");
}

TEST_F(CopiaDeAyuda, SinElIndiceDelIdiomaNoCambiaNada)
{
    PonerBytes(Ruta(hlp), "activa");
    PonerBytes(Ruta(cnt), "indice activo");
    PonerBytes(Ruta(hlp + "2"), "ayuda inglesa");

    // With the English index missing, the copy reports false and leaves the active pair untouched
    // rather than replacing half of it.
    EXPECT_FALSE(CopiarAyudaIdioma(carpeta.Ruta(), Idioma::Ingles));
    EXPECT_EQ(Bytes(Ruta(hlp)), "activa");
    EXPECT_EQ(Bytes(Ruta(cnt)), "indice activo");
}

TEST_F(CopiaDeAyuda, SinNingunaCopiaNoCreaNada)
{
    // With no copies at all, nothing is created.
    EXPECT_FALSE(CopiarAyudaIdioma(carpeta.Ruta(), Idioma::Espanol));
    EXPECT_FALSE(std::filesystem::exists(Ruta(hlp)));
    EXPECT_FALSE(std::filesystem::exists(Ruta(cnt)));
}

} // namespace
} // namespace trazel
