#include "shell/reinicio.h"

#include "common/nombres.h"
#include "common/rutas.h"

#include <system_error>

namespace fs = std::filesystem;

namespace trazel {

std::vector<std::string> BorrarArchivosSistema(const fs::path& programa)
{
    std::vector<std::string> fallidos;
    if (!CarpetaProgramaAceptable(programa)) return fallidos;
    std::error_code ec;
    const fs::path sistema = RutaReal(programa, archivos::kSistema);
    std::vector<fs::path> borrar;
    for (fs::directory_iterator it(sistema, ec), fin; !ec && it != fin; it.increment(ec)) {
        std::error_code ec2;
        // A folder, or a link to one, is not ours to empty.
        if (it->symlink_status(ec2).type() != fs::file_type::directory) borrar.push_back(it->path());
    }
    for (const auto& ruta : borrar) {
        std::error_code ec2;
        if (!fs::remove(ruta, ec2) || ec2) fallidos.push_back(ruta.string());
    }
    return fallidos;
}

} // namespace trazel
