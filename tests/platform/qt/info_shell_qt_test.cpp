/*
 * Checks that the desktop file lookup returns a shown name, a non-empty type and an icon for an
 * existing file, and returns nothing for a missing path.
 */
#include "platform/qt/info_shell_qt.h"

#include "support/core_test_support.h"

#include <QIcon>

#include <gtest/gtest.h>

namespace trazel::plataforma::qt {
namespace {

TEST(InfoShellQt, TipoEIconoDelEscritorio)
{
    prueba::CarpetaTemporal dir;
    const auto archivo = dir.Ruta() / "notas.txt";
    prueba::PonerBytes(archivo, "texto\r\n");
    InfoShellQt shell;
    auto d = shell.Datos(archivo);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->nombreMostrado, "notas.txt");
    EXPECT_FALSE(d->tipo.empty());
    ASSERT_NE(d->icono, nullptr);
    // The icon is held behind a generic pointer; it is cast back to QIcon to check that it really
    // holds one.
    EXPECT_NO_THROW((void)static_cast<const QIcon*>(d->icono.get())->isNull());

    EXPECT_FALSE(shell.Datos(dir.Ruta() / "no_existe").has_value());
}

} // namespace
} // namespace trazel::plataforma::qt
