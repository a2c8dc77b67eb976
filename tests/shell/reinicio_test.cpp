#include "shell/reinicio.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;
using prueba::PonerBytes;

// The reset deletes the program's files of "sistema", and nothing reached
// from there: not what a link inside points to, not a folder inside, and
// nothing at all when "sistema" itself links to another folder.
TEST(Reinicio, SoloLosArchivosDeSistemaYNadaATravesDeUnEnlace)
{
    prueba::CarpetaPrograma dir(prueba::kTablas);
    const fs::path fuera = dir.Ruta() / "fuera";
    PonerBytes(fuera / "personal.set", "del usuario");
    const fs::path sistema = RutaReal(dir.Ruta(), archivos::kSistema);
    PonerBytes(sistema / "carpeta" / "guardado.txt", "x");
    fs::create_symlink(fuera / "personal.set", sistema / "enlace.set");

    Vaciado v = BorrarArchivosSistema(dir.Ruta());
    EXPECT_FALSE(v.rechazada);
    EXPECT_TRUE(v.fallidos.empty());
    EXPECT_FALSE(fs::exists(dir.R(archivos::kConductores)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(sistema / "enlace.set")));
    EXPECT_TRUE(fs::exists(sistema / "carpeta" / "guardado.txt"));
    EXPECT_EQ(Bytes(fuera / "personal.set"), "del usuario");

    fs::remove_all(sistema);
    fs::create_directory_symlink(fuera, sistema);
    v = BorrarArchivosSistema(dir.Ruta());
    EXPECT_TRUE(v.rechazada);
    EXPECT_EQ(Bytes(fuera / "personal.set"), "del usuario");
    EXPECT_TRUE(fs::is_symlink(sistema));
}

} // namespace
} // namespace trazel
