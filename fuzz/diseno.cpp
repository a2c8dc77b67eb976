// The residence design reader, over any lines after the two header lines.
#include "apoyo.h"
#include "common/error.h"
#include "residence/diseno_casa.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    using namespace trazel;
    for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        LectorLineas lector = fuzz::Lector(datos, n);
        // A whole design file (a starting input taken from the reference cases) is read
        // from after its header, as the design window gets it.
        if (lector.Total() >= 2 && lector.Lineas()[0] == "Trazel V1.0") {
            lector.SiguienteTexto();
            lector.SiguienteTexto();
        }
        try {
            (void)LeerDisenoCasa(lector, idioma);
        } catch (const Error&) {
            // A damaged design is refused with a message: that is the point.
        }
    }
    return 0;
}
