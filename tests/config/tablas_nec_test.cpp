#include "config/tablas_nec.h"

#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/tablas_integradas.h"
#include "building/resistencias.h"
#include "residence/motor_vivienda.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;
using prueba::ConCrLf;

bool Todo(char32_t) { return true; }
bool Cifra(char32_t c) { return (c >= '0' && c <= '9') || c == '/'; }

std::string Unir(const std::vector<std::string>& v)
{
    std::string r;
    for (const auto& s : v) r += "[" + s + "]";
    return r;
}

TEST(SepararTokens, CortaLosValoresComoLosPegaUnVisor)
{
    struct Caso {
        std::string_view texto;
        bool (*acepta)(char32_t);
        const char* valores;
    } casos[] = {
        {"14 20   25", Todo, "[14][20][25]"},
        {"14\t20\t\t25\t", Todo, "[14][20][25]"},
        // A row's last value and the next row's first stay apart whether or
        // not the line ends in a blank, and a page break separates too.
        {"10 8\r\n1 6\n2/0\f3/0", Todo, "[10][8][1][6][2/0][3/0]"},
        {"2 or smaller 8", Cifra, "[2][][][8]"},
        {"Over 1100 kcmil", Cifra, "[][1100][]"},
        // Dropped characters do not end a value; NUL is skipped.
        {"1,000*", [](char32_t c) { return c != ',' && c != '*'; }, "[1000]"},
        {std::string_view("4\0" "5 6", 5), Todo, "[45][6]"},
        {"2.5 3", Cifra, "[25][3]"},
        {"7 8\r\n\x1A" "9 10", Todo, "[7][8]"},
        {"", Todo, ""},
        {"\xE2\x80\x94 \xC3\xB1", Todo, "[\xE2\x80\x94][\xC3\xB1]"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto));
        EXPECT_EQ(Unir(SepararTokens(c.texto, c.acepta)), c.valores);
    }
    EXPECT_EQ(Unir(QuitarLineasVacias({"", "a", "", "", "b"})), "[a][b]");
}

// A program folder with the built-in tables, as start-up leaves it.
struct Carpeta : ::testing::Test {
    prueba::CarpetaPrograma dir{prueba::kTablas};
    fs::path R(const char* relativo) const { return dir.R(relativo); }
};

// NEC 1996 Table 250-94 as a viewer copies it: tab-separated cells, words and
// units in the cells, no blank at the end of a line, a page break in the middle.
const char* kTabla25094 =
    "2 or smaller\t1/0 or smaller\t8\t6\r\n"
    "1 or 1/0\t2/0 or 3/0\t6\t4\r\n"
    "2/0 or 3/0\t4/0 or 250 kcmil\t4\t2\r\n"
    "Over 3/0 thru 350 kcmil\tOver 250 kcmil thru 500 kcmil\t2\t1/0\r\n"
    "\f"
    "Over 350 kcmil thru 600 kcmil\tOver 500 kcmil thru 900 kcmil\t1/0\t3/0\r\n"
    "Over 600 kcmil thru 1100 kcmil\tOver 900 kcmil thru 1750 kcmil\t2/0\t4/0\r\n"
    "Over 1100 kcmil\tOver 1750 kcmil\t3/0\t250 kcmil\r\n";

