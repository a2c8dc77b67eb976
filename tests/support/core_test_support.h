#pragma once
#include <filesystem>
#include <string>

namespace trazel::prueba {

// A fresh folder under the build's temporary area, removed when the test ends.
class CarpetaTemporal {
public:
    CarpetaTemporal();
    ~CarpetaTemporal();
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
    const std::filesystem::path& Ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
};

std::string Bytes(const std::filesystem::path& ruta);
void PonerBytes(const std::filesystem::path& ruta, const std::string& bytes);

// Lines joined with CR LF after each, the way every file of the program ends them.
std::string ConCrLf(std::initializer_list<std::string> lineas);

} // namespace trazel::prueba
