#include "common/archivo.h"

#include "common/cp1252.h"
#include "common/error.h"
#include "common/numero.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trazel {

EscritorLineas& EscritorLineas::Texto(std::string_view t) { return Pieza(t).FinLinea(); }
EscritorLineas& EscritorLineas::Numero(double n) { return PiezaNumero(n).FinLinea(); }
EscritorLineas& EscritorLineas::NumeroOTexto(const std::string& t)
{
    if (auto n = LeerNumero(t)) return Numero(*n);
    return Texto(t);
}
EscritorLineas& EscritorLineas::Pieza(std::string_view t)
{
    texto_.append(t);
    return *this;
}
EscritorLineas& EscritorLineas::PiezaNumero(double n) { return Pieza(EscribirNumero(n)); }
EscritorLineas& EscritorLineas::FinLinea() { return Pieza("\r\n"); }

std::string EscritorLineas::Bytes(int* perdidos) const { return Utf8ACp1252(texto_, perdidos); }

std::string LeerBytes(const std::filesystem::path& ruta, unsigned long long limite)
{
    // Opened without waiting, so a FIFO or a device named by the user cannot
    // block the program; only a regular file of a sane size is read.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw ErrorArchivo(ruta.string(), Clave("No se puede abrir el archivo"));
    struct Cerrar {
        int fd;
        ~Cerrar() { ::close(fd); }
    } cerrar{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw ErrorArchivo(ruta.string(), Clave("No se puede leer el archivo"));
    if (!S_ISREG(st.st_mode)) throw ErrorArchivo(ruta.string(), Clave("No es un archivo normal"));
    auto demasiado = [&] {
        return ErrorArchivo(ruta.string(), Clave("El archivo es demasiado grande (más de %1 MB)"),
                            {std::to_string(limite / (1024 * 1024))});
    };
    if (static_cast<unsigned long long>(st.st_size) > limite) throw demasiado();
    std::string bytes;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ErrorArchivo(ruta.string(), Clave("No se puede leer el archivo"));
        if (n == 0) break;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<size_t>(n) > limite) throw demasiado();
        bytes.append(buf, static_cast<size_t>(n));
    }
    return bytes;
}

namespace {

// A failed write with its reason, as the system gave it: "cannot be written"
// alone leaves the user guessing between a full disk and a name too long.
ErrorArchivo FalloEscritura(const std::filesystem::path& ruta, int error)
{
    switch (error) {
    case 0: return ErrorArchivo(ruta.string(), Clave("No se puede escribir el archivo"));
    case ENAMETOOLONG:
        return ErrorArchivo(ruta.string(), Clave("El nombre del archivo es demasiado largo"));
    case ENOSPC:
    case EDQUOT: return ErrorArchivo(ruta.string(), Clave("El disco está lleno"));
    case EACCES:
    case EPERM:
        return ErrorArchivo(ruta.string(),
                            Clave("No hay permiso para escribir en la carpeta del archivo"));
    case EROFS:
        return ErrorArchivo(ruta.string(), Clave("El disco es de solo lectura"));
    case ENOENT:
    case ENOTDIR:
        return ErrorArchivo(ruta.string(), Clave("La carpeta del archivo no existe"));
    case EISDIR: return ErrorArchivo(ruta.string(), Clave("Es una carpeta, no un archivo"));
    default:
        return ErrorArchivo(ruta.string(), Clave("No se puede escribir el archivo (%1)"), {std::strerror(error)});
    }
}

void EscribirModo(const std::filesystem::path& ruta, std::string_view bytes, std::ios::openmode modo)
{
    errno = 0;
    std::ofstream out(ruta, std::ios::binary | modo);
    if (!out) throw FalloEscritura(ruta, errno);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw FalloEscritura(ruta, errno);
}
} // namespace

void EscribirBytes(const std::filesystem::path& ruta, std::string_view bytes)
{
    EscribirModo(ruta, bytes, std::ios::trunc);
}

void AgregarBytes(const std::filesystem::path& ruta, std::string_view bytes)
{
    EscribirModo(ruta, bytes, std::ios::app);
}

namespace {

std::function<void(const std::filesystem::path&)>& Observador()
{
    static std::function<void(const std::filesystem::path&)> o;
    return o;
}

void Observar(const std::filesystem::path& ruta)
{
    if (Observador()) Observador()(ruta);
}

// Writes the whole new file `ruta` and waits until the disk holds it; a
// failure is reported under `destino`, the name the user knows. `modo`, when
// not negative, is given to the file whatever the process's mask says. The
// file is new: a link or a file left at its name is never written through.
void EscribirDurable(const std::filesystem::path& ruta, const std::filesystem::path& destino, std::string_view bytes,
                     int modo)
{
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) throw FalloEscritura(destino, errno);
    int error = 0;
    for (size_t hecho = 0; error == 0 && hecho < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        else if (n == 0) error = ENOSPC;
        else hecho += static_cast<size_t>(n);
    }
    if (error == 0 && modo >= 0 && ::fchmod(fd, static_cast<mode_t>(modo)) != 0) error = errno;
    if (error == 0) {
        Observar(ruta);
        if (::fsync(fd) != 0) error = errno;
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) throw FalloEscritura(destino, error);
}

