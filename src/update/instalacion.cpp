#include "update/instalacion.h"

#include "common/archivo.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trazel::actualizacion {

namespace fs = std::filesystem;

namespace {

std::string Falla(const std::string& que, const fs::path& ruta, int error)
{
    return que + " " + ruta.string() + ": " + std::strerror(error);
}

// Clears a name of the update's own left over by an interrupted install. Only
// a plain file or a link is removed; anything else in the way stays and the
// install does not go ahead.
bool QuitarSobrante(const fs::path& ruta)
{
    std::error_code ec;
    const auto tipo = fs::symlink_status(ruta, ec).type();
    if (tipo == fs::file_type::not_found) return true;
    if (tipo != fs::file_type::regular && tipo != fs::file_type::symlink) return false;
    return fs::remove(ruta, ec) && !ec;
}

bool EscribirTodo(int fd, const char* datos, std::size_t largo)
{
    while (largo > 0) {
        const ssize_t n = ::write(fd, datos, largo);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        datos += n;
        largo -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies `origen` to the new file `destino` with `modo`, flushed to the disk
// before it is closed. A failure leaves no `destino`.
std::optional<std::string> CopiarAlDisco(const fs::path& origen, const fs::path& destino, mode_t modo)
{
    const int entrada = ::open(origen.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (entrada < 0) return Falla("cannot read", origen, errno);
    // O_EXCL: never write through a link or into a file someone else opened.
    const int salida = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRWXU);
    if (salida < 0) {
        const int error = errno;
        ::close(entrada);
        return Falla("cannot write", destino, error);
    }
    bool bien = true;
    std::vector<char> bloque(1 << 16);
    for (;;) {
        const ssize_t n = ::read(entrada, bloque.data(), bloque.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) bien = false;
        if (n <= 0) break;
        if (!EscribirTodo(salida, bloque.data(), static_cast<std::size_t>(n))) {
            bien = false;
            break;
        }
    }
    // The mode is set on the open file: the umask does not decide it.
    bien = bien && ::fchmod(salida, modo) == 0 && ::fsync(salida) == 0;
    const int error = errno;
    bien = ::close(salida) == 0 && bien;
    ::close(entrada);
    if (!bien) {
        ::unlink(destino.c_str());
        return Falla("cannot write", destino, error);
    }
    return std::nullopt;
}

} // namespace

fs::path RutaProgramaNuevo(const fs::path& instalado)
{
    return instalado.parent_path() / (instalado.filename().string() + ".nuevo~");
}

fs::path RutaProgramaAnterior(const fs::path& instalado)
{
    return instalado.parent_path() / (instalado.filename().string() + ".anterior~");
}

fs::path ProgramaInstalado(const fs::path& ejecutable)
{
    std::error_code ec;
    if (fs::symlink_status(ejecutable, ec).type() != fs::file_type::symlink) return ejecutable;
    fs::path real = fs::canonical(ejecutable, ec);
    return ec ? ejecutable : real;
}

std::optional<FalloReemplazo> ReemplazarPrograma(const fs::path& verificado, const fs::path& instalado)
{
    // Without a whole path the names beside it would land in the current
    // folder, wherever that is.
    if (!instalado.is_absolute() || !instalado.has_filename())
        return FalloReemplazo{"no installed program to replace: \"" + instalado.string() + "\"", {}};
    const fs::path nuevo = RutaProgramaNuevo(instalado);
    const fs::path anterior = RutaProgramaAnterior(instalado);
    auto estorba = [](const fs::path& ruta) {
        return FalloReemplazo{"something that is not a file is in the way: " + ruta.string(), ruta};
    };
    if (!QuitarSobrante(nuevo)) return estorba(nuevo);

    struct stat datos {};
    const bool hayInstalado = ::lstat(instalado.c_str(), &datos) == 0;
    if (hayInstalado && !S_ISREG(datos.st_mode))
        return FalloReemplazo{"the installed program is not a file: " + instalado.string(), {}};
    // The installed program's permissions (who may run it), never a set-id
    // bit, and always enough for its owner to run it.
    const mode_t modo = (hayInstalado ? (datos.st_mode & 0777) : 0755) | S_IRWXU;
    if (auto fallo = CopiarAlDisco(verificado, nuevo, modo)) return FalloReemplazo{*fallo, {}};

    auto deshacer = [&](FalloReemplazo fallo) {
        ::unlink(nuevo.c_str());
        return std::optional<FalloReemplazo>(std::move(fallo));
    };
    if (hayInstalado) {
        // The replaced program stays beside the new one until that one has
        // started: a second name for the same file costs nothing; where the
        // file system has no such names, a copy.
        if (!QuitarSobrante(anterior)) return deshacer(estorba(anterior));
        if (::link(instalado.c_str(), anterior.c_str()) != 0) {
            if (auto fallo = CopiarAlDisco(instalado, anterior, datos.st_mode & 0777))
                return deshacer({*fallo, {}});
        }
    }
    if (::rename(nuevo.c_str(), instalado.c_str()) != 0) {
        const int error = errno;
        if (hayInstalado) ::unlink(anterior.c_str());
        return deshacer({Falla("cannot replace", instalado, error), {}});
    }
    SincronizarCarpeta(instalado.parent_path());
    return std::nullopt;
}

bool RestaurarProgramaAnterior(const fs::path& instalado)
{
    const fs::path anterior = RutaProgramaAnterior(instalado);
    std::error_code ec;
    if (fs::symlink_status(anterior, ec).type() != fs::file_type::regular) return false;
    if (::rename(anterior.c_str(), instalado.c_str()) != 0) return false;
    SincronizarCarpeta(instalado.parent_path());
    return true;
}

void BorrarProgramaAnterior(const fs::path& ejecutable)
{
    if (!ejecutable.is_absolute() || !ejecutable.has_filename()) return;
    const fs::path anterior = RutaProgramaAnterior(ProgramaInstalado(ejecutable));
    std::error_code ec;
    if (fs::symlink_status(anterior, ec).type() == fs::file_type::regular) fs::remove(anterior, ec);
}

} // namespace trazel::actualizacion
