#pragma once
#include "shell/tipos_diseno.h"

namespace trazel {

// Makes the residence a design kind the shell can open, save and hand over.
void RegistrarDisenoCasa();

// What the residence and the building do alike in tmp: both keep their units
// in the appliance files, and both start a new design with no expansion.
// `comprobar` reads the body of the kind's own design file.
TipoDiseno TipoDisenoConAparatos(std::function<void(LectorLineas& archivo, Idioma idioma)> comprobar);

} // namespace trazel