TEST_F(Carpeta, TierraDesdeLaTabla25094)
{
    TextoPegado t = AnalizarTextoPegado(TablaNec::Tierra, kTabla25094);
    EXPECT_EQ(t.columnas, 4);
    ASSERT_EQ(t.preguntas.size(), 2u);
    EXPECT_EQ(t.preguntas[0].titulo.Texto(), "1ra Columna Deseada");
    EXPECT_STREQ(t.preguntas[0].propuesta, "1");
    EXPECT_EQ(t.preguntas[1].titulo.Texto(), "2da Columna Deseada");
    EXPECT_TRUE(t.pideNota);

    EscritorLineas e = ConvertirTabla(t, {"1", "3"}, "Cobre");
    EXPECT_EQ(e.Bytes(), ConCrLf({"Cobre", " 99 ", " 2 ", " 8 ", " 1 ", "1/0", " 6 ", "2/0", "3/0", " 4 ", "3/0",
                                  " 350 ", " 2 ", " 350 ", " 600 ", "1/0", " 600 ", " 1100 ", "2/0", " 1100 ",
                                  "9.99E+15", "3/0"}));

    // The aluminium columns give their own table.
    EXPECT_EQ(ConvertirTabla(t, {"2", "4"}, "").Bytes(),
              ConCrLf({"", " 99 ", "1/0", " 6 ", "2/0", "3/0", " 4 ", "4/0", " 250 ", " 2 ", " 250 ", " 500 ", "1/0",
                       " 500 ", " 900 ", "3/0", " 900 ", " 1750 ", "4/0", " 1750 ", "9.99E+15", " 250 "}));

    // Written and read back the way the calculation reads it.
    EscribirTablaNec(dir.Ruta(), TablaNec::Tierra, e);
    TablasMotor m = CargarTablasMotor(dir.Ruta());
    EXPECT_EQ(m.DescTablaTierra, "Cobre");
    ASSERT_EQ(m.TablaTierra.size(), 7u);
    EXPECT_EQ(m.TablaTierra[0].inferior, Valor(99.0));
    EXPECT_EQ(m.TablaTierra[3].superior, Valor(350.0));
    EXPECT_EQ(m.TablaTierra[6].calibre, Valor("3/0"));
}

TEST_F(Carpeta, TierraColumnasYRechazos)
{
    const TextoPegado t = AnalizarTextoPegado(TablaNec::Tierra, kTabla25094);
    const char* comumna =
        "El valor introducido para el número de la comumna es incoherente, favor corregirlo para y continuar.";
    // A: a range column (first half); B: a size column (second half).
    for (const char* mala : {"0", "5", "2.5", "abc", "", "3", "4"})
        EXPECT_EQ(AvisoColumna(t, 0, mala).value_or(Clave("")).Texto(), comumna) << mala;
    for (const char* mala : {"0", "5", "2.5", "abc", "", "1", "2"})
        EXPECT_EQ(AvisoColumna(t, 1, mala).value_or(Clave("")).Texto(), comumna) << mala;
    EXPECT_FALSE(AvisoColumna(t, 0, "2"));
    EXPECT_FALSE(AvisoColumna(t, 1, "3"));
    EXPECT_FALSE(AvisoColumna(t, 1, " 4 "));

    // Two columns: nothing is asked.
    const TextoPegado dos = AnalizarTextoPegado(TablaNec::Tierra, "2 or smaller 8\n1 or 1/0 6\nOver 1/0 4\n");
    EXPECT_EQ(dos.columnas, 2);
    EXPECT_TRUE(dos.preguntas.empty());
    EXPECT_EQ(ConvertirTabla(dos, {}, "n").Bytes(),
              ConCrLf({"n", " 99 ", " 2 ", " 8 ", " 1 ", "1/0", " 6 ", "1/0", "9.99E+15", " 4 "}));

    // A last row cut short, a first line with no size, a text with no value.
    struct Rechazo {
        const char* texto;
        const char* clave;
    } rechazos[] = {
        {"2 or smaller\t8\n1 or 1/0\t6\nOver 1/0\n",
         "Los %1 valores del texto no forman las filas de la tabla: la primera y la última fila llevan %2 valores y "
         "cada fila intermedia %3."},
        {"Size of conductor\tSize of electrode\n2\t8\n",
         "La primera línea del texto no tiene ningún valor, y es la que da el número de columnas de la tabla."},
        {"Copper only\n", "El texto pegado no tiene ningún valor."},
        {"8\n2\t6\n", "La primera línea del texto tiene un solo valor; la tabla necesita columnas de calibres de "
                      "alimentadores y de conductores de puesta a tierra."},
    };
    for (const auto& r : rechazos) {
        SCOPED_TRACE(r.texto);
        try {
            ConvertirTabla(AnalizarTextoPegado(TablaNec::Tierra, r.texto), {}, "");
            ADD_FAILURE() << "accepted";
        } catch (const Error& x) {
            EXPECT_EQ(x.clave(), r.clave);
        }
    }
}

