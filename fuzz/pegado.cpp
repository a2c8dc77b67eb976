// The conversion of a pasted NEC table into the table's file. The first byte
// picks the table, the second the characters to leave out, the next three the
// column answers; the rest is the pasted text as its scratch file holds it. A
// table the conversion accepts must then load the way the calculation reads
// it: the conversion promises to refuse what the program cannot read.
#include "apoyo.h"
#include "building/resistencias.h"
#include "common/error.h"
#include "config/tablas_integradas.h"
#include "config/tablas_nec.h"
#include "residence/motor_vivienda.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    using namespace trazel;
    if (n < 5) return 0;
    const DatosTablaNec* tabla = DatosDeTablaNec(1 + datos[0] % 5);
    static const char* const kCandidatos[] = {"*", ",", "-", "\xE2\x80\xA0", "a", "ab", ".", "/"};
    std::vector<std::string> indeseados;
    for (int i = 0; i < 8; ++i)
        if (datos[1] >> i & 1) indeseados.push_back(kCandidatos[i]);
    const std::string texto = Cp1252AUtf8(fuzz::Bytes(datos + 5, n - 5));

    EscritorLineas lineas;
    try {
        const TextoPegado pegado = AnalizarTextoPegado(tabla->tabla, texto, indeseados);
        std::vector<std::string> respuestas;
        for (size_t i = 0; i < pegado.preguntas.size(); ++i) {
            // The proposal, or a column number, which may be out of range.
            const uint8_t b = datos[2 + i % 3];
            std::string r = b == 0 ? pegado.preguntas[i].propuesta : std::to_string(b % 16);
            if (AvisoColumna(pegado, i, r)) return 0;  // the wizard asks again
            respuestas.push_back(std::move(r));
        }
        lineas = ConvertirTabla(pegado, respuestas, pegado.pideNota ? "nota" : "");
    } catch (const Error&) {
        return 0;  // refused with a message, the old table kept
    }

    // Through the disk and back, as the calculation will read it.
    const std::string bytes = lineas.Bytes();
    const std::vector<std::string> leidas =
        fuzz::Lector(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()).Lineas();
    try {
        switch (tabla->tabla) {
        case TablaNec::Conductores:
        case TablaNec::Breakers:
        case TablaNec::Tierra:
            (void)CargarTablasMotorDe([&](const char* relativo) {
                return std::strcmp(relativo, tabla->archivo) == 0 ? leidas : LineasIntegradas(relativo);
            });
            break;
        case TablaNec::Resistencias:
            (void)LeerTablaResistencias(leidas);
            break;
        case TablaNec::DemandaSecadoras:
            break;  // read entry by entry, a damaged entry skipped
        }
    } catch (const Error&) {
        std::abort();  // accepted, then refused by the calculation
    }
    return 0;
}
