#include "update/instalacion.h"

#include "support/core_test_support.h"

#include <gtest/gtest.h>

namespace trazel::actualizacion {
namespace {

namespace fs = std::filesystem;

struct Instalacion : ::testing::Test {
    prueba::CarpetaTemporal dir;
    fs::path verificado = dir.Ruta() / "descargas" / "Trazel.unido~";
    fs::path exe = dir.Ruta() / "programa" / "trazel";

    Instalacion()
    {
        prueba::PonerBytes(verificado, "la edición nueva");
        prueba::PonerBytes(exe, "la edición instalada");
    }
    static fs::perms Permisos(const fs::path& r) { return fs::status(r).permissions() & fs::perms::mask; }
};

TEST_F(Instalacion, ReemplazaYGuardaElAnterior)
{
    using fs::perms;
    struct Caso {
        perms instalado, nuevo;
    };
    // Who may run the program stays as it was; its owner always may.
    for (const Caso& c : {Caso{perms::owner_read | perms::owner_write | perms::group_read | perms::others_read,
                               perms::owner_all | perms::group_read | perms::others_read},
                          Caso{perms::owner_all | perms::group_read | perms::group_exec,
                               perms::owner_all | perms::group_read | perms::group_exec}}) {
        prueba::PonerBytes(exe, "la edición instalada");
        fs::permissions(exe, c.instalado);
        // A half-written edition of an interrupted install is no obstacle.
        prueba::PonerBytes(RutaProgramaNuevo(exe), "a medias");
        ASSERT_EQ(ReemplazarPrograma(verificado, exe), std::nullopt);
        EXPECT_EQ(prueba::Bytes(exe), "la edición nueva");
        EXPECT_EQ(Permisos(exe), c.nuevo);
        EXPECT_EQ(prueba::Bytes(RutaProgramaAnterior(exe)), "la edición instalada");
        EXPECT_EQ(Permisos(RutaProgramaAnterior(exe)), c.instalado);
        EXPECT_FALSE(fs::exists(RutaProgramaNuevo(exe)));
        EXPECT_EQ(prueba::Bytes(verificado), "la edición nueva");
    }
    // The new edition could not start: the replaced program goes back.
    EXPECT_TRUE(RestaurarProgramaAnterior(exe));
    EXPECT_EQ(prueba::Bytes(exe), "la edición instalada");
    EXPECT_FALSE(fs::exists(RutaProgramaAnterior(exe)));
    EXPECT_FALSE(RestaurarProgramaAnterior(exe));
}

TEST_F(Instalacion, SinRutaCompletaNadaSeToca)
{
    // Not knowing where the program is, nothing is written in the current folder.
    for (const fs::path& instalado : {fs::path(), fs::path("trazel")}) {
        EXPECT_NE(ReemplazarPrograma(verificado, instalado), std::nullopt) << instalado;
        EXPECT_FALSE(fs::exists(RutaProgramaNuevo(instalado))) << instalado;
        EXPECT_FALSE(fs::exists(instalado)) << instalado;
    }
}

TEST_F(Instalacion, UnEnlaceQuedaComoEnlace)
{
    const fs::path enlace = dir.Ruta() / "trazel";
    fs::create_symlink(exe, enlace);
    const fs::path instalado = ProgramaInstalado(enlace);
    EXPECT_EQ(instalado, fs::canonical(exe));
    ASSERT_EQ(ReemplazarPrograma(verificado, instalado), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(enlace));
    EXPECT_EQ(prueba::Bytes(enlace), "la edición nueva");
    EXPECT_EQ(prueba::Bytes(RutaProgramaAnterior(exe)), "la edición instalada");
    EXPECT_FALSE(fs::exists(RutaProgramaAnterior(enlace)));
    // The new edition, started through the link, finds what it replaced.
    BorrarProgramaAnterior(enlace);
    EXPECT_FALSE(fs::exists(RutaProgramaAnterior(exe)));
}

TEST_F(Instalacion, AlArrancarSoloSeBorraUnArchivoPropio)
{
    prueba::PonerBytes(RutaProgramaAnterior(exe), "la edición reemplazada");
    BorrarProgramaAnterior(exe);
    EXPECT_FALSE(fs::exists(RutaProgramaAnterior(exe)));
    BorrarProgramaAnterior(exe);  // nothing there: nothing happens

    // A folder or a link under that name is not the update's.
    prueba::PonerBytes(RutaProgramaAnterior(exe) / "algo", "del usuario");
    BorrarProgramaAnterior(exe);
    EXPECT_EQ(prueba::Bytes(RutaProgramaAnterior(exe) / "algo"), "del usuario");
    fs::remove_all(RutaProgramaAnterior(exe));
    const fs::path ajeno = dir.Ruta() / "ajeno";
    prueba::PonerBytes(ajeno, "del usuario");
    fs::create_symlink(ajeno, RutaProgramaAnterior(exe));
    BorrarProgramaAnterior(exe);
    EXPECT_TRUE(fs::is_symlink(RutaProgramaAnterior(exe)));
    EXPECT_EQ(prueba::Bytes(ajeno), "del usuario");
}

} // namespace
} // namespace trazel::actualizacion