// Part of NEC Table 310-16 as a viewer copies it: the footnote mark of the
// small sizes, thousands commas, dashes where there is no value, a page break
// with the table's heading repeated on the next page.
const char* kTabla31016 =
    "14*\t20*\t20*\t25*\r\n"
    "12*\t25*\t25*\t30*\r\n"
    "10*\t30\t35*\t40*\r\n"
    "8\t40\t50\t55\r\n"
    "\f"
    "Table 310-16 (continued)\r\n"
    "900\t435\t520\t585\r\n"
    "1,000\t455\t545\t615\r\n";

constexpr const char* kLineaQueNoEsFila =
    "En la línea %1 del texto, \"%2\" no forma una fila: la tabla tiene %3 columnas. Cada fila debe ocupar una sola "
    "línea.";

// The NEC prints a one-word heading row between the AWG and the kcmil sizes;
// pasted as it stands, the refusal names that line and its word, whatever
// the line ends.
TEST_F(Carpeta, UnaLineaQueNoEsFilaSeNombra)
{
    struct Caso {
        const char* que;
        TablaNec tabla;
        std::string texto;
        std::vector<std::string> respuestas;
        std::vector<std::string> datos;
    };
    const std::string fila8 = "1/0 125 150 170 100 120 135 1\r\n";
    const Caso casos[] = {
        {"ampacity, CR LF", TablaNec::Conductores,
         "14 20 20 25 - - - a\r\n" + fila8 + "\r\nkcmil\r\n250 255 290 320 205 230 255 1\r\n", {"1", "3"},
         {"4", "kcmil", "8"}},
        {"ampacity, LF", TablaNec::Conductores, "14 20 20 25 - - - a\n1/0 125 150 170 100 120 135 1\nkcmil\n",
         {"1", "3"}, {"3", "kcmil", "8"}},
        {"resistance", TablaNec::Resistencias, "14 3.1 3.1\n12 2.0 2.0\nkcmil 250\n250 .05 .05\n", {"1", "2", "3"},
         {"3", "kcmil 250", "3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        try {
            ConvertirTabla(AnalizarTextoPegado(c.tabla, c.texto), c.respuestas, "n");
            ADD_FAILURE() << "accepted";
        } catch (const Error& x) {
            EXPECT_EQ(x.clave(), kLineaQueNoEsFila);
            EXPECT_EQ(x.datos(), c.datos);
        }
    }
}

TEST_F(Carpeta, ConductoresDesdeLaTabla31016)
{
    // The heading of the second page does not fill a row: refused, naming its
    // line (after the page break, on the fifth line) and what it holds.
    TextoPegado t = AnalizarTextoPegado(TablaNec::Conductores, kTabla31016, {"*", ","});
    EXPECT_EQ(t.columnas, 4);
    try {
        ConvertirTabla(t, {"1", "3"}, "THW");
        ADD_FAILURE() << "accepted";
    } catch (const Error& x) {
        EXPECT_EQ(x.clave(), kLineaQueNoEsFila);
        EXPECT_EQ(x.datos(), (std::vector<std::string>{"5", "Table 310-16 (continued)", "4"}));
    }

    // With the heading taken out in the editor the table is whole.
    std::string limpio = kTabla31016;
    limpio.erase(limpio.find("Table 310-16"), std::string("Table 310-16 (continued)\r\n").size());
    t = AnalizarTextoPegado(TablaNec::Conductores, limpio, {"*", ","});
    ASSERT_EQ(t.preguntas.size(), 2u);
    EXPECT_EQ(t.preguntas[0].titulo.Texto(), "Columna Dependiente Deseada");
    EXPECT_STREQ(t.preguntas[0].propuesta, "1");
    EXPECT_EQ(t.preguntas[1].titulo.Texto(), "Columna Independiente Deseada");
    const EscritorLineas e = ConvertirTabla(t, {"1", "3"}, "THW <> THHW");
    EXPECT_EQ(e.Bytes(), ConCrLf({" 4 ", "1", "3", "THW <> THHW", " 14 ", " 20 ", " 20 ", " 25 ", " 12 ", " 25 ",
                                  " 25 ", " 30 ", " 10 ", " 30 ", " 35 ", " 40 ", " 8 ", " 40 ", " 50 ", " 55 ",
                                  " 900 ", " 435 ", " 520 ", " 585 ", " 1000 ", " 455 ", " 545 ", " 615 "}));

    EscribirTablaNec(dir.Ruta(), TablaNec::Conductores, e);
    TablasMotor m = CargarTablasMotor(dir.Ruta());
    EXPECT_EQ(m.DescTablaConductores, "THW <> THHW");
    EXPECT_EQ(m.Calibres, (std::vector<Valor>{14.0, 12.0, 10.0, 8.0, 900.0, 1000.0}));
    EXPECT_EQ(m.Ampacidades, (std::vector<Valor>{20.0, 25.0, 35.0, 50.0, 520.0, 545.0}));
}

TEST_F(Carpeta, ConductoresRechazosYDosColumnas)
{
    // A footnote mark standing apart in the first line counts as a column.
    TextoPegado t = AnalizarTextoPegado(TablaNec::Conductores, "14 20 *\n12 25\n", {"*"});
    EXPECT_EQ(t.columnas, 3);
    EXPECT_THROW(ConvertirTabla(t, {"1", "2"}, ""), Error);

    t = AnalizarTextoPegado(TablaNec::Conductores, "14 20\n12 25\n");
    EXPECT_TRUE(t.preguntas.empty());
    EXPECT_EQ(ConvertirTabla(t, {}, "n").Bytes(), ConCrLf({" 2 ", " 1 ", " 2 ", "n", " 14 ", " 20 ", " 12 ", " 25 "}));

    // A size that is no size, a last row with no ampacity.
    for (const char* texto : {"14 20 20\nNo. 25 25\n", "14 20 20\n12 \xE2\x80\x94 \xE2\x80\x94\n"}) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(ConvertirTabla(AnalizarTextoPegado(TablaNec::Conductores, texto), {"1", "2"}, ""), Error);
    }

    t = AnalizarTextoPegado(TablaNec::Conductores, "14 20 20\n12 25 25\n");
    const char* columna =
        "El valor introducido para el número de la columna es incoherente, favor corregirlo para y continuar.";
    const char* comumna =
        "El valor introducido para el número de la comumna es incoherente, favor corregirlo para y continuar.";
    EXPECT_EQ(AvisoColumna(t, 0, "abc").value_or(Clave("")).Texto(), columna);
    EXPECT_EQ(AvisoColumna(t, 1, "abc").value_or(Clave("")).Texto(), comumna);
    EXPECT_EQ(AvisoColumna(t, 1, "4").value_or(Clave("")).Texto(), columna);
    EXPECT_EQ(AvisoColumna(t, 1, "1.5").value_or(Clave("")).Texto(), columna);
    EXPECT_FALSE(AvisoColumna(t, 1, "3.0"));
    // The answer goes into the file as typed.
    EXPECT_EQ(ConvertirTabla(t, {"1", "3.0"}, "").Bytes().substr(0, 13), ConCrLf({" 3 ", "1", "3.0"}));

    EXPECT_THROW(AnalizarTextoPegado(TablaNec::Conductores, "\n14 20\n"), Error);
}

