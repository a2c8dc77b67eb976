/*
 * Tests of the building calculations and their displayed text. They cover AjustarCuentas deriving
 * the third of three tower counts from the other two, the acceptance rules for counts and tower
 * numbers, and storing tower distance in feet. They also check reading the dryer demand table from
 * a program folder, the demand factors for each appliance kind, and the text of appliance details
 * and the building result view. The TablaSecadoras fixture writes its table into its folder before
 * each check. The other tests call the functions directly, with a translation lambda that returns
 * each key's own text.
 */
#include "building/campos_edificio.h"

#include "building/diseno_edificio.h"
#include "building/resultados_edificio.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

using prueba::ConCrLf;
using prueba::PonerBytes;

// N marks an empty box in the tables below.
constexpr auto N = std::nullopt;

// dejada is the box just left and rechazada whether its value was refused; antes and despues are
// the three counts, in the order floors, per floor, per tower, that the case comments use.
struct CasoCuentas {
    CajaCuenta dejada;
    bool rechazada;
    CuentasTorre antes, despues;
};

TEST(CuentasTorre, CadaCajaDerivaLaTerceraEnSuOrden)
{
    const CasoCuentas casos[] = {
        // floors 10, per floor 4, leaving per floor: per tower 40
        {CajaCuenta::PorPiso, false, {10, 4, N}, {10, 4, 40}},
        // per tower 40, per floor 6, floors empty: floors 6
        {CajaCuenta::PorPiso, false, {N, 6, 40}, {6, 6, 40}},
        // floors 10, per tower 35, leaving per tower: per floor 3, per tower kept
        {CajaCuenta::PorTorre, false, {10, N, 35}, {10, 3, 35}},
        // per floor 4, per tower 3, leaving floors: Int(3/4) = 0, third case is not raised
        {CajaCuenta::Pisos, false, {N, 4, 3}, {0, 4, 3}},
        // the second case raises 0 to 1
        {CajaCuenta::PorPiso, false, {N, 6, 3}, {1, 6, 3}},
        {CajaCuenta::Pisos, false, {10, N, 3}, {10, 1, 3}},
        // a refused floor count (2.5) is emptied, then the others give it back
        {CajaCuenta::Pisos, true, {2.5, 4, 40}, {10, 4, 40}},
        // a refused per-floor count comes back from the other two first
        {CajaCuenta::PorPiso, true, {10, 0, 35}, {10, 3, 30}},
        // a refused per-tower count is the product again
        {CajaCuenta::PorTorre, true, {10, 4, 1.5}, {10, 4, 40}},
        // one value known: nothing to derive
        {CajaCuenta::Pisos, false, {5, N, N}, {5, N, N}},
        // a 0 left typed in another box is never a divisor
        {CajaCuenta::PorTorre, false, {0, N, 12}, {0, N, 12}},
    };
    // The streamed message names the failing case by its box and its refused flag.
    for (const auto& c : casos) {
        EXPECT_EQ(AjustarCuentas(c.dejada, c.antes, c.rechazada), c.despues)
            << "box " << static_cast<int>(c.dejada) << " refused " << c.rechazada;
    }
}

TEST(CuentasTorre, AceptaSoloEnterosDistintosDeCero)
{
    // Any nonzero integer counts, negatives included; zero and fractions do not.
    EXPECT_TRUE(CuentaAceptada(3));
    EXPECT_TRUE(CuentaAceptada(-2));
    EXPECT_FALSE(CuentaAceptada(0));
    EXPECT_FALSE(CuentaAceptada(2.5));
    // Tower counts must also be positive and at most 32767: empty, 0, -1, 1.5 and 32768 all give
    // no count.
    EXPECT_EQ(TorresAceptadas(3.0), 3);
    EXPECT_EQ(TorresAceptadas(32767.0), 32767);
    for (std::optional<double> malo : {std::optional<double>{}, std::optional<double>{0}, std::optional<double>{-1},
                                       std::optional<double>{1.5}, std::optional<double>{32768}})
        EXPECT_FALSE(TorresAceptadas(malo));
}

TEST(DistanciaTorres, SeGuardaEnPiesConCuatroDecimales)
{
    // 12.5 m / 0.3048 = 41.010498…, kept as 41.0105; converting back gives 12.5 to within 1e-4.
    EXPECT_EQ(DistanciaPies(12.5), Fijo::DesdeDouble(41.0105));
    EXPECT_NEAR(DistanciaMetros(Fijo::DesdeDouble(41.0105)), 12.5, 1e-4);
    // A distance too large to store gives no value.
    EXPECT_FALSE(DistanciaPies(1e18));
}

