/*
 * Checks the dwelling report and the one-line diagram built from a solved case. EjemploInforme
 * fills an EntradaInforme from fixed texts plus the results and ground-cable files stored in a
 * case folder. ConstruirInforme turns that input into LineaInforme rows, which are compared with a
 * stored expected file, searched for titles or checked piece by piece. ConstruirUnifilar places
 * named labels and lines on a twip drawing from ten captions and the ground cable.
 * MostrarPisoUnifilar switches its feeder captions to one floor of a building, and DibujoUnifilar
 * renders the model for paper or screen.
 */
#include "common/fabricante.h"
#include "common/linea.h"
#include "common/numero.h"
#include "residence/informe.h"
#include "residence/lectura_resultados.h"
#include "residence/unifilar.h"
#include "common/traduccion.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace trazel {
namespace {

namespace fs = std::filesystem;

// Root of the stored dwelling cases whose result files EjemploInforme reads.
const fs::path kCasos = fs::path(TRAZEL_TEST_DATA) / "cases" / "dwelling";

Traductor En(Idioma idioma)
{
    return [idioma](Clave clave) { return TraducirCorrecto(clave, idioma); };
}

// Flattens report lines to their text, so whole reports compare as string vectors and a mismatch
// shows readable lines.
std::vector<std::string> Textos(const std::vector<LineaInforme>& lineas)
{
    std::vector<std::string> t;
    for (const auto& l : lineas) t.push_back(l.Texto());
    return t;
}

// Reads one expected report from the fixtures folder, one string per line.
std::vector<std::string> LeerDorado(const char* nombre)
{
    return prueba::LineasArchivo(fs::path(TRAZEL_TEST_DATA) / "residence" / "fixtures" / nombre);
}

// Seven cells in the order the report reads them: kind, W, V, A, branch, feeder and utilization
// factors.
FilaAparato Fila(const char* tipo, double w, double v, double a, double fr, double fa, double fu)
{
    return {Valor(tipo), Valor(w), Valor(v), Valor(a), Valor(fr), Valor(fa), Valor(fu)};
}

// The worked example of a garbage disposer and a clothes dryer: 100 m²,
// 21.5278 outlets, 120/240 V, non-metallic conduit, no expansion.
EntradaInforme EjemploInforme()
{
    EntradaInforme e;
    e.ILinea = "56 A";
    e.INeutral = "50 A";
    e.tuberia = "1 tubería de 1 plg  (No Metálica)";
    e.voltajePrimario = "120";
    e.voltajeSecundario = "240";
    // Raw fixed-point values: 1000000 raw is printed as 100 m² by TextoArea, so 215278 raw stands
    // for the 21.5278 outlets.
    e.area = TextoArea(Fijo::DesdeCrudo(1000000), 1076);
    e.salidas = Fijo::DesdeCrudo(215278);
    e.expansion = Valor(0.0);
    e.aparatos = {Fila("Triturador de Basura", 1500, 120, 12.5, 1.25, 1.25, 1),
                  Fila("Secadora de Ropa", 5000, 240, 24, 1, 1, 0.7)};
    // Results and ground cable are parsed from the case's files through LectorLineas, one reader
    // per file, rather than written by hand.
    LectorLineas r(kCasos / "triturador-secadora" / "resuelto.tm$");
    e.resultados = LeerResultadosVivienda(r);
    LectorLineas t(kCasos / "triturador-secadora" / "cab_tierra.tm$");
    e.tierra = LeerCableTierra(t);
    return e;
}

TEST(Informe, EjemploTrituradorYSecadora)
{
    const auto obtenidas = Textos(ConstruirInforme(EjemploInforme(), En(Idioma::Espanol)));
    const auto esperadas = LeerDorado("informe-triturador-secadora.txt");
    // A missing fixture read as empty would give a misleading diff, so its presence is asserted
    // first.
    ASSERT_FALSE(esperadas.empty());
    EXPECT_EQ(obtenidas, esperadas) << prueba::Diferencia(esperadas, obtenidas);
}

TEST(Informe, LaLineaDelPanelSeImprimeEnPiezas)
{
    const auto lineas = ConstruirInforme(EjemploInforme(), En(Idioma::Ingles));
    // The first line split into more than one piece is taken as the panel line.
    const auto panel = std::find_if(lineas.begin(), lineas.end(),
                                    [](const LineaInforme& l) { return l.piezas.size() > 1; });
    ASSERT_NE(panel, lineas.end());
    // Four pieces, matching the panel captions: count and panel word, phases, spaces, and bus-bar
    // rating.
    ASSERT_EQ(panel->piezas.size(), 4u);
    // The joining words between the translated ones stay Spanish.
    EXPECT_EQ(panel->piezas[1].substr(0, 4), " de ");
    EXPECT_EQ(panel->piezas[2].substr(0, 5), " con ");
    // The translated key carries its own leading space, so the count is joined to it directly.
    EXPECT_EQ(panel->piezas[0], " 1" + TraducirCorrecto(Clave(" Panel"), Idioma::Ingles));
    EXPECT_TRUE(panel->piezas[3].ends_with("125A.")) << panel->piezas[3];
}

TEST(Informe, AparatosNumeradosPorUnidad)
{
    EntradaInforme e = EjemploInforme();
    e.aparatos = {Fila("Refrigerador", 500, 120, 4.2, 1.25, 1.25, 1), Fila("Oven", 3000, 240, 12.5, 1, 1, 0.7),
                  Fila("[Ningún Aparato]", 0, 0, 0, 0, 0, 0), Fila("Estufa Eléctrica", 8000, 240, 33.3, 1, 1, 0.7)};
    const auto t = Textos(ConstruirInforme(e, En(Idioma::Espanol)));
    // If the heading is missing, desde equals t.size(), and the ASSERT_GE below fails before the
    // slice is taken.
    const auto desde = std::find(t.begin(), t.end(), "APARATOS ESPECIALES:") - t.begin();
    const std::vector<std::string> esperadas = {
        "1- Un Refrigerador:",
        "\t500 W, 120 V, 4.2 A.",
        "\tCon Factores de: 1.25 para su circuito ramal y 1.25 para el alimentador principal.",
        // An oven entered in English is still an oven.
        "2- Oven:",
        "\t3000 W, 240 V, 12.5 A.",
        "\tCon Factores de: 1 para su circuito ramal y 1 para el alimentador principal y un factor de utilización de 0.7.",
        // The empty third unit keeps its number.
        "4- Estufa Eléctrica:",
        "\t8000 W, 240 V, 33.3 A.",
        "\tCon Factores de: 1 para su circuito ramal y 1 para el alimentador principal y un factor de utilización de 0.7.",
        "",
    };
    ASSERT_GE(t.size(), desde + 1 + esperadas.size());
    const std::vector<std::string> obtenidas(t.begin() + desde + 1, t.begin() + desde + 1 + esperadas.size());
    EXPECT_EQ(obtenidas, esperadas) << prueba::Diferencia(esperadas, obtenidas);
}

TEST(Informe, ApartamentoMetalicaYExpansion)
{
    EntradaInforme e = EjemploInforme();
    // Apartment mode changes the heading, adds the floor name and reports the floor feeder
    // conductor.
    e.apartamento = true;
    e.piso = "Piso #3";
    e.alimentadorPiso = "2 # 4 AWG";
    e.expansion = Valor(25.0);
    e.tierra = CableTierraLeido{};  // metallic conduit
    const auto t = Textos(ConstruirInforme(e, En(Idioma::Espanol)));
    // Fixed positions: heading at 0, description heading at 2, expansion sentence at 6.
    EXPECT_EQ(t[0], "DISEÑO DE LA INSTALACIÓN ELÉCTRICA DE UN APARTAMENTO (Piso #3):");
    EXPECT_EQ(t[2], "DESCRIPCIÓN DEL APARTAMENTO:");
    EXPECT_EQ(t[6], "\tSe considera que la propiedad va a crecer en un futuro en un 25 %");
    EXPECT_NE(std::find(t.begin(), t.end(), "\tConductor (c/canalización):\t2 # 4 AWG"), t.end());
    // With metallic conduit, both the equipment-ground section and the grounding section are
    // absent.
    EXPECT_EQ(std::find(t.begin(), t.end(), "Conductor de Tierra en Cada Canalización:"), t.end());
    EXPECT_EQ(std::find(t.begin(), t.end(), "Puesta a tierra:"), t.end());
    // The description of the panel is followed directly by the footer.
    const auto desc = std::find(t.begin(), t.end(), " Descripción: General Electric");
    ASSERT_NE(desc, t.end());
    // Footer lines are pushed right by 116 spaces. The version comes first, then the apartment
    // footer, and nothing follows them.
    EXPECT_EQ(*(desc + 1), std::string(116, ' ') + "Trazel V1.0");
    EXPECT_EQ(desc + 3, t.end());
    EXPECT_EQ(*(desc + 2),
              std::string(116, ' ') + TraducirCorrecto(Clave("Pie del informe del apartamento"), Idioma::Espanol));
}

TEST(Informe, AreaEnMetrosCuadrados)
{
    // A nonzero fixed area wins over the square feet. 925000 raw prints as 92.5, not 995 x
    // 0.09290304 = 92.44, and trailing zeros are dropped.
    EXPECT_EQ(TextoArea(Fijo::DesdeCrudo(1000000), 1076), "100 m^2");
    EXPECT_EQ(TextoArea(Fijo::DesdeCrudo(925000), 995), "92.5 m^2");
    // Only whole square feet known: 1076 x 0.09290304 = 99.96.
    EXPECT_EQ(TextoArea(Fijo(), 1076), "99.96 m^2");
}

// Ten captions in the order ConstruirUnifilar assigns them: feeder, breaker, neutral, conduit,
// four panel pieces, description, and a last caption each case varies.
std::array<std::string, 10> TextosEjemplo(const std::string& ultima)
{
    return {"2 # 6 AWG", "BK de 60A, 2 Polos", "1 # 8 AWG", "1 tubería de 1 plg. (No Metálica)", "1 Panel",
            "de 1 Fase", "con 4 Espacios",     "y Barra de 125A.", "Descripción: General Electric", ultima};
}

TEST(Unifilar, TextosDeUnaResidencia)
{
    CableTierraLeido tierra;
    // A ground cable read from a non-metallic case; its label is assembled from quantity, gauge
    // and material.
    tierra.sinTierra = false;
    tierra.material = "Cobre";
    tierra.cantidad = 1;
    tierra.calibre = "10 AWG";
    const auto m = ConstruirUnifilar(TextosEjemplo("Electrodo"), tierra, false, Fijo(), En(Idioma::Espanol));
    // Captions gain a suffix naming their role. Label4 is built from the CableTierraLeido fields,
    // not from a caption.
    EXPECT_EQ(m.Texto("Label3"), "2 # 6 AWG c/Canalización (alimentación)");
    EXPECT_EQ(m.Texto("Label5"), "BK de 60A, 2 Polos");
    EXPECT_EQ(m.Texto("Label6"), "1 # 8 AWG c/Canalización (neutral)");
    EXPECT_EQ(m.Texto("Label16"), "1 tubería de 1 plg. (No Metálica)");
    EXPECT_EQ(m.Texto("Label4"), "1 # 10 AWG de Cobre c/Canalización (tierra)");
    EXPECT_EQ(m.Texto("Label11"), "1 Panel");
    EXPECT_EQ(m.Texto("Label14"), "y Barra de 125A.");
    EXPECT_EQ(m.Texto("Label15"), "Descripción: General Electric");
    EXPECT_EQ(m.Texto("Label18"), "Electrodo");
    // In a single dwelling the electrode label and its lines are shown; in apartment mode the same
    // names are hidden.
    for (const char* n : {"Label18", "Line9", "Line5", "Line1", "Line2", "Line3"}) {
        ASSERT_NE(m.Buscar(n), nullptr) << n;
        EXPECT_TRUE(m.Buscar(n)->visible) << n;
    }
    // Label7, the floor navigator, is hidden outside apartments, and Label20 is marked to appear
    // only when printed.
    EXPECT_FALSE(m.Buscar("Label7")->visible);
    EXPECT_TRUE(m.Buscar("Label20")->soloImpreso);

    // Geometry: every element lies inside the 6240 x 6270 twip drawing.
    for (const auto& e : m.elementos) {
        // Width and height may be negative, as Line9's -90 shows, so each extent is normalized
        // before the bounds check.
        const int x1 = std::min(e.r.x, e.r.x + e.r.ancho), x2 = std::max(e.r.x, e.r.x + e.r.ancho);
        const int y1 = std::min(e.r.y, e.r.y + e.r.alto), y2 = std::max(e.r.y, e.r.y + e.r.alto);
        EXPECT_GE(x1, 0) << e.nombre;
        EXPECT_GE(y1, 0) << e.nombre;
        EXPECT_LE(x2, kAnchoUnifilar) << e.nombre;
        EXPECT_LE(y2, kAltoUnifilar) << e.nombre;
    }
    EXPECT_EQ(m.Buscar("Line9")->r, (RectTwips{990, 4920, 360, -90}));
    EXPECT_EQ(m.Buscar("Label3")->r, (RectTwips{1350, 1935, 4845, 195}));
    // Branch lines are picked out by their fixed top of 630 and height of -360; eleven are drawn.
    const auto ramales = std::count_if(m.elementos.begin(), m.elementos.end(), [](const ElementoUnifilar& e) {
        return e.tipo == TipoElemento::Linea && e.r.y == 630 && e.r.alto == -360;
    });
    EXPECT_EQ(ramales, 11);

    // A default CableTierraLeido stands for metallic conduit and leaves the ground label empty.
    const auto metalica = ConstruirUnifilar(TextosEjemplo("x"), CableTierraLeido{}, false, Fijo(), En(Idioma::Espanol));
    EXPECT_EQ(metalica.Texto("Label4"), "");
}

TEST(Unifilar, ApartamentoConNavegadorDePisos)
{
    // 40000 raw, at the same 1/10000 scale as the area, is 4, which becomes the floor count.
    auto m = ConstruirUnifilar(TextosEjemplo("Morva"), CableTierraLeido{}, true, Fijo::DesdeCrudo(40000),
                               En(Idioma::Espanol));
    EXPECT_EQ(m.pisos, 4);
    EXPECT_TRUE(m.Buscar("Label7")->visible);
    EXPECT_EQ(m.Texto("Label7"), "Piso #1");
    for (const char* n : {"Label18", "Line9", "Line5", "Line1", "Line2", "Line3"})
        EXPECT_FALSE(m.Buscar(n)->visible) << n;

    // Entry 0 is an unused blank. Floors are looked up by number, so floor 3 takes pisos[3], the
    // "2 # 4 AWG" pair.
    const AlimentadoresPiso pisos = {{"", ""}, {"2 # 2 AWG", "1 tubería de 1 1/4"}, {"2 # 3 AWG", "1 tubería de 1"},
                                     {"2 # 4 AWG", "1 tubería de 1"}, {"2 # 6 AWG", "1 tubería de 3/4"}};
    MostrarPisoUnifilar(m, 3, pisos, En(Idioma::Espanol));
    EXPECT_EQ(m.Texto("Label7"), "Piso # 3");
    EXPECT_EQ(m.Texto("Label3"), "2 # 4 AWG c/Canalización (alimentación)");
    EXPECT_EQ(m.Texto("Label16"), "1 tubería de 1");
    EXPECT_EQ(m.Texto("Label5"), "BK de 60A, 2 Polos");  // the others keep the apartment's own
    // A floor the building calculation did not fill leaves the feeder alone.
    MostrarPisoUnifilar(m, 9, pisos, En(Idioma::Espanol));
    // Floor 9 has no entry, so only the navigator label changes.
    EXPECT_EQ(m.Texto("Label7"), "Piso # 9");
    EXPECT_EQ(m.Texto("Label3"), "2 # 4 AWG c/Canalización (alimentación)");
}

TEST(Informe, LosTitulosSonLasLineasQueEncabezanSuTexto)
{
    // Only lines flagged as titles are kept. Each appliance appears twice: once under its
    // description and once under the results.
    std::vector<std::string> titulos;
    for (const LineaInforme& l : ConstruirInforme(EjemploInforme(), En(Idioma::Espanol)))
        if (l.titulo) titulos.push_back(l.Texto());
    const std::vector<std::string> esperados = {
        "DISEÑO DE LA INSTALACIÓN ELÉCTRICA DE UNA RESIDENCIA:",
        "DESCRIPCIÓN DE LA RESIDENCIA:",
        "APARATOS ESPECIALES:",
        "1- Un Triturador de Basura:",
        "2- Secadora de Ropa:",
        "RESULTADOS DE CALCULOS:",
        "Triturador de Basura:",
        "Secadora de Ropa:",
        "CARGA GENERAL:",
        "ALIMENTADOR:",
        "NEUTRAL:",
        "Conductor de Tierra en Cada Canalización:",
        "Panel de Distribución:",
        "Puesta a tierra:",
    };
    EXPECT_EQ(titulos, esperados) << prueba::Diferencia(esperados, titulos);
}

// Returns the first text stroke with exactly this text, or nullptr, so a caption's drawn height
// and group can be checked.
const plataforma::TrazoDibujo* TextoDibujado(const plataforma::Dibujo& d, std::string_view texto)
{
    for (const auto& t : d.trazos)
        if (t.tipo == plataforma::TrazoDibujo::Tipo::Texto && t.texto == texto) return &t;
    return nullptr;
}

TEST(Unifilar, ElDibujoLlevaSusTextosSinPisarse)
{
    const auto T = En(Idioma::Espanol);
    const auto m = ConstruirUnifilar(TextosEjemplo("Electrodo"), CableTierraLeido{}, false, Fijo(), T);
    const auto pie = T(fabricante::kPieDiagramaResidencia);
    // The same model is drawn twice, so only the paper flag differs between the two drawings.
    const auto papel = DibujoUnifilar(m, true);
    const auto pantalla = DibujoUnifilar(m, false);
    EXPECT_EQ(papel.ancho, kAnchoUnifilar);
    EXPECT_EQ(papel.alto, kAltoUnifilar);
    // The footer only on paper; an empty caption draws nothing.
    EXPECT_NE(TextoDibujado(papel, pie), nullptr);
    EXPECT_EQ(TextoDibujado(pantalla, pie), nullptr);
    EXPECT_EQ(TextoDibujado(papel, ""), nullptr);

    // The panel's captions are 195 twips high, 180 apart: each is set in
    // the 180 to the next, the last in its own 195, all in one size.
    const auto* titulo = TextoDibujado(papel, "PANEL PRINCIPAL");
    const auto* ultimo = TextoDibujado(papel, m.Texto("Label14"));
    ASSERT_NE(titulo, nullptr);
    ASSERT_NE(ultimo, nullptr);
    EXPECT_EQ(titulo->alto, 180);
    EXPECT_EQ(ultimo->alto, 195);
    EXPECT_EQ(titulo->grupo, ultimo->grupo);
    // The meter's and the supplier's captions are not a column.
    EXPECT_NE(TextoDibujado(papel, "Medidor")->grupo, TextoDibujado(papel, "Suplidor")->grupo);
    // 192 twips, set apart from the 180 and 195 of the panel column.
    EXPECT_EQ(TextoDibujado(papel, "Medidor")->alto, 192);
}

} // namespace
} // namespace trazel
