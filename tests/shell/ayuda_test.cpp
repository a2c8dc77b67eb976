/*
 * Tests the built-in help: the Spanish and English pages must cover the same topics, their indexes
 * must point only at those topics, the English text must use the window's own captions, and the
 * electrical-code figures must be searchable. The remaining tests cover installing the help files,
 * finding an index regardless of case, parsing an index, and searching sections. Page tests use
 * the built-in texts or literal strings. Disk tests work in a temporary folder, writing with
 * PonerBytes and reading back with Bytes.
 */
#include "shell/ayuda.h"

#include "common/cp1252.h"
#include "common/diccionario.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace trazel {
namespace {

using prueba::Bytes;
using prueba::CarpetaTemporal;
using prueba::PonerBytes;

// Gathers the anchor of each section into a set, so duplicate anchors collapse and two pages
// compare regardless of order.
std::set<std::string> Anclas(const std::vector<SeccionAyuda>& secciones)
{
    std::set<std::string> r;
    for (const auto& s : secciones)
        r.insert(s.ancla);
    return r;
}

TEST(AyudaIntegrada, CadaIdiomaTieneLosMismosTemasYSuIndiceLosEncuentra)
{
    const auto anclasEs = Anclas(SeccionesAyuda(PaginaAyudaIntegrada(Idioma::Espanol)));
    const auto anclasEn = Anclas(SeccionesAyuda(PaginaAyudaIntegrada(Idioma::Ingles)));
    // At least ten distinct topics are required, and the equality means neither language has an
    // anchor the other lacks.
    EXPECT_GE(anclasEs.size(), 10u);
    EXPECT_EQ(anclasEs, anclasEn);
    for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        const auto anclas = Anclas(SeccionesAyuda(PaginaAyudaIntegrada(idioma)));
        const IndiceAyuda indice = LeerIndiceAyuda(IndiceAyudaIntegrado(idioma));
        EXPECT_FALSE(indice.titulo.empty());
        // Each language's index must declare exactly eight labels.
        EXPECT_EQ(indice.etiquetas.size(), 8u);
        EXPECT_FALSE(indice.palabras.empty());
        for (const auto& t : indice.contenido) {
            // Contents entries without an anchor are headings, like the level-1 part in the
            // parsing test below, so only anchored entries are checked.
            if (!t.ancla.empty()) {
                EXPECT_TRUE(anclas.count(t.ancla)) << "contents names a missing topic: " << t.ancla;
            }
        }
        for (const auto& [palabra, ancla] : indice.palabras)
            EXPECT_TRUE(anclas.count(ancla)) << palabra << " -> " << ancla;
        // The help goes to disk in the code page of the program's files.
        for (std::string_view texto : {PaginaAyudaIntegrada(idioma), IndiceAyudaIntegrado(idioma)}) {
            // Utf8ACp1252 counts characters with no Windows-1252 form; zero means the text
            // survives being written to disk.
            int perdidos = 0;
            Utf8ACp1252(texto, &perdidos);
            EXPECT_EQ(perdidos, 0);
        }
    }
}

