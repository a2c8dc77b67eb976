#include "support/core_test_support.h"
#include "update/guia.h"
#include "update/partes.h"
#include "update/verificacion.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace trazel::actualizacion {
namespace {

namespace fs = std::filesystem;

int Correr(const std::string& orden) { return std::system(orden.c_str()); }

// What the developer guide (docs/developers.md) tells a publisher to do,
// command by command: make a key pair, cut the program and write the guide,
// sign the guide. The program must accept the result, and only with that key.
TEST(Publicar, LosPasosDelEditor)
{
    prueba::CarpetaTemporal dir;
    const std::string d = dir.Ruta().string();
    std::string programa;
    for (int i = 0; i < 70000; ++i) programa += static_cast<char>(i * 13 % 251);
    prueba::PonerBytes(dir.Ruta() / "trazel", programa);

    ASSERT_EQ(Correr("openssl genpkey -algorithm ed25519 -out '" + d + "/privada.pem'"), 0);
    ASSERT_EQ(Correr("openssl pkey -in '" + d + "/privada.pem' -pubout -out '" + d + "/publica.pem'"), 0);
    ASSERT_EQ(Correr(std::string("'") + TRAZEL_PUBLICAR_EXE + "' '" + d + "/trazel' '" + d +
                     "/web' trazel 4 46372.5 > /dev/null"),
              0);
    ASSERT_EQ(Correr("openssl pkeyutl -sign -rawin -inkey '" + d + "/privada.pem' -in '" + d +
                     "/web/Guia.inf' -out '" + d + "/web/Guia.inf.sig'"),
              0);

    const std::string guia = prueba::Bytes(dir.Ruta() / "web" / kGuia);
    const std::string firma = prueba::Bytes(dir.Ruta() / "web" / kFirmaGuia);
    const std::string publica = prueba::Bytes(dir.Ruta() / "publica.pem");
    EXPECT_EQ(ContarClaves(publica), 1);
    EXPECT_TRUE(FirmaValida(guia, firma, publica));
    EXPECT_FALSE(FirmaValida(guia, firma, ClavesIntegradas()));

    const GuiaActualizacion g = LeerGuia(guia);
    EXPECT_EQ(g.RevisionDisponible, 46372.5);
    EXPECT_EQ(g.NumeroPartes, 4);
    EXPECT_EQ(g.NombrePrograma, "trazel");
    EXPECT_EQ(g.Archivos, (std::vector<std::string>{"trazel.tpl", "trazel.001", "trazel.002", "trazel.003",
                                                    "trazel.004"}));
    for (size_t i = 0; i < g.Archivos.size(); ++i)
        EXPECT_EQ(Sha256Archivo(dir.Ruta() / "web" / g.Archivos[i]), g.Hashes[i]) << g.Archivos[i];
    ASSERT_TRUE(UnirPartes(dir.Ruta() / "web" / "trazel.tpl", false, dir.Ruta() / "unido"));
    EXPECT_EQ(Sha256Archivo(dir.Ruta() / "unido"), g.HashPrograma);
    EXPECT_EQ(prueba::Bytes(dir.Ruta() / "unido"), programa);

    // A name that is not plain is refused before anything is written.
    EXPECT_NE(Correr(std::string("'") + TRAZEL_PUBLICAR_EXE + "' '" + d + "/trazel' '" + d +
                     "/otra' ../trazel 2 2> /dev/null"),
              0);
    EXPECT_FALSE(fs::exists(dir.Ruta() / "otra" / kGuia));
}

} // namespace
} // namespace trazel::actualizacion