class TablaSecadoras : public ::testing::Test {
protected:
    // Replaces the dryer table in the fixture's folder with the given lines joined by CRLF.
    void Tabla(std::initializer_list<std::string> lineas)
    {
        PonerBytes(RutaReal(carpeta.Ruta(), archivos::kDemandaSecadoras), ConCrLf(lineas));
    }
    prueba::CarpetaPrograma carpeta;
};

TEST_F(TablaSecadoras, LaUltimaFilaQueContieneLaCantidadGanaYSinFilaValeLaUltima)
{
    // The lines pair a quantity or range with a factor: 5→80, 8→60, 20-24→32.5, 40→25. So 8 gives
    // 60, 24 falls in 20-24 for 32.5, and 48 matches no row and takes the last factor, 25.
    Tabla({" 5 ", " 80 ", " 8 ", " 60 ", "20-24", " 32.5 ", " 40 ", " 25 "});
    EXPECT_EQ(FactorDemandaSecadoras(carpeta.Ruta(), 8), 60);
    EXPECT_EQ(FactorDemandaSecadoras(carpeta.Ruta(), 24), 32.5);
    EXPECT_EQ(FactorDemandaSecadoras(carpeta.Ruta(), 40), 25);
    EXPECT_EQ(FactorDemandaSecadoras(carpeta.Ruta(), 48), 25);
    // 5 lies in both 1-10 and 5-6; the later row, 5-6, wins with 65.
    Tabla({"1-10", " 70 ", "5-6", " 65 ", " 30 ", " 20 "});
    EXPECT_EQ(FactorDemandaSecadoras(carpeta.Ruta(), 5), 65);
    // A damaged table never stops the dialog: no factor, the default stays.
    Tabla({"odd"});
    EXPECT_FALSE(FactorDemandaSecadoras(carpeta.Ruta(), 5));
    // A missing table behaves like a damaged one: no factor.
    std::filesystem::remove(RutaReal(carpeta.Ruta(), archivos::kDemandaSecadoras));
    EXPECT_FALSE(FactorDemandaSecadoras(carpeta.Ruta(), 5));
}

TEST_F(TablaSecadoras, CadaTipoTraeSusFactoresDeDemanda)
{
    Tabla({" 5 ", " 80 ", " 8 ", " 60 ", "20-24", " 32.5 ", " 40 ", " 25 "});
    const auto f = ConjuntoFactores::Nec96();
    // The expectations match the table looked up at 8 for the tower (60) and at 8 × 3 = 24 for the
    // building (32.5).
    auto secadora = FactoresDeTipoEdificio("Secadora de Ropa", f, carpeta.Ruta(), 8, 3);
    EXPECT_EQ(secadora.demandaTorre, 60);
    EXPECT_EQ(secadora.demandaEdificio, 32.5);
    EXPECT_TRUE(secadora.torreNec && secadora.edificioNec);
    EXPECT_TRUE(secadora.base.futilVisible);
    // English names are the same kinds.
    EXPECT_EQ(FactoresDeTipoEdificio("Clothes Dryer", f, carpeta.Ruta(), 8, 5).demandaEdificio, 25);
    auto aire = FactoresDeTipoEdificio("Air Conditioner", f, carpeta.Ruta(), 8, 3);
    EXPECT_EQ(aire.demandaTorre, 100);
    EXPECT_EQ(aire.demandaEdificio, 100);
    EXPECT_TRUE(aire.torreNec);
    // No appliance means a tower demand of 0 and a building factor still marked as NEC.
    auto ninguno = FactoresDeTipoEdificio("[Ningún Aparato]", f, carpeta.Ruta(), 8, 3);
    EXPECT_EQ(ninguno.demandaTorre, 0);
    EXPECT_TRUE(ninguno.edificioNec);
    // Names are matched exactly: other kinds, a lowercase form and a trailing space all get 75%
    // and neither NEC flag.
    for (const char* otro : {"Horno", "horno", "Lavaplatos ", ""}) {
        auto g = FactoresDeTipoEdificio(otro, f, carpeta.Ruta(), 8, 3);
        EXPECT_EQ(g.demandaTorre, 75) << otro;
        EXPECT_FALSE(g.torreNec || g.edificioNec) << otro;
    }
}

