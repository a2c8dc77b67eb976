#pragma once
#include "common/error.h"
#include "common/fijo.h"
#include "common/linea.h"
#include "common/unidades.h"
#include "config/factores.h"
#include "residence/aparato.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trazel {

// What the residence window works out from its boxes, kept apart from the
// window so each rule can be checked alone.

// The outlets an area calls for: its general-lighting load (W per square
// foot) spread over outlets of fugen W each. Nothing when fugen is 0 or the
// result is not a number.
std::optional<double> SalidasDeArea(double areaM2, const ConjuntoFactores& f);

// The area whose general-lighting load the outlets carry. Nothing when
// demprom is 0 or the result is not a number.
std::optional<double> AreaDeSalidas(double salidas, const ConjuntoFactores& f);

// An area in whole square feet, halves to the even neighbour. Nothing for a
// value that is not finite or too large for the reports to hold.
std::optional<int64_t> PiesCuadrados(double areaM2);

// The general load as the area and outlet boxes give it: the outlets, the area
// in square metres and in whole square feet, and the outlets as they are kept.
struct CargaGeneral {
    double Salidas = 0;
    double AreaM2 = 0;
    int64_t Pies2 = 0;
    Fijo SalidasFijas;
};

// From an area typed in, or from outlets typed in. Nothing when any part
// cannot be had: a factor of 0, a value too large for square feet or for
// the outlets kept.
std::optional<CargaGeneral> CargaGeneralDeArea(double areaM2, const ConjuntoFactores& f);
std::optional<CargaGeneral> CargaGeneralDeSalidas(double salidas, const ConjuntoFactores& f);

// A supply voltage as its box must show it: the shortest text of its number
// ("0120" is "120", "208." is "208"). Nothing for a text that is not a
// number, the empty text and a lone sign included.
std::optional<std::string> NormalizarVoltaje(std::string_view texto);
// A supply voltage read from a design file as its box holds it once taken:
// NormalizarVoltaje's text, or the text as it is when that is no number, left
// for the calculation to refuse with its own warning.
std::string VoltajeDeDiseno(const std::string& texto);

// The conduit kind a text names: Clave("Metálica") or Clave("No Metálica"),
// the text in Spanish or in English. Nothing for any other text: the two
// kinds differ in the grounding conductor, so no other text may pass for one.
std::optional<Clave> ClaveTuberia(std::string_view texto);
// Whether a calculation's conduit text is non-metallic. Throws Error quoting
// the text when it names neither kind: every caller of a calculation is
// guarded, not only the windows and the design readers.
bool TuberiaNoMetalica(const std::string& texto);

// The line of an appliance in the residence window's list: the kind, " de "
// through `traducir`, then power, voltage and current rounded down, each in
// the file form of a number (a blank before and after):
// "Horno de  3000  W,  240  V,  12  A". The units are not translated.
std::string LineaListaAparato(const FilaAparato& fila, const Traductor& traducir);

// The details of an appliance as the window tells them, every fixed piece
// in the language of `traducir`.
std::string DetallesAparato(const RegistroAparato& r, const Traductor& traducir);
// Their opening, which the building's details share: the kind, power,
// voltage and current rounded down, and the two safety factors. Each kind
// ends the sentence with its own factors.
std::string DetallesAparatoInicio(const RegistroAparato& r, const Traductor& traducir);

// The tooltip of the expansion check box for the percentage in force.
std::string AyudaExpansion(const Valor& porcentaje, const Traductor& traducir);

// Whether a percentage read from "\tmp\expans.tm$" means an expansion is
// considered (anything but 0).
bool HayExpansion(const Valor& porcentaje);

} // namespace trazel
