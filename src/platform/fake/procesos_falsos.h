#pragma once
// The process seen by tests: ending it is only recorded, programs are not
// started. Header-only so core tests can use it without Qt.
#include "platform/procesos.h"

#include <optional>
#include <string>
#include <vector>

namespace trazel::plataforma::fake {

class ProcesosFalsos : public IProcesos {
public:
    std::optional<int> codigoFin;  // set when Terminar was asked for
    std::string argumentos;
    std::vector<std::string> lanzados;
    struct Programa {
        std::filesystem::path ruta;
        std::vector<std::string> argumentos;
    };
    std::vector<Programa> programas;  // started by LanzarPrograma
    std::vector<std::string> direcciones;
    long long siguienteId = 1000;  // 0 makes every launch fail

    void Terminar(int codigo = 0) override
    {
        if (!codigoFin) codigoFin = codigo;
    }
    bool Terminando() const override { return codigoFin.has_value(); }
    std::string ArgumentosLinea() const override { return argumentos; }
    long long Lanzar(const std::string& lineaComando) override
    {
        lanzados.push_back(lineaComando);
        return siguienteId ? siguienteId++ : 0;
    }
    long long LanzarPrograma(const std::filesystem::path& programa,
                             const std::vector<std::string>& argumentos) override
    {
        programas.push_back({programa, argumentos});
        return siguienteId ? siguienteId++ : 0;
    }
    bool AbrirDireccion(const std::string& direccion) override
    {
        direcciones.push_back(direccion);
        return true;
    }
};

} // namespace trazel::plataforma::fake