TEST(DetallesAparatoEdificio, NombraLosDosFactoresDeDemanda)
{
    auto t = [](Clave k) { return std::string(k.Texto()); };
    // The current 12.5 is shown as "12 A"; a utilization factor of 0.7 adds its own clause, while
    // the refrigerator's factor of 1 adds none.
    RegistroAparatoEdificio horno{{"Horno", 3000, 240, 12.5, 1, 1, 0.7}, 75, 60, 8, 24};
    EXPECT_EQ(DetallesAparatoEdificio(horno, t),
              "Horno de 3000 W, alimentado con 240 V y una corriente de 12 A; con factores de seguridad de 1 para su "
              "circuito ramal y 1 para el alimentador principal y un factor de utilización de 0.7 (Factor de "
              "demanda/torre: 75%, Factor de demanda (Edif.): 60%).");
    RegistroAparatoEdificio nevera{{"Refrigerador", 500, 120, 4.2, 1, 1, 1}, 75, 75, 8, 24};
    EXPECT_EQ(DetallesAparatoEdificio(nevera, t),
              "Refrigerador de 500 W, alimentado con 120 V y una corriente de 4 A; con factores de seguridad de 1 para "
              "su circuito ramal y 1 para el alimentador principal (Factor de demanda/torre: 75%, Factor de demanda "
              "(Edif.): 75%).");
}

TEST(VistaEdificio, CorrientesPanelesYTierras)
{
    // A nonzero second value appears in parentheses as the first minus the second: 150 − 25 = 120
    // and 100 − 10 = 90.
    EXPECT_EQ(TextoCorrienteEdificio("150", "0"), "150 A");
    EXPECT_EQ(TextoCorrienteEdificio("150", "25"), "150 A (120 A)");
    EXPECT_EQ(TextoCorrienteEdificio("100", "10"), "100 A (90 A)");
    auto t = [](Clave k) { return std::string(k.Texto()); };
    // Words take singular or plural form from each count: 1 gives Panel, Fase and Espacio, while
    // 2, 3 and 42 give the plurals.
    EXPECT_EQ(LineasPanel({"1", "1", "1", "225", "x"}, t),
              (std::array<std::string, 4>{"1 Panel", "de 1 Fase", "con 1 Espacio", "y Barra de 225A."}));
    EXPECT_EQ(LineasPanel({"2", "3", "42", "400", "x"}, t),
              (std::array<std::string, 4>{"2 Paneles", "de 3 Fases", "con 42 Espacios", "y Barra de 400A."}));
    // A default ground reading gives two empty lines.
    EXPECT_EQ(LineasTierra(TierraLeida{}, t), (std::array<std::string, 2>{"", ""}));
    EXPECT_EQ(LineasTierra(TierraLeida{false, "Cobre", "1", "8 AWG"}, t),
              (std::array<std::string, 2>{"Tierra en c/Canalización:", "Conductor: 1 # 8 AWG (Cobre)"}));
}

TEST(VistaEdificio, ConUnaTorreElEdificioSeAlimentaComoLaTorre)
{
    auto t = [](Clave k) { return std::string(k.Texto()); };
    ResultadosEdificioLeidos r;
    r.FeederTorre = {"150", "1", "BK de 175A, 3 Polos", "2/0 AWG"};
    r.NeutralTorre = {"90", "2", "3 AWG"};
    r.PanelTorre = {"1", "3", "42", "225", "Square D"};
    r.FeederEdificio = {"160", "1", "BK de 175A, 3 Polos", "3/0 AWG"};
    r.NeutralEdificio = {"95", "1", "2 AWG"};
    r.TuberiaEdificio = "1 tubería de 2";
    r.PanelEdificio = {"1", "3", "42", "225", "Square D"};
    r.UsoComun = {"1", "BK de 20A, 2 Polos", "12 AWG"};
    const std::vector<std::array<std::string, 2>> alim = {{"", ""}, {"3 # 1/0 AWG", "1 tubería de 2 plg."}};
    TierraLeida metalica;
    metalica.material = "No Ground";
    // With one tower, the building conductor and conduit come from the second row of alim and the
    // "No Ground" material leaves the ground lines empty. With two towers the conductor comes from
    // FeederEdificio and the conduit text gains "(Metálica)".
    const VistaEdificio una = ConstruirVistaEdificio(r, metalica, metalica, "0", alim, 1, t);
    EXPECT_EQ(una.ConductorEdificio, "3 # 1/0 AWG");
    EXPECT_EQ(una.TuberiaEdificio, "1 tubería de 2 plg.");
    EXPECT_EQ(una.NeutroTorre, "2 # 3 AWG");
    EXPECT_EQ(una.TierraEdificio, (std::array<std::string, 2>{"", ""}));
    const VistaEdificio dos = ConstruirVistaEdificio(r, metalica, metalica, "0", alim, 2, t);
    EXPECT_EQ(dos.ConductorEdificio, "1 # 3/0 AWG");
    EXPECT_EQ(dos.TuberiaEdificio, "1 tubería de 2 plg (Metálica).");
    EXPECT_EQ(dos.ConductorUsoComun, "Conductor: 1 # 12 AWG");
}

} // namespace
} // namespace trazel
