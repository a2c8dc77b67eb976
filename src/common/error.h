#pragma once
#include <stdexcept>
#include <string>

namespace trazel {

// Every failure the core reports is one of these: the window decides how to
// show it. The text is already a sentence a user can read.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that is missing, unreadable or not in the layout its reader expects.
class ErrorArchivo : public Error {
public:
    ErrorArchivo(const std::string& ruta, const std::string& motivo)
        : Error(motivo + ": " + ruta), ruta_(ruta), motivo_(motivo) {}
    const std::string& ruta() const { return ruta_; }
    const std::string& motivo() const { return motivo_; }

private:
    std::string ruta_;
    std::string motivo_;
};

} // namespace trazel
