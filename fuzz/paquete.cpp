// The table package reader and the check of the active-preset pointer it
// may carry: no name may lead out of "sistema".
#include "apoyo.h"
#include "common/error.h"
#include "config/prefijar.h"
#include "shell/paquete.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    using namespace trazel;
    std::vector<RegistroPaquete> registros;
    try {
        registros = LeerPaquete(fuzz::Archivo(datos, n));
    } catch (const Error&) {
        return 0;
    }
    for (const auto& r : registros) {
        if (r.nombre.empty() || r.nombre.find_first_of(std::string("/\\\0", 3)) != std::string::npos ||
            r.nombre == "." || r.nombre == "..")
            std::abort();
        const std::string linea = r.lineas.empty() ? std::string() : r.lineas.front().Texto();
        (void)RepararPuntero("/programa", linea, [](PresetElegido) { return true; });
    }
    return 0;
}
