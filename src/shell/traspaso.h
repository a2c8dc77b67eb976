#pragma once
#include "shell/sesion.h"
#include "shell/tipos_diseno.h"

#include <string>

namespace trazel {

// What the main window does to the session before it shows the design window
// of a kind (0 residence, 1 building). The first design or a change of kind
// starts from nothing: no expansion, no appliance (the appliance files are
// emptied too, or the other kind's units would creep into this design) and no
// design file in use, since that file holds the other kind. The same kind
// again with records keeps them: the window rebuilds its list from the files.
// With no design file in use, "Save As" becomes the way to keep the design.
void PrepararVentanaDiseno(Sesion& sesion, ModoDiseno tipo);

// Whether showing the window of this kind would start a new design (the
// first one, or a change of kind), discarding the one in tmp.
bool CambiaTipoDiseno(const EstadoDiseno& estado, ModoDiseno tipo);

// The part of the main window's activation that concerns the session: the
// save commands follow what there is to save, a design file handed over is
// closed, and the list is marked for a rebuild. A pending new design is left
// for the design window to consume.
void ActivacionPrincipal(Sesion& sesion);

// The main window's caption: "Trazel V1.0 " with no design file in use, else
// "Trazel V1.0 (" the path ")".
std::string TituloPrincipal(const EstadoDiseno& estado);

// A new design: tmp emptied, no expansion, no appliance, no design file in
// use, both save commands disabled, one tower at no distance, and the design
// windows asked to empty their lists and reset their inputs. The kind stays.
void NuevoDiseno(Sesion& sesion);

// True when the snapshot "\tmp\tmpSET.tm$" holds a design to save: the design
// window was last left with appliances and the file starts like a design.
bool HayDisenoParaGuardar(const Sesion& sesion);

} // namespace trazel
