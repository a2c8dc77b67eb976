// The building design reader, over any lines after the two header lines. What
// it accepts is written back and read again: the writer's file must read, and
// a second round must give the same bytes (numbers settle in the first one).
#include "apoyo.h"
#include "building/diseno_edificio.h"
#include "common/error.h"

#include <cstdlib>

namespace {

trazel::RegistroDisenoEdificio Leer(trazel::LectorLineas lector, trazel::Idioma idioma)
{
    // A whole design file (a starting input taken from the reference cases) is
    // read from after its header, as the building window gets it.
    if (lector.Total() >= 2 && lector.Lineas()[0] == "Trazel V1.0") {
        lector.SiguienteTexto();
        lector.SiguienteTexto();
    }
    return trazel::LeerDisenoEdificio(lector, idioma);
}

trazel::LectorLineas DeBytes(const std::string& bytes)
{
    return trazel::LectorLineas::DesdeTexto(trazel::Cp1252AUtf8(bytes), "fuzz");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    using namespace trazel;
    for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        RegistroDisenoEdificio leido;
        try {
            leido = Leer(fuzz::Lector(datos, n), idioma);
        } catch (const Error&) {
            continue;  // a damaged design is refused with a message
        }
        const std::string una = LineasDisenoEdificio(leido).Bytes();
        try {
            const std::string dos = LineasDisenoEdificio(Leer(DeBytes(una), idioma)).Bytes();
            if (dos != una) std::abort();
        } catch (const Error&) {
            std::abort();  // the program refuses a file it wrote itself
        }
    }
    return 0;
}