// The help is our own: in English it names each control by the caption the
// English window shows, so the words a user reads on a button are the ones
// the index and the search find.
TEST(AyudaIntegrada, EnInglesNombraLosControlesComoLosMuestraLaVentana)
{
    // Drops every '&' accelerator marker and trailing spaces, so a caption like "&Save " compares
    // equal to the plain word in the help.
    auto sinMarca = [](std::string_view t) {
        std::string r;
        for (char c : t)
            if (c != '&') r += c;
        while (!r.empty() && r.back() == ' ') r.pop_back();
        return r;
    };
    std::set<std::string> ingles;
    std::map<std::string, std::string> espanol;  // a Spanish text whose English is another
    for (auto entradas : {EntradasDiccionario(), EntradasMensajes()})
        for (const auto& e : entradas) {
            ingles.insert(sinMarca(e.ingles));
            // Only entries whose Spanish differs from their English enter the map; a help name
            // found there but not among the English captions would be a Spanish caption in the
            // English page.
            if (sinMarca(e.espanol) != sinMarca(e.ingles)) espanol.emplace(sinMarca(e.espanol), sinMarca(e.ingles));
        }
    std::vector<std::string> nombrados;
    const std::string_view pagina = PaginaAyudaIntegrada(Idioma::Ingles);
    // Walks each <b>...</b> span, treating its text as a control name; setting i to the closing
    // tag makes the next find start after it.
    for (size_t i = pagina.find("<b>"); i != std::string_view::npos; i = pagina.find("<b>", i)) {
        const size_t fin = pagina.find("</b>", i);
        ASSERT_NE(fin, std::string_view::npos);
        nombrados.push_back(sinMarca(pagina.substr(i + 3, fin - i - 3)));
        i = fin;
    }
    const IndiceAyuda indice = LeerIndiceAyuda(IndiceAyudaIntegrado(Idioma::Ingles));
    for (const auto& [palabra, ancla] : indice.palabras) nombrados.push_back(sinMarca(palabra));
    for (const auto& n : nombrados) {
        auto e = espanol.find(n);
        EXPECT_TRUE(e == espanol.end() || ingles.count(n)) << "\"" << n << "\" is shown as \"" << e->second << "\"";
    }

    const auto secciones = SeccionesAyuda(pagina);
    // A caption word must lead to the same topic the index keyword does: lowercase "economize"
    // ranks "prefijar" first, and the index maps "Economize" there too.
    const auto encontrados = BuscarEnAyuda(secciones, "economize");
    ASSERT_FALSE(encontrados.empty());
    EXPECT_EQ(encontrados[0]->ancla, "prefijar");
    bool enIndice = false;
    for (const auto& [palabra, ancla] : indice.palabras) enIndice |= palabra == "Economize" && ancla == "prefijar";
    EXPECT_TRUE(enIndice);
}

TEST(AyudaIntegrada, ExplicaLasReglasDelNec)
{
    // The figures a user looks the rules up by, in both languages.
    for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        const auto secciones = SeccionesAyuda(PaginaAyudaIntegrada(idioma));
        for (const char* cifra : {"117000", "220-18", "310-16", "240-6", "250-94", "125 %", "40 %", "1500"}) {
            EXPECT_FALSE(BuscarEnAyuda(secciones, cifra).empty()) << cifra;
        }
        // A query of two figures must rank the general-load topic first in both languages.
        auto bloques = BuscarEnAyuda(secciones, "3000 117000");
        ASSERT_FALSE(bloques.empty());
        EXPECT_EQ(bloques.front()->ancla, "carga-general");
    }
}

TEST(InstalarAyuda, EscribeLasCopiasQueFaltanYRespetaLasPresentes)
{
    CarpetaTemporal carpeta;
    const std::string hlp = archivos::kAyuda;
    const std::string cnt = archivos::kAyudaIndice;
    // Only the second help copy is seeded, so the test shows InstalarAyuda writes the missing
    // copies while leaving an existing one byte for byte.
    PonerBytes(RutaReal(carpeta.Ruta(), hlp + "2"), "ayuda propia");

    InstalarAyuda(carpeta.Ruta());

    EXPECT_EQ(Bytes(RutaReal(carpeta.Ruta(), hlp + "2")), "ayuda propia");
    const std::string es = Bytes(RutaReal(carpeta.Ruta(), hlp + "1"));
    // The installed page uses CRLF line ends and stores ñ as the single byte 0xF1.
    EXPECT_NE(es.find("<html>\r\n"), std::string::npos);
    EXPECT_NE(es.find("dise\xF1o"), std::string::npos);  // Windows-1252 on disk
    const std::string cntEn = Bytes(RutaReal(carpeta.Ruta(), cnt + "2"));
    // rfind at position 0 checks that the English index begins with its :Base line.
    EXPECT_EQ(cntEn.rfind(":Base TRAZEL V1.HLP\r\n", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(RutaReal(carpeta.Ruta(), cnt + "1")));

    // Once installed, the language copy puts a whole pair in place.
    EXPECT_TRUE(CopiarAyudaIdioma(carpeta.Ruta(), Idioma::Espanol));
    EXPECT_EQ(Bytes(RutaReal(carpeta.Ruta(), hlp)), es);
    const auto indice = IndiceDeAyuda(RutaReal(carpeta.Ruta(), hlp));
    ASSERT_TRUE(indice);
    // The index on disk is Windows-1252, so it is converted to UTF-8 before parsing.
    EXPECT_EQ(LeerIndiceAyuda(Cp1252AUtf8(Bytes(*indice))).titulo, "Ayuda de Trazel V1.0");
}

TEST(IndiceDeAyuda, BuscaElIndiceSinMirarMayusculas)
{
    CarpetaTemporal carpeta;
    // With no index present the lookup gives nullopt; once "Trazel V1.cnt" exists, the uppercase
    // "TRAZEL V1.HLP" still finds it and returns the name as written on disk.
    EXPECT_EQ(IndiceDeAyuda(carpeta.Ruta() / "TRAZEL V1.HLP"), std::nullopt);
    PonerBytes(carpeta.Ruta() / "Trazel V1.cnt", "x");
    auto r = IndiceDeAyuda(carpeta.Ruta() / "TRAZEL V1.HLP");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->filename(), "Trazel V1.cnt");
}

