/*
 * Tests the reading of the dwelling results file and the cable-to-ground file, and how
 * ConstruirVistaResultados turns them into the grid rows and labels of the results window in
 * Spanish and English. Reference cases come from the test data folder. ConCircuitos instead builds
 * an in-memory file from circuit records followed by the 27-line tail that Cola supplies. Damaged
 * input must raise ErrorArchivo with the path and a reason that names the line. The last tests
 * cover the ten one-line diagram texts, stored in Windows-1252, and the floor navigator.
 */
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "residence/lectura_resultados.h"
#include "residence/resultados_vista.h"
#include "common/traduccion.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::ConCrLf;

// Each subfolder that holds a resuelto.tm$ is one reference case, paired with its cab_tierra.tm$.
const fs::path kCasosVivienda = fs::path(TRAZEL_TEST_DATA) / "cases" / "dwelling";

Traductor VistaEn(Idioma idioma)
{
    // Wraps TraducirCorrecto in the Traductor form the view builder takes, with the language
    // fixed.
    return [idioma](Clave clave) { return TraducirCorrecto(clave, idioma); };
}

ResultadosLeidos LeerCaso(const char* caso)
{
    // Reads a reference case's results file straight from the test data folder.
    LectorLineas l(kCasosVivienda / caso / "resuelto.tm$");
    return LeerResultadosVivienda(l);
}

CableTierraLeido TierraCaso(const char* caso)
{
    LectorLineas l(kCasosVivienda / caso / "cab_tierra.tm$");
    return LeerCableTierra(l);
}

// The records after the circuits, from the worked example of a disposer and
// a dryer (100 m², 120/240 V, non-metallic conduit).
std::vector<std::string> Cola(const std::string& ultima1 = "tierra",
                              const std::string& ultima2 = "1 Conductor de puesta a tierra # 8 AWG")
{
    // The 27 lines that follow the circuits: the general-load record, the feeder, the neutral, the
    // conduit, and the panel, whose lines after its key are panels, phases and spaces. The last
    // two lines default to the ground entry, and passing "Morva" turns the file into an apartment.
    return {"carga general", " 4655.21059375452 ", " 5 ", " 20 ", " 1 ", "BK de 25A, 1 Polo", "14 AWG",
            "feeder",        " 6702.60529687726 ", " 56 ", " 2 ", "BK de 60A, 2 Polos", "6 AWG",
            "neutral",       " 50 ", " 1 ", "8 AWG",
            "tuberia",       "1 tubería de 1",
            "panel",         " 1 ", " 1 ", " 4 ", " 125 ", "General Electric",
            ultima1,         ultima2};
}

ResultadosLeidos ConCircuitos(std::vector<std::string> circuitos, const std::string& u1 = "tierra",
                              const std::string& u2 = "1 Conductor de puesta a tierra # 8 AWG")
{
    // Appends the fixed tail, so the circuit records passed in are the only part that varies. Each
    // line ends with CRLF, as in the case files.
    for (const auto& s : Cola(u1, u2)) circuitos.push_back(s);
    std::string t;
    for (const auto& s : circuitos) t += s + "\r\n";
    LectorLineas l = LectorLineas::DesdeTexto(t, "resuelto.tm$");
    return LeerResultadosVivienda(l);
}

const Fijo kCargaGeneral = Fijo::DesdeCrudo(77291731);  // 7729.1731 VA

