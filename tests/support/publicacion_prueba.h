#pragma once
// A publisher for tests: a key pair made at test time, and an edition cut into
// parts with its signed guide, as the publisher's tools write them.
#include "update/guia.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace trazel::prueba {

class ParClaves {
public:
    ParClaves();  // a fresh Ed25519 key pair
    ~ParClaves();
    ParClaves(const ParClaves&) = delete;
    ParClaves& operator=(const ParClaves&) = delete;

    std::string PublicaPem() const;
    std::string Firmar(const std::string& datos) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The files of one published edition, by name: the guide, its signature, the
// header and the parts.
struct Edicion {
    std::map<std::string, std::string> archivos;
    actualizacion::GuiaActualizacion guia;
};

// Cuts `programa` into `partes` parts named "<nombre>.001"..., lists them
// after the header in the guide with their hashes and signs it. `ajustar` may
// change the guide before it is written and signed.
Edicion Publicar(const ParClaves& claves, const std::string& programa, const std::string& nombre, int partes,
                 double revision,
                 const std::function<void(actualizacion::GuiaActualizacion&)>& ajustar = {});

} // namespace trazel::prueba
