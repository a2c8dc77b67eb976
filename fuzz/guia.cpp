// The update guide reader (before its signature is even looked at, a guide is
// only bytes from the network). What it accepts is written back and read
// again: the publisher's writer must give a guide that reads, the same after
// a second round.
#include "apoyo.h"
#include "common/error.h"
#include "update/guia.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    using namespace trazel;
    using namespace trazel::actualizacion;
    GuiaActualizacion guia;
    try {
        guia = LeerGuia(fuzz::Bytes(datos, n));
    } catch (const Error&) {
        return 0;
    }
    if (guia.Archivos.size() != static_cast<size_t>(guia.NumeroPartes) + 1 ||
        guia.Hashes.size() != guia.Archivos.size())
        std::abort();
    const std::string una = EscribirGuia(guia);
    try {
        if (EscribirGuia(LeerGuia(una)) != una) std::abort();
    } catch (const Error&) {
        std::abort();
    }
    return 0;
}
