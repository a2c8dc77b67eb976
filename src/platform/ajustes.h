#pragma once
#include <optional>
#include <string>

namespace trazel::plataforma {

// The per-user settings store: keys named by a backslash path
// ("Software\Morva Tessand\Trazel\Setup"), each holding text values by name.
// The empty value name stands for a key's unnamed value. Key and value names
// are compared without regard to case. Every operation reports failure by its
// result, never by an exception.
class IAjustes {
public:
    virtual ~IAjustes() = default;

    // True when the key exists, as itself or as the parent of another key.
    virtual bool ExisteClave(const std::string& clave) = 0;
    // The value's text; nothing when the key or the value is missing.
    virtual std::optional<std::string> Leer(const std::string& clave, const std::string& valor) = 0;
    // Creates the key when needed and stores the value.
    virtual bool Guardar(const std::string& clave, const std::string& valor, const std::string& dato) = 0;
    // Deletes one value; false when the key or the value is missing.
    virtual bool BorrarValor(const std::string& clave, const std::string& valor) = 0;
    // Deletes the subkey of a key, with its values; false when it is missing
    // or has subkeys of its own.
    virtual bool BorrarSubclave(const std::string& clave, const std::string& subclave) = 0;
};

} // namespace trazel::plataforma