TEST(VistaResultados, EjemploTrituradorYSecadora)
{
    const auto r = LeerCaso("triturador-secadora");
    const auto tierra = TierraCaso("triturador-secadora");
    // A growth of 0 % leaves the line and neutral currents with no bracketed figure. The false
    // flag gives the residence title rather than the apartment one.
    const auto v = ConstruirVistaResultados(r, tierra, 0, kCargaGeneral, false, VistaEn(Idioma::Espanol));

    // Half the general load, 3864.58655 VA, sits on each bus; its demand is
    // 4655.21 VA, shown halved in brackets. The dryer is split between the
    // bars; the disposer is all on bus #1.
    const std::vector<FilaGrid> esperadas = {
        {"     TIPO DE APARATO", "   BARRA #1", "    BARRA #2", "                         CIRCUITO",
         "                PROTECCIÓN"},
        {"Triturador de Basura", "1875", "----------", "1 Circuito con 1 # 12 AWG", "BK de 20A, 1 Polo"},
        {"Secadora de Ropa", "2500", "2500", "2 Circuito con 2 # 10 AWG", "BK de 25A, 2 Polos"},
        {"CARGA GENERAL", "3864", "3864", "5 Circuito(s) con 1 # 12 AWG (c/u)", "BK de 20A, 1 Polo(c/u)"},
        {" ", "(2327)", "(2327)", "", ""},
        {std::string(56, '-'), std::string(26, '-'), std::string(24, '-'), std::string(66, '-'),
         std::string(81, '-')},
        // 1875 + 2500 + 3864.59 and 2500 + 3864.59; circuits 1 + 1 + 2 + 5 - 1.
        {"CARGA TOTAL", "8239", "6364", "8 Circuito(s)", ""},
        // Bus #2: 2500 + 4655.21 / 2 = 4827.6.
        {"DEMANDA TOTAL", "6702", "4827", "", ""},
    };
    // The whole grid is compared at once, so column widths and padding are checked as well.
    EXPECT_EQ(v.filas, esperadas);

    EXPECT_EQ(v.Resultados, "RESULTADOS DE RESIDENCIA");
    EXPECT_EQ(v.Label11, "2 # 6 AWG");
    EXPECT_EQ(v.Label13, "BK de 60A, 2 Polos");
    EXPECT_EQ(v.ILinea, "56 A");
    EXPECT_EQ(v.INeutral, "50 A");
    EXPECT_EQ(v.neutral, "1 # 8 AWG");
    EXPECT_EQ(v.tuberia, "1 tubería de 1 plg  (No Metálica)");
    EXPECT_EQ(v.Label6, "Conductor de Tierra en Cada Canalización:");
    EXPECT_EQ(v.Label8, "1 # 10 AWG (Cobre)");
    EXPECT_EQ(v.nPanel, "1 Panel");
    EXPECT_EQ(v.nFase, "de 1 Fase");
    // 2 x (0 + 2 + 0 + 3) = 10 spaces with the five general circuits.
    EXPECT_EQ(v.nBK, "con 12 Espacios");
    EXPECT_EQ(v.Ibarra2200, "y Barra de 125A.");
    EXPECT_EQ(v.blabla, "Descripción: General Electric");
    const std::string electrodo =
        "1 Conductor de puesta a tierra # 8 AWG, Electrodo de cobre de 8' de largo y 1/2'' de diámetro.";
    EXPECT_EQ(v.gnd, electrodo);

    const std::array<std::string, 10> unifilar = {
        "2 # 6 AWG", "BK de 60A, 2 Polos", "1 # 8 AWG", "1 tubería de 1 plg. (No Metálica)", "1 Panel",
        "de 1 Fase", "con 12 Espacios",    "y Barra de 125A.", "Descripción: General Electric", electrodo};
    // The diagram texts repeat the window labels. Two differ: the conduit text uses "plg." where
    // the window shows "plg" followed by two spaces, and the tenth text is the grounding electrode
    // text.
    EXPECT_EQ(v.textosUnifilar, unifilar);
}

TEST(VistaResultados, ExpansionMetalicaYCuentaDeCircuitos)
{
    // Feeder 171 A and neutral 105 A with 25 % growth: 171 / 1.25 = 136.8
    // and 105 / 1.25 = 84.
    const auto r = LeerCaso("casa-120-240-expansion-25");
    const auto v = ConstruirVistaResultados(r, TierraCaso("casa-120-240-expansion-25"), 25, Fijo(), false,
                                            VistaEn(Idioma::Espanol));
    // 171 / 1.25 = 136.8 is shown as "136A ", while 105 / 1.25 = 84 is shown as "84 A", so the two
    // brackets are formatted differently.
    EXPECT_EQ(v.ILinea, "171 A (136A )");
    EXPECT_EQ(v.INeutral, "105 A (84 A)");
    // Two circuits on each bar and four two-pole ones: 1 + 4 + 8 spaces,
    // plus 6 general circuits, less the one the count starts from.
    EXPECT_EQ(v.filas[v.filas.size() - 2][3], "18 Circuito(s)");
    EXPECT_EQ(v.nBK, "con 42 Espacios");

    const auto metalica = TierraCaso("dos-barras-metalica");
    // This case has no ground conductor, so both ground labels stay empty and the conduit reads
    // Metálica.
    ASSERT_TRUE(metalica.sinTierra);
    const auto m = ConstruirVistaResultados(LeerCaso("dos-barras-metalica"), metalica, 0, Fijo(), false,
                                            VistaEn(Idioma::Espanol));
    EXPECT_EQ(m.Label6, "");
    EXPECT_EQ(m.Label8, "");
    EXPECT_TRUE(m.tuberia.ends_with(" plg  (Metálica)")) << m.tuberia;
    EXPECT_TRUE(m.textosUnifilar[3].ends_with(" plg. (Metálica)")) << m.textosUnifilar[3];
    // e2 records put their power in the second column.
    EXPECT_EQ(m.filas[2][0], "Refrigerador");
    EXPECT_EQ(m.filas[2][1], "----------");
    EXPECT_EQ(m.filas[2][2], "750");
}

