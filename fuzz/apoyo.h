#pragma once
// What the readers' fuzz targets share: the input as text the way the line
// reader gives it, and a scratch file for the readers that take a path.
#include "common/cp1252.h"
#include "common/linea.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace trazel::fuzz {

inline std::string_view Bytes(const uint8_t* datos, size_t n) { return {reinterpret_cast<const char*>(datos), n}; }

// The input as the lines of a file on disk (Windows-1252).
inline LectorLineas Lector(const uint8_t* datos, size_t n)
{
    return LectorLineas::DesdeTexto(Cp1252AUtf8(Bytes(datos, n)), "fuzz");
}

inline void Escribir(const std::filesystem::path& ruta, std::string_view bytes)
{
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) std::abort();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// One file of this process's own, rewritten with each input.
inline const std::filesystem::path& Archivo(const uint8_t* datos, size_t n)
{
    static const std::filesystem::path ruta = [] {
        auto carpeta = std::filesystem::temp_directory_path() / ("trazel-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(carpeta);
        return carpeta / "entrada";
    }();
    Escribir(ruta, Bytes(datos, n));
    return ruta;
}

} // namespace trazel::fuzz
