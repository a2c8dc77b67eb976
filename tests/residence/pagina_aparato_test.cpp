/*
 * Tests how one appliance entry page, held as text fields, becomes a stored record and a unit
 * count, how each kind of appliance picks its factors, and how the appliance files are created.
 * Pagina builds a page with a fixed kind and fixed factors. Each test feeds variations of it
 * through UnidadesDePagina, PaginaParaSalir or FactoresDeTipo and compares the result. The cases
 * show that any two of power, voltage and current are enough, that fewer means leaving, that
 * anything that cannot be computed yields no value, and that the quantity is cut to whole units.
 */
#include "residence/pagina_aparato.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "residence/aparato.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

// Builds an oven page with branch factor 1.25, feeder factor 1 and utilization 0.7, so each test
// can check that the typed factors pass through unchanged. An empty quantity is the default, and
// the quantity test shows that it counts as one unit.
PaginaAparato Pagina(std::string potencia, std::string voltaje, std::string corriente, std::string cantidad = "")
{
    PaginaAparato p;
    p.tipo = "Horno";
    p.cantidad = std::move(cantidad);
    p.potencia = std::move(potencia);
    p.voltaje = std::move(voltaje);
    p.corriente = std::move(corriente);
    p.motramal = "1.25";
    p.motprin = "1";
    p.futil = "0.7";
    return p;
}

TEST(PaginaAparato, ElValorQueFaltaSeDeduceDeLosOtrosDos)
{
    struct Caso {
        const char *p, *v, *i;
        double potencia, voltaje, corriente;
    };
    // Each case gives the three typed texts and the values the record must hold once the missing
    // one is derived. For example, 1800 W at 120 V gives 1800 / 120 = 15 A, and 12.5 A at 240 V
    // gives 3000 W. When all three are given, 120 × 15 = 1800 replaces the typed 2000.
    for (const Caso& c : {
             Caso{"1800", "120", "", 1800, 120, 15},
             Caso{"1800", "", "15", 1800, 120, 15},
             Caso{"", "240", "12.5", 3000, 240, 12.5},
             // All three given: current and voltage decide, the typed power goes.
             Caso{"2000", "120", "15", 1800, 120, 15},
             Caso{" 1800 ", " 120", "", 1800, 120, 15},
         }) {
        // Labels each failure with the three texts joined by "|", since the loop's iterations are
        // otherwise alike.
        SCOPED_TRACE(std::string(c.p) + "|" + c.v + "|" + c.i);
        auto u = UnidadesDePagina(Pagina(c.p, c.v, c.i));
        ASSERT_TRUE(u.has_value());
        EXPECT_DOUBLE_EQ(u->registro.potencia, c.potencia);
        EXPECT_DOUBLE_EQ(u->registro.voltaje, c.voltaje);
        EXPECT_DOUBLE_EQ(u->registro.amperio, c.corriente);
        EXPECT_EQ(u->registro.tipo, "Horno");
        EXPECT_DOUBLE_EQ(u->registro.motramal, 1.25);
        EXPECT_DOUBLE_EQ(u->registro.motprin, 1);
        EXPECT_DOUBLE_EQ(u->registro.futil, 0.7);
        // With no quantity typed, the page stands for a single unit.
        EXPECT_EQ(u->veces, 1);
    }
}

TEST(PaginaAparato, DosValoresVaciosEsSalirYNoDaAparato)
{
    // Every page here has fewer than two of the three values, and a text of only spaces counts as
    // empty, as the last case shows. Each one is a request to leave and yields no record.
    for (auto p : {Pagina("1800", "", ""), Pagina("", "120", ""), Pagina("", "", "15"), Pagina("", "", ""),
                   Pagina(" ", "", "15")}) {
        EXPECT_TRUE(PaginaParaSalir(p));
        EXPECT_FALSE(UnidadesDePagina(p).has_value());
    }
    // Two filled values are enough to stay, even though the current is still to be derived.
    EXPECT_FALSE(PaginaParaSalir(Pagina("1800", "120", "")));
}

TEST(PaginaAparato, LoQueNoSePuedeCalcularNoGuardaNada)
{
    for (auto p : {
             // Each page here has enough values but still gives no result. The causes are a zero
             // divisor, text that is not a number, an unreadable quantity, a derived voltage too
             // large to hold, or a quantity above 1000 (1000 itself is accepted below).
             Pagina("1800", "", "0"),     // voltage = power / 0
             Pagina("1800", "0", ""),     // current = power / 0
             Pagina("abc", "120", ""),    // not a number
             Pagina("1800", "12O", ""),   // a letter O among the digits
             Pagina("1800", "120", "", "tres"),
             Pagina("1e308", "", "1e-308"),  // a voltage no number can hold
             Pagina("1800", "120", "", "1001"),  // more units than one page stores
         }) {
        SCOPED_TRACE(p.potencia + "|" + p.voltaje + "|" + p.corriente + "|" + p.cantidad);
        EXPECT_FALSE(UnidadesDePagina(p).has_value());
    }
    // A missing factor also blocks the record, even when the electrical values are complete.
    auto sinFactor = Pagina("1800", "120", "");
    sinFactor.motprin = "";
    EXPECT_FALSE(UnidadesDePagina(sinFactor).has_value());
}

