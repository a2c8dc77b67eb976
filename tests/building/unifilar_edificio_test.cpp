/*
 * Checks the one-line diagram model that ConstruirUnifilarEdificio builds from read building
 * results, two ground entries, a per-tower table and a tower count. With two towers, the test
 * checks the label texts, the switch to the second tower with MostrarTorreUnifilar, that every
 * element lies inside the drawing and that no two visible texts overlap. With one tower, the tower
 * labels hide and the building feeder texts come from the first tower's row.
 */
#include "building/unifilar_edificio.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

// Fixed read results shared by both tests; only the fields the expected label texts depend on
// matter.
ResultadosEdificioLeidos Resultados()
{
    ResultadosEdificioLeidos r;
    r.FeederTorre = {"150", "1", "BK de 175A, 3 Polos", "2/0 AWG"};
    r.NeutralTorre = {"90", "1", "3 AWG"};
    r.PanelTorre = {"1", "3", "42", "225", "Square D"};
    r.FeederEdificio = {"300", "2", "BK de 350A, 3 Polos", "3/0 AWG"};
    r.NeutralEdificio = {"180", "1", "4/0 AWG"};
    r.TuberiaEdificio = "2 tuberías de 2";
    r.PanelEdificio = {"2", "3", "42", "400", "Square D"};
    r.Tierra = "1 Conductor de puesta a tierra # 2 AWG";
    r.UsoComun = {"2", "BK de 40A, 2 Polos", "8 AWG"};
    return r;
}

// Row 0 is blank so rows line up with tower numbers: tower 1 reads row 1 and tower 2 reads row 2,
// as the Label22 checks before and after MostrarTorreUnifilar show.
const std::vector<std::array<std::string, 2>> kTorres = {{"", ""}, {"3 # 1/0 AWG", "1 tubería de 2 plg."},
                                                          {"3 # 4/0 AWG", "1 tubería de 2 1/2 plg."}};

// Gives the builder a key's text unchanged.
std::string Es(Clave k) { return std::string(k.Texto()); }

bool Dentro(const RectTwips& r, int ancho, int alto)
{
    // Rectangles may grow leftward or upward, so the ends are sorted first: x 100 with ancho -40
    // spans 60 to 100.
    const int x0 = std::min(r.x, r.x + r.ancho), x1 = std::max(r.x, r.x + r.ancho);
    const int y0 = std::min(r.y, r.y + r.alto), y1 = std::max(r.y, r.y + r.alto);
    return x0 >= 0 && y0 >= 0 && x1 <= ancho && y1 <= alto;
}

bool Cruzan(const RectTwips& a, const RectTwips& b)
{
    // The inequalities are strict, so rectangles that only share an edge (one ends at x 100, the
    // next starts there) do not count as crossing.
    return a.x < b.x + b.ancho && b.x < a.x + a.ancho && a.y < b.y + b.alto && b.y < a.y + a.alto;
}

TEST(UnifilarEdificio, TextosDeVariasTorresYSuSelector)
{
    TierraLeida torre{false, "Cobre", "1", "6 AWG"}, edificio{false, "Cobre", "2", "4 AWG"};
    ModeloUnifilar m = ConstruirUnifilarEdificio(Resultados(), torre, edificio, kTorres, 2, Es);
    EXPECT_EQ(m.Texto("Label35"), "Torre # 1");
    EXPECT_EQ(m.Texto("Label7"), "BK de 175A, 3 Polos");
    EXPECT_EQ(m.Texto("Label22"), "3 # 1/0 AWG c/Canalización (alimentación)");
    EXPECT_EQ(m.Texto("Label23"), "1 # 3 AWG c/Canalización (neutral)");
    EXPECT_EQ(m.Texto("Label24"), "1 tubería de 2 plg.");
    // Built from torre: count "1", size "6 AWG" and material "Cobre".
    EXPECT_EQ(m.Texto("Label33"), "1 # 6 AWG de Cobre c/Canalización (tierra)");
    EXPECT_EQ(m.Texto("Label15"), "1 Panel");
    EXPECT_EQ(m.Texto("Label5"), "BK de 350A, 3 Polos");
    EXPECT_EQ(m.Texto("Label25"), "2 # 3/0 AWG c/Canalización (alimentación)");
    // TuberiaEdificio "2 tuberías de 2" comes back with " plg " appended.
    EXPECT_EQ(m.Texto("Label27"), "2 tuberías de 2 plg ");
    EXPECT_EQ(m.Texto("Label34"), "2 # 4 AWG de Cobre c/Canalización (tierra)");
    EXPECT_EQ(m.Texto("Label11"), "2 Paneles");
    EXPECT_EQ(m.Texto("Label28"), "6 # 8 AWG");  // two sets of three conductors
    EXPECT_EQ(m.Texto("Label29"), "Protección: BK de 40A, 2 Polos");
    EXPECT_FALSE(m.Buscar("Label32")->visible);
    EXPECT_TRUE(m.Buscar("Label6")->visible);

    MostrarTorreUnifilar(m, 2, kTorres, Es);
    EXPECT_EQ(m.Texto("Label35"), "Torre # 2");
    EXPECT_EQ(m.Texto("Label22"), "3 # 4/0 AWG c/Canalización (alimentación)");
    EXPECT_EQ(m.Texto("Label24"), "1 tubería de 2 1/2 plg.");
    EXPECT_EQ(m.Texto("Label23"), "1 # 3 AWG c/Canalización (neutral)");

    // Everything inside the drawing; no two texts over each other.
    std::vector<const ElementoUnifilar*> textos;
    for (const auto& e : m.elementos) {
        EXPECT_TRUE(Dentro(e.r, m.ancho, m.alto)) << e.nombre;
        if (e.tipo == TipoElemento::Texto && e.visible && !e.texto.empty()) textos.push_back(&e);
    }
    for (size_t i = 0; i < textos.size(); ++i)
        for (size_t k = i + 1; k < textos.size(); ++k)
            EXPECT_FALSE(Cruzan(textos[i]->r, textos[k]->r)) << textos[i]->nombre << " and " << textos[k]->nombre;
}

TEST(UnifilarEdificio, ConUnaTorreElPanelPrincipalAlimentaLosApartamentos)
{
    // Default ground entries are enough here, since only visibility and feeder texts are checked.
    ModeloUnifilar m = ConstruirUnifilarEdificio(Resultados(), TierraLeida{}, TierraLeida{}, kTorres, 1, Es);
    for (const char* torre : {"Label35", "Label6", "Label7", "Label22", "Label15", "Label8"})
        EXPECT_FALSE(m.Buscar(torre)->visible) << torre;
    EXPECT_TRUE(m.Buscar("Label32")->visible);
    EXPECT_EQ(m.Texto("Label25"), "3 # 1/0 AWG c/Canalización (alimentación)");
    EXPECT_EQ(m.Texto("Label27"), "1 tubería de 2 plg.");
    // Metallic conduit: no grounding conductor.
    EXPECT_EQ(m.Texto("Label34"), "");
    // The tower's ground label is also empty, not just the building's.
    EXPECT_EQ(m.Texto("Label33"), "");
}

} // namespace
} // namespace trazel
