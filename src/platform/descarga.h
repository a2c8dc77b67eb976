#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace trazel::plataforma {

// What kind of failure ended a fetch, where the user can act on it.
enum class CausaDescarga {
    Otra,             // the connection, the server, the disk: anything else
    NoHttps,          // the address, or one it redirected to, is not https
    DemasiadoGrande,  // the resource is larger than the fetch allows
};

struct ResultadoDescarga {
    bool bien = false;
    std::string motivo;  // why it failed, for the record; never shown as it is
    CausaDescarga causa = CausaDescarga::Otra;
};

// Fetches files from the web, one at a time, without blocking the window.
class IDescarga {
public:
    using AlTerminar = std::function<void(const ResultadoDescarga&)>;
    virtual ~IDescarga() = default;

    // Starts fetching the resource at `direccion` into the file `destino`
    // and returns at once. Only "https" addresses are fetched, redirections
    // only to "https", and only a reply of the 2xx kind counts; a transfer
    // that stalls fails. A resource over `tamanoMaximo` bytes (never more
    // than the service's own limit, 1 GiB) fails as soon as that is known,
    // from the announced length or when one byte too many has come, without
    // receiving the rest: the transfer is over before `alTerminar` hears of
    // it, however long that takes to return. The file appears only when it
    // is whole, replacing any old one; a failure leaves no file.
    // `alTerminar` runs once, later, from the event loop, unless Cancelar
    // comes first. Starting a fetch cancels the one in progress.
    virtual void Descargar(const std::string& direccion, const std::filesystem::path& destino,
                           std::uint64_t tamanoMaximo, AlTerminar alTerminar) = 0;
    // Aborts the fetch in progress (if any); its `alTerminar` never runs.
    virtual void Cancelar() = 0;
};

} // namespace trazel::plataforma
