#pragma once
#include "building/resultados_edificio.h"
#include "common/error.h"
#include "common/fijo.h"
#include "residence/informe.h"

#include <filesystem>
#include <string>
#include <vector>

// The printed building report: the building's description, then the results
// as the results window shows them, the selected tower included.
namespace trazel {

// What one copy is built from.
struct EntradaInformeEdificio {
    // Lines 1 to 11 of "\tmp\xxtmp.tm$", each as its shortest text.
    std::vector<std::string> descripcion;
    std::string voltajePrimario, voltajeSecundario;
    Fijo salidas;         // general-load outlets of one apartment
    int torre = 1;        // the tower the window shows
    VistaEdificio vista;  // the window's texts, the tower's own included
};

// The first eleven lines of the building description. Throws ErrorArchivo
// naming the file when it is missing or shorter.
std::vector<std::string> LeerDescripcionEdificio(const std::filesystem::path& programa);

// The lines of one copy, in print order; a leading tab indents a value line.
std::vector<LineaInforme> ConstruirInformeEdificio(const EntradaInformeEdificio& e, const Traductor& T);

} // namespace trazel
