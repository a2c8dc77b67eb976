// The readers of the dwelling results and grounding-conductor files.
#include "apoyo.h"
#include "common/error.h"
#include "residence/lectura_resultados.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    using namespace trazel;
    // Each reader gets its own fresh LectorLineas, so both start at the first line, and a refusal
    // by one still lets the other run.
    try {
        LectorLineas lector = fuzz::Lector(datos, n);
        (void)LeerResultadosVivienda(lector);
    } catch (const Error&) {
    }
    try {
        LectorLineas lector = fuzz::Lector(datos, n);
        (void)LeerCableTierra(lector);
    } catch (const Error&) {
    }
    return 0;
}