TEST_F(Carpeta, BreakersDesdeElTexto2406)
{
    // The ratings of Section 240-6 run in a sentence.
    const char* texto =
        "The standard ampere ratings shall be considered 15, 20, 25, 30, 35, 40, 45, 50, 60,\r\n"
        "70, 80, 90, 100, 110, 125, 150, 175, 200, 225, 250, 300, 350, 400, 450, 500, 600,\r\n"
        "700, 800, 1000, 1200, 1600, 2000, 2500, 3000, 4000, 5000, and 6000 amperes.\r\n";
    TextoPegado t = AnalizarTextoPegado(TablaNec::Breakers, texto, {","});
    EXPECT_TRUE(t.pideNota);
    try {
        ConvertirTabla(t, {}, "Breakers");
        ADD_FAILURE() << "accepted";
    } catch (const Error& x) {
        EXPECT_EQ(x.clave(), "La tabla de breakers está dañada: en la fila %1, la capacidad \"%2\" no es un número");
        EXPECT_EQ(x.datos(), (std::vector<std::string>{"1", "The"}));
    }

    t = AnalizarTextoPegado(TablaNec::Breakers, "15, 20, 25, 30,\r\n40, 50 and\r\n60\r\n", {","});
    EXPECT_THROW(ConvertirTabla(t, {}, ""), Error);
    t = AnalizarTextoPegado(TablaNec::Breakers, "15, 20, 25, 30,\r\n40, 50\r\n60\r\n", {","});
    const EscritorLineas e = ConvertirTabla(t, {}, "Para la protección se utilizan Breaker");
    EXPECT_EQ(e.Bytes(), ConCrLf({"Para la protecci\xF3n se utilizan Breaker", " 15 ", " 20 ", " 25 ", " 30 ", " 40 ",
                                  " 50 ", " 60 "}));
    EscribirTablaNec(dir.Ruta(), TablaNec::Breakers, e);
    EXPECT_EQ(CargarTablasMotor(dir.Ruta()).CapacidadesBreaker, (std::vector<double>{15, 20, 25, 30, 40, 50, 60}));

    // A rating typed twice is refused; the order is free, since the
    // calculation takes the smallest rating above the current wherever it is.
    t = AnalizarTextoPegado(TablaNec::Breakers, "15 20 20\n");
    EXPECT_THROW(ConvertirTabla(t, {}, ""), Error);
    t = AnalizarTextoPegado(TablaNec::Breakers, "400 15 20\n");
    EXPECT_EQ(ConvertirTabla(t, {}, "").Bytes(), ConCrLf({"", " 400 ", " 15 ", " 20 "}));
}

