#include "shell/info_archivo.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace trazel {

namespace fs = std::filesystem;

namespace {

// Days from 1 January 1970 of a civil date (proleptic Gregorian calendar).
long long DiasDesdeEpoca(int y, int m, int d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilDeDias(long long z, int& y, int& m, int& d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

const long long kDia0 = DiasDesdeEpoca(1899, 12, 30);

std::string DosCifras(int n)
{
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

} // namespace

double SerialDeFecha(const FechaHora& f)
{
    const long long dias = DiasDesdeEpoca(f.anio, f.mes, f.dia) - kDia0;
    const double fraccion = (f.hora * 3600 + f.minuto * 60 + f.segundo) / 86400.0;
    // Before the day 0 the fraction still counts forward within its day.
    return dias >= 0 ? dias + fraccion : dias - fraccion;
}

FechaHora FechaDeSerial(double fecha)
{
    FechaHora f;
    const double entero = std::trunc(fecha);
    long long segundos = std::llround(std::fabs(fecha - entero) * 86400.0);
    long long dias = static_cast<long long>(entero);
    if (segundos >= 86400) {  // a fraction that rounds up to the next day
        segundos -= 86400;
        dias += fecha < 0 ? -1 : 1;
    }
    CivilDeDias(dias + kDia0, f.anio, f.mes, f.dia);
    f.hora = static_cast<int>(segundos / 3600);
    f.minuto = static_cast<int>(segundos / 60 % 60);
    f.segundo = static_cast<int>(segundos % 60);
    return f;
}

void CFileInfo::FullPathName(const fs::path& ruta)
{
    if (ruta.empty()) return;
    std::error_code ec;
    fs::path completa = fs::absolute(ruta, ec);
    if (ec) return;
    rutaCompleta_ = completa.lexically_normal().string();
    Refresh();
}

void CFileInfo::Refresh()
{
    const fs::path ruta(rutaCompleta_);
    std::error_code ec;
    const auto estado = fs::status(ruta, ec);
    if (ec || !fs::exists(estado)) {
        existe_ = false;
        return;
    }
    existe_ = true;
    carpetaExiste_ = true;
    tamano_ = fs::is_regular_file(estado) ? fs::file_size(ruta, ec) : 0;
    if (ec) tamano_ = 0;

    const auto escrito = fs::last_write_time(ruta, ec);
    if (!ec) {
        const auto sistema = std::chrono::file_clock::to_sys(escrito);
        const std::time_t t = std::chrono::system_clock::to_time_t(
            std::chrono::time_point_cast<std::chrono::seconds>(sistema));
        std::tm local{};
        if (localtime_r(&t, &local)) {
            FechaHora f;
            f.anio = local.tm_year + 1900;
            f.mes = local.tm_mon + 1;
            f.dia = local.tm_mday;
            f.hora = local.tm_hour;
            f.minuto = local.tm_min;
            f.segundo = local.tm_sec;
            modificado_ = SerialDeFecha(f);
        }
    }

    nombre_ = ruta.filename().string();
    carpeta_ = ruta.parent_path().string();
    if (carpeta_.empty() || carpeta_.back() != fs::path::preferred_separator)
        carpeta_ += static_cast<char>(fs::path::preferred_separator);
    const auto punto = nombre_.find_last_of('.');
    extension_ = punto == std::string::npos ? std::string() : nombre_.substr(punto + 1);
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
    fs::path r = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : r;
}

} // namespace trazel
