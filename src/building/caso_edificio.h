#pragma once
#include "building/diseno_edificio.h"
#include "building/motor_edificio.h"
#include "residence/caso.h"

#include <filesystem>
#include <optional>

// A design file of either kind run outside the program, as `trazel-case` and
// the reference cases do it:
//   trazel-case DESIGN.tz1 OUTDIR [--sistema DIR] [--lang 1|2]
// Line 2 of the design says which calculation runs. A building writes the six
// files the program writes to tmp, under the same names, and "alim_pisos.txt"
// and "alim_torres.txt" (kAlimPisos, kAlimTorres).
namespace trazel {

// The building calculation's input for a design read from a file: the design
// opened into a tmp of its own and captured as the building window captures
// it, with the factors and tables of the sistema folder (built-in ones
// without it).
EntradaEdificio EntradaCasoEdificio(const RegistroDisenoEdificio& diseno,
                                    const std::optional<std::filesystem::path>& sistema, Idioma idioma);

// Runs a building design file; same exit codes and messages as EjecutarCaso.
SalidaCaso EjecutarCasoEdificio(const OpcionesCaso& opciones);

// Reads line 2 of the design file and runs the residence or the building.
SalidaCaso EjecutarCasoDiseno(const OpcionesCaso& opciones);

} // namespace trazel
