// The settings file reader: whatever it reads, what it writes reads back the
// same.
#include "apoyo.h"
#include "platform/ajustes_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    using trazel::plataforma::AjustesIni;
    const std::string texto(trazel::fuzz::Bytes(datos, n));
    const std::string una = AjustesIni::Componer(AjustesIni::Analizar(texto));
    if (AjustesIni::Componer(AjustesIni::Analizar(una)) != una) std::abort();
    return 0;
}