TEST(PaginaAparato, LaCantidadCuentaSusUnidadesEnteras)
{
    // The quantity is cut to its whole part, and anything below one, negatives included, gives
    // zero units rather than a failure. For example, "2.5" gives 2 and "0.9" gives 0.
    struct Caso {
        const char* cantidad;
        int veces;
    };
    for (const Caso& c : {Caso{"", 1}, Caso{"3", 3}, Caso{"2.5", 2}, Caso{"0", 0}, Caso{"0.9", 0}, Caso{"-2", 0},
                          Caso{"1000", 1000}}) {
        SCOPED_TRACE(c.cantidad);
        auto u = UnidadesDePagina(Pagina("1800", "120", "", c.cantidad));
        ASSERT_TRUE(u.has_value());
        EXPECT_EQ(u->veces, c.veces);
    }
}

TEST(PaginaAparato, UnTipoPegadoConSaltosDeLineaQuedaEnUnaLinea)
{
    auto p = Pagina("1800", "120", "");
    p.tipo = "Bomba\r\nde agua";
    auto u = UnidadesDePagina(p);
    ASSERT_TRUE(u.has_value());
    // Each of CR and LF becomes one space, so "\r\n" leaves two spaces between the words.
    EXPECT_EQ(u->registro.tipo, "Bomba  de agua");
}

TEST(PaginaAparato, FactoresPorTipoConElJuegoNec96)
{
    const ConjuntoFactores nec = ConjuntoFactores::Nec96();
    // Each case names a kind in Spanish or English and gives the branch, feeder and utilization
    // factors it must take from the NEC 1996 set. It also says whether the utilization box is
    // shown and whether the kind stands for no appliance.
    struct Caso {
        const char* tipo;
        double ramal, alimentador, utilizacion;
        bool visible, ninguno;
    };
    for (const Caso& c : {
             Caso{"Horno", 1, 1, 0.7, true, false},
             Caso{"Oven", 1, 1, 0.7, true, false},
             Caso{"Secadora de Ropa", 1, 1, 0.7, true, false},
             Caso{"Electric Stove", 1, 1, 0.7, true, false},
             Caso{"Triturador de Basura", 1.25, 1.25, 1, false, false},
             Caso{"Garbage Crusher", 1.25, 1.25, 1, false, false},
             Caso{"Refrigerador", 1, 1, 1, false, false},
             Caso{"Bomba de agua", 1, 1, 1, false, false},
             Caso{"[Ningún Aparato]", 0, 0, 0, false, true},
             Caso{"[Any Appliance]", 0, 0, 0, false, true},
         }) {
        SCOPED_TRACE(c.tipo);
        // Both language names of a kind must map to the same factors, and the two "none" entries
        // give zero for all three.
        const FactoresTipo f = FactoresDeTipo(c.tipo, nec);
        EXPECT_DOUBLE_EQ(f.motramal.Double(), c.ramal);
        EXPECT_DOUBLE_EQ(f.motprin.Double(), c.alimentador);
        EXPECT_DOUBLE_EQ(f.futil.Double(), c.utilizacion);
        EXPECT_EQ(f.futilVisible, c.visible);
        EXPECT_EQ(f.ninguno, c.ninguno);
    }
    // Each kind takes its own factor of the set, not a neighbour's.
    ConjuntoFactores propio = nec;
    // Every factor of the set gets a distinct value, so a kind that reads the wrong member shows
    // up as a mismatch. Ovens use framal, falim and futil, the disposer uses the motor pair, and
    // other kinds such as the washer use the general pair.
    propio.framal = Fijo::DesdeDouble(1.1);
    propio.falim = Fijo::DesdeDouble(1.2);
    propio.futil = Fijo::DesdeDouble(0.8);
    propio.motramal = Fijo::DesdeDouble(1.3);
    propio.motprincipal = Fijo::DesdeDouble(1.4);
    propio.fsramalgen = Fijo::DesdeDouble(1.5);
    propio.fsalimgen = Fijo::DesdeDouble(1.6);
    auto horno = FactoresDeTipo("Horno", propio);
    EXPECT_EQ(horno.motramal, propio.framal);
    EXPECT_EQ(horno.motprin, propio.falim);
    EXPECT_EQ(horno.futil, propio.futil);
    auto triturador = FactoresDeTipo("Triturador de Basura", propio);
    EXPECT_EQ(triturador.motramal, propio.motramal);
    EXPECT_EQ(triturador.motprin, propio.motprincipal);
    auto lavadora = FactoresDeTipo("Lavadora de Ropa", propio);
    EXPECT_EQ(lavadora.motramal, propio.fsramalgen);
    EXPECT_EQ(lavadora.motprin, propio.fsalimgen);
}

TEST(AbrirAparatosParaAgregar, CreaLosQueFaltanYNoTocaLosDemas)
{
    // The power file is seeded with content first, to show that opening for adding leaves an
    // existing file as it is.
    prueba::CarpetaPrograma carpeta;
    prueba::PonerBytes(RutaReal(carpeta.Ruta(), archivos::kPotencia), " 1500 \r\n");
    AbrirAparatosParaAgregar(carpeta.Ruta());
    // Every file in the appliance list must exist afterwards. The seeded file keeps its bytes
    // exactly, a newly made one is empty, and a file outside the list is not created.
    for (const char* nombre : ArchivosAparatos())
        EXPECT_TRUE(std::filesystem::exists(RutaReal(carpeta.Ruta(), nombre))) << nombre;
    EXPECT_EQ(prueba::Bytes(RutaReal(carpeta.Ruta(), archivos::kPotencia)), " 1500 \r\n");
    EXPECT_EQ(prueba::Bytes(RutaReal(carpeta.Ruta(), archivos::kTipo)), "");
    EXPECT_FALSE(std::filesystem::exists(RutaReal(carpeta.Ruta(), archivos::kFedif)));
}

} // namespace
} // namespace trazel
