// The short-circuit chain file of the check tool and the calculation over
// what it accepts: a refusal is a message, and a result has one current for
// the transformer and each section up to the last one or the first motor.
#include "apoyo.h"
#include "common/error.h"
#include "shortcircuit/corto.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    using namespace trazel;
    EntradaCorto entrada;
    try {
        entrada = LeerCadenaCorto(fuzz::Lector(datos, n).Lineas(), "fuzz");
    } catch (const Error&) {
        return 0;
    }
    size_t puntos = 1;
    for (const TramoCorto& t : entrada.Tramos) {
        ++puntos;
        if (t.Motor) break;
    }
    try {
        const ResultadoCorto r = CalculoCorto(entrada);
        if (r.Corrientes.size() != puntos) std::abort();
    } catch (const Error&) {
    }
    return 0;
}
