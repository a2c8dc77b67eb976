#pragma once
#include "common/fijo.h"
#include "residence/aparato.h"
#include "residence/lectura_resultados.h"
#include "residence/resultados_vista.h"

#include <string>
#include <vector>

namespace trazel {
namespace plataforma {
class IImpresora;
}

// One printed line of the report. Most lines are one piece; the panel line is
// printed as several pieces one after the other, and the printer keeps them on
// the same line.
struct LineaInforme {
    std::vector<std::string> piezas;
    // A heading of the lines after it, kept on their page.
    bool titulo = false;
    // A footer line: set at the right of the page, kept on the page of the
    // report's last line.
    bool pie = false;
    std::string Texto() const;
};

// A footer line of a printed report, one piece.
LineaInforme LineaPie(std::string texto);

// What one copy of the residence (or apartment) report is built from: the
// session's values, the texts the results window shows, the appliance list
// and the results files, all read afresh for every copy.
struct EntradaInforme {
    bool apartamento = false;
    std::string piso;             // the floor caption of the results window ("Piso #3")
    std::string alimentadorPiso;  // that floor's feeder conductor text (apartment)
    std::string ILinea, INeutral, tuberia;  // as the results window shows them
    std::string voltajePrimario, voltajeSecundario;
    std::string area;             // the area with its unit, as printed
    Fijo salidas;                 // general-load outlets
    Valor expansion;              // the line of "\tmp\expans.tm$"
    std::vector<FilaAparato> aparatos;  // one row of the seven files per unit
    ResultadosLeidos resultados;
    CableTierraLeido tierra;
};

// The lines of one copy, in print order. Appliance kinds are recognised in
// either language.
std::vector<LineaInforme> ConstruirInforme(const EntradaInforme& e, const Traductor& T);

// Sends the lines of one copy to the printer's document under way, in the
// report's font; the pieces of a line stay on one line, and a heading or a
// footer line is printed as one.
void ImprimirLineas(plataforma::IImpresora& impresora, const std::vector<LineaInforme>& lineas);

// The area line's text: square metres with " m^2". A residence knows the
// square metres the user entered; an apartment only its whole square feet,
// which are converted back (two decimals).
std::string TextoArea(Fijo areaM2, long areaPies2);

} // namespace trazel