TEST(VistaResultados, SinCircuitosDeAparatos)
{
    const auto r = ConCircuitos({});
    // The raw value 60000000 at four decimals is 6000 VA, which is halved to the 3000 shown on
    // each bus.
    const auto v = ConstruirVistaResultados(r, CableTierraLeido{}, 0, Fijo::DesdeCrudo(60000000), false,
                                            VistaEn(Idioma::Espanol));
    ASSERT_EQ(v.filas.size(), 6u);  // heading, two general rows, separator, total, demand
    EXPECT_EQ(v.filas[1][0], "CARGA GENERAL");
    EXPECT_EQ(v.filas[1][1], "3000");
    // With no appliance circuits, each bus total is only half the general load.
    EXPECT_EQ(v.filas[4], (FilaGrid{"CARGA TOTAL", "3000", "3000", "5 Circuito(s)", ""}));
    // 3000 - 3000 + 4655.21 / 2
    EXPECT_EQ(v.filas[5], (FilaGrid{"DEMANDA TOTAL", "6702", "2327", "", ""}));
}

TEST(VistaResultados, CircuitosYAparatoVacio)
{
    // Builds one seven-line circuit record. The key sets the bus: e1 puts the power on bus #1, e2
    // on bus #2, and e3 splits it over both, as the oven's 1500 and 1500 show.
    const auto c = [](const char* k, const char* nombre, const char* w) {
        return std::vector<std::string>{k, nombre, w, " 10 ", " 1 ", "BK de 15A, 1 Polo", "14 AWG"};
    };
    std::vector<std::string> lineas;
    for (const auto& rec : {c("e1", "Refrigerador", " 600.7 "), c("e1", "[Ningún Aparato]", " 0 "),
                            c("e2", "[Any Appliance]", " 0 "), c("e2", "Lavaplatos", " 1200 "),
                            c("e3", "Horno", " 3000 ")})
        lineas.insert(lineas.end(), rec.begin(), rec.end());
    const auto r = ConCircuitos(lineas);
    const auto v = ConstruirVistaResultados(r, CableTierraLeido{}, 0, Fijo(), false, VistaEn(Idioma::Espanol));

    // The empty units, in either language, add no row, load or space.
    ASSERT_EQ(v.filas.size(), 4u + 5u);
    EXPECT_EQ(v.filas[1][0], "Refrigerador");
    // 600.7 is shown as 600, because the grid cuts the fraction rather than rounding it, as
    // 3864.58655 shown as 3864 does as well.
    EXPECT_EQ(v.filas[1][1], "600");
    EXPECT_EQ(v.filas[2][0], "Lavaplatos");
    EXPECT_EQ(v.filas[3], (FilaGrid{"Horno", "1500", "1500", "2 Circuito con 2 # 14 AWG", "BK de 15A, 1 Polo"}));
    // Spaces 1 + 1 + 1 + 2 = 5, plus the 5 general circuits, less one.
    EXPECT_EQ(v.filas[7], (FilaGrid{"CARGA TOTAL", "2100", "2700", "9 Circuito(s)", ""}));
}

