// The join of a published edition. The input is a mode byte, then the header
// and up to three parts, separated by kSeparador; they become the files
// "p.tpl" and "p.001" to "p.003" of a folder of this process, so a header
// that names base "p" from part 1 reaches real parts. Whatever the files say,
// the join writes the whole program or leaves the folder as it was.
#include "apoyo.h"
#include "update/partes.h"

#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeparador = "\n--parte--\n";

std::set<std::string> Contenido(const fs::path& carpeta)
{
    std::set<std::string> nombres;
    for (const auto& e : fs::directory_iterator(carpeta)) nombres.insert(e.path().filename().string());
    return nombres;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    using namespace trazel;
    static const fs::path carpeta =
        fs::temp_directory_path() / ("trazel-fuzz-partes-" + std::to_string(::getpid()));
    if (n == 0) return 0;
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);

    const bool nombreOriginal = datos[0] & 1;
    std::string_view resto = fuzz::Bytes(datos + 1, n - 1);
    for (int i = 0; i <= 3; ++i) {
        const size_t fin = resto.find(kSeparador);
        const fs::path ruta = i == 0 ? carpeta / "p.tpl" : carpeta / NombreParte("p", i);
        fuzz::Escribir(ruta, resto.substr(0, fin));
        if (fin == std::string_view::npos) break;
        resto.remove_prefix(fin + kSeparador.size());
    }

    const std::set<std::string> antes = Contenido(carpeta);
    const bool unido = UnirPartes(carpeta / "p.tpl", nombreOriginal, carpeta / "salida");
    std::set<std::string> despues = Contenido(carpeta);
    if (unido && !nombreOriginal) {
        if (!despues.erase("salida")) std::abort();
    }
    // A join by the header's own name may replace a file already there.
    if (unido && nombreOriginal && despues.size() == antes.size() + 1) return 0;
    if (despues != antes) std::abort();  // a failure left something behind
    return 0;
}