TEST_F(Carpeta, SecadorasDesdeLaTabla22018)
{
    // Headings and words go (they do not begin with a digit); the keys and
    // the percentages stay once "%" is named.
    const char* texto =
        "Table 220-18. Demand Factors for Household Electric Clothes Dryers\r\n"
        "Number of Dryers\tDemand Factor (Percent)\r\n"
        "1-4\t100%\r\n5\t80%\r\n11-13\t45%\r\n25-29\t32.5%\r\n40 & over\t25%\r\n";
    TextoPegado t = AnalizarTextoPegado(TablaNec::DemandaSecadoras, texto, {"%", "."});
    EXPECT_FALSE(t.pideNota);
    EXPECT_TRUE(t.preguntas.empty());
    // "." named as unwanted also took the point of 32.5 and left "220-18".
    EXPECT_THROW(ConvertirTabla(t, {}, ""), Error);

    t = AnalizarTextoPegado(TablaNec::DemandaSecadoras, texto, {"%"});
    EXPECT_THROW(ConvertirTabla(t, {}, ""), Error);  // "220-18." heads the values
    std::string sinTitulo = texto;
    sinTitulo.erase(0, sinTitulo.find("Number"));
    t = AnalizarTextoPegado(TablaNec::DemandaSecadoras, sinTitulo, {"%"});
    EXPECT_EQ(ConvertirTabla(t, {}, "ignored").Bytes(),
              ConCrLf({"1-4", " 100 ", " 5 ", " 80 ", "11-13", " 45 ", "25-29", " 32.5 ", " 40 ", " 25 "}));

    // A percentage missing shifts the pairs: refused.
    t = AnalizarTextoPegado(TablaNec::DemandaSecadoras, "1-4 100\n5\n6 70\n", {});
    EXPECT_THROW(ConvertirTabla(t, {}, ""), Error);
}

