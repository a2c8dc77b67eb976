#pragma once
#include "common/clave.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

// A message with its data put in: "%1" stands for the first datum, "%2" for
// the second and so on up to "%9"; a mark with no datum stays as it is. The
// data go in after the message has been translated, so the translated text
// keeps one constant key however the data change, and a translation may put
// them where its own word order wants them.
std::string Rellenar(std::string_view plantilla, const std::vector<std::string>& datos);


// Every failure the core reports is one of these: the window decides how to
// show it. The text (what()) is already a sentence a user can read, in
// Spanish; Traducido gives it in another language.
class Error : public std::runtime_error {
public:
    // `clave` is the Spanish message, a key of the program's messages, with
    // the marks of `datos` in it.
    explicit Error(Clave clave, const std::vector<std::string>& datos = {})
        : Error(Rellenar(clave.Texto(), datos), clave, datos) {}

    const std::string& clave() const { return clave_; }
    const std::vector<std::string>& datos() const { return datos_; }

    // The message through the translator, the data put in after.
    virtual std::string Traducido(const Traductor& traducir) const
    {
        return Rellenar(traducir(Clave(clave_)), datos_);
    }

protected:
    Error(const std::string& texto, Clave clave, const std::vector<std::string>& datos)
        : std::runtime_error(texto), clave_(clave.Texto()), datos_(datos) {}

private:
    std::string clave_;
    std::vector<std::string> datos_;
};

// A file that is missing, unreadable or not in the layout its reader expects.
// The text is the reason followed by ": " and the file.
class ErrorArchivo : public Error {
public:
    ErrorArchivo(const std::string& ruta, Clave motivo, const std::vector<std::string>& datos = {})
        : Error(Rellenar(motivo.Texto(), datos) + ": " + ruta, motivo, datos), ruta_(ruta) {}
    const std::string& ruta() const { return ruta_; }

    // The reason alone through the translator.
    std::string MotivoTraducido(const Traductor& traducir) const { return Error::Traducido(traducir); }

    std::string Traducido(const Traductor& traducir) const override
    {
        return MotivoTraducido(traducir) + ": " + ruta_;
    }

private:
    std::string ruta_;
};

} // namespace trazel
