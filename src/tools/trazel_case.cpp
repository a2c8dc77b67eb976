// trazel-case: runs one design file, a residence or a building, through its
// calculation and writes the results files, for the reference cases and for
// checking a design by hand.

#include "building/caso_edificio.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> argumentos(argv + 1, argv + argc);
    auto opciones = trazel::LeerArgumentosCaso(argumentos);
    if (!opciones) {
        std::cerr << trazel::kUsoCaso << '\n';
        return trazel::kCasoUso;
    }
    auto salida = trazel::EjecutarCasoDiseno(*opciones);
    if (salida.Codigo != trazel::kCasoBien) {
        std::cerr << salida.Mensaje << '\n';
        if (salida.Codigo == trazel::kCasoUso) std::cerr << trazel::kUsoCaso << '\n';
    }
    return salida.Codigo;
}
