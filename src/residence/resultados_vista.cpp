/*
 * Builds the text of the residence results window from results files that have already been read.
 * Appliance circuits are placed on bus 1, bus 2 or split across both, followed by the general
 * load, totals and demand rows. The feeder, neutral, conduit and panel texts fill the labels. Ten
 * of those texts also become the single-line diagram captions, which EscribirTextosUnifilar and
 * LeerTextosUnifilar keep in one temporary file in a fixed order. PisosNavegador and TextosPiso
 * serve a building's floor browser.
 */
#include "residence/resultados_vista.h"

#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "residence/aparato.h"

#include <cmath>

namespace trazel {

// The leading spaces are part of each heading key and travel through translation, placing the text
// within its column.
const std::array<ColumnaGrid, kColumnasGrid> kColumnasResultados = {{
    {Clave("     TIPO DE APARATO"), 2500, 0},
    {Clave("   BARRA #1"), 1300, 3},
    {Clave("    BARRA #2"), 1300, 3},
    {Clave("                         CIRCUITO"), 4400, 2},
    {Clave("                PROTECCIÓN"), 3200, 2},
}};

namespace {

// `cola` closes the bracket; the two callers pass different spacing for the line and neutral
// labels.
std::string Corriente(double corriente, double expansion, const char* cola)
{
    if (expansion == 0)
        return TextoNumero(corriente) + " A";
    // The bracket shows the current without the allowance for growth.
    return TextoNumero(corriente) + " A (" + TextoEntero(corriente / (1 + expansion / 100)) + cola;
}

} // namespace

// This rounds toward minus infinity, not toward zero: -2.5 shows as -3.
std::string TextoEntero(double valor) { return TextoNumero(std::floor(valor)); }

// A value held as text never counts as one, whatever it reads.
bool EsUnaUnidad(const Valor& v) { return v.EsNumero() && v.Numero() == 1; }

VistaResultados ConstruirVistaResultados(const ResultadosLeidos& r, const CableTierraLeido& tierra, double expansion,
                                         Fijo cargaGeneralVA, bool apartamento, const Traductor& T)
{
    VistaResultados v;
    v.apartamento = apartamento;

    // `sinTierra` also marks the conduit as metallic (see the material text below); in that case
    // both ground labels stay empty.
    if (!tierra.sinTierra) {
        v.Label6 = T(Clave("Conductor de Tierra en Cada Canalización:"));
        v.Label8 = TextoNumero(tierra.cantidad) + " # " + tierra.calibre + " (" + tierra.material + ")";
    }
    v.Resultados = apartamento ? T(Clave("RESULTADOS POR APARTAMENTO")) : T(Clave("RESULTADOS DE RESIDENCIA"));

    FilaGrid encabezado;
    for (int c = 0; c < kColumnasGrid; ++c)
        encabezado[c] = T(kColumnasResultados[c].encabezado);
    v.filas.push_back(encabezado);

    const std::string rayas = "----------";
    double barra1 = 0, barra2 = 0;
    double espacios = 1;
    // A circuit keyed "e1" loads only bus 1, "e2" only bus 2, and any other key is split in half
    // and counted as two circuits with twice the sets. `espacios` starts at 1 and the total later
    // subtracts 1. For example, one "e1", one split circuit and 3 general circuits give 1+1+2 = 4,
    // and the total reads 4+3-1 = 6.
    for (const CircuitoLeido& c : r.circuitos) {
        // Placeholder pages add no row, no load and no circuit count.
        if (EsTipoAparato(c.nombre, Clave("[Ningún Aparato]"))) continue;
        const std::string circuito = TextoNumero(c.sets) + " # " + c.calibre;
        if (c.clave == "e1") {
            barra1 += c.potencia;
            v.filas.push_back(
                {c.nombre, TextoEntero(c.potencia), rayas, T(Clave("1 Circuito con ")) + circuito, c.proteccion});
        } else if (c.clave == "e2") {
            barra2 += c.potencia;
            v.filas.push_back(
                {c.nombre, rayas, TextoEntero(c.potencia), T(Clave("1 Circuito con ")) + circuito, c.proteccion});
        } else {
            barra1 += c.potencia / 2;
            barra2 += c.potencia / 2;
            v.filas.push_back({c.nombre, TextoEntero(c.potencia / 2), TextoEntero(c.potencia / 2),
                               T(Clave("2 Circuito con ")) + TextoNumero(2 * c.sets) + " # " + c.calibre,
                               c.proteccion});
            espacios += 1;
        }
        espacios += 1;
    }

    const CargaGeneralLeida& g = r.general;
    // The general load comes from the calculation's kept value, not from the results file, and is
    // split evenly between the two buses.
    const double mitadGeneral = cargaGeneralVA.Double() / 2;
    v.filas.push_back(
        {T(Clave("CARGA GENERAL")), TextoEntero(mitadGeneral), TextoEntero(mitadGeneral),
         TextoNumero(g.circuitos) + T(Clave(" Circuito(s) con ")) + TextoNumero(g.sets) + " # " + g.calibre +
             T(Clave(" (c/u)")),
         g.proteccion + T(Clave("(c/u)"))});
    // The second row shows half the general demand in brackets under each bus.
    const std::string demandaMitad = "(" + TextoEntero(g.demanda / 2) + ")";
    v.filas.push_back({" ", demandaMitad, demandaMitad, "", ""});
    barra1 += mitadGeneral;
    barra2 += mitadGeneral;

    // The dash counts give the separator width of each column.
    v.filas.push_back({std::string(56, '-'), std::string(26, '-'), std::string(24, '-'), std::string(66, '-'),
                       std::string(81, '-')});
    v.filas.push_back({T(Clave("CARGA TOTAL")), TextoEntero(barra1), TextoEntero(barra2),
                       TextoNumero(espacios + g.circuitos - 1) + T(Clave(" Circuito(s)")), ""});

    const AlimentadorLeido& a = r.alimentador;
    v.Label11 = TextoNumero(a.conductores) + " # " + a.calibre;
    v.Label13 = a.proteccion;
    // Bus #2 shows its appliance load with the general demand in place of
    // the general load; bus #1 the feeder's design load as calculated.
    v.filas.push_back({T(Clave("DEMANDA TOTAL")), TextoEntero(a.cargaVA),
                       TextoEntero(barra2 - mitadGeneral + g.demanda / 2), "", ""});

    v.ILinea = Corriente(a.corriente, expansion, "A )");
    v.INeutral = Corriente(r.neutral.corriente, expansion, " A)");
    v.neutral = TextoNumero(r.neutral.conductores) + " # " + r.neutral.calibre;

    // Metallic conduit is exactly the case with no separate ground conductor.
    const std::string material = tierra.sinTierra ? T(Clave(" (Metálica)")) : T(Clave(" (No Metálica)"));
    v.tuberia = r.tuberia + T(Clave(" plg ")) + material;

    const PanelLeido& p = r.panel;
    // The panel count is a plain number compared directly; phases and spaces are catalogue values
    // and may be text.
    v.nPanel = TextoNumero(p.cantidad) + (p.cantidad == 1 ? T(Clave(" Panel")) : T(Clave(" Paneles")));
    v.nFase = T(Clave("de ")) + p.fases.Texto() + (EsUnaUnidad(p.fases) ? T(Clave(" Fase")) : T(Clave(" Fases")));
    v.nBK = T(Clave("con ")) + p.espacios.Texto() + (EsUnaUnidad(p.espacios) ? T(Clave(" Espacio")) : T(Clave(" Espacios")));
    v.Ibarra2200 = T(Clave("y Barra de ")) + p.amperios.Texto() + "A.";
    v.blabla = T(Clave("Descripción: ")) + p.descripcion.Texto();
    v.gnd = r.ultima.Texto();

    // The order here is the line order of the caption file, and LeerTextosUnifilar reads it back
    // in the same order. The conduit caption ends in " plg." with a dot, unlike the grid text.
    v.textosUnifilar = {v.Label11, v.Label13, v.neutral, r.tuberia + T(Clave(" plg.")) + material,
                        v.nPanel,  v.nFase,   v.nBK,     v.Ibarra2200,
                        v.blabla,  v.gnd};
    return v;
}

// Works on the raw fixed-point value so no floating rounding intervenes: 2.5 gives 2, 3.5 gives 4
// and 2.6 gives 3.
int PisosNavegador(Fijo pisosPorTorre)
{
    const int64_t crudo = pisosPorTorre.Crudo();
    int64_t entero = crudo / Fijo::kEscala;
    // C++ integer division truncates toward zero, so the remainder takes the sign of the value;
    // that is why negative values get their own branch.
    const int64_t resto = crudo % Fijo::kEscala;
    if (resto * 2 > Fijo::kEscala || (resto * 2 == Fijo::kEscala && entero % 2 != 0))
        ++entero;
    else if (resto * 2 < -Fijo::kEscala || (resto * 2 == -Fijo::kEscala && entero % 2 != 0))
        --entero;
    // Anything below 1, such as 0.4 or a negative count, still gives one floor.
    if (entero < 1)
        return 1;
    if (entero > 32767)
        return 32767;  // the scroll bar's range
    return static_cast<int>(entero);
}

std::optional<std::array<std::string, 2>> TextosPiso(const AlimentadoresPiso& pisos, int v)
{
    // Row 0 is unused, so valid floors run from 1 to size-1; a request for floor `size` gives
    // nothing.
    if (v < 1 || static_cast<size_t>(v) >= pisos.size())
        return std::nullopt;
    return pisos[static_cast<size_t>(v)];
}

void EscribirTextosUnifilar(const std::filesystem::path& programa, const std::array<std::string, 10>& textos)
{
    // One text line per caption, in array order.
    EscritorLineas e;
    for (const std::string& t : textos)
        e.Texto(t);
    Escribir(RutaReal(programa, archivos::kTmpTm), e);
}

std::array<std::string, 10> LeerTextosUnifilar(const std::filesystem::path& programa)
{
    LectorLineas archivo(RutaReal(programa, archivos::kTmpTm));
    std::array<std::string, 10> textos;
    // Exactly ten lines are read, matching what EscribirTextosUnifilar wrote.
    for (std::string& t : textos)
        t = LeerLinea(archivo).Texto();
    return textos;
}

} // namespace trazel
