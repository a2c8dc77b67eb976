#pragma once
#include "common/traduccion.h"
#include "config/factores.h"
#include "config/tablas_nec.h"

#include <filesystem>
#include <optional>
#include <string>

namespace trazel {

// The configuration the program runs with: filled at start, changed by the
// language and design-factor windows.
struct ConfiguracionSesion {
    std::filesystem::path RutaPrograma;          // program folder, absolute
    trazel::Idioma Idioma = trazel::Idioma::Espanol;
    trazel::ConjuntoFactores Factores = trazel::ConjuntoFactores::Nec96();
};

// Entering a table from the NEC text: the viewer's command line as last read
// from its file, the table being entered (none when no entry runs) and the
// step of the unwanted-character questions (0 when no entry runs).
struct EntradaTablaNec {
    std::string NecLoc;
    std::optional<TablaNec> TablaEditada;
    int NumCaracteres = 0;
};

// The parts of the session the configuration windows work on. The program's
// session (shell/sesion.h) is made of these and of the design's parts, so a
// configuration window takes the whole session without knowing the designs.
struct SesionConfiguracion : ConfiguracionSesion, EntradaTablaNec {};

} // namespace trazel
