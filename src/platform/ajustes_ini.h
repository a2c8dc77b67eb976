#pragma once
#include "platform/ajustes.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace trazel::plataforma {

// The settings store as a small INI file: one section per key, named by the
// key's path, one "name=text" line per value ("@" names the unnamed value).
// The file is read at every operation and rewritten whole (temporary file and
// rename) at every change, so several stores on one file, or two running
// programs, see each other's changes; the last write wins.
class AjustesIni : public IAjustes {
public:
    explicit AjustesIni(std::filesystem::path archivo);

    // $XDG_CONFIG_HOME (or ~/.config) followed by "Morva Tessand/Trazel.ini".
    static std::filesystem::path RutaPredeterminada();

    const std::filesystem::path& Archivo() const { return archivo_; }

    bool ExisteClave(const std::string& clave) override;
    std::optional<std::string> Leer(const std::string& clave, const std::string& valor) override;
    bool Guardar(const std::string& clave, const std::string& valor, const std::string& dato) override;
    bool BorrarValor(const std::string& clave, const std::string& valor) override;
    bool BorrarSubclave(const std::string& clave, const std::string& subclave) override;

    // File form, exposed for tests.
    struct Seccion {
        std::string nombre;
        std::vector<std::pair<std::string, std::string>> valores;
    };
    static std::vector<Seccion> Analizar(const std::string& texto);
    static std::string Componer(const std::vector<Seccion>& secciones);

private:
    bool Cargar(std::vector<Seccion>& secciones) const;
    bool Grabar(const std::vector<Seccion>& secciones) const;
    std::filesystem::path archivo_;
};

} // namespace trazel::plataforma
