/*
 * Tests how a factor preset file is read into a ConjuntoFactores. The file holds fifteen CRLF
 * lines: the economizing option first, then the fourteen factors in the order the first test lists
 * them. The tests cover the built-in NEC 1996 set and a fixture file that must read equal to it.
 * They also cover numbers written with blanks and a bare leading point, a text option kept as
 * text, and damaged files. Every failure is an ErrorArchivo that carries the path read.
 */
#include "config/factores.h"

#include "common/error.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

using prueba::CarpetaTemporal;
using prueba::ConCrLf;
using prueba::PonerBytes;

// The raw count is the value times 10000, as the readings below show: " .7 " gives 7000, "-.5 "
// gives -5000 and " 150 " gives 1500000.
Fijo F(int64_t crudo) { return Fijo::DesdeCrudo(crudo); }

TEST(Factores, Nec96TieneLosValoresDelCodigo)
{
    auto c = ConjuntoFactores::Nec96();
    EXPECT_EQ(c.BalanceoLimitado, "0");
    EXPECT_EQ(c.demprom, F(30000));
    EXPECT_EQ(c.ampgeneral, F(200000));
    EXPECT_EQ(c.ncocina, F(20000));
    EXPECT_EQ(c.capcocina, F(15000000));
    EXPECT_EQ(c.nlavanderia, F(10000));
    EXPECT_EQ(c.caplavanderia, F(15000000));
    EXPECT_EQ(c.framal, F(10000));
    EXPECT_EQ(c.falim, F(10000));
    EXPECT_EQ(c.futil, F(7000));
    EXPECT_EQ(c.motramal, F(12500));
    EXPECT_EQ(c.motprincipal, F(12500));
    EXPECT_EQ(c.fsramalgen, F(10000));
    EXPECT_EQ(c.fsalimgen, F(10000));
    EXPECT_EQ(c.fugen, F(1500000));
}

TEST(Factores, ElArchivoNec96SeLeeComoLosValoresDelCodigo)
{
    auto c = LeerPreset(std::filesystem::path(TRAZEL_TEST_DATA) / "config" / "fixtures" / "nec96.set");
    EXPECT_EQ(c, ConjuntoFactores::Nec96());
}

TEST(Factores, LineasEscritasComoNumeroSeLeenIgual)
{
    CarpetaTemporal dir;
    auto p = dir.Ruta() / "personal.set";
    // The number output writes 1 as " 1 " and 0.7 as " .7 ".
    PonerBytes(p, ConCrLf({" 1 ", " 3 ", " 20 ", " 2 ", " 1500 ", " 1 ", " 1500 ", " 1 ", " 1 ",
                           " .7 ", " 1.25 ", "-.5 ", " 1 ", " 1 ", " 150 "}));
    // The twelfth line "-.5 " lands in motprincipal. This shows that a negative factor with no
    // leading zero is accepted.
    auto c = LeerPreset(p);
    // The first line " 1 " compares equal to "1", so the blanks around the option do not survive
    // the reading.
    EXPECT_EQ(c.BalanceoLimitado, "1");
    EXPECT_EQ(c.futil, F(7000));
    EXPECT_EQ(c.motprincipal, F(-5000));
    EXPECT_EQ(c.fugen, F(1500000));
}

TEST(Factores, UnaOpcionDeTextoQuedaComoTexto)
{
    CarpetaTemporal dir;
    auto p = dir.Ruta() / "p.set";
    // The first line is not a number, yet it is accepted. A sixteenth line is ignored, because
    // only the first fifteen are read.
    PonerBytes(p, ConCrLf({"si", "3", "20", "2", "1500", "1", "1500", "1", "1", "0.7", "1.25", "1.25", "1", "1",
                           "150", "linea de mas"}));
    EXPECT_EQ(LeerPreset(p).BalanceoLimitado, "si");
}

TEST(Factores, ArchivosDanadosDanUnErrorQueNombraElArchivo)
{
    CarpetaTemporal dir;
    struct Caso {
        const char* nombre;
        std::string bytes;
        bool existe;
    } casos[] = {
        {"falta.set", "", false},
        {"vacio.set", "", true},
        {"corto.set", ConCrLf({"0", "3", "20", "2", "1500", "1", "1500", "1", "1", "0.7", "1.25", "1.25", "1", "1"}), true},
        {"texto.set", ConCrLf({"0", "3", "20", "dos", "1500", "1", "1500", "1", "1", "0.7", "1.25", "1.25", "1", "1", "150"}), true},
        {"enorme.set", ConCrLf({"0", "3", "20", "2", "1500", "1", "1500", "1", "1", "0.7", "1.25", "1.25", "1", "1", "9.99E+15"}), true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        auto p = dir.Ruta() / caso.nombre;
        // For "falta.set" nothing is written, so the read meets a missing file.
        if (caso.existe) PonerBytes(p, caso.bytes);
        try {
            LeerPreset(p);
            // Reaching this line means the damaged file was accepted.
            ADD_FAILURE() << "no error";
        } catch (const ErrorArchivo& e) {
            EXPECT_EQ(e.ruta(), p.string());
        }
    }
}

} // namespace
} // namespace trazel
