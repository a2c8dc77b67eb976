// The sizing rules shared by every circuit: conductor and breaker choice,
// conductor geometry, conduit fill, panel search and the demand blocks.
#include "common/traduccion.h"
#include "residence/circuitos.h"
#include "residence/motor_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace trazel {
namespace {

std::string TextoDeClave(Clave k) { return std::string(k.Texto()); }

struct CasoCircuito {
    double corriente;
    int sets;
    double porSet;
    const char* calibre;
    const char* proteccion;
};

// Built-in tables: copper at 75 °C, 42 ratings. The breaker is chosen first,
// then the conductor it protects (NEC 1996 240-3): a 20 A design current
// gets 25 A, which neither #14 (15 A at most) nor #12 (20 A) may take.
TEST(ElegirConductorYBreaker, ConLasTablasIntegradas)
{
    const TablasMotor t = TablasMotorIntegradas();
    const CasoCircuito casos[] = {
        {0, 1, 0, "14 AWG", "BK de 1A, 1 Polo"},
        {12, 1, 12, "14 AWG", "BK de 15A, 1 Polo"},
        {20, 1, 20, "10 AWG", "BK de 25A, 1 Polo"},  // strictly above 20 A
        {20.5, 1, 20.5, "10 AWG", "BK de 25A, 1 Polo"},
        {665, 1, 665, "2000 Kcmil", "BK de 700A, 1 Polo"},  // equal to the last ampacity: one set
        {700, 2, 350, "500 Kcmil", "BK de 800A, 1 Polo"},
        {1330, 3, 1330.0 / 3, "1000 Kcmil", "BK de 1600A, 1 Polo"},  // 1330 / 2 = 665 exactly: one set more
        {1500, 3, 500, "1000 Kcmil", "BK de 1600A, 1 Polo"},
        {7000, 11, 7000.0 / 11, "1750 Kcmil", "Sin Interruptor"},
    };
    for (const CasoCircuito& c : casos) {
        SCOPED_TRACE(c.corriente);
        const std::optional<double> breaker = ElegirBreaker(c.corriente, t.CapacidadesBreaker);
        const EleccionConductor e =
            ElegirConductorProtegido(c.corriente, 1, breaker, t.Calibres, t.Ampacidades, t.CapacidadesBreaker);
        EXPECT_EQ(e.NumeroSets, c.sets);
        EXPECT_NEAR(e.CorrientePorSet, c.porSet, 1e-9);
        EXPECT_EQ(TextoCalibre(e.Calibre), c.calibre);
        EXPECT_EQ(TextoProteccion(breaker, Clave("A, 1 Polo"), TextoDeClave), c.proteccion);
    }
}

// Each way a breaker may or may not protect a conductor, with the built-in
// tables. Ampacities at 75 °C: #14 20, #12 25, #10 35, #8 50, #6 65, #4 85,
// 2/0 175, 3/0 200, 500 kcmil 380, 600 kcmil 420, 1000 kcmil 545,
// 2000 kcmil 665.
TEST(ElegirConductorYBreaker, ElBreakerProtegeASuConductor)
{
    const TablasMotor t = TablasMotorIntegradas();
    struct Caso {
        const char* porque;
        double corriente;  // of one conduit set
        int setsFijados;
        const char* breaker;
        int sets;  // conductors in parallel within each conduit set
        const char* calibre;
    };
    const Caso casos[] = {
        {"#14 on 15 A", 12, 1, "BK de 15A", 1, "14 AWG"},
        {"#14 not above 15 A", 15, 1, "BK de 20A", 1, "12 AWG"},
        {"#12 on 20 A", 19, 1, "BK de 20A", 1, "12 AWG"},
        {"#12 not above 20 A", 20, 1, "BK de 25A", 1, "10 AWG"},
        {"#10 on 30 A", 29, 1, "BK de 30A", 1, "10 AWG"},
        {"#10 not above 30 A though it carries 35", 30, 1, "BK de 35A", 1, "8 AWG"},
        {"next rating up: 85 A on 90 A", 82, 1, "BK de 90A", 1, "4 AWG"},
        {"next rating up: 665 A on 700 A", 665, 1, "BK de 700A", 1, "2000 Kcmil"},
        {"next rating up at 800 A: 2 x 380 A", 700, 1, "BK de 800A", 2, "500 Kcmil"},
        {"the rating 50 lies between 50 A and 60 A", 50, 1, "BK de 60A", 1, "6 AWG"},
        {"the rating 175 lies between 175 A and 200 A", 175, 1, "BK de 200A", 1, "3/0 AWG"},
        {"above 800 A the ampacity must reach the breaker", 1500, 1, "BK de 1600A", 3, "1000 Kcmil"},
        {"2 x 665 A is short of 1600 A: a third conductor", 1300, 1, "BK de 1600A", 3, "1000 Kcmil"},
        {"two conduit sets count in the phase", 650, 2, "BK de 1600A", 2, "600 Kcmil"},
        {"no breaker: the current alone", 7000, 1, "Sin Interruptor", 11, "1750 Kcmil"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        // The breaker is that of the whole phase, all its conduit sets.
        const std::optional<double> breaker = ElegirBreaker(c.corriente * c.setsFijados, t.CapacidadesBreaker);
        EXPECT_EQ(TextoProteccion(breaker, Clave("A"), TextoDeClave), c.breaker);
        const EleccionConductor e = ElegirConductorProtegido(c.corriente, c.setsFijados, breaker, t.Calibres,
                                                             t.Ampacidades, t.CapacidadesBreaker);
        EXPECT_EQ(e.NumeroSets, c.sets);
        EXPECT_NEAR(e.CorrientePorSet, c.corriente / c.sets, 1e-9);
        EXPECT_EQ(TextoCalibre(e.Calibre), c.calibre);
        EXPECT_EQ(e.Calibre, t.Calibres.at(static_cast<size_t>(e.Fila)));
    }
}

// Only the next rating of the table in use may protect a conductor whose
// ampacity is below the breaker: a user's table without 90 A lets #4 (85 A)
// take 100 A.
TEST(ElegirConductorYBreaker, DecidenLasCapacidadesEnUso)
{
    const TablasMotor t = TablasMotorIntegradas();
    EXPECT_FALSE(ProtegeConductor(100, Valor(4.0), 85, 1, t.CapacidadesBreaker));
    const std::vector<double> propia = {15, 20, 30, 40, 50, 60, 70, 80, 100, 125};
    EXPECT_TRUE(ProtegeConductor(100, Valor(4.0), 85, 1, propia));
    const EleccionConductor e = ElegirConductorProtegido(84, 1, 100, t.Calibres, t.Ampacidades, propia);
    EXPECT_EQ(TextoCalibre(e.Calibre), "4 AWG");
    // The small-size limits hold whatever the ratings and however many
    // conductors share the phase.
    EXPECT_FALSE(ProtegeConductor(20, Valor(14.0), 20, 4, propia));
    EXPECT_TRUE(ProtegeConductor(20, Valor(12.0), 25, 1, propia));
    EXPECT_FALSE(ProtegeConductor(35, Valor(10.0), 35, 1, propia));
    // Past 800 A an ampacity just short of the breaker is refused even with
    // no rating between them.
    EXPECT_TRUE(ProtegeConductor(800, Valor(500.0), 380, 2, {700, 800}));
    EXPECT_FALSE(ProtegeConductor(1000, Valor(500.0), 475, 2, {800, 1000}));
    EXPECT_TRUE(ProtegeConductor(1000, Valor(500.0), 500, 2, {800, 1000}));
}

// A table no breaker of the circuit could protect, however many conductors go
// in parallel, is reported; "1/0" counts only while it stays a single
// conductor.
TEST(ElegirConductorYBreaker, NingunConductorQueElBreakerProteja)
{
    const std::vector<double> r = TablasMotorIntegradas().CapacidadesBreaker;
    const std::vector<Valor> pequenos = {Valor(14.0), Valor(12.0)};
    const std::vector<Valor> amperios = {Valor(20.0), Valor(25.0)};
    EXPECT_EQ(TextoCalibre(ElegirConductorProtegido(19, 1, 20, pequenos, amperios, r).Calibre), "12 AWG");
    try {
        ElegirConductorProtegido(20, 1, 25, pequenos, amperios, r);
        ADD_FAILURE() << "no error";
    } catch (const ErrorProteccion& e) {
        EXPECT_EQ(e.breakerAmperios(), 25);
        EXPECT_STREQ(e.what(), "Ningún conductor de la tabla de ampacidades queda protegido por un interruptor de 25 A.");
    }
    const std::vector<Valor> unoCero = {Valor("1/0")};
    const std::vector<Valor> ciento50 = {Valor(150.0)};
    EXPECT_EQ(TextoCalibre(ElegirConductorProtegido(140, 1, 150, unoCero, ciento50, r).Calibre), "1/0 AWG");
    EXPECT_THROW(ElegirConductorProtegido(150, 1, 175, unoCero, ciento50, r), ErrorProteccion);
    // Without a breaker the search is the plain one.
    EXPECT_EQ(TextoCalibre(ElegirConductorProtegido(20, 1, std::nullopt, pequenos, amperios, r).Calibre), "14 AWG");
}

TEST(ElegirConductorYBreaker, FilasSinAmpacidadNuncaSeEligen)
{
    const TablasMotor t = TablasMotorIntegradas();
    // "18" and "16" have "...." at 75 °C: even no current at all takes #14.
    EXPECT_EQ(ElegirConductor(-5, 1, t.Calibres, t.Ampacidades).Calibre, Valor(14.0));
}

// In parallel the size "1/0" itself is passed over; smaller and larger sizes
// stay possible.
TEST(ElegirConductorYBreaker, ElUnoCeroSeSaltaEnParalelo)
{
    const TablasMotor t = TablasMotorIntegradas();
    EXPECT_EQ(TextoCalibre(ElegirConductor(140, 1, t.Calibres, t.Ampacidades).Calibre), "1/0 AWG");
    EXPECT_EQ(TextoCalibre(ElegirConductor(140, 2, t.Calibres, t.Ampacidades).Calibre), "2/0 AWG");
    EXPECT_EQ(TextoCalibre(ElegirConductor(100, 2, t.Calibres, t.Ampacidades).Calibre), "3 AWG");
    // A table whose last row is 1/0 then has nothing to offer: size 0.
    const std::vector<Valor> calibres = {Valor(2.0), Valor("1/0")};
    const std::vector<Valor> ampacidades = {Valor(115.0), Valor(150.0)};
    const EleccionConductor e = ElegirConductor(140, 2, calibres, ampacidades);
    EXPECT_EQ(TextoCalibre(e.Calibre), "0 AWG");
    EXPECT_EQ(e.Fila, -1);
}

TEST(ElegirConductorYBreaker, ElOrdenDeLosBreakersNoImporta)
{
    std::vector<double> r = TablasMotorIntegradas().CapacidadesBreaker;
    std::vector<double> inverso(r.rbegin(), r.rend());
    for (double i : {0.0, 14.9, 15.0, 20.0, 599.0, 600.0, 600.5, 5999.0, 6000.0})
        EXPECT_EQ(ElegirBreaker(i, r), ElegirBreaker(i, inverso)) << i;
    EXPECT_EQ(ElegirBreaker(600, r), 601);
    EXPECT_EQ(ElegirBreaker(6000, r), std::nullopt);
}

// A current that would need more parallel sets than anyone could lay is a
// typing error, reported instead of split forever.
TEST(ElegirConductorYBreaker, UnaCorrienteAbsurdaSeAvisa)
{
    const TablasMotor t = TablasMotorIntegradas();
    EXPECT_THROW(ElegirConductor(1e12, 1, t.Calibres, t.Ampacidades), ErrorCorriente);
    EXPECT_EQ(ElegirConductor(665.0 * 1000, 1, t.Calibres, t.Ampacidades).NumeroSets, 1001);
}

TEST(Calibres, UnidadesYNumeros)
{
    EXPECT_EQ(TextoCalibre(Valor(14.0)), "14 AWG");
    EXPECT_EQ(TextoCalibre(Valor("1/0")), "1/0 AWG");
    EXPECT_EQ(TextoCalibre(Valor(250.0)), "250 Kcmil");
    EXPECT_EQ(TextoCalibre(Valor(100.0)), "100 AWG");  // only above 100 is kcmil
    EXPECT_EQ(NumeroAWG(Valor(12.0)), 12);
    EXPECT_EQ(NumeroAWG(Valor("1/0")), 0);
    EXPECT_EQ(NumeroAWG(Valor("4/0")), -3);
    EXPECT_EQ(NumeroAWG(Valor(500.0)), 500);
    EXPECT_FALSE(CalibreLegible(Valor("....")));
    EXPECT_THROW(NumeroAWG(Valor("MCM")), Error);
}

struct Geometria {
    Valor calibre;
    double aislado, areaAislado, desnudo, areaDesnudo, kcmil;
};

TEST(Calibres, GeometriaDelConductor)
{
    const Geometria casos[] = {
        {Valor(14.0), 0.1519, 0.0181, 0.0642, 0.00429, 4.126},
        {Valor("1/0"), 0.5386, 0.2278, 0.3249, 0.10978, 105.554},
        {Valor("4/0"), 0.7063, 0.3919, 0.4598, 0.2199, 211.438},
        {Valor(250.0), 0.753, 0.4453, 0.5, 0.26, 250},
    };
    for (const Geometria& g : casos) {
        SCOPED_TRACE(g.calibre.Texto());
        const double n = NumeroAWG(g.calibre);
        EXPECT_NEAR(DiametroAislado(n), g.aislado, 1e-4);
        EXPECT_NEAR(AreaAislado(n), g.areaAislado, 1e-4);
        EXPECT_NEAR(DiametroDesnudo(n), g.desnudo, 1e-4);
        EXPECT_NEAR(AreaDesnudo(n), g.areaDesnudo, 1e-4);
        EXPECT_NEAR(AreaKcmil(n), g.kcmil, 1e-3);
    }
    EXPECT_NEAR(AreaAislado(4), 0.11052, 1e-5);
    EXPECT_NEAR(AreaDesnudo(8), 0.01722, 1e-5);
    EXPECT_NEAR(AreaKcmil(3), 52.69, 1e-2);
}

TEST(Tuberia, PrimerTamanoEstrictamenteSobreElLlenado)
{
    auto tam = [](double ac, MaterialTuberia m) -> std::string {
        auto f = AjusteTuberia(ac, m);
        return f ? TamanoTuberia(*f) : "none";
    };
    EXPECT_EQ(tam(0.114, MaterialTuberia::NoMetalica), "3/4");  // equal does not fit
    EXPECT_EQ(tam(0.12, MaterialTuberia::NoMetalica), "3/4");
    EXPECT_EQ(tam(0.12, MaterialTuberia::Metalica), "1/2");
    EXPECT_EQ(tam(0, MaterialTuberia::Metalica), "1/2");
    EXPECT_EQ(tam(7.9, MaterialTuberia::NoMetalica), "5");
    EXPECT_EQ(tam(7.904, MaterialTuberia::NoMetalica), "none");
    EXPECT_EQ(tam(8.0, MaterialTuberia::Metalica), "5");
    EXPECT_EQ(tam(8.085, MaterialTuberia::Metalica), "none");
}

TEST(Tuberia, Texto)
{
    EXPECT_EQ(TextoTuberia(1, "1 1/4", TextoDeClave), "1 tubería de 1 1/4");
    EXPECT_EQ(TextoTuberia(2, "2", TextoDeClave), "2 tuberías de 2");
    auto ingles = [](Clave clave) -> std::string {
        const std::string_view k = clave.Texto();
        if (k == " tubería") return " conduit";
        if (k == " de ") return " of ";
        return std::string(k);
    };
    EXPECT_EQ(TextoTuberia(3, "1/2", ingles), "3 conduits of 1/2");
}

TEST(TierraEquipos, SegunLaCapacidadDeLaProteccion)
{
    EXPECT_EQ(TextoCalibre(ConductorTierraEquipos(15).Calibre), "14 AWG");
    EXPECT_EQ(TextoCalibre(ConductorTierraEquipos(60).Calibre), "10 AWG");  // 60 is not below 60
    EXPECT_EQ(TextoCalibre(ConductorTierraEquipos(61).Calibre), "8 AWG");
    EXPECT_EQ(TextoCalibre(ConductorTierraEquipos(701).Calibre), "1/0 AWG");
    EXPECT_EQ(TextoCalibre(ConductorTierraEquipos(6000).Calibre), "800 Kcmil");
    const EleccionConductor e = ConductorTierraEquipos(7000);
    EXPECT_EQ(e.NumeroSets, 2);
    EXPECT_EQ(TextoCalibre(e.Calibre), "500 Kcmil");  // 3500 A: rating 4000
}

PanelCatalogo Panel(double fases, double espacios, double amperios, std::string d = "P")
{
    return {Valor(fases), Valor(espacios), Valor(amperios), Valor(std::move(d))};
}

TEST(BuscarPanelTest, ReemplazaSoloSiAmbosSonMenores)
{
    // 12 spaces / 225 A, then 8 spaces / 400 A: both large enough, the second
    // has fewer spaces but a larger bus, so the first stays.
    EXPECT_EQ(BuscarPanel(8, 100, {Panel(1, 12, 225), Panel(1, 8, 400)}), 0u);
    EXPECT_EQ(BuscarPanel(8, 100, {Panel(1, 12, 225), Panel(1, 8, 200)}), 1u);
    EXPECT_EQ(BuscarPanel(4, 50, {Panel(1, 6, 100, "a"), Panel(1, 6, 100, "b")}), 0u);
    EXPECT_EQ(BuscarPanel(4, 50, {Panel(3, 6, 100), Panel(1, 3, 100), Panel(1, 6, 40)}), std::nullopt);
    EXPECT_EQ(BuscarPanel(16.8, 50, {Panel(1, 16, 125), Panel(1, 18, 125)}), 1u);
}

// The count of panels as the plain search finds it: one count after another
// until one panel serves.
std::optional<PanelesRepartidos> RepartirUnoAUno(double espacios, double corriente,
                                                 const std::vector<PanelCatalogo>& catalogo, double fases, int maximo)
{
    double s = espacios, c = corriente;
    for (int k = 1; k <= maximo; ++k) {
        if (k > 1) {
            s = std::ceil(espacios / k);
            c = corriente / k;
        }
        if (const auto p = BuscarPanel(s, c, catalogo, fases)) return PanelesRepartidos{k, *p};
    }
    return std::nullopt;
}

TEST(RepartirPanelesTest, DaLaCuentaYElPanelDeLaBusquedaUnoAUno)
{
    const std::vector<PanelCatalogo> catalogos[] = {
        {Panel(1, 12, 225), Panel(1, 8, 400), Panel(3, 42, 800)},
        {Panel(1, 4, 60), Panel(1, 2, 100), Panel(1, 6, 30)},
        {Panel(1, 0, 400), Panel(1, 3, 0.5)},
        {Panel(1, -2, 50), Panel(1, 1, 1e30), Panel(3, 1, 10)},
        {Panel(3, 30, 225), Panel(3, 18, 125), Panel(1, 100, 1000)},
        {},
    };
    const double espacios[] = {0, 0.5, 3, 16.8, 37, 250, -3, -40};
    const double corrientes[] = {0, 7.5, 99, 1000, 31415.9, -12};
    for (const auto& catalogo : catalogos)
        for (double fases : {1.0, 3.0})
            for (double e : espacios)
                for (double c : corrientes) {
                    SCOPED_TRACE(testing::Message() << catalogo.size() << " paneles, " << fases << " fases, " << e
                                                    << " espacios, " << c << " A");
                    const auto esperado = RepartirUnoAUno(e, c, catalogo, fases, 60);
                    const auto r = RepartirPaneles(e, c, catalogo, fases, 60);
                    ASSERT_EQ(r.has_value(), esperado.has_value());
                    if (!r) continue;
                    EXPECT_EQ(r->cuantos, esperado->cuantos);
                    EXPECT_EQ(r->panel, esperado->panel);
                }
}

TEST(DemandaPorBloquesTest, BloquesIntegrados)
{
    const std::vector<BloqueCarga> t = TablasMotorIntegradas().TablaCargaGeneral;
    EXPECT_DOUBLE_EQ(DemandaPorBloques(2000, t), 2000);
    EXPECT_DOUBLE_EQ(DemandaPorBloques(3000, t), 3000);
    EXPECT_DOUBLE_EQ(DemandaPorBloques(20000, t), 8950);
    EXPECT_DOUBLE_EQ(DemandaPorBloques(120000, t), 43950);
    EXPECT_DOUBLE_EQ(DemandaPorBloques(200000, t), 63950);
    EXPECT_NEAR(DemandaPorBloques(7729.173125012916, t), 4655.21059375452, 1e-9);
    EXPECT_DOUBLE_EQ(DemandaPorBloques(1000, {{Valor("Resto"), 25}}), 250);
}

} // namespace
} // namespace trazel