TEST(VistaResultados, ApartamentoEIngles)
{
    // A closing pair of "Morva" marks the results as an apartment. The title switches, and the
    // tenth diagram text carries that line instead of the electrode text.
    const auto r = ConCircuitos({}, "Morva", "Morva");
    EXPECT_TRUE(r.Apartamento());
    const auto v = ConstruirVistaResultados(r, CableTierraLeido{}, 0, Fijo(), true, VistaEn(Idioma::Espanol));
    EXPECT_EQ(v.Resultados, "RESULTADOS POR APARTAMENTO");
    EXPECT_EQ(v.textosUnifilar[9], "Morva");

    const auto ingles = ConstruirVistaResultados(LeerCaso("triturador-secadora"), TierraCaso("triturador-secadora"),
                                                 0, kCargaGeneral, false, VistaEn(Idioma::Ingles));
    // English headings come from the dictionary, so most checks compare against TraducirCorrecto
    // rather than fixed English text.
    EXPECT_EQ(ingles.filas[0][3], TraducirCorrecto(Clave("                         CIRCUITO"), Idioma::Ingles));
    EXPECT_NE(ingles.filas[0][0], "     TIPO DE APARATO");
    EXPECT_EQ(ingles.filas[1][3], TraducirCorrecto(Clave("1 Circuito con "), Idioma::Ingles) + "1 # 12 AWG");
    EXPECT_EQ(ingles.filas[2][3], "2 Circuits with 2 # 10 AWG");
    EXPECT_EQ(ingles.nPanel, "1" + TraducirCorrecto(Clave(" Panel"), Idioma::Ingles));
}

TEST(VistaResultados, PanelesEnPluralYSingular)
{
    std::vector<std::string> lineas = Cola();
    lineas[20] = " 2 ";  // panels
    lineas[21] = " 3 ";  // phases
    lineas[22] = " 1 ";  // spaces
    std::string t;
    for (const auto& s : lineas) t += s + "\r\n";
    LectorLineas l = LectorLineas::DesdeTexto(t);
    const auto v = ConstruirVistaResultados(LeerResultadosVivienda(l), CableTierraLeido{}, 0, Fijo(), false,
                                            VistaEn(Idioma::Espanol));
    EXPECT_EQ(v.nPanel, "2 Paneles");
    EXPECT_EQ(v.nFase, "de 3 Fases");
    EXPECT_EQ(v.nBK, "con 1 Espacio");
}

TEST(LecturaResultados, TodosLosCasosDeReferenciaSeLeen)
{
    // Counting the cases makes the test fail if the data folder is missing or holds ten cases or
    // fewer.
    int casos = 0;
    for (const auto& e : fs::directory_iterator(kCasosVivienda)) {
        if (!fs::exists(e.path() / "resuelto.tm$")) continue;
        ++casos;
        LectorLineas l(e.path() / "resuelto.tm$");
        const auto r = LeerResultadosVivienda(l);
        // Seven lines a circuit and 27 after them, nothing left over.
        EXPECT_EQ(l.Total(), 7 * r.circuitos.size() + 27) << e.path();
        EXPECT_TRUE(l.Fin()) << e.path();
        EXPECT_FALSE(r.Apartamento());
        LectorLineas t(e.path() / "cab_tierra.tm$");
        const auto tierra = LeerCableTierra(t);
        // A ground file of exactly one line must be the one that reads as having no ground
        // conductor.
        EXPECT_EQ(tierra.sinTierra, t.Total() == 1) << e.path();
    }
    EXPECT_GT(casos, 10);
}

TEST(LecturaResultados, ArchivosDanadosSeNombranConSuMotivo)
{
    // An identity lambda that lets a braced list become a vector inline.
    const auto c = [](std::vector<std::string> v) { return v; };
    std::vector<std::string> completo = c({"e1", "Refrigerador", " 600 ", " 5 ", " 1 ", "BK de 10A, 1 Polo", "14 AWG"});
    for (const auto& s : Cola()) completo.push_back(s);

    struct Caso {
        const char* que;
        std::vector<std::string> lineas;
        std::string motivo;
    };
    // Copies the complete file with one line replaced, so each case has exactly one fault.
    auto cambiar = [&](size_t i, std::string s) { auto v = completo; v[i] = std::move(s); return v; };
    auto corto = completo;
    corto.pop_back();
    const std::vector<Caso> casos = {
        {"corto", corto, "Se leyó más allá del final del archivo"},
        {"vacio", {}, "Se leyó más allá del final del archivo"},
        {"sin carga general", c({"e1", "x", " 1 ", " 1 ", " 1 ", "p", "c"}), "Se leyó más allá del final del archivo"},
        {"clave", cambiar(14, "feedr"), "La línea 15 debía ser \"feeder\" y es \"feedr\""},
        {"numero", cambiar(2, "seiscientos"), "La línea 3 (\"seiscientos\") no es un número"},
        {"circuito", cambiar(0, "e4"), "La línea 1 (\"e4\") no es la clave de un circuito"},
        {"final", cambiar(32, "tierro"), "La línea 33 debía ser \"tierra\" y es \"tierro\""},
    };
    for (const Caso& k : casos) {
        std::string t;
        for (const auto& s : k.lineas) t += s + "\r\n";
        LectorLineas l = LectorLineas::DesdeTexto(t, "resuelto.tm$");
        try {
            LeerResultadosVivienda(l);
            ADD_FAILURE() << k.que;
        } catch (const ErrorArchivo& e) {
            // Rellenar fills the message's placeholders from the error data. The reported path is
            // the name given to DesdeTexto.
            EXPECT_EQ(Rellenar(e.clave(), e.datos()), k.motivo) << k.que;
            EXPECT_EQ(e.ruta(), "resuelto.tm$") << k.que;
        }
    }

    prueba::CarpetaTemporal dir;
    // An empty folder makes both readers throw, and a ground file that holds only these two lines
    // is rejected as well.
    EXPECT_THROW(LeerResultadosVivienda(dir.Ruta()), ErrorArchivo);
    EXPECT_THROW(LeerCableTierra(dir.Ruta()), ErrorArchivo);
    fs::create_directories(dir.Ruta() / "tmp");
    prueba::PonerBytes(RutaReal(dir.Ruta(), archivos::kCabTierra), ConCrLf({"Cobre", " 1 "}));
    EXPECT_THROW(LeerCableTierra(dir.Ruta()), ErrorArchivo);
}

