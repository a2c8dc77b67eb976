#include "support/core_test_support.h"

#include "building/registro_edificio.h"
#include "residence/registro_casa.h"

#include <fstream>
#include <random>
#include <sstream>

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
        ruta_ = base / ("t" + std::to_string(rd()) + std::to_string(rd()));
    } while (std::filesystem::exists(ruta_));
    std::filesystem::create_directories(ruta_);
}

CarpetaTemporal::~CarpetaTemporal()
{
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
}

std::string Bytes(const std::filesystem::path& ruta)
{
    std::ifstream in(ruta, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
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

} // namespace trazel::prueba
