/*
 * Lays out a single-line supply diagram as a list of named elements placed in twips, turns the
 * visible ones into platform drawing strokes, and rewrites its captions for one floor.
 * ConstruirUnifilar fills a fixed layout from ten caption texts and hides either the residence's
 * grounding electrode or the apartment's floor caption. DibujoUnifilar walks the elements in the
 * order they were added, drops hidden and print-only ones, and groups captions stacked in a
 * column. Element names are the handle between these steps, and Buscar returns the first element
 * bearing one.
 */
#include "residence/unifilar.h"

#include "common/numero.h"
#include "common/fabricante.h"

#include <algorithm>
#include <cmath>

namespace trazel {
namespace {

ElementoUnifilar Linea(std::string nombre, int x1, int y1, int x2, int y2)
{
    // A line keeps its start as x, y and the run to its end as ancho and alto, which may be
    // negative: Ramal1 from (315, 630) to (315, 270) is stored as {315, 630, 0, -360}.
    ElementoUnifilar e{TipoElemento::Linea, std::move(nombre), {x1, y1, x2 - x1, y2 - y1}, {}};
    return e;
}

ElementoUnifilar Caja(TipoElemento tipo, std::string nombre, RectTwips r)
{
    ElementoUnifilar e{tipo, std::move(nombre), r, {}};
    return e;
}

ElementoUnifilar Texto(std::string nombre, RectTwips r, std::string texto, bool centrado = false)
{
    return {TipoElemento::Texto, std::move(nombre), r, std::move(texto), centrado};
}

// Visible and PonerTexto do nothing when no element bears the name.
void Visible(ModeloUnifilar& m, std::string_view nombre, bool visible)
{
    if (ElementoUnifilar* e = m.Buscar(nombre))
        e->visible = visible;
}

void PonerTexto(ModeloUnifilar& m, std::string_view nombre, std::string texto)
{
    if (ElementoUnifilar* e = m.Buscar(nombre))
        e->texto = std::move(texto);
}

} // namespace

ElementoUnifilar* ModeloUnifilar::Buscar(std::string_view nombre)
{
    for (ElementoUnifilar& e : elementos)
        if (e.nombre == nombre)
            return &e;
    return nullptr;
}

const ElementoUnifilar* ModeloUnifilar::Buscar(std::string_view nombre) const
{
    return const_cast<ModeloUnifilar*>(this)->Buscar(nombre);
}

std::string ModeloUnifilar::Texto(std::string_view nombre) const
{
    const ElementoUnifilar* e = Buscar(nombre);
    // A missing element and one with no text both give an empty string.
    return e ? e->texto : std::string();
}

ModeloUnifilar ConstruirUnifilar(const std::array<std::string, 10>& textos, const CableTierraLeido& tierra,
                                 bool apartamento, Fijo pisosPorTorre, const Traductor& T)
{
    ModeloUnifilar m;
    m.apartamento = apartamento;
    m.pisos = PisosNavegador(pisosPorTorre);
    auto& el = m.elementos;

    el.push_back(Caja(TipoElemento::Rectangulo, "Marco", {0, 0, kAnchoUnifilar, kAltoUnifilar}));
    ElementoUnifilar titulo = Texto("Label19", {72, 48, 6060, 360}, T(Clave("DIAGRAMA UNIFILAR")), true);
    titulo.negrita = true;
    el.push_back(titulo);

    // Branch circuits leaving the top of the panel.
    for (int i = 0; i < 11; ++i) {
        const int x = 315 + 180 * i;
        el.push_back(Linea("Ramal" + std::to_string(i + 1), x, 630, x, 270));
    }
    el.push_back(Caja(TipoElemento::Rectangulo, "Panel", {45, 630, 2265, 1005}));
    el.push_back(Texto("Label10", {90, 675, 2175, 195}, T(Clave("PANEL PRINCIPAL"))));
    el.push_back(Texto("Label11", {90, 855, 2175, 195}, textos[4]));
    el.push_back(Texto("Label12", {90, 1035, 2175, 195}, textos[5]));
    el.push_back(Texto("Label13", {90, 1215, 2175, 195}, textos[6]));
    el.push_back(Texto("Label14", {90, 1395, 2175, 195}, textos[7]));
    el.push_back(Texto("Label15", {2325, 720, 3810, 870}, textos[8]));
    el.push_back(Texto("Label7", {30, 1680, 1065, 240}, T(Clave("Piso #1"))));

    // The feeder from the main protection up to the panel.
    el.push_back(Linea("Alimentador", 1125, 1605, 1125, 3360));
    el.push_back(Caja(TipoElemento::FlechaArriba, "FlechaArriba", {765, 2805, 480, 480}));
    el.push_back(Texto("Label3", {1350, 1935, 4845, 195}, textos[0] + T(Clave(" c/Canalización (alimentación)"))));
    el.push_back(Texto("Label6", {1350, 2115, 4845, 195}, textos[2] + T(Clave(" c/Canalización (neutral)"))));
    el.push_back(Texto("Label16", {1350, 2310, 4800, 195}, textos[3]));
    std::string tierraEquipos;
    // With no grounding conductor Label4 is still added but left empty, and DibujoUnifilar draws
    // no stroke for an empty caption.
    if (!tierra.sinTierra)
        tierraEquipos = TextoNumero(tierra.cantidad) + " # " + tierra.calibre + T(Clave(" de ")) + tierra.material +
                        T(Clave(" c/Canalización (tierra)"));
    el.push_back(Texto("Label4", {1350, 2520, 4860, 195}, tierraEquipos));

    el.push_back(Caja(TipoElemento::Rectangulo, "Proteccion", {60, 3375, 2310, 600}));
    el.push_back(Texto("Label9", {105, 3420, 2265, 195}, T(Clave("PROTECCIÓN PRINCIPAL"))));
    el.push_back(Texto("Label5", {105, 3600, 2220, 330}, textos[1]));

    // Supply, meter and the line to the main protection.
    el.push_back(Linea("LineaMedidor", 2355, 3660, 2835, 3660));
    // The circle and the square share one rectangle, so the meter is drawn as a circle set in its
    // box.
    el.push_back(Caja(TipoElemento::Circulo, "MedidorCirculo", {2820, 3360, 645, 645}));
    el.push_back(Caja(TipoElemento::Rectangulo, "MedidorCaja", {2820, 3360, 645, 645}));
    el.push_back(Texto("Label1", {3000, 3450, 330, 375}, T(Clave("M"))));
    el.push_back(Texto("Label8", {2808, 3168, 1332, 192}, T(Clave("Medidor"))));
    el.push_back(Linea("Suministro", 3450, 3660, 4770, 3660));
    el.push_back(Caja(TipoElemento::FlechaIzquierda, "FlechaIzquierda", {4065, 3600, 480, 480}));
    el.push_back(Texto("Label2", {3720, 3288, 1332, 192}, T(Clave("Suplidor"))));

    ElementoUnifilar pie = Texto("Label20", {1275, 4170, 3480, 420},
                                 T(apartamento ? fabricante::kPieDiagramaApartamento
                                               : fabricante::kPieDiagramaResidencia),
                                 true);
    // The footer reaches only the printed drawing; DibujoUnifilar skips it on screen.
    pie.soloImpreso = true;
    el.push_back(pie);

    // The grounding electrode of a residence.
    el.push_back(Linea("Line5", 1155, 3960, 1155, 6120));
    el.push_back(Linea("Line3", 765, 6120, 1530, 6120));
    el.push_back(Linea("Line1", 900, 6165, 1395, 6165));
    el.push_back(Linea("Line2", 1035, 6210, 1260, 6210));
    el.push_back(Linea("Line9", 990, 4920, 1350, 4830));
    el.push_back(Texto("Label18", {1395, 4740, 3585, 915}, textos[9]));

    // One apartment shows a floor browser where a residence has its
    // grounding electrode; the marker lines of an apartment's results never
    // reach the drawing.
    for (const char* n : {"Label18", "Line9", "Line5", "Line1", "Line2", "Line3"})
        Visible(m, n, !apartamento);
    // Label7 is the floor caption that MostrarPisoUnifilar rewrites.
    Visible(m, "Label7", apartamento);
    return m;
}

plataforma::Dibujo DibujoUnifilar(const ModeloUnifilar& m, bool impreso)
{
    using Tipo = plataforma::TrazoDibujo::Tipo;
    // The diagram's captions are small, as on a drawing sheet.
    constexpr double kPuntosTexto = 8;
    constexpr double kPuntosTitulo = 10;
    plataforma::Dibujo d;
    d.ancho = m.ancho;
    d.alto = m.alto;
    // Returns a reference into d.trazos that each caller fills at once, before the next push_back
    // can move the vector's elements.
    const auto trazo = [&d](Tipo tipo, const RectTwips& r) -> plataforma::TrazoDibujo& {
        plataforma::TrazoDibujo t;
        t.tipo = tipo;
        t.x = r.x;
        t.y = r.y;
        t.ancho = r.ancho;
        t.alto = r.alto;
        d.trazos.push_back(std::move(t));
        return d.trazos.back();
    };
    const auto linea = [&](double x1, double y1, double x2, double y2) {
        // A line carries its geometry in its two points and leaves the rectangle empty.
        trazo(Tipo::Linea, {}).puntos = {{x1, y1}, {x2, y2}};
    };
    for (const ElementoUnifilar& e : m.elementos) {
        if (!e.visible || (e.soloImpreso && !impreso))
            continue;
        const RectTwips& r = e.r;
        switch (e.tipo) {
        case TipoElemento::Linea:
            linea(r.x, r.y, r.x + r.ancho, r.y + r.alto);
            break;
        case TipoElemento::Rectangulo:
            trazo(Tipo::Rectangulo, r);
            break;
        case TipoElemento::Circulo:
            trazo(Tipo::Elipse, r);
            break;
        case TipoElemento::FlechaArriba: {
            // A shaft up the middle of the box and a head a third of it long.
            const double punta = r.ancho * 0.35, x = r.x + r.ancho / 2.0;
            linea(x, r.y + r.alto, x, r.y + punta);
            trazo(Tipo::Poligono, {}).puntos = {
                {x, double(r.y)}, {x - punta / 2, r.y + punta}, {x + punta / 2, r.y + punta}};
            break;
        }
        case TipoElemento::FlechaIzquierda: {
            // The same shape turned left: for the box at (4065, 3600), punta is 168, the shaft
            // runs at y 3840 from x 4545 to 4233, and the tip is at (4065, 3840).
            const double punta = r.alto * 0.35, y = r.y + r.alto / 2.0;
            linea(r.x + r.ancho, y, r.x + punta, y);
            trazo(Tipo::Poligono, {}).puntos = {
                {double(r.x), y}, {r.x + punta, y - punta / 2}, {r.x + punta, y + punta / 2}};
            break;
        }
        case TipoElemento::Texto: {
            // An empty caption adds no stroke, so it also takes no part in the stacking below.
            if (e.texto.empty())
                break;
            plataforma::TrazoDibujo& t = trazo(Tipo::Texto, r);
            t.texto = e.texto;
            t.puntosFuente = e.negrita ? kPuntosTitulo : kPuntosTexto;
            t.negrita = e.negrita;
            t.centrado = e.centrado;
            break;
        }
        }
    }
    // Captions stacked in a column share its rows: each is set no taller
    // than the step to the one below, or its descenders would meet the next
    // caption's letters; and the stack reads as one list, in one size.
    constexpr double kMismaColumna = 60;
    constexpr double kHuecoEnLaPila = 30;
    std::vector<plataforma::TrazoDibujo*> textos;
    for (plataforma::TrazoDibujo& t : d.trazos)
        if (t.tipo == Tipo::Texto) textos.push_back(&t);
    // Each caption starts in a group of its own, numbered from 1.
    for (size_t i = 0; i < textos.size(); ++i) textos[i]->grupo = static_cast<int>(i) + 1;
    for (plataforma::TrazoDibujo* t : textos) {
        // The height is taken before the inner loop, so shrinking it does not narrow the window
        // for the captions tested after.
        const double alto = t->alto;
        for (plataforma::TrazoDibujo* o : textos) {
            // Another caption is the next one in the stack when its x is within 60 twips and its
            // top lies below this one's but no further than this one's height plus 30.
            if (o == t || std::abs(o->x - t->x) > kMismaColumna || o->y <= t->y ||
                o->y > t->y + alto + kHuecoEnLaPila)
                continue;
            // Label10 at y 675, height 195, takes Label11 at 855 since 855 ≤ 675 + 195 + 30, and
            // is cut to 180.
            t->alto = std::min(t->alto, o->y - t->y);
            // The lower caption's whole group is relabeled, so stacks join through shared members:
            // Label11 then takes Label12 in turn, and the panel's captions end in one group when
            // none of them is empty.
            const int viejo = o->grupo;
            for (plataforma::TrazoDibujo* g : textos)
                if (g->grupo == viejo) g->grupo = t->grupo;
        }
    }
    return d;
}

void MostrarPisoUnifilar(ModeloUnifilar& m, int n, const AlimentadoresPiso& pisos, const Traductor& T)
{
    PonerTexto(m, "Label7", T(Clave("Piso # ")) + std::to_string(n));
    // When TextosPiso gives nothing for n, the feeder captions keep what they showed before, while
    // Label7 already names the new floor.
    if (auto piso = TextosPiso(pisos, n)) {
        PonerTexto(m, "Label3", (*piso)[0] + T(Clave(" c/Canalización (alimentación)")));
        // Only the feeder caption and Label16 change per floor; the neutral and ground captions
        // stay as built.
        PonerTexto(m, "Label16", (*piso)[1]);
    }
}

} // namespace trazel