TEST(LeerIndiceAyuda, TitulosTemasYPalabras)
{
    // Lines starting with ':' are headers, numbered lines are contents entries with their level,
    // and 'K' lines are keywords.
    const IndiceAyuda i = LeerIndiceAyuda(":Base X.HLP\r\n:Title Ayuda\r\n:Labels Uno|Dos|Tres\r\n"
                                          "1 Parte\r\n2 Tema a=ancla-a\r\n2 Tema b = c=b\r\nK Palabra=ancla-a\r\n");
    EXPECT_EQ(i.titulo, "Ayuda");
    EXPECT_EQ(i.etiquetas, (std::vector<std::string>{"Uno", "Dos", "Tres"}));
    ASSERT_EQ(i.contenido.size(), 3u);
    EXPECT_EQ(i.contenido[0].nivel, 1);
    EXPECT_EQ(i.contenido[0].ancla, "");
    EXPECT_EQ(i.contenido[1].titulo, "Tema a");
    EXPECT_EQ(i.contenido[1].ancla, "ancla-a");
    // The anchor follows the last '=', so "Tema b = c=b" keeps "Tema b = c" as its title and "b"
    // as its anchor.
    EXPECT_EQ(i.contenido[2].titulo, "Tema b = c");
    EXPECT_EQ(i.contenido[2].ancla, "b");
    ASSERT_EQ(i.palabras.size(), 1u);
    EXPECT_EQ(i.palabras[0].first, "Palabra");
}

TEST(BuscarEnAyuda, PalabrasSinMayusculasNiAcentos)
{
    // Entities such as &Aacute; and &sup2; are decoded and tags stripped, and each h1 or h2 with
    // an id starts a section.
    const auto s = SeccionesAyuda("<html><body><h1 id=\"a\">&Aacute;rea</h1><p>El <b>área</b> en m&sup2; y "
                                  "el voltaje.</p><h2 id=\"b\">Tubería</h2><p>Tubería al 40 %.</p></body></html>");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].ancla, "a");
    EXPECT_EQ(s[1].titulo, "Tubería");
    EXPECT_EQ(s[1].texto.find('<'), std::string::npos);
    EXPECT_NE(s[0].texto.find("m²"), std::string::npos);

    // "AREA" matches "Área" because search ignores both case and accents.
    auto r = BuscarEnAyuda(s, "AREA");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->ancla, "a");
    EXPECT_EQ(BuscarEnAyuda(s, "tuberia 40").size(), 1u);
    EXPECT_TRUE(BuscarEnAyuda(s, "tuberia voltaje").empty());  // every word must be there
    // A query of only spaces holds no words and finds nothing.
    EXPECT_TRUE(BuscarEnAyuda(s, "   ").empty());
}

} // namespace
} // namespace trazel
