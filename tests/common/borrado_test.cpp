// What the program may delete: files it made, in folders of its own, never
// anything reached through a link.
#include "common/borrado.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;
using prueba::PonerBytes;

struct Borrado : ::testing::Test {
    prueba::CarpetaTemporal dir;
    fs::path ajena = dir.Ruta() / "del-usuario";  // a folder of the user's, outside the program folder
    fs::path programa = dir.Ruta() / "Trazel";
    Borrado()
    {
        PonerBytes(ajena / "tesis.txt", "no borrar");
        fs::create_directories(programa);
    }
};

TEST_F(Borrado, UnaCarpetaQueEsEnlaceNoSeVacia)
{
    const fs::path enlace = programa / "sistema";
    fs::create_directory_symlink(ajena, enlace);
    const Vaciado v = VaciarCarpetaPropia(enlace);
    EXPECT_TRUE(v.rechazada);
    EXPECT_EQ(Bytes(ajena / "tesis.txt"), "no borrar");
    EXPECT_TRUE(fs::is_symlink(enlace));
}

TEST_F(Borrado, DentroDeLaCarpetaLosEnlacesSeBorranComoEnlacesYLasSubcarpetasQuedan)
{
    const fs::path carpeta = programa / "tmp";
    PonerBytes(carpeta / "resuelto.tm$", "x");
    PonerBytes(carpeta / "sub" / "guardado.txt", "x");
    fs::create_directory_symlink(ajena, carpeta / "a-carpeta");
    fs::create_symlink(ajena / "tesis.txt", carpeta / "a-archivo");
    PonerBytes(carpeta / "conservado", "x");

    const Vaciado v = VaciarCarpetaPropia(carpeta, {"conservado"});
    EXPECT_FALSE(v.rechazada);
    EXPECT_TRUE(v.fallidos.empty());
    EXPECT_FALSE(fs::exists(carpeta / "resuelto.tm$"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(carpeta / "a-carpeta")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(carpeta / "a-archivo")));
    EXPECT_TRUE(fs::exists(carpeta / "sub" / "guardado.txt"));
    EXPECT_TRUE(fs::exists(carpeta / "conservado"));
    EXPECT_EQ(Bytes(ajena / "tesis.txt"), "no borrar");
}

TEST_F(Borrado, UnaCarpetaQueNoExisteEstaVacia)
{
    const Vaciado v = VaciarCarpetaPropia(programa / "TzWEBAct");
    EXPECT_FALSE(v.rechazada);
    EXPECT_TRUE(v.fallidos.empty());
}

// "tmp" is the program's own only when it made it (or found it empty); the
// mark it leaves is what tells.
TEST_F(Borrado, SoloUnTmpHechoPorElProgramaEsPropio)
{
    const fs::path tmp = RutaReal(programa, archivos::kTmp);
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        EstadoTmp esperado;
    };
    const Caso casos[] = {
        {"missing: made and marked", [] {}, EstadoTmp::Propia},
        {"empty: taken", [&] { fs::create_directory(tmp); }, EstadoTmp::Propia},
        {"marked already", [&] { PonerBytes(RutaReal(programa, archivos::kMarcaTmp), "x"); }, EstadoTmp::Propia},
        {"the user's, with a file", [&] { PonerBytes(tmp / "notas.txt", "mias"); }, EstadoTmp::Ajena},
        {"a link to the user's folder", [&] { fs::create_directory_symlink(ajena, tmp); }, EstadoTmp::Enlace},
        {"a file", [&] { PonerBytes(tmp, "un archivo"); }, EstadoTmp::NoCarpeta},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove_all(tmp);
        c.preparar();
        EXPECT_EQ(PrepararTmp(programa), c.esperado);
        EXPECT_EQ(TmpPropia(programa), c.esperado == EstadoTmp::Propia);
        // Nothing of a folder not ours is touched, nor marked.
        if (c.esperado == EstadoTmp::Ajena) {
            EXPECT_FALSE(fs::exists(RutaReal(programa, archivos::kMarcaTmp)));
            EXPECT_EQ(Bytes(tmp / "notas.txt"), "mias");
        }
        if (c.esperado == EstadoTmp::NoCarpeta) {
            EXPECT_EQ(Bytes(tmp), "un archivo");
        }
        EXPECT_FALSE(fs::exists(ajena / RutaReal(programa, archivos::kMarcaTmp).filename()));
    }
    EXPECT_EQ(Bytes(ajena / "tesis.txt"), "no borrar");
}

} // namespace
} // namespace trazel
