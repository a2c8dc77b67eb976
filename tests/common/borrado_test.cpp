// What the program may delete: files it made, in folders of its own, never
// anything reached through a link.
#include "common/borrado.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>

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

// In a folder a user may also keep files in, only the names the program
// writes go, with what its writer leaves beside them when cut short.
TEST_F(Borrado, SoloLosArchivosNombradosSeBorran)
{
    const fs::path carpeta = programa / "tmp";
    struct Caso {
        const char* nombre;
        bool borrado;
    };
    const Caso casos[] = {
        {"resuelto.tm$", true},
        {"resuelto.tm$.~123456789", true},   // a new file never renamed in
        {"resuelto.tm$.~v42", true},         // an old one kept aside
        {"casa.tz1", false},                 // a design the user saved here
        {"resuelto.tm$.bak", false},
        {"resuelto.tm$.~", false},
        {"resuelto.tm$.~12a", false},
        {"RESUELTO.TM$", false},
        {"resuelto.tm", false},
    };
    for (const Caso& c : casos) PonerBytes(carpeta / c.nombre, "x");
    fs::create_symlink(ajena / "tesis.txt", carpeta / "tipo.tm$");

    const Vaciado v = BorrarArchivosPropios(carpeta, {"resuelto.tm$", "tipo.tm$"});
    EXPECT_FALSE(v.rechazada);
    EXPECT_TRUE(v.fallidos.empty());
    for (const Caso& c : casos) EXPECT_EQ(fs::exists(carpeta / c.nombre), !c.borrado) << c.nombre;
    EXPECT_FALSE(fs::exists(fs::symlink_status(carpeta / "tipo.tm$")));
    EXPECT_EQ(Bytes(ajena / "tesis.txt"), "no borrar");

    const fs::path enlace = programa / "enlace";
    fs::create_directory_symlink(ajena, enlace);
    EXPECT_TRUE(BorrarArchivosPropios(enlace, {"tesis.txt"}).rechazada);
    EXPECT_EQ(Bytes(ajena / "tesis.txt"), "no borrar");
}

// Emptying "tmp" deletes only the names of the scratch list: a scratch file
// named in the program but left off the list would pile up for ever.
TEST(ArchivosTmp, LaListaNombraCadaArchivoDeTmp)
{
    const std::string fuente = Bytes(fs::path(TRAZEL_SOURCE_DIR) / "src" / "common" / "nombres.h");
    std::set<std::string> declarados;
    const std::regex constante(R"re(constexpr const char\* (k\w+) = "\\\\tmp\\\\[^"]+";)re");
    for (std::sregex_iterator it(fuente.begin(), fuente.end(), constante), fin; it != fin; ++it)
        declarados.insert((*it)[1]);
    declarados.erase("kMarcaTmp");  // the mark goes last, only when "tmp" itself goes
    ASSERT_FALSE(declarados.empty());

    const std::size_t lista = fuente.find("kArchivosTmp[]");
    ASSERT_NE(lista, std::string::npos);
    const std::string cuerpo = fuente.substr(lista, fuente.find("};", lista) - lista);
    std::set<std::string> listados;
    const std::regex nombre(R"(k\w+)");
    for (std::sregex_iterator it(cuerpo.begin(), cuerpo.end(), nombre), fin; it != fin; ++it) listados.insert((*it)[0]);
    listados.erase("kArchivosTmp");
    EXPECT_EQ(listados, declarados);
}

} // namespace
} // namespace trazel
