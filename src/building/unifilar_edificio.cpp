/*
 * Builds the building's single-line diagram as a flat list of named elements (boxes, lines,
 * arrows, a circle and texts) placed in twips and filled from the read results, with every fixed
 * phrase passed through the translator T. The tower part is always added but made visible only
 * with several towers, so lookups by name find it in every case. MostrarTorreUnifilar later finds
 * three of those texts by name and rewrites them for the selected tower, which is why element
 * names must stay unique and unchanged.
 */
#include "building/unifilar_edificio.h"

#include "common/fabricante.h"
#include "common/numero.h"

namespace trazel {

namespace {

ElementoUnifilar Texto(const char* nombre, RectTwips r, std::string texto, bool negrita = false, bool centrado = false)
{
    ElementoUnifilar e{TipoElemento::Texto, nombre, r, std::move(texto)};
    e.negrita = negrita;
    e.centrado = centrado;
    return e;
}
ElementoUnifilar Figura(TipoElemento tipo, const char* nombre, RectTwips r)
{
    ElementoUnifilar e{tipo, nombre, r, ""};
    return e;
}
ElementoUnifilar Linea(int x, int y, int dx, int dy) { return Figura(TipoElemento::Linea, "", {x, y, dx, dy}); }
ElementoUnifilar Caja(const char* nombre, RectTwips r) { return Figura(TipoElemento::Rectangulo, nombre, r); }

// A count "× k" in its shortest form.
std::string Veces(const std::string& t, double k)
{
    // Only a text that reads as a number is multiplied and rewritten; any other text is returned
    // as it is. For example, "2" with k = 3 gives "6".
    if (auto n = LeerNumero(t)) return TextoNumero(*n * k);
    return t;
}

std::string Tierra(const TierraLeida& t, const std::string& de, const Traductor& T)
{
    // A grounding table that reports no conductor leaves the label empty instead of showing a
    // partial line.
    if (t.ninguna) return "";
    return Veces(t.cuantos, 1) + " # " + t.calibre + de + t.material + T(Clave(" c/Canalización (tierra)"));
}

} // namespace

ModeloUnifilar ConstruirUnifilarEdificio(const ResultadosEdificioLeidos& r, const TierraLeida& torre,
                                         const TierraLeida& edificio,
                                         const std::vector<std::array<std::string, 2>>& alim, int torres,
                                         const Traductor& T)
{
    ModeloUnifilar m;
    m.ancho = kAnchoUnifilarEdificio;
    m.alto = kAltoUnifilarEdificio;
    auto& e = m.elementos;
    // This single flag decides which of the two branch captions is visible and whether the whole
    // tower group is shown.
    const bool variasTorres = torres != 1;

    e.push_back(Caja("Marco", {0, 0, 6120, 6450}));
    e.push_back(Texto("Label19", {1425, 0, 3120, 315}, T(Clave("DIAGRAMA UNIFILAR")), true, true));

    // The towers: their protection, panel and the apartments they feed; left
    // out with one tower, whose panel is the main one.
    std::vector<ElementoUnifilar> torre_;
    // Left blank here; MostrarTorreUnifilar writes "Torre # n" into it, and the same applies to
    // Label22 and Label24 below.
    torre_.push_back(Texto("Label35", {480, 480, 1155, 270}, ""));
    torre_.push_back(Caja("Shape3", {3150, 855, 2265, 1005}));
    torre_.push_back(Texto("Label10_1", {3195, 900, 2175, 180}, T(Clave("PANEL DE LA TORRE"))));
    const auto pt = LineasPanel(r.PanelTorre, T);
    const char* panelTorre[4] = {"Label15", "Label16", "Label17", "Label21"};
    // Row i of the panel text is placed 180 twips lower than the row before it: y = 1080 + 180·i,
    // so row 3 sits at 1620.
    for (int i = 0; i < 4; ++i)
        torre_.push_back(Texto(panelTorre[i], {3195, 1080 + 180 * i, 2175, 180}, pt[static_cast<std::size_t>(i)]));
    // Five branches 400 twips apart, at x = 3450, 3850, …, 5050. Each arrow starts 60 twips left
    // of its line and is 120 wide, so it is centred on the line's top end.
    for (int i = 0; i < 5; ++i) {
        torre_.push_back(Linea(3450 + 400 * i, 600, 0, 255));
        torre_.push_back(Figura(TipoElemento::FlechaArriba, "", {3390 + 400 * i, 555, 120, 120}));
    }
    torre_.push_back(Texto("Label8", {3285, 315, 2300, 240}, T(Clave("Hacia los Apartamentos"))));
    torre_.push_back(Caja("Shape4", {90, 1080, 2310, 645}));
    torre_.push_back(Texto("Label6", {135, 1125, 2220, 360}, T(Clave("PROTECCIÓN DE CADA TORRE"))));
    torre_.push_back(Texto("Label7", {135, 1485, 2220, 180}, r.FeederTorre[2]));
    torre_.push_back(Linea(2400, 1400, 750, 0));
    torre_.push_back(Linea(1200, 1725, 0, 1155));
    torre_.push_back(Texto("Label4", {90, 1890, 1150, 420}, T(Clave("Hacia las Torres"))));
    torre_.push_back(Texto("Label22", {1275, 1845, 4800, 180}, ""));
    torre_.push_back(
        Texto("Label23", {1275, 2025, 4800, 180},
              Veces(r.NeutralTorre[1], 1) + " # " + r.NeutralTorre[2] + T(Clave(" c/Canalización (neutral)"))));
    torre_.push_back(Texto("Label24", {1275, 2205, 4800, 180}, ""));
    torre_.push_back(Texto("Label33", {1275, 2385, 4800, 180}, Tierra(torre, " de ", T)));
    // Hidden rather than left out, so that Buscar still finds these texts when there is only one
    // tower.
    for (auto& x : torre_) x.visible = variasTorres;
    e.insert(e.end(), torre_.begin(), torre_.end());

    // The main panel, fed from below, feeding the towers (or the apartments).
    e.push_back(Caja("Shape1", {90, 2880, 2265, 1005}));
    e.push_back(Texto("Label10_0", {135, 2925, 2175, 180}, T(Clave("PANEL PRINCIPAL"))));
    const auto pe = LineasPanel(r.PanelEdificio, T);
    const char* panelEdificio[4] = {"Label11", "Label12", "Label13", "Label14"};
    for (int i = 0; i < 4; ++i)
        e.push_back(Texto(panelEdificio[i], {135, 3105 + 180 * i, 2175, 180}, pe[static_cast<std::size_t>(i)]));
    // Four short risers 200 twips apart, at x = 1500 to 2100, carry the main panel up toward the
    // towers or the apartments.
    for (int i = 0; i < 4; ++i) e.push_back(Linea(1500 + 200 * i, 2700, 0, 180));
    ElementoUnifilar aptos = Texto("Label32", {240, 2295, 2300, 240}, T(Clave("Hacia los Apartamentos")));
    // This caption is the reverse of the tower group: it shows only when the main panel feeds the
    // apartments directly.
    aptos.visible = !variasTorres;
    e.push_back(aptos);

    // The common-use load.
    e.push_back(Linea(2355, 3330, 1545, 0));
    e.push_back(Figura(TipoElemento::Circulo, "Motor", {3900, 3180, 300, 300}));
    e.push_back(Texto("Label1", {3900, 3225, 300, 200}, "M", true, true));
    e.push_back(Linea(4200, 3330, 360, 0));
    e.push_back(Caja("Shape2", {4560, 3150, 1500, 480}));
    e.push_back(Texto("Label3", {4605, 3180, 1410, 420}, T(Clave("Carga de Uso Común"))));
    // The common-use count is multiplied by 3 before display; a count that is not numeric is shown
    // unchanged.
    e.push_back(Texto("Label28", {2370, 2730, 3700, 180}, Veces(r.UsoComun[0], 3) + " # " + r.UsoComun[2]));
    e.push_back(Texto("Label29", {2370, 2925, 3700, 180}, T(Clave("Protección: ")) + r.UsoComun[1]));

    // The building feeder up from the main protection.
    e.push_back(Linea(1200, 3885, 0, 795));
    // FeederEdificio index 1 supplies the count, index 3 the gauge and index 2 the main protection
    // (Label5).
    e.push_back(Texto("Label25", {1350, 3885, 4700, 165},
                      Veces(r.FeederEdificio[1], 1) + " # " + r.FeederEdificio[3] +
                          T(Clave(" c/Canalización (alimentación)"))));
    e.push_back(
        Texto("Label26", {1350, 4050, 4700, 180},
              Veces(r.NeutralEdificio[1], 1) + " # " + r.NeutralEdificio[2] + T(Clave(" c/Canalización (neutral)"))));
    e.push_back(Texto("Label27", {1350, 4230, 4700, 165}, r.TuberiaEdificio + T(Clave(" plg "))));
    e.push_back(Texto("Label34", {1350, 4395, 4700, 180}, Tierra(edificio, " " + T(Clave("de ")), T)));

    // The main protection, the supplier and the grounding electrode.
    e.push_back(Caja("Shape5", {90, 4680, 2310, 600}));
    e.push_back(Texto("Label9", {135, 4710, 2220, 180}, T(Clave("PROTECCIÓN PRINCIPAL"))));
    e.push_back(Texto("Label5", {135, 4890, 2220, 180}, r.FeederEdificio[2]));
    e.push_back(Linea(2400, 5040, 1260, 0));
    e.push_back(Figura(TipoElemento::FlechaIzquierda, "", {3300, 4980, 360, 120}));
    e.push_back(Texto("Label30", {3705, 4965, 1200, 240}, T(Clave("Suplidor"))));
    // The drop to the grounding electrode ends in three bars 300, 200 and 100 wide, each 60 twips
    // lower than the last. All three are centred on x = 1200.
    e.push_back(Linea(1200, 5280, 0, 870));
    e.push_back(Linea(1050, 6150, 300, 0));
    e.push_back(Linea(1100, 6210, 200, 0));
    e.push_back(Linea(1150, 6270, 100, 0));
    e.push_back(Texto("Label18", {1395, 5280, 4695, 450}, r.Tierra));
    // Where the buttons stand on screen, the maker's line on paper.
    ElementoUnifilar pie =
        Texto("Pie", {2600, 5850, 3450, 420}, T(fabricante::kPieDiagramaEdificio), false, true);
    pie.soloImpreso = true;
    e.push_back(pie);

    // Fills the tower texts for tower 1, matching the selector value the window sets.
    MostrarTorreUnifilar(m, 1, alim, T);
    if (!variasTorres) {
        // The building feeder is the single tower's.
        const auto t1 = TextosTorre(alim, 1);
        // Both texts were pushed above, so Buscar cannot return null here. With one tower they
        // replace the building's own feeder and conduit texts with those of tower 1.
        m.Buscar("Label25")->texto = t1[0] + T(Clave(" c/Canalización (alimentación)"));
        m.Buscar("Label27")->texto = t1[1];
    }
    return m;
}

void MostrarTorreUnifilar(ModeloUnifilar& m, int n, const std::vector<std::array<std::string, 2>>& alim,
                          const Traductor& T)
{
    const auto t = TextosTorre(alim, n);
    // Each lookup is checked, so a model without one of these names just skips that text. For n =
    // 3, Label35 shows the translated "Torre # " followed by 3.
    if (auto* e = m.Buscar("Label35")) e->texto = T(Clave("Torre # ")) + std::to_string(n);
    if (auto* e = m.Buscar("Label22")) e->texto = t[0] + T(Clave(" c/Canalización (alimentación)"));
    if (auto* e = m.Buscar("Label24")) e->texto = t[1];
}

} // namespace trazel
