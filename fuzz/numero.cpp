// The number reader and writer, fixed point and the code page: nothing may
// crash, every finite number read must write and read back to itself, and
// every line of bytes must survive a read and a write.
#include "apoyo.h"
#include "common/archivo.h"
#include "common/error.h"
#include "common/fijo.h"
#include "common/numero.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    using namespace trazel;
    const std::string_view texto = fuzz::Bytes(datos, n);
    if (auto v = LeerNumero(texto)) {
        if (!std::isfinite(*v)) std::abort();  // the grammar reads no infinity
        auto otra = LeerNumero(EscribirNumero(*v));
        if (!otra || EscribirNumero(*otra) != EscribirNumero(*v)) std::abort();
        if (!LeerNumero(TextoNumero(*v))) std::abort();
    }
    try {
        if (auto f = Fijo::DesdeTexto(texto)) (void)TextoNumero(f->Double());
    } catch (const Error&) {
        // Too large for fixed point: refused, as it must be.
    }
    if (texto.find_first_of("\r\n") == std::string_view::npos) {
        EscritorLineas e;
        e.Texto(Cp1252AUtf8(texto));
        int perdidos = 0;
        if (e.Bytes(&perdidos) != std::string(texto) + "\r\n" || perdidos != 0) std::abort();
    }
    return 0;
}
