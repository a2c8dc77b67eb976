// trazel-corto: runs one short-circuit chain through the same calculation as
// the calculator's "&Resolver", for checking figures by hand.
//
//   trazel-corto FILE
//
// FILE: a first line with the transformer's power (VA), line-to-line voltage
// (V) and impedance (%), then one line per section: size, length in m (a
// motor's rated current), voltage, supply kind ("3 fases", "1 fase (L-L)",
// "1 fase (L-N)") and motor flag 0 or 1, fields separated by tabs. Prints
// each computed point's number, a tab and its current with four decimals.

#include "common/error.h"
#include "common/linea.h"
#include "shortcircuit/corto.h"

#include <iostream>

namespace {
constexpr const char* kUso = "Usage: trazel-corto FILE";
constexpr int kUsoMal = 1;
constexpr int kRechazado = 2;
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << kUso << '\n';
        return kUsoMal;
    }
    try {
        trazel::LectorLineas archivo(argv[1]);
        const trazel::EntradaCorto entrada = trazel::LeerCadenaCorto(archivo.Lineas(), archivo.Nombre());
        const trazel::ResultadoCorto r = trazel::CalculoCorto(entrada);
        for (size_t i = 0; i < r.Corrientes.size(); ++i)
            std::cout << i << '\t' << trazel::TextoCorriente(r.Corrientes[i]) << '\n';
    } catch (const trazel::Error& e) {
        std::cerr << e.what() << '\n';
        return kRechazado;
    }
    return 0;
}
