// What reaches the disk before a kept file is replaced: the whole new
// contents first, then the rename, then the folder holding the new entry.
#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/prefijar.h"
#include "platform/ajustes_ini.h"
#include "shell/archivos_diseno.h"
#include "shell/paquete.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace trazel {
namespace {

namespace fs = std::filesystem;

// Records every flush, with what the flushed file held and whether the
// file it stands for already held it at that moment.
class Flushes {
public:
    struct Visto {
        fs::path ruta;
        std::string bytes;  // files only
    };
    Flushes()
    {
        ObservarSincronizacion([this](const fs::path& p) {
            std::error_code ec;
            vistos.push_back({p, fs::is_regular_file(p, ec) ? prueba::Bytes(p) : std::string()});
        });
    }
    ~Flushes() { ObservarSincronizacion(nullptr); }

    // True when a temporary beside `destino` was flushed holding `bytes`
    // and its folder was flushed after it.
    bool Durable(const fs::path& destino, const std::string& bytes) const
    {
        const std::string prefijo = destino.filename().string() + ".~";
        for (size_t i = 0; i < vistos.size(); ++i) {
            const auto& v = vistos[i];
            if (v.ruta.parent_path() != destino.parent_path() || v.ruta.filename().string().rfind(prefijo, 0) != 0 ||
                v.bytes != bytes)
                continue;
            for (size_t j = i + 1; j < vistos.size(); ++j)
                if (vistos[j].ruta == destino.parent_path()) return true;
        }
        return false;
    }

    std::vector<Visto> vistos;
};

TEST(EscrituraDurable, CadaArchivoQueQuedaSeVuelcaAntesDeRenombrarseYSuCarpetaDespues)
{
    prueba::CarpetaPrograma dir;
    const fs::path p = dir.Ruta();
    prueba::PonerBytes(RutaReal(p, archivos::kInstantanea), "Trazel V1.0\r\n0\r\n");

    struct Caso {
        const char* que;
        std::function<void()> escribir;
        fs::path destino;
    };
    const std::vector<Caso> casos = {
        {"design file", [&] { CopiarInstantanea(p, p / "casa.tz1"); }, p / "casa.tz1"},
        {"personal preset",
         [&] {
             GuardarPersonal(p, "0", {"3", "20", "2", "1500", "1", "1500", "1", "1", ".7", "1.25", "1.25", "1", "1",
                                      "150"});
         },
         RutaReal(p, archivos::kPresetPersonal)},
        {"active-preset pointer", [&] { RestaurarNec96(p); }, RutaReal(p, archivos::kPresetActivo)},
        {"table from a package", [&] { InstalarPaquete(p, {{"tierra.bak", {Valor("nota")}}}); },
         RutaReal(p, archivos::kTierra)},
        {"settings",
         [&] { plataforma::AjustesIni(p / "Trazel.ini").Guardar("Software\\Morva Tessand\\Trazel\\Setup", "Sonido", "1"); },
         p / "Trazel.ini"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        Flushes f;
        c.escribir();
        EXPECT_TRUE(f.Durable(c.destino, prueba::Bytes(c.destino)));
    }
}

TEST(EscrituraDurable, VariosArchivosCambianJuntosONoCambian)
{
    prueba::CarpetaTemporal dir;
    const fs::path a = dir.Ruta() / "a.bak", b = dir.Ruta() / "b.bak";
    prueba::PonerBytes(a, "viejo a\r\n");
    prueba::PonerBytes(b, "viejo b\r\n");
    // The second cannot be written (its folder is missing): neither changes.
    EXPECT_THROW(EscribirVariosAtomico({{a, "nuevo a\r\n"}, {dir.Ruta() / "no" / "c.bak", "c\r\n"}}), ErrorArchivo);
    EXPECT_EQ(prueba::Bytes(a), "viejo a\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Ruta()), {}), 2);
    EscribirVariosAtomico({{a, "nuevo a\r\n"}, {b, "nuevo b\r\n"}});
    EXPECT_EQ(prueba::Bytes(a), "nuevo a\r\n");
    EXPECT_EQ(prueba::Bytes(b), "nuevo b\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Ruta()), {}), 2);
}

} // namespace
} // namespace trazel
