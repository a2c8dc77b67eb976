#include "platform/renglones.h"

#include <gtest/gtest.h>

namespace trazel::plataforma {
namespace {

// One unit per character (not per byte), like a typewriter's type.
double Caracteres(std::string_view t)
{
    double n = 0;
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::vector<Renglon> Disponer(std::string_view texto, double ancho = 40)
{
    return DisponerLinea(texto, ancho, 8, Caracteres);
}

TEST(DisponerLinea, LasTabulacionesLlevanALaSiguienteParada)
{
    struct Caso {
        const char* texto;
        Renglon esperado;
    } casos[] = {
        {"", {}},
        {"ALIMENTADOR:", {{0, "ALIMENTADOR:"}}},
        {"\tPotencia:\t1875 W", {{8, "Potencia:"}, {24, "1875 W"}}},
        // A label that ends on a stop goes on to the next one.
        {"\tCorriente\t56 A", {{8, "Corriente"}, {24, "56 A"}}},
        {"\tCorrient\t56 A", {{8, "Corrient"}, {24, "56 A"}}},
        {"\tCorrien\t56 A", {{8, "Corrien"}, {16, "56 A"}}},
        // Blanks before a tab count; a line's leading blanks only move it.
        {"ab   \tc", {{0, "ab"}, {8, "c"}}},
        {"  1 Panel de 1 Fase", {{2, "1 Panel de 1 Fase"}}},
        {"x\t\ty", {{0, "x"}, {16, "y"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto filas = Disponer(c.texto);
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas[0], c.esperado);
    }
}

TEST(DisponerLinea, UnaLineaLargaSigueBajoSuPropiaColumna)
{
    // 40 wide: the second row starts under the text, not at the margin.
    const auto filas = Disponer("\tCon Factores de: 1.25 para su circuito ramal y 1.25 para el alimentador.");
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0], (Renglon{{8, "Con Factores de: 1.25 para su"}}));
    EXPECT_EQ(filas[1], (Renglon{{8, "circuito ramal y 1.25 para el"}}));
    EXPECT_EQ(filas[2], (Renglon{{8, "alimentador."}}));

    // A value after a tab that would not fit goes to a row of its own.
    const auto valor = Disponer("\tConductor (c/canalización):\t2 # 6 AWG");
    ASSERT_EQ(valor.size(), 2u);
    EXPECT_EQ(valor[0], (Renglon{{8, "Conductor (c/canalización):"}}));
    EXPECT_EQ(valor[1], (Renglon{{8, "2 # 6 AWG"}}));
}

TEST(DisponerLinea, NadaPasaDelBordeDelPapel)
{
    const std::string pie = std::string(30, ' ') + "Informe de Trazel V1.0, de Morva";
    const std::string largo = "\t" + std::string(50, 'x') + " y";
    const std::string acentos = "ñññññññññññññññññññññññññ";
    for (const std::string& texto : {pie, largo, acentos, std::string(100, ' ') + "fin"}) {
        SCOPED_TRACE(texto);
        const auto filas = DisponerLinea(texto, 20, 8, Caracteres);
        std::string junto;
        for (const Renglon& f : filas) {
            for (const TrozoRenglon& t : f) {
                EXPECT_GE(t.x, 0);
                EXPECT_LE(t.x + Caracteres(t.texto), 20) << t.texto;
                junto += t.texto;
            }
        }
        // Only blanks are lost at the breaks, and no character is split.
        std::string sinBlancos;
        for (char c : texto)
            if (c != ' ' && c != '\t') sinBlancos += c;
        std::string juntoSinBlancos;
        for (char c : junto)
            if (c != ' ') juntoSinBlancos += c;
        EXPECT_EQ(juntoSinBlancos, sinBlancos);
    }
    // The footer's words keep the column the blanks gave them.
    const auto filas = DisponerLinea(std::string(12, ' ') + "Trazel de Morva", 20, 8, Caracteres);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0], (Renglon{{12, "Trazel"}}));
    EXPECT_EQ(filas[1], (Renglon{{12, "de Morva"}}));
    // A word too wide for its column but not for the paper starts at the
    // margin whole, rather than being cut.
    const auto enLaOrilla = DisponerLinea(std::string(12, ' ') + "de http://morva.example", 20, 8, Caracteres);
    ASSERT_EQ(enLaOrilla.size(), 2u);
    EXPECT_EQ(enLaOrilla[0], (Renglon{{12, "de"}}));
    EXPECT_EQ(enLaOrilla[1], (Renglon{{0, "http://morva.example"}}));
    // A word wider than the paper is cut, a whole character at a time.
    const auto cortada = DisponerLinea("ñññññ", 2, 8, Caracteres);
    ASSERT_EQ(cortada.size(), 3u);
    EXPECT_EQ(cortada[0], (Renglon{{0, "ññ"}}));
    EXPECT_EQ(cortada[2], (Renglon{{0, "ñ"}}));
}

TEST(DisponerPie, EnteroContraElBordeDerecho)
{
    struct Caso {
        std::string texto;
        std::vector<Renglon> filas;
    } casos[] = {
        {"Trazel V1.0", {{{29, "Trazel V1.0"}}}},
        // The blanks and tabs around the text do not push it anywhere.
        {std::string(116, ' ') + "Trazel V1.0", {{{29, "Trazel V1.0"}}}},
        {"\t de Morva  ", {{{32, "de Morva"}}}},
        {std::string(40, 'x'), {{{0, std::string(40, 'x')}}}},
        {"ñandú", {{{35, "ñandú"}}}},
        {"   ", {{}}},
        // Too wide for the paper, or split by a tab: laid out as any line,
        // from the margin.
        {std::string(30, ' ') + "Informe de Trazel, de Morva Tessand - http://morva.example",
         {{{0, "Informe de Trazel, de Morva Tessand -"}}, {{0, "http://morva.example"}}}},
        {"a\tb", {{{0, "a"}, {8, "b"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(DisponerPie(c.texto, 40, 8, Caracteres), c.filas);
    }
}

// Rows of one unit, described by letters: T a heading row, x a row of text,
// + a further row of the line before, _ a blank row, P a footer row.
std::vector<FilaPagina> Filas(std::string_view d)
{
    std::vector<FilaPagina> f;
    for (char c : d) f.push_back({1, c == 'T', c == '_', c == '+', c == 'P'});
    return f;
}

// The pages as the rows' letters, one string per page.
std::vector<std::string> Paginas(std::string_view d, double alto)
{
    const auto p = Paginar(Filas(d), alto);
    std::vector<std::string> r;
    for (size_t i = 0; i < d.size(); ++i) {
        if (r.size() <= size_t(p[i])) r.resize(size_t(p[i]) + 1);
        r[size_t(p[i])] += d[i];
    }
    return r;
}

// Rows as letters, the page height, and the pages they must fall into.
struct CasoPaginas {
    const char* filas;
    double alto;
    std::vector<std::string> paginas;
};

void ComprobarPaginas(const std::vector<CasoPaginas>& casos)
{
    for (const CasoPaginas& c : casos) {
        SCOPED_TRACE(c.filas);
        EXPECT_EQ(Paginas(c.filas, c.alto), c.paginas);
    }
}

TEST(Paginar, UnTituloNuncaQuedaAlPieDeLaPagina)
{
    ComprobarPaginas({
        {"xxxxxx", 4, {"xxxx", "xx"}},
        // The heading that would end the page starts the next, with its text.
        {"xxxTxx", 4, {"xxx", "Txx"}},
        // Its first two rows of text go with it, the blanks between them too.
        {"xxT_xxx", 4, {"xx", "T_xx", "x"}},
        {"xxTxxx", 4, {"xx", "Txxx"}},
        // Headings in a row travel together.
        {"xT_Txxx", 4, {"x", "T_Tx", "xx"}},
        // Past its first two rows the text breaks as it comes.
        {"Txxxxx", 4, {"Txxx", "xx"}},
        // A blank after the heading's text ends its group.
        {"Tx_xxx", 4, {"Tx_x", "xx"}},
        // A group taller than a page breaks where it must.
        {"T____xx", 4, {"T___", "_xx"}},
        {"", 4, {}},
    });
}

TEST(Paginar, ElPieNuncaQuedaSoloEnUnaPagina)
{
    ComprobarPaginas({
        {"xxx__PP", 7, {"xxx__PP"}},
        // The footer that does not fit takes the last line of text along,
        // with the blanks between them.
        {"xxxx__PP", 5, {"xxx", "x__PP"}},
        {"xxxxxPP", 6, {"xxxx", "xPP"}},
        // Every row of that line, not only its last.
        {"xxx+_PP", 5, {"xx", "x+_PP"}},
        // And the heading that line belongs to.
        {"xxTx_PP", 5, {"xx", "Tx_PP"}},
        // The second footer line takes the first along, and the text too.
        {"xxx_PP", 5, {"xx", "x_PP"}},
        // Only a group taller than a page breaks where it must.
        {"xPPPPP", 4, {"xPPP", "PP"}},
        {"PP", 1, {"P", "P"}},
    });
}

TEST(Paginar, LasFilasAltasLlenanMenos)
{
    std::vector<FilaPagina> f = {{2.5, false, false}, {2.5, false, false}, {1, false, false}};
    EXPECT_EQ(Paginar(f, 5), (std::vector<int>{0, 0, 1}));
    // A row taller than the page still gets a page of its own.
    f = {{1, false, false}, {9, false, false}, {1, false, false}};
    EXPECT_EQ(Paginar(f, 5), (std::vector<int>{0, 1, 2}));
}

} // namespace
} // namespace trazel::plataforma
