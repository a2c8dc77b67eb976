/*
 * Builds the residence or apartment report as a list of LineaInforme and sends it to the printer.
 * ConstruirInforme fills an Informe collector in print order: the description, the special
 * appliances, the results read back from the results files, and two footer lines. ImprimirLineas
 * walks that list, printing every piece but the last as a plain piece and the last as a heading,
 * footer or ordinary line. TextoArea supplies the area text. Fixed texts go through the Traductor,
 * while values from files are joined as they were read.
 */
#include "residence/informe.h"

#include "common/unidades.h"

#include "common/numero.h"
#include "platform/impresora.h"
#include "common/fabricante.h"

#include <cmath>

namespace trazel {
namespace {

// Collects lines in print order. Lineas works only on an rvalue, so the vector is moved out once,
// after the last line has been added.
class Informe {
public:
    // The default empty text still makes a one-piece line; only Piezas with an empty list gives a
    // line without pieces.
    void Linea(std::string texto = {}) { lineas_.push_back({{std::move(texto)}}); }
    void Titulo(std::string texto) { lineas_.push_back({{std::move(texto)}, true}); }
    // The leading tab indents a detail under the heading before it.
    void Tab(std::string texto) { Linea("\t" + texto); }
    void Piezas(std::vector<std::string> piezas) { lineas_.push_back({std::move(piezas)}); }
    void Pie(std::string texto) { lineas_.push_back(LineaPie(std::move(texto))); }
    std::vector<LineaInforme> Lineas() && { return std::move(lineas_); }

private:
    std::vector<LineaInforme> lineas_;
};

// Values of a unit as the files hold them: the text of a number in its
// shortest form, anything else unchanged.
std::string V(const FilaAparato& fila, size_t i) { return i < fila.size() ? fila[i].Texto() : std::string(); }

// A number is tested against 0 and a text against "0", so a text such as "0.0" still prints the
// expansion sentence.
bool SinExpansion(const Valor& v) { return v.EsNumero() ? v.Numero() == 0 : v.Texto() == "0"; }

} // namespace

LineaInforme LineaPie(std::string texto)
{
    // The piece list is set first and pie afterwards, so titulo keeps its false default.
    LineaInforme l{{std::move(texto)}};
    l.pie = true;
    return l;
}

std::string LineaInforme::Texto() const
{
    std::string t;
    for (const std::string& p : piezas)
        t += p;
    return t;
}

void ImprimirLineas(plataforma::IImpresora& impresora, const std::vector<LineaInforme>& lineas)
{
    impresora.Fuente("MS Sans Serif");
    for (const LineaInforme& l : lineas) {
        // A line without pieces still advances the printer by printing an empty line.
        if (l.piezas.empty()) {
            impresora.Linea("");
            continue;
        }
        // All pieces but the last go out as plain pieces on the same line, and only the last one
        // is printed as a heading, footer or line.
        for (size_t i = 0; i + 1 < l.piezas.size(); ++i)
            impresora.Pieza(l.piezas[i]);
        if (l.titulo)
            impresora.Titulo(l.piezas.back());
        else if (l.pie)
            impresora.Pie(l.piezas.back());
        else
            impresora.Linea(l.piezas.back());
    }
}

std::string TextoArea(Fijo areaM2, long areaPies2)
{
    // A non-zero raw value means square metres were entered. Zero falls back to square feet: 1076
    // ft² gives 99.963, which rounds to 99.96 m².
    if (areaM2.Crudo() != 0)
        return TextoNumero(areaM2.Double()) + " m^2";
    const double m2 = std::round(Pies2AM2(static_cast<double>(areaPies2)) * 100) / 100;
    return TextoNumero(m2) + " m^2";
}

std::vector<LineaInforme> ConstruirInforme(const EntradaInforme& e, const Traductor& T)
{
    Informe inf;
    // An apartment's title carries its floor caption in parentheses.
    if (e.apartamento)
        inf.Titulo(T(Clave("DISEÑO DE LA INSTALACIÓN ELÉCTRICA DE UN APARTAMENTO (")) + e.piso + "):");
    else
        inf.Titulo(T(Clave("DISEÑO DE LA INSTALACIÓN ELÉCTRICA DE UNA RESIDENCIA:")));
    inf.Linea();
    inf.Titulo(e.apartamento ? T(Clave("DESCRIPCIÓN DEL APARTAMENTO:")) : T(Clave("DESCRIPCIÓN DE LA RESIDENCIA:")));
    inf.Tab(T(Clave("Alimentación con voltajes de: ")) + e.voltajePrimario + "/" + e.voltajeSecundario + " V.");
    inf.Tab(T(Clave("Area: ")) + e.area);
    inf.Tab(T(Clave("Cantidad de salidas deseadas para carga general: ")) + TextoNumero(e.salidas.Double()));
    if (!SinExpansion(e.expansion))
        inf.Tab(T(Clave("Se considera que la propiedad va a crecer en un futuro en un ")) + e.expansion.Texto() + " %");
    inf.Linea();

    // Special appliances, numbered by unit; an empty unit keeps its number.
    inf.Titulo(T(Clave("APARATOS ESPECIALES:")));
    for (size_t i = 0; i < e.aparatos.size(); ++i) {
        const FilaAparato& a = e.aparatos[i];
        const std::string tipo = V(a, 0);
        // Skipped units still advance i, so with unit 2 empty the filled units print as "1-" and
        // "3-".
        if (EsTipoAparato(tipo, Clave("[Ningún Aparato]"))) continue;
        const bool resistivo = EsTipoResistivo(tipo);
        const std::string numero = std::to_string(i + 1);
        // Resistive kinds print without the translated "Un" article.
        inf.Titulo(resistivo ? numero + "- " + tipo + ":" : numero + T(Clave("- Un ")) + tipo + ":");
        inf.Tab(V(a, 1) + " W, " + V(a, 2) + " V, " + V(a, 3) + " A.");
        const std::string factores =
            T(Clave("Con Factores de: ")) + V(a, 4) + T(Clave(" para su circuito ramal y ")) + V(a, 5);
        if (resistivo)
            inf.Tab(factores + T(Clave(" para el alimentador principal y un factor de utilización de ")) + V(a, 6) +
                    ".");
        else
            inf.Tab(factores + T(Clave(" para el alimentador principal.")));
    }
    inf.Linea();
    inf.Linea();
    inf.Titulo(T(Clave("RESULTADOS DE CALCULOS:")));
    inf.Linea();

    const ResultadosLeidos& r = e.resultados;
    for (const CircuitoLeido& c : r.circuitos) {
        // An empty name prints as 29 blanks before the colon.
        const std::string nombre = c.nombre.empty() ? std::string(29, ' ') : c.nombre;
        if (EsTipoAparato(nombre, Clave("[Ningún Aparato]")))
            continue;
        // Key e3 is connected to both buses, so its sets are doubled and its power has no blank
        // before W.
        const bool dosPolos = c.clave == "e3";
        inf.Titulo(nombre + ":");
        if (c.clave == "e1")
            inf.Tab(T(Clave("Conectado a la Barra #1.")));
        else if (c.clave == "e2")
            inf.Tab(T(Clave("Conectado a la Barra #2.")));
        else
            inf.Tab(T(Clave("Conectado a la Barra #1 y a la Barra #2.")));
        inf.Tab(T(Clave("Potencia:")) + "\t" + TextoEntero(c.potencia) + (dosPolos ? "W" : " W"));
        // For e3 one set prints as 2.
        inf.Tab(T(Clave("Circuito:")) + "\t" + T(Clave("1 Circuito de ")) +
                TextoNumero(dosPolos ? 2 * c.sets : c.sets) + " # " + c.calibre);
        inf.Tab(T(Clave("Protección:")) + "\t" + c.proteccion);
    }

    const CargaGeneralLeida& g = r.general;
    inf.Titulo(T(Clave("CARGA GENERAL:")));
    inf.Tab(T(Clave("Demanda:")) + "\t" + TextoEntero(g.demanda) + "W");
    inf.Tab(T(Clave("Circuito:")) + "\t" + TextoNumero(g.circuitos) + T(Clave(" Circuitos de ")) +
            TextoNumero(g.sets) + " # " + g.calibre + T(Clave(" (c/u)")));
    inf.Tab(T(Clave("Protección:")) + "\t" + g.proteccion);
    inf.Linea();

    const AlimentadorLeido& a = r.alimentador;
    inf.Titulo(T(Clave("ALIMENTADOR:")));
    inf.Tab(T(Clave("Corriente:")) + "\t" + e.ILinea);
    inf.Tab(T(Clave("Conductor (c/canalización):")) + "\t" +
            (e.apartamento ? e.alimentadorPiso : TextoNumero(a.conductores) + " # " + a.calibre));
    inf.Tab(T(Clave("Tubería:")) + "\t" + e.tuberia);
    inf.Tab(T(Clave("Protección:")) + "\t" + a.proteccion);
    inf.Titulo(T(Clave("NEUTRAL:")));
    inf.Tab(T(Clave("Corriente:")) + "\t" + e.INeutral);
    inf.Tab(T(Clave("Conductor (c/canalización):")) + "\t" + TextoNumero(r.neutral.conductores) + " # " +
            r.neutral.calibre);
    // The grounding section is left out when the conduit itself is the ground.
    if (!e.tierra.sinTierra) {
        inf.Titulo(T(Clave("Conductor de Tierra en Cada Canalización:")));
        inf.Tab(T(Clave("Conductor:")) + "\t" + TextoNumero(e.tierra.cantidad) + " # " + e.tierra.calibre + " (" +
                e.tierra.material + ")");
    }

    const PanelLeido& p = r.panel;
    inf.Titulo(T(Clave("Panel de Distribución:")));
    // The four pieces print on one line, and each count takes the singular only when it is one: 1
    // Panel, 2 Fases.
    inf.Piezas({" " + TextoNumero(p.cantidad) + (p.cantidad == 1 ? T(Clave(" Panel")) : T(Clave(" Paneles"))),
                " de " + p.fases.Texto() + (EsUnaUnidad(p.fases) ? T(Clave(" Fase")) : T(Clave(" Fases"))),
                " con " + p.espacios.Texto() + (EsUnaUnidad(p.espacios) ? T(Clave(" Espacio")) : T(Clave(" Espacios"))),
                " " + T(Clave("y Barra de ")) + p.amperios.Texto() + "A."});
    inf.Linea(" " + T(Clave("Descripción: ")) + p.descripcion.Texto());

    // Only a residence ends its results with a grounding sentence; an apartment's last line is a
    // marker and is not printed.
    if (!e.apartamento) {
        inf.Titulo(T(Clave("Puesta a tierra:")));
        inf.Tab(r.ultima.Texto());
        inf.Linea();
        inf.Linea();
    }

    // The blanks are how the report has always pushed its footer to the
    // right; the printer sets a footer line against the right edge itself,
    // whatever blanks lead it.
    const std::string margen(116, ' ');
    // The printer sets footer lines against the right edge itself, so the leading blanks do not
    // decide where they land.
    inf.Pie(margen + "Trazel V1.0");
    inf.Pie(margen + T(e.apartamento ? fabricante::kPieInformeApartamento : fabricante::kPieInformeResidencia));
    return std::move(inf).Lineas();
}

} // namespace trazel
