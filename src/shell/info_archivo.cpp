/*
 * Fills CFileInfo from the file system. FullPathName makes the path absolute and normal, then
 * Refresh reads stat into sizes, local dates, name parts and attribute bits; it also reads statx
 * for the creation time where the headers declare it. After that, Refresh asks the optional shell
 * for the display name, type and icon. Dates are kept as serial numbers and printed by
 * FormatFileDate. RutaEjecutable reads the /proc/self/exe link.
 */
#include "shell/info_archivo.h"

#include "platform/info_shell.h"

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

namespace trazel {

namespace fs = std::filesystem;

namespace {

// 7 gives "07"; a longer number is left as it is, so 2026 stays "2026".
std::string DosCifras(int n)
{
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

} // namespace

void CFileInfo::FullPathName(const fs::path& ruta)
{
    // An empty path, or a failed absolute(), returns before anything changes.
    if (ruta.empty()) return;
    std::error_code ec;
    fs::path completa = fs::absolute(ruta, ec);
    if (ec) return;
    // lexically_normal works on the text alone and follows no links: "/a/./b/../c" gives "/a/c".
    rutaCompleta_ = completa.lexically_normal().string();
    Refresh();
}

namespace {

double FechaLocal(std::time_t t)
{
    std::tm local{};
    // A failed conversion gives 0, the "unknown" date. tm_year counts from 1900 and tm_mon from 0,
    // hence the additions.
    if (!localtime_r(&t, &local)) return 0;
    FechaHora f;
    f.anio = local.tm_year + 1900;
    f.mes = local.tm_mon + 1;
    f.dia = local.tm_mday;
    f.hora = local.tm_hour;
    f.minuto = local.tm_min;
    f.segundo = local.tm_sec;
    return SerialDeFecha(f);
}

std::string Mayusculas(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string SinBlancosExteriores(const std::string& s)
{
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

} // namespace

void CFileInfo::Refresh()
{
    const fs::path ruta(rutaCompleta_);
    struct stat st {};
    if (::stat(ruta.c_str(), &st) != 0) {
        existe_ = false;
        return;
    }
    existe_ = true;
    carpetaExiste_ = true;
    // Only regular files report a size; folders and devices give 0.
    tamano_ = S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
    // Blocks of 512 bytes, whatever the file system's own block size.
    enDisco_ = static_cast<std::uint64_t>(st.st_blocks) * 512u;

    modificado_ = FechaLocal(st.st_mtim.tv_sec);
    accedido_ = FechaLocal(st.st_atim.tv_sec);
#if defined(STATX_BTIME)
    struct statx sx {};
    // creado_ is set only when statx reports STATX_BTIME in its mask.
    if (::statx(AT_FDCWD, ruta.c_str(), 0, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME))
        creado_ = FechaLocal(static_cast<std::time_t>(sx.stx_btime.tv_sec));
#endif

    nombre_ = ruta.filename().string();
    carpeta_ = ruta.parent_path().string();
    // Ensures carpeta_ ends with the separator; the full path is then rebuilt from the two parts:
    // "/home/u/a.txt" gives "/home/u/" and "a.txt".
    if (carpeta_.empty() || carpeta_.back() != fs::path::preferred_separator)
        carpeta_ += static_cast<char>(fs::path::preferred_separator);
    rutaCompleta_ = carpeta_ + nombre_;
    // The extension is what follows the last dot: "a.tar.gz" gives "gz", ".bashrc" gives "bashrc",
    // and a name with no dot gives "".
    const auto punto = nombre_.find_last_of('.');
    extension_ = punto == std::string::npos ? std::string() : nombre_.substr(punto + 1);

    // No short forms here: the short names are the long ones.
    nombreCorto_ = nombre_;
    rutaCorta_ = rutaCompleta_;
    carpetaCorta_ = rutaCorta_.substr(0, rutaCorta_.size() - nombreCorto_.size());

    // Bits combine: a read-only hidden folder gets 1|2|16 = 19. kNormal (128) is used only when no
    // bit is set.
    std::uint32_t a = 0;
    if (!(st.st_mode & S_IWUSR)) a |= kSoloLectura;
    if (!nombre_.empty() && nombre_[0] == '.') a |= kOculto;
    if (S_ISDIR(st.st_mode))
        a |= kCarpeta;
    else if (!S_ISREG(st.st_mode))
        a |= kSistema;
    atributos_ = a ? a : kNormal;

    // The old icon is cleared, so a file the shell does not know shows no icon. In that case the
    // display name and type keep their old values.
    icono_.reset();
    if (shell_) {
        if (auto d = shell_->Datos(ruta)) {
            nombreMostrado_ = d->nombreMostrado;
            tipo_ = d->tipo;
            icono_ = d->icono;
        }
    }
    // A type that is empty or blank is made from the extension: "txt" gives "TXT File", and no
    // extension gives "File" after trimming.
    if (SinBlancosExteriores(tipo_).empty()) tipo_ = SinBlancosExteriores(Mayusculas(extension_) + " File");
}

std::string CFileInfo::FormatFileDate(double fecha)
{
    const FechaHora f = FechaDeSerial(fecha);
    return DosCifras(f.dia) + "/" + DosCifras(f.mes) + "/" + std::to_string(f.anio) + " " + DosCifras(f.hora) + ":" +
           DosCifras(f.minuto) + ":" + DosCifras(f.segundo);
}

namespace {

std::string ConMiles(std::int64_t n)
{
    std::string digitos = std::to_string(n < 0 ? -n : n);
    std::string r;
    for (size_t i = 0; i < digitos.size(); ++i) {
        // A comma goes before each digit that starts a group of three counted from the right:
        // 1234567 gives "1,234,567".
        if (i > 0 && (digitos.size() - i) % 3 == 0) r += ',';
        r += digitos[i];
    }
    return n < 0 ? "-" + r : r;
}

// tamano / divisor with `decimales` decimals, rounded half up.
std::string Cociente(std::int64_t tamano, std::int64_t divisor, int decimales)
{
    std::int64_t escala = 1;
    for (int i = 0; i < decimales; ++i) escala *= 10;
    // Adding the divisor before dividing by twice the divisor rounds half up. For 1536 bytes with
    // 2 decimals, (153600*2+1024)/2048 = 150, which prints as "1.50".
    const std::int64_t v = (tamano * escala * 2 + divisor) / (divisor * 2);
    std::string r = std::to_string(v / escala);
    if (decimales > 0) {
        std::string fraccion = std::to_string(v % escala);
        while (static_cast<int>(fraccion.size()) < decimales) fraccion = "0" + fraccion;
        r += "." + fraccion;
    }
    return r;
}

} // namespace

std::string CFileInfo::FormatFileSize(std::int64_t tamano)
{
    // The unit and decimals are picked from whole kilobytes, and each case then rounds on its own.
    // So 10239 bytes (9 KB) prints as "10.00KB".
    if (tamano < 1024) return ConMiles(tamano) + " bytes";
    const std::int64_t k = tamano / 1024;
    std::string numero;
    if (k < 10)
        numero = Cociente(tamano, 1024, 2) + "KB";
    else if (k < 100)
        numero = Cociente(tamano, 1024, 1) + "KB";
    else if (k < 1000)
        numero = Cociente(tamano, 1024, 0) + "KB";
    else if (k < 10000)
        numero = Cociente(tamano, 1048576, 2) + "MB";
    else if (k < 100000)
        numero = Cociente(tamano, 1048576, 1) + "MB";
    else if (k < 1000000)
        numero = Cociente(tamano, 1048576, 0) + "MB";
    else
        numero = Cociente(tamano, 1073741824, 2) + "GB";
    return numero + " (" + ConMiles(tamano) + " bytes)";
}

fs::path RutaEjecutable()
{
    std::error_code ec;
    // An error from read_symlink gives an empty path instead of an exception.
    fs::path r = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : r;
}

} // namespace trazel
