/*
 * Shared test helpers: temporary folders, program folders prepared the way start-up leaves them,
 * raw byte reading and writing, and line-by-line difference reports. Linking this file registers
 * both design kinds during static initialisation. CarpetaTemporal picks an unused random name, and
 * its destructor removes the whole tree. The string overload of Diferencia converts Windows-1252
 * bytes to UTF-8, splits them keeping each line end, and hands the lines to the vector overload.
 */
#include "support/core_test_support.h"

#include "building/registro_edificio.h"
#include "common/borrado.h"
#include "common/cp1252.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/prefijar.h"
#include "config/tablas_integradas.h"
#include "residence/registro_casa.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace trazel::prueba {

namespace {
// The test programs hold the design kinds the program registers at start.
[[maybe_unused]] const bool kTiposRegistrados = (RegistrarDisenoCasa(), RegistrarDisenoEdificio(), true);
} // namespace

CarpetaTemporal::CarpetaTemporal()
{
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path() / "trazel-tests";
    std::filesystem::create_directories(base);
    do {
        // Two random numbers are joined into the name; the loop draws again while that name
        // already exists.
        ruta_ = base / ("t" + std::to_string(rd()) + std::to_string(rd()));
    } while (std::filesystem::exists(ruta_));
    std::filesystem::create_directories(ruta_);
}

CarpetaTemporal::~CarpetaTemporal()
{
    std::error_code ec;
    // The error-code form keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(ruta_, ec);
}

void PrepararCarpetaPrograma(const std::filesystem::path& programa, unsigned contenido,
                             const std::vector<std::filesystem::path>& aTmp)
{
    // The scratch folder as start-up makes it, marked as the program's own.
    std::filesystem::create_directories(programa);
    // Any state other than Propia throws, so no test runs against a scratch folder not marked as
    // the program's own.
    if (PrepararTmp(programa) != EstadoTmp::Propia) throw std::runtime_error("tmp not prepared: " + programa.string());
    std::filesystem::create_directories(RutaReal(programa, archivos::kSistema));
    if (contenido & kTablas) EscribirTablasFaltantes(programa);
    if (contenido & kPresetNec96) EscribirPresetNec96(programa);
    for (const auto& archivo : aTmp)
        std::filesystem::copy_file(archivo, RutaReal(programa, archivos::kTmp) / archivo.filename());
}

std::filesystem::path CarpetaPrograma::R(const char* relativo) const { return RutaReal(Ruta(), relativo); }

std::string Bytes(const std::filesystem::path& ruta)
{
    // Binary mode keeps CR LF bytes unchanged; a file that cannot be opened yields an empty
    // string.
    std::ifstream in(ruta, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> LineasArchivo(const std::filesystem::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::vector<std::string> lineas;
    // getline removes only the LF, so "a\r\nb" gives the lines "a\r" and "b".
    for (std::string l; std::getline(f, l);) lineas.push_back(l);
    return lineas;
}

void PonerBytes(const std::filesystem::path& ruta, const std::string& bytes)
{
    std::filesystem::create_directories(ruta.parent_path());
    std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ConCrLf(std::initializer_list<std::string> lineas)
{
    std::string s;
    for (const auto& l : lineas) s += l + "\r\n";
    return s;
}

namespace {
std::string Visible(const std::string& linea)
{
    std::string v;
    for (char c : linea) {
        if (c == '\t') v += "\\t";
        else if (c == '\r') v += "\\r";
        else if (c == '\n') v += "\\n";
        else v.push_back(c);
    }
    return v;
}
} // namespace

std::string Diferencia(const std::vector<std::string>& esperadas, const std::vector<std::string>& obtenidas)
{
    std::ostringstream s;
    s << "expected " << esperadas.size() << " lines, got " << obtenidas.size() << "\n";
    int mostradas = 0;
    // Equal lines are skipped but still counted in the line numbers, and the report stops after 20
    // differing lines.
    for (std::size_t i = 0; i < std::max(esperadas.size(), obtenidas.size()) && mostradas < 20; ++i) {
        const std::string x = i < esperadas.size() ? Visible(esperadas[i]) : "(none)";
        const std::string y = i < obtenidas.size() ? Visible(obtenidas[i]) : "(none)";
        if (x == y) continue;
        s << "  line " << i + 1 << ": expected [" << x << "] got [" << y << "]\n";
        ++mostradas;
    }
    return s.str();
}

std::string Diferencia(const std::string& esperado, const std::string& obtenido)
{
    auto partir = [](const std::string& bytes) {
        std::vector<std::string> lineas;
        std::string actual;
        for (char c : Cp1252AUtf8(bytes)) {
            actual.push_back(c);
            if (c == '\n') {
                lineas.push_back(actual);
                actual.clear();
            }
        }
        // A last line without '\n' gets a marker, so a missing final line end shows up as a
        // difference.
        if (!actual.empty()) lineas.push_back(actual + " (no line end)");
        return lineas;
    };
    return Diferencia(partir(esperado), partir(obtenido));
}

} // namespace trazel::prueba
