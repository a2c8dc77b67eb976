// The design-factor preset reader, from a file as start-up reads it.
#include "apoyo.h"
#include "common/error.h"
#include "config/factores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    using namespace trazel;
    try {
        (void)LeerPreset(fuzz::Archivo(datos, n));
    } catch (const Error&) {
        // Damaged: start-up takes NEC 1996 and says so.
    }
    return 0;
}