TEST_F(Carpeta, ResistenciasDesdeLaTabla9)
{
    const char* texto =
        "14\t0.058\t0.073\t3.1\t3.1\t\xE2\x80\x94\r\n"
        "12\t0.054\t0.068\t2.0\t2.0\t3.2\r\n"
        "1/0\t0.044\t0.055\t0.12\t0.13\t0.20\r\n";
    TextoPegado t = AnalizarTextoPegado(TablaNec::Resistencias, texto);
    EXPECT_EQ(t.columnas, 6);
    ASSERT_EQ(t.preguntas.size(), 3u);
    EXPECT_EQ(t.preguntas[0].titulo.Texto(), "Calibres.");
    EXPECT_EQ(t.preguntas[1].titulo.Texto(), "Resistencias en Tuberías No Metálicas");
    EXPECT_EQ(t.preguntas[2].titulo.Texto(), "Resistencias en Tuberías Metálicas");
    EXPECT_EQ(ConvertirTabla(t, {"1", "4", "5"}, "Cobre").Bytes(),
              ConCrLf({" 6 ", "1", "4", "5", "Cobre", " 14 ", " .058 ", " .073 ", " 3.1 ", " 3.1 ", "\x97", " 12 ",
                       " .054 ", " .068 ", " 2 ", " 2 ", " 3.2 ", "1/0", " .044 ", " .055 ", " .12 ", " .13 ", " .2 "}));

    // Written and read back by the building calculation.
    EscribirTablaNec(dir.Ruta(), TablaNec::Resistencias, ConvertirTabla(t, {"1", "4", "5"}, "Cobre"));
    const TablaResistencias leida = CargarTablaResistencias(dir.Ruta());
    EXPECT_EQ(leida.DescTablaResist, "Cobre");
    EXPECT_EQ(leida.Calibres, (std::vector<Valor>{14.0, 12.0, "1/0"}));
    const auto puntos = PuntosResistencia(leida, false);
    ASSERT_EQ(puntos.size(), 3u);
    EXPECT_DOUBLE_EQ(puntos.front().OhmPorMil, 3.1);  // 14 AWG, the thinnest
    EXPECT_DOUBLE_EQ(puntos.back().OhmPorMil, 0.13);  // 1/0

    t = AnalizarTextoPegado(TablaNec::Resistencias, "14 3.1\n12 2.0\n");
    EXPECT_EQ(ConvertirTabla(t, {}, "").Bytes(), ConCrLf({" 2 ", " 1 ", " 2 ", " 2 ", "", " 14 ", " 3.1 ", " 12 ", " 2 "}));

    // A missing cell, a column with no resistance at all.
    EXPECT_THROW(ConvertirTabla(AnalizarTextoPegado(TablaNec::Resistencias, "14 3.1 3.1\n12 2.0\n"), {"1", "2", "3"}, ""),
                 Error);
    EXPECT_THROW(ConvertirTabla(AnalizarTextoPegado(TablaNec::Resistencias, "14 3.1 --\n12 2.0 --\n"), {"1", "2", "3"},
                                ""),
                 Error);
    // A resistance of zero, a row whose size is no size.
    EXPECT_THROW(ConvertirTabla(AnalizarTextoPegado(TablaNec::Resistencias, "14 3.1 0\n12 2.0 2.0\n"), {"1", "2", "3"},
                                ""),
                 Error);
    EXPECT_THROW(ConvertirTabla(AnalizarTextoPegado(TablaNec::Resistencias, "14 3.1 3.1\nSize -- --\n"),
                                {"1", "2", "3"}, ""),
                 Error);
}

TEST(DatosTablaNec, CodigosArchivos)
{
    EXPECT_EQ(DatosDeTablaNec(0), nullptr);
    EXPECT_EQ(DatosDeTablaNec(6), nullptr);
    EXPECT_STREQ(DatosDeTablaNec(1)->textoPegado, "\\tmp\\calibres.txt");
    EXPECT_STREQ(DatosDeTablaNec(1)->archivo, archivos::kConductores);
    EXPECT_STREQ(DatosDeTablaNec(2)->archivo, archivos::kBreakers);
    EXPECT_STREQ(DatosDeTablaNec(3)->textoPegado, "\\tmp\\f_dem_1.txt");
    EXPECT_STREQ(DatosDeTablaNec(4)->archivo, archivos::kResistencias);
    EXPECT_STREQ(DatosDeTablaNec(5)->textoPegado, "\\tmp\\tierra.txt");
    EXPECT_STREQ(DatosDeTablaNec(5)->archivo, archivos::kTierra);
}

} // namespace
} // namespace trazel
