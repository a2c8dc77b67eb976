#pragma once
#include "platform/procesos.h"

namespace trazel::plataforma::qt {

// The running program: ending it leaves every event loop, the modal ones
// included, so the code that asked returns straight to main.
class ProcesosQt : public IProcesos {
public:
    void Terminar(int codigo = 0) override;
    bool Terminando() const override { return terminando_; }
    int Codigo() const { return codigo_; }
    std::string ArgumentosLinea() const override;
    long long Lanzar(const std::string& lineaComando) override;
    long long LanzarPrograma(const std::filesystem::path& programa,
                             const std::vector<std::string>& argumentos) override;
    bool AbrirDireccion(const std::string& direccion) override;

private:
    bool terminando_ = false;
    int codigo_ = 0;
};

} // namespace trazel::plataforma::qt