// The longest name the folder of `ruta` takes.
size_t LargoMaximoNombre(const std::filesystem::path& ruta)
{
    const std::filesystem::path carpeta = ruta.has_parent_path() ? ruta.parent_path() : std::filesystem::path(".");
    const long maximo = ::pathconf(carpeta.c_str(), _PC_NAME_MAX);
    return maximo > 0 ? static_cast<size_t>(maximo) : 255;
}

// A name beside `ruta` ending in `sufijo`. A name at the folder's limit has
// no room for the suffix: it is cut (never inside a UTF-8 character), so
// wherever the final name fits, its temporary one fits too.
std::filesystem::path NombreAuxiliar(const std::filesystem::path& ruta, const std::string& sufijo)
{
    std::string nombre = ruta.filename().string();
    const size_t maximo = LargoMaximoNombre(ruta);
    if (nombre.size() + sufijo.size() > maximo) {
        size_t corte = maximo > sufijo.size() ? maximo - sufijo.size() : 0;
        while (corte > 0 && (static_cast<unsigned char>(nombre[corte]) & 0xC0) == 0x80) --corte;
        nombre.resize(corte);
    }
    return ruta.parent_path() / (nombre + sufijo);
}

constexpr const char* kSufijoTemporal = ".~";
constexpr const char* kSufijoApartado = ".~v";

} // namespace

