#pragma once
#include <string>
#include <vector>

namespace trazel::plataforma {

// One entry of a file dialog's filter list: what the user reads and the
// patterns it stands for ("*.tz1"; "*" for every file).
struct FiltroArchivo {
    std::string descripcion;
    std::string patrones;
};

// The open and save dialogs. Every file the program owns is named from the
// program folder, which start-up makes the current folder, so a dialog never
// leaves the current folder changed behind it. A cancelled dialog chooses no
// file: the empty text.
class IDialogosArchivo {
public:
    virtual ~IDialogosArchivo() = default;
    // `preseleccionado` counts the filters from 0. `propuesta` is the name or
    // path the dialog starts from (empty: none).
    virtual std::string Abrir(const std::string& titulo, const std::vector<FiltroArchivo>& filtros,
                              int preseleccionado, const std::string& propuesta = {}) = 0;
    // Asks before replacing a file that exists. A name typed without an
    // extension gets `extension` ("tz1"; empty: none) before that question.
    virtual std::string Guardar(const std::string& titulo, const std::vector<FiltroArchivo>& filtros,
                                int preseleccionado, const std::string& propuesta = {},
                                const std::string& extension = {}) = 0;
};

} // namespace trazel::plataforma
