/*
 * Resets the program by emptying its "sistema" folder, unless the program folder itself is not
 * acceptable.
 */
#include "shell/reinicio.h"

#include "common/nombres.h"
#include "common/rutas.h"

namespace fs = std::filesystem;

namespace trazel {

Vaciado BorrarArchivosSistema(const fs::path& programa)
{
    // A rejected program folder returns a default Vaciado, touching no file.
    if (!CarpetaProgramaAceptable(programa)) return {};
    return VaciarCarpetaPropia(RutaReal(programa, archivos::kSistema));
}

} // namespace trazel