// The rename lives in the folder's entry: flushing the folder makes it stay.
// Some file systems cannot flush a folder; the rename has happened anyway.
void SincronizarCarpeta(const std::filesystem::path& carpeta)
{
    const std::filesystem::path c = carpeta.empty() ? std::filesystem::path(".") : carpeta;
    const int fd = ::open(c.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    Observar(c);
    ::fsync(fd);
    ::close(fd);
}

void ObservarSincronizacion(std::function<void(const std::filesystem::path&)> observador)
{
    Observador() = std::move(observador);
}

namespace {

constexpr Clave kSoloLectura = Clave("El archivo es de solo lectura");

std::function<bool(const std::filesystem::path&)>& FalloInyectado()
{
    static std::function<bool(const std::filesystem::path&)> f;
    return f;
}

// One file of a group on its way in, and what undoes it.
struct Reemplazo {
    std::filesystem::path destino, temporal, apartado;
    bool habiaViejo = false;   // something stood at `destino` and was kept at `apartado`
    bool apartadoHecho = false;
    bool enlazado = false;     // kept by a second name: the old file is still at `destino` too
    bool nuevoPuesto = false;  // `temporal` is now `destino`
    int modo = -1;             // the permissions of the file replaced; -1: none was there
    int error = 0;             // why the set-aside or the rename failed
};

// Keeps the old file under another name. A hard link leaves it in place
// too, so no moment passes with the name missing; where the file system has
// no hard links it is moved aside instead. A folder in the file's place is
// never moved: that is a failure, not a file to replace.
bool Apartar(Reemplazo& r)
{
    struct stat st {};
    if (::lstat(r.destino.c_str(), &st) != 0) return errno == ENOENT;
    r.habiaViejo = true;
    if (S_ISDIR(st.st_mode)) {
        r.error = EISDIR;
        return false;
    }
    r.enlazado = ::linkat(AT_FDCWD, r.destino.c_str(), AT_FDCWD, r.apartado.c_str(), 0) == 0;
    if (!r.enlazado && ::rename(r.destino.c_str(), r.apartado.c_str()) != 0) {
        r.error = errno;
        return false;
    }
    r.apartadoHecho = true;
    return true;
}

bool Meter(Reemplazo& r)
{
    if (FalloInyectado() && FalloInyectado()(r.destino)) return false;
    if (::rename(r.temporal.c_str(), r.destino.c_str()) != 0) {
        r.error = errno;
        return false;
    }
    r.nuevoPuesto = true;
    return true;
}

// The permissions the new file takes over from the one it replaces; a file
// nobody may write (or this user may not) is refused before anything is
// written. A link at the name is replaced as a link: its target is not ours.
void MirarViejo(Reemplazo& r)
{
    struct stat st {};
    if (::lstat(r.destino.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    const bool nadiePuede = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (nadiePuede || (::access(r.destino.c_str(), W_OK) != 0 && errno != EROFS))
        throw ErrorArchivo(r.destino.string(), kSoloLectura);
    r.modo = static_cast<int>(st.st_mode & 07777);
}

// Puts back what the group had before, the last file first. A rename back
// that fails leaves the old file beside its name under the set-aside name,
// where it can still be found.
void Deshacer(std::vector<Reemplazo>& grupo)
{
    for (auto r = grupo.rbegin(); r != grupo.rend(); ++r) {
        if (r->apartadoHecho && r->enlazado && !r->nuevoPuesto) {
            // The old file never left its name; the second name goes.
            ::unlink(r->apartado.c_str());
        } else if (r->apartadoHecho) {
            ::rename(r->apartado.c_str(), r->destino.c_str());
        } else if (r->nuevoPuesto && !r->habiaViejo) {
            ::unlink(r->destino.c_str());
        }
        if (!r->nuevoPuesto) ::unlink(r->temporal.c_str());
    }
}

std::vector<std::filesystem::path> Carpetas(const std::vector<ArchivoNuevo>& archivos)
{
    std::vector<std::filesystem::path> carpetas;
    for (const auto& a : archivos) {
        const auto carpeta = a.ruta.parent_path();
        if (std::find(carpetas.begin(), carpetas.end(), carpeta) == carpetas.end()) carpetas.push_back(carpeta);
    }
    return carpetas;
}

} // namespace

void FallarAlReemplazar(std::function<bool(const std::filesystem::path&)> falla)
{
    FalloInyectado() = std::move(falla);
}

void EscribirVariosAtomico(const std::vector<ArchivoNuevo>& archivos)
{
    static std::mt19937_64 azar{std::random_device{}()};
    std::vector<Reemplazo> grupo;
    grupo.reserve(archivos.size());
    for (const auto& a : archivos) {
        Reemplazo r;
        r.destino = a.ruta;
        r.temporal = NombreAuxiliar(a.ruta, kSufijoTemporal + std::to_string(azar() % 1000000000ULL));
        r.apartado = NombreAuxiliar(a.ruta, kSufijoApartado + std::to_string(azar() % 1000000000ULL));
        MirarViejo(r);
        grupo.push_back(std::move(r));
    }
    try {
        for (size_t i = 0; i < archivos.size(); ++i)
            EscribirDurable(grupo[i].temporal, grupo[i].destino, archivos[i].bytes, grupo[i].modo);
    } catch (...) {
        std::error_code ignorado;
        for (const auto& r : grupo) std::filesystem::remove(r.temporal, ignorado);
        throw;
    }
    // Every new file is whole on the disk; now each old one is kept aside
    // before its new one goes in, so a rename refused halfway (a folder in
    // the way, a file that cannot be changed) can put the whole group back.
    // A single file needs no keeping: its rename is all or nothing itself.
    const bool apartar = grupo.size() > 1;
    for (auto& r : grupo) {
        if ((!apartar || Apartar(r)) && Meter(r)) continue;
        Deshacer(grupo);
        for (const auto& c : Carpetas(archivos)) SincronizarCarpeta(c);
        // A file marked immutable refuses the rename over it as a read-only
        // one refuses the user: the same words fit both.
        if (r.error == EPERM) throw ErrorArchivo(r.destino.string(), kSoloLectura);
        // A folder in the way, or a refusal with no reason given.
        if (r.error == 0 || r.error == EISDIR || r.error == EEXIST || r.error == ENOTEMPTY)
            throw ErrorArchivo(r.destino.string(), Clave("No se puede reemplazar el archivo"));
        throw FalloEscritura(r.destino, r.error);
    }
    for (const auto& c : Carpetas(archivos)) SincronizarCarpeta(c);
    // Only now is the old group no longer needed.
    for (const auto& r : grupo)
        if (r.apartadoHecho) ::unlink(r.apartado.c_str());
}

bool EsRestoDeEscritura(std::string_view nombre, std::string_view final)
{
    if (nombre.size() <= final.size() || nombre.substr(0, final.size()) != final) return false;
    for (std::string_view sufijo : {std::string_view(kSufijoApartado), std::string_view(kSufijoTemporal)}) {
        const std::string_view resto = nombre.substr(final.size());
        if (resto.size() <= sufijo.size() || resto.substr(0, sufijo.size()) != sufijo) continue;
        const std::string_view cifras = resto.substr(sufijo.size());
        if (std::all_of(cifras.begin(), cifras.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
    }
    return false;
}

void EscribirBytesAtomico(const std::filesystem::path& ruta, std::string_view bytes)
{
    EscribirVariosAtomico({ArchivoNuevo{ruta, std::string(bytes)}});
}

void Escribir(const std::filesystem::path& ruta, const EscritorLineas& e) { EscribirBytes(ruta, e.Bytes()); }
void EscribirAtomico(const std::filesystem::path& ruta, const EscritorLineas& e) { EscribirBytesAtomico(ruta, e.Bytes()); }
void Agregar(const std::filesystem::path& ruta, const EscritorLineas& e) { AgregarBytes(ruta, e.Bytes()); }

} // namespace trazel