TEST(TextosUnifilar, SeEscribenYSeLeen)
{
    prueba::CarpetaPrograma dir;
    const std::array<std::string, 10> textos = {"2 # 6 AWG", "BK de 60A, 2 Polos", "1 # 8 AWG", "1 tubería de 1 plg. (No Metálica)",
                                                "1 Panel", "de 1 Fase", "con 4 Espacios", "y Barra de 125A.",
                                                "Descripción: General Electric", "Morva"};
    EscribirTextosUnifilar(dir.Ruta(), textos);
    // Each text is written on its own CRLF line. Byte 49 is the í of "tubería", stored as a single
    // Windows-1252 byte, and reading it back restores the same ten texts.
    const std::string bytes = prueba::Bytes(RutaReal(dir.Ruta(), archivos::kTmpTm));
    EXPECT_EQ(bytes.substr(0, 49), "2 # 6 AWG\r\nBK de 60A, 2 Polos\r\n1 # 8 AWG\r\n1 tuber");
    EXPECT_EQ(bytes.substr(49, 1), "\xED");  // Windows-1252
    EXPECT_EQ(LeerTextosUnifilar(dir.Ruta()), textos);

    prueba::PonerBytes(RutaReal(dir.Ruta(), archivos::kTmpTm), ConCrLf({"a", "b"}));
    // A file of only two lines is rejected, since ten texts are read.
    EXPECT_THROW(LeerTextosUnifilar(dir.Ruta()), ErrorArchivo);
}

TEST(NavegadorPisos, RangoYTextos)
{
    // Raw values carry four decimals, so 40000 is 4. 25000 is 2.5, which halves to the even 2,
    // 35000 is 3.5, which rounds to 4, and 36000 is 3.6, which gives 4.
    EXPECT_EQ(PisosNavegador(Fijo::DesdeCrudo(40000)), 4);
    EXPECT_EQ(PisosNavegador(Fijo::DesdeCrudo(25000)), 2);  // halves to even
    EXPECT_EQ(PisosNavegador(Fijo::DesdeCrudo(35000)), 4);
    EXPECT_EQ(PisosNavegador(Fijo::DesdeCrudo(36000)), 4);
    EXPECT_EQ(PisosNavegador(Fijo()), 1);  // no building calculation yet

    // TextosPiso looks up the entry at the floor number itself. Floor 0, floors past the end and
    // an empty list give no value.
    const AlimentadoresPiso pisos = {{"", ""}, {"2 # 4 AWG", "1 tubería de 1"}, {"2 # 6 AWG", "1 tubería de 3/4"}};
    EXPECT_EQ(TextosPiso(pisos, 2), (std::array<std::string, 2>{"2 # 6 AWG", "1 tubería de 3/4"}));
    EXPECT_FALSE(TextosPiso(pisos, 0));
    EXPECT_FALSE(TextosPiso(pisos, 3));
    EXPECT_FALSE(TextosPiso({}, 1));
}

} // namespace
} // namespace trazel
