// Each step of the dwelling calculation on small cases: the division by
// voltage, the bus bars, the branch circuits, the general load, the feeder,
// the panel and the grounding electrode.
#include "residence/motor_vivienda.h"
#include "residence/motor_prueba.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

using prueba::Aparato;
using prueba::Lineas;
using prueba::Registro;

ResultadoVivienda Calcular(const EntradaVivienda& e)
{
    ResultadoVivienda r = CalculoVivienda(e);
    EXPECT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    return r;
}

// The keys of the circuit records, in file order, with the names.
std::vector<std::string> Circuitos(const ResultadoVivienda& r)
{
    std::vector<std::string> c;
    const auto l = Lineas(r.Resuelto);
    for (size_t i = 0; i + 1 < l.size() && l[i] != "carga general"; i += 7) c.push_back(l[i] + " " + l[i + 1]);
    return c;
}

// ---- division by voltage ----

TEST(DivisionPorVoltaje, BajoLaMediaDeLosVoltajesDeAlimentacion)
{
    // 120/240: the mean is 180. Only the 120 V unit is single-pole; 240 V and
    // exactly 180 V are fed between the bars.
    EntradaVivienda e = prueba::EntradaBase();
    e.Aparatos = {Aparato("a", 100, 120, 1), Aparato("b", 100, 240, 1), Aparato("c", 100, 180, 1),
                  Aparato("d", 100, 179.9, 1)};
    ResultadoVivienda r = Calcular(e);
    EXPECT_EQ(r.Detalle.Lista120V, (std::vector<int>{0, 3}));
    EXPECT_EQ(r.Detalle.ListaDosPolos, (std::vector<int>{1, 2}));

    // 110/208: the mean is 159.
    e.TextoVoltajePrimario = "110";
    e.TextoVoltajeSecundario = "208";
    e.Aparatos = {Aparato("a", 100, 158.9, 1), Aparato("b", 100, 159, 1), Aparato("c", 100, 110, 1)};
    r = Calcular(e);
    EXPECT_EQ(r.Detalle.Lista120V, (std::vector<int>{0, 2}));
    EXPECT_EQ(r.Detalle.ListaDosPolos, (std::vector<int>{1}));
}

TEST(DivisionPorVoltaje, LaPotenciaDemandadaUsaElFactorDelAlimentador)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Aparatos = {Aparato("Refrigerador", 1000, 120, 8, 1.25, 1.25, 1)};
    const ResultadoVivienda r = Calcular(e);
    EXPECT_DOUBLE_EQ(r.Detalle.SumaBarra1, 1250);
    EXPECT_EQ(Registro(Lineas(r.Resuelto), "e1", 5)[2], " 1250 ");
}

TEST(DivisionPorVoltaje, NingunAparatoBajoLaMedia)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Aparatos = {Aparato("Secadora de Ropa", 5000, 240, 24, 1, 1, 0.7)};
    const ResultadoVivienda r = Calcular(e);
    EXPECT_TRUE(r.Detalle.Lista120V.empty());
    EXPECT_EQ(Circuitos(r), (std::vector<std::string>{"e3 Secadora de Ropa"}));
    EXPECT_DOUBLE_EQ(r.Detalle.CargaBarraMayorVA, 5000.0 / 2 + r.Detalle.DemandaGeneral / 2);
}

TEST(DivisionPorVoltaje, NingunAparato)
{
    const ResultadoVivienda r = Calcular(prueba::EntradaBase());
    const auto l = Lineas(r.Resuelto);
    ASSERT_EQ(l.size(), 27u);
    EXPECT_EQ(l[0], "carga general");
    EXPECT_EQ(r.NumAparatos, 0);
}

// An appliance at a voltage neither supply gives alone (208 V on 120/240, or
// 238.1 V derived from power and current) is fed between the bars like one
// at the 3-wire voltage, and its load reaches the feeder.
TEST(DivisionPorVoltaje, OtrosVoltajesSeAlimentanEntreLasBarras)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Aparatos = {Aparato("Acondicionador de Aire", 2000, 208, 9.6, 1.25, 1.25, 1),
                  Aparato("Calentador de Agua", 4500, 238.1, 18.9, 1, 1, 1)};
    const ResultadoVivienda r = Calcular(e);
    EXPECT_EQ(Circuitos(r), (std::vector<std::string>{"e3 Acondicionador de Aire", "e3 Calentador de Agua"}));
    EXPECT_DOUBLE_EQ(r.Detalle.SumaDosPolos, 2500 + 4500);
    EXPECT_EQ(Registro(Lineas(r.Resuelto), "e3", 7)[5], "BK de 15A, 2 Polos");  // 12 A
}

// A 3-wire voltage typed below the 2-wire one must not give a unit two
// circuits: each load is counted once.
TEST(DivisionPorVoltaje, VoltajesIntercambiadosDanUnCircuitoPorUnidad)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.TextoVoltajePrimario = "240";
    e.TextoVoltajeSecundario = "120";
    e.Aparatos = {Aparato("a", 1000, 120, 8.3), Aparato("b", 3000, 240, 12.5)};
    const ResultadoVivienda r = Calcular(e);
    EXPECT_EQ(Circuitos(r), (std::vector<std::string>{"e1 a", "e3 b"}));
    EXPECT_DOUBLE_EQ(r.Detalle.VoltajeBajo, 120);
    EXPECT_DOUBLE_EQ(r.Detalle.VoltajeAlto, 240);
}

TEST(DivisionPorVoltaje, ElAreaEnPiesCuadradosRedondeaLaMitadAlPar)
{
    EntradaVivienda e = prueba::EntradaBase();
    EXPECT_EQ(Calcular(e).AreaPies2, 1076);  // 1076.39
    e.AreaM2 = 0.09290304 * 2.5;
    EXPECT_EQ(Calcular(e).AreaPies2, 2);
    e.AreaM2 = 0.09290304 * 1.5;
    EXPECT_EQ(Calcular(e).AreaPies2, 2);
    e.AreaM2 = 3044.3;  // beyond what a 16-bit count held
    EXPECT_EQ(Calcular(e).AreaPies2, 32769);
}

// ---- bus bars and branch circuits ----

TEST(Barras, UnAparatoVaALaBarraUnoYLaBarraDosQuedaSinRegistro)
{
    for (const char* economizar : {"0", "1"}) {
        EntradaVivienda e = prueba::EntradaBase();
        e.Factores.BalanceoLimitado = economizar;
        e.Aparatos = {Aparato("a", 1000, 120, 8.3), Aparato("b", 4000, 240, 16.7)};
        const ResultadoVivienda r = Calcular(e);
        EXPECT_EQ(Circuitos(r), (std::vector<std::string>{"e1 a", "e3 b"})) << economizar;
        EXPECT_DOUBLE_EQ(r.Detalle.SumaBarra2, 0);
    }
}

TEST(Barras, DeDosAparatosIgualesElUltimoVaALaBarraUno)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Aparatos = {Aparato("primero", 1500, 120, 12.5), Aparato("segundo", 1500, 120, 12.5)};
    EXPECT_EQ(Circuitos(Calcular(e)), (std::vector<std::string>{"e1 segundo", "e2 primero"}));
}

TEST(Barras, TresAparatosCompletoYEconomizado)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Aparatos = {Aparato("a", 1000, 120, 8.3), Aparato("b", 1000, 120, 8.3), Aparato("c", 2000, 120, 16.7)};
    ResultadoVivienda r = Calcular(e);
    EXPECT_EQ(Circuitos(r), (std::vector<std::string>{"e1 a", "e1 b", "e2 c"}));
    EXPECT_DOUBLE_EQ(r.Detalle.SumaBarra1, 2000);
    EXPECT_DOUBLE_EQ(r.Detalle.SumaBarra2, 2000);

    // Economize: only pairs, all 1000 W from the half; the last one met wins.
    e.Factores.BalanceoLimitado = "1";
    r = Calcular(e);
    EXPECT_EQ(Circuitos(r), (std::vector<std::string>{"e1 b", "e1 c", "e2 a"}));
    // The heavier bus carries the feeder: 3000 W on bus #1.
    EXPECT_DOUBLE_EQ(r.Detalle.CargaBarraMayorVA, 3000 + r.Detalle.DemandaGeneral / 2);
}

TEST(Barras, CuatroAparatosElEmpateVaAlUltimoGrupo)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Aparatos = {Aparato("a", 500, 120, 4.2), Aparato("b", 700, 120, 5.8), Aparato("c", 1200, 120, 10),
                  Aparato("d", 300, 120, 2.5)};
    const ResultadoVivienda r = Calcular(e);
    EXPECT_EQ(Circuitos(r), (std::vector<std::string>{"e1 a", "e1 b", "e1 d", "e2 c"}));
}

TEST(Barras, DosAparatosSinPotenciaVanAmbosALaBarraUno)
{
    // Every group is 0 W from the half; the last one, both together, wins.
    EntradaVivienda e = prueba::EntradaBase();
    e.Aparatos = {Aparato("[Ningún Aparato]", 0, 0, 0, 0, 0, 0), Aparato("[Ningún Aparato]", 0, 0, 0, 0, 0, 0)};
    const ResultadoVivienda r = Calcular(e);
    EXPECT_EQ(r.Detalle.ListaBarra1, (std::vector<int>{0, 1}));
    EXPECT_TRUE(r.Detalle.ListaBarra2.empty());
    // uA = 2 - 1, uB = 0, and the five general circuits in three rows:
    // 2 x (max(1, 0) + (2 - 1 - 0) + 0 + 3) = 10 spaces.
    EXPECT_DOUBLE_EQ(r.Detalle.EspaciosPanel, 10);
}

TEST(Barras, LosRegistrosVanBarraUnoLuegoBarraDosLuegoDosPolos)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Aparatos = {Aparato("x", 4000, 240, 16.7), Aparato("a", 1000, 120, 8.3), Aparato("b", 1000, 120, 8.3),
                  Aparato("c", 2000, 120, 16.7), Aparato("y", 3000, 240, 12.5)};
    const ResultadoVivienda r = Calcular(e);
    EXPECT_EQ(Circuitos(r), (std::vector<std::string>{"e1 a", "e1 b", "e2 c", "e3 x", "e3 y"}));
    EXPECT_EQ(Lineas(r.Resuelto).size(), 7u * 5 + 27);
}

TEST(Barras, EconomizarTomaCualquierNumeroComoUno)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Factores.BalanceoLimitado = "1.0";
    e.Aparatos = {Aparato("a", 1000, 120, 8.3), Aparato("b", 1000, 120, 8.3), Aparato("c", 2000, 120, 16.7)};
    EXPECT_EQ(Circuitos(Calcular(e))[0], "e1 b");
}

TEST(Barras, ElProgresoAlcanzaAmbasBarras)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Aparatos = {Aparato("a", 1000, 120, 8.3), Aparato("b", 700, 120, 5.8)};
    double ultima1 = -1, ultima2 = -1;
    CalculoVivienda(e, [&](double b1, double b2) {
        EXPECT_GE(b1, 0);
        EXPECT_LE(b1, 1);
        EXPECT_GE(b2, 0);
        EXPECT_LE(b2, 1);
        ultima1 = b1;
        ultima2 = b2;
    });
    EXPECT_EQ(ultima1, 1);
    EXPECT_EQ(ultima2, 1);
}

TEST(CircuitosAparatos, RegistroDelRamalDesdeCorrienteYFactores)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Aparatos = {Aparato("Triturador de Basura", 1500, 120, 12.5, 1.25, 1.25, 1),
                  Aparato("Secadora de Ropa", 5000, 240, 24, 1, 1, 0.7),
                  Aparato("Calentador de Agua", 12000, 240, 50, 1.25, 1, 1)};
    const auto l = Lineas(Calcular(e).Resuelto);
    EXPECT_EQ(Registro(l, "e1", 7), (std::vector<std::string>{"e1", "Triturador de Basura", " 1875 ", " 15.625 ",
                                                                " 1 ", "BK de 20A, 1 Polo", "12 AWG"}));
    // 62.5 A on a 70 A breaker keeps #6 (65 A): no rating lies between.
    EXPECT_EQ(std::vector<std::string>(l.begin() + 7, l.begin() + 21),
              (std::vector<std::string>{"e3", "Secadora de Ropa", " 5000 ", " 24 ", " 1 ", "BK de 25A, 2 Polos",
                                        "10 AWG", "e3", "Calentador de Agua", " 12000 ", " 62.5 ", " 1 ",
                                        "BK de 70A, 2 Polos", "6 AWG"}));
}

TEST(CircuitosAparatos, UnaUnidadSinAparatoTambienTieneSuRegistro)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Aparatos = {Aparato("[Ningún Aparato]", 0, 0, 0, 0, 0, 0)};
    const auto l = Lineas(Calcular(e).Resuelto);
    EXPECT_EQ(Registro(l, "e1", 7), (std::vector<std::string>{"e1", "[Ningún Aparato]", " 0 ", " 0 ", " 1 ",
                                                                "BK de 1A, 1 Polo", "14 AWG"}));
}

TEST(CircuitosAparatos, NingunaCapacidadSobreLaCorriente)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Aparatos = {Aparato("Motor", 1500000, 240, 6250)};
    const auto l = Lineas(Calcular(e).Resuelto);
    const auto rec = Registro(l, "e3", 7);
    EXPECT_EQ(rec[4], " 10 ");  // 6250 / 10 = 625 A per set
    EXPECT_EQ(rec[5], "Sin Interruptor");
    EXPECT_EQ(rec[6], "1500 Kcmil");
}

// ---- general load and general circuits ----

TEST(CargaGeneral, CienMetrosCuadrados)
{
    const ResultadoVivienda r = Calcular(prueba::EntradaBase());
    EXPECT_EQ(r.CargaGeneralVA, Fijo::DesdeCrudo(77291731));  // 7729.17 VA
    EXPECT_NEAR(r.Detalle.DemandaGeneral, 4655.21, 0.01);
    EXPECT_EQ(r.Detalle.CircuitosAlumbrado, 2);  // 1.35 rounded up
    EXPECT_EQ(r.Detalle.CircuitosGenerales, 5);
    EXPECT_EQ(Registro(Lineas(r.Resuelto), "carga general", 7),
              (std::vector<std::string>{"carga general", " 4655.21059375452 ", " 5 ", " 20 ", " 1 ",
                                        "BK de 20A, 1 Polo", "12 AWG"}));
}

// A general circuit's breaker is its rating: the smallest rating at or above
// `ampgeneral`, not the next one strictly above as for a design current;
// its conductor is then one that breaker protects.
TEST(CircuitosGenerales, BreakerDeSuPropiaCapacidad)
{
    struct Caso {
        double ampgeneral;
        std::vector<double> breakers;  // empty: the built-in table
        const char* sets;
        const char* proteccion;
        const char* calibre;
    };
    const std::vector<double> sinVeinte = {40, 15, 30, 10};
    const Caso casos[] = {
        {20, {}, " 1 ", "BK de 20A, 1 Polo", "12 AWG"},   // #14 goes up to 15 A only
        {22, {}, " 1 ", "BK de 25A, 1 Polo", "10 AWG"},   // #12 goes up to 20 A only
        {15, {}, " 1 ", "BK de 15A, 1 Polo", "14 AWG"},
        {30, {}, " 1 ", "BK de 30A, 1 Polo", "10 AWG"},   // #10 at its limit
        {20, sinVeinte, " 1 ", "BK de 30A, 1 Polo", "10 AWG"},  // no 20 A rating: the next one up
        {7000, {}, " 11 ", "Sin Interruptor", "1750 Kcmil"},     // above every rating
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ampgeneral);
        EntradaVivienda e = prueba::EntradaBase();
        e.Factores.ampgeneral = Fijo::DesdeDouble(c.ampgeneral);
        if (!c.breakers.empty()) e.Tablas.CapacidadesBreaker = c.breakers;
        const auto rec = Registro(Lineas(Calcular(e).Resuelto), "carga general", 7);
        ASSERT_EQ(rec.size(), 7u);
        EXPECT_EQ(rec[4], c.sets);
        EXPECT_EQ(rec[5], c.proteccion);
        EXPECT_EQ(rec[6], c.calibre);
    }
}

// The rating rule is the general circuits' own: an appliance of exactly
// 20 A, in the same dwelling, still gets the rating above its current.
TEST(CircuitosGenerales, LosAparatosConservanLaCapacidadSobreSuCorriente)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Aparatos = {Aparato("Calentador de Agua", 4800, 240, 20)};
    const auto l = Lineas(Calcular(e).Resuelto);
    EXPECT_EQ(Registro(l, "e3", 7), (std::vector<std::string>{"e3", "Calentador de Agua", " 4800 ", " 20 ", " 1 ",
                                                                "BK de 25A, 2 Polos", "10 AWG"}));
    const auto general = Registro(l, "carga general", 7);
    ASSERT_EQ(general.size(), 7u);
    EXPECT_EQ(general[5], "BK de 20A, 1 Polo");
    EXPECT_EQ(general[6], "12 AWG");
}

TEST(CargaGeneral, CircuitosDeReservaParaLaExpansion)
{
    EntradaVivienda e = prueba::EntradaBase();
    const std::pair<double, int> casos[] = {{0, 0}, {25, 1}, {50, 2}, {40, 1}, {41, 2}};
    for (auto [p, reserva] : casos) {
        e.PorcentajeExpansion = p;
        EXPECT_EQ(Calcular(e).Detalle.CircuitosReserva, reserva) << p;  // 5 x p / 100 / 2, up
    }
}

TEST(CargaGeneral, UnaCuentaEnteraDeAlumbradoNoSeSube)
{
    // 2000 ft² x 3 / 120 / 20 = 2.5 -> 3; 1600 ft² x 3 / 120 / 20 = 2 exactly.
    EntradaVivienda e = prueba::EntradaBase();
    e.AreaM2 = 1600 * 0.09290304;
    EXPECT_EQ(Calcular(e).Detalle.CircuitosAlumbrado, 2);
    e.AreaM2 = 2000 * 0.09290304;
    EXPECT_EQ(Calcular(e).Detalle.CircuitosAlumbrado, 3);
}

TEST(CargaGeneral, UnSoloBloqueDeResto)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Tablas.TablaCargaGeneral = {{Valor("Resto"), 25}};
    const ResultadoVivienda r = Calcular(e);
    EXPECT_NEAR(r.Detalle.DemandaGeneral, 7729.173125 * 0.25, 1e-6);
}

TEST(CargaGeneral, ElVoltajeMenorSeEligePorValor)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.TextoVoltajePrimario = "99";
    e.TextoVoltajeSecundario = "120";
    const ResultadoVivienda r = Calcular(e);
    EXPECT_DOUBLE_EQ(r.Detalle.VoltajeBajo, 99);
    EXPECT_DOUBLE_EQ(r.Detalle.VoltajeAlto, 120);
}

// ---- feeder ----

TEST(Alimentador, LaCorrienteEsUnoSobreLaParteEntera)
{
    EXPECT_EQ(Calcular(prueba::EntradaDemanda(12000)).Detalle.CorrienteAlimentador, 51);  // B = 50 exactly
    EntradaVivienda e = prueba::EntradaDemanda(6000);
    e.PorcentajeExpansion = 20;  // B = 25, E = 50: 25 + 10 = 35 -> 36
    const ResultadoVivienda r = Calcular(e);
    EXPECT_EQ(r.Detalle.CorrienteAlimentador, 36);
    EXPECT_EQ(r.Detalle.CorrienteNeutral, 36);
}

TEST(Alimentador, BarrasIgualesTomanLaBarraUno)
{
    EntradaVivienda e = prueba::EntradaDemanda(12000);
    e.Aparatos = {Aparato("a", 1200, 120, 10), Aparato("b", 1200, 120, 10)};
    const ResultadoVivienda r = Calcular(e);
    // 12000 / 240 + 1200 / 120 = 60 -> 61 A; VA 1200 + 6000.
    EXPECT_EQ(r.Detalle.CorrienteAlimentador, 61);
    EXPECT_DOUBLE_EQ(r.Detalle.CargaBarraMayorVA, 7200);
}

// The neutral carries the reduced share of ranges, ovens and dryers only.
TEST(Alimentador, ElNeutroCuentaLosTiposResistivosASuUtilizacion)
{
    EntradaVivienda e = prueba::EntradaDemanda(12000);
    e.Aparatos = {Aparato("Estufa Eléctrica", 8000, 240, 33.3, 1, 1, 0.8),
                  Aparato("Horno", 2400, 240, 10, 1, 1, 0.5),
                  Aparato("Calentador de Agua", 4800, 240, 20, 1, 1, 1)};
    const ResultadoVivienda r = Calcular(e);
    // Feeder: 50 + (8000 + 2400 + 4800) / 240 = 113.33 -> 114.
    EXPECT_EQ(r.Detalle.CorrienteAlimentador, 114);
    // Neutral: 50 + (6400 + 1200) / 240 = 81.67 -> 82.
    EXPECT_EQ(r.Detalle.CorrienteNeutral, 82);
    EXPECT_EQ(Registro(Lineas(r.Resuelto), "neutral", 4),
              (std::vector<std::string>{"neutral", " 82 ", " 1 ", "4 AWG"}));
}

// Kinds are compared by their Spanish names: names entered in the other
// language, or shown in it, count the same.
TEST(Alimentador, TiposDelNeutroEnElIdiomaDelCalculo)
{
    EntradaVivienda e = prueba::EntradaDemanda(12000);
    e.Aparatos = {Aparato("Clothes Dryer", 4800, 240, 20, 1, 1, 0.5)};
    e.Traducir = [](Clave k) { return TraducirCorrecto(k, Idioma::Ingles); };
    EXPECT_EQ(Calcular(e).Detalle.CorrienteNeutral, 61);  // 50 + 2400 / 240 = 60 -> 61
}

// A unit entered in English and calculated in Spanish (or the other way) is
// still a dryer, an oven or a range for the neutral; the conduit material
// likewise.
TEST(Alimentador, TiposEscritosEnElOtroIdioma)
{
    EntradaVivienda e = prueba::EntradaDemanda(12000);
    e.Aparatos = {Aparato("Clothes Dryer", 4800, 240, 20, 1, 1, 0.5), Aparato("Oven", 2400, 240, 10, 1, 1, 0.5),
                  Aparato("Electric Stove", 4800, 240, 20, 1, 1, 0.5)};
    e.TipoTuberia = "NonMetallic";
    const ResultadoVivienda r = Calcular(e);
    EXPECT_EQ(r.Detalle.CorrienteNeutral, 76);  // 50 + 6000 / 240 = 75 -> 76
    EXPECT_EQ(Lineas(r.CabTierra)[0], "Cobre");
}

TEST(Alimentador, ElRegistroDelAlimentadorSiempreLlevaDos)
{
    const auto l = Lineas(Calcular(prueba::EntradaDemanda(168000)).Resuelto);
    EXPECT_EQ(Registro(l, "feeder", 6)[3], " 2 ");
}

// The feeder breaker is the rating strictly above the feeder current: 600 A
// gets the 601 A rating.
TEST(Alimentador, BreakerSobreLaCorrienteDelAlimentador)
{
    const auto l = Lineas(Calcular(prueba::EntradaDemanda(143760)).Resuelto);  // 599 -> 600 A
    EXPECT_EQ(Registro(l, "feeder", 6)[4], "BK de 601A, 2 Polos");
}

// ---- panel ----

TEST(Panel, EspaciosConAmbasBarras)
{
    // Seven units: three on bus #1, two on bus #2, two between the bars; one
    // spare circuit at 20 %; five general circuits in three rows:
    // 2 x (2 + 4 + 1 + 3) x 1.2 = 24 spaces.
    EntradaVivienda e = prueba::EntradaBase();
    e.PorcentajeExpansion = 20;
    e.Aparatos = {Aparato("a", 1000, 120, 8.3), Aparato("b", 1000, 120, 8.3), Aparato("c", 1000, 120, 8.3),
                  Aparato("d", 1400, 120, 11.7), Aparato("e", 1400, 120, 11.7), Aparato("f", 1000, 240, 4.2),
                  Aparato("g", 1000, 240, 4.2)};
    const ResultadoVivienda r = Calcular(e);
    ASSERT_EQ(r.Detalle.ListaBarra1.size(), 3u);
    ASSERT_EQ(r.Detalle.ListaBarra2.size(), 2u);
    EXPECT_EQ(r.Detalle.CircuitosReserva, 1);
    EXPECT_DOUBLE_EQ(r.Detalle.EspaciosPanel, 24);
    // 16 and 20 spaces are too few; the first large enough with bus enough
    // is 24.
    EXPECT_EQ(Registro(Lineas(r.Resuelto), "panel", 6),
              (std::vector<std::string>{"panel", " 1 ", " 1 ", " 24 ", " 125 ", "General Electric"}));
}

TEST(Panel, DosYTresPaneles)
{
    // Units only between the bars: 2 x (N + 1 spare + 3 rows of general
    // circuits) x 1.25.
    auto caso = [](int n) {
        EntradaVivienda e = prueba::EntradaBase();
        e.PorcentajeExpansion = 25;
        for (int i = 0; i < n; ++i) e.Aparatos.push_back(Aparato("x", 100, 240, 0.5));
        return Calcular(e);
    };
    ResultadoVivienda r = caso(17);  // 52.5 spaces: none has them; two of 27
    EXPECT_DOUBLE_EQ(r.Detalle.EspaciosPanel, 52.5);
    EXPECT_EQ(Registro(Lineas(r.Resuelto), "panel", 6),
              (std::vector<std::string>{"panel", " 2 ", " 1 ", " 30 ", " 125 ", "General Electric"}));
    r = caso(35);  // 97.5 spaces: two of 49 do not exist either; three of 33
    EXPECT_DOUBLE_EQ(r.Detalle.EspaciosPanel, 97.5);
    EXPECT_EQ(Registro(Lineas(r.Resuelto), "panel", 6),
              (std::vector<std::string>{"panel", " 3 ", " 1 ", " 42 ", " 225 ", "General Electric"}));
}

// Every general circuit needs a space, the spaces counted in whole rows of
// two: the count written on the general-load record, halved and rounded up.
TEST(Panel, EspaciosParaLosCircuitosGenerales)
{
    struct Caso {
        double pies2;
        double ncocina;
        double espacios;
    };
    const Caso casos[] = {
        {0, 2, 4},       // no lighting circuit; 0 + 2 + 1 = 3 circuits: two rows
        {1000, 1, 4},    // 1000 x 3 / 120 / 20 = 1.25 -> 2; 2 + 1 + 1 = 4: two rows
        {1000, 2, 6},    // 2 + 2 + 1 = 5 circuits: three rows
        {2000, 2, 6},    // 2.5 -> 3; 3 + 2 + 1 = 6 circuits: three rows
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pies2);
        EntradaVivienda e = prueba::EntradaBase();
        e.AreaM2 = c.pies2 * 0.09290304;
        e.Factores.ncocina = Fijo::DesdeDouble(c.ncocina);
        EXPECT_DOUBLE_EQ(Calcular(e).Detalle.EspaciosPanel, c.espacios);
    }
}

TEST(Panel, DescripcionQueSeLeeComoNumero)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Tablas.PanelesCatalogo = {{Valor(1.0), Valor(8.0), Valor(200.0), Valor(2024.0)}};
    EXPECT_EQ(Registro(Lineas(Calcular(e).Resuelto), "panel", 6).back(), " 2024 ");
}

// ---- grounding electrode ----

TEST(PuestaATierra, FilasDeLaTablaIntegrada)
{
    const std::pair<double, const char*> casos[] = {
        {21360, "1 Conductor de puesta a tierra # 8 AWG"},   // 90 A on #3 (52.6 kcmil): row up to #2
        {45360, "1 Conductor de puesta a tierra # 4 AWG"},   // 190 A on 3/0: the row ending at 3/0
        {71760, "1 Conductor de puesta a tierra # 2 AWG"},   // 300 A on 350: the row ending at 350
        {168000, "2 Conductores de puesta a tierra #1/0 AWG"},  // 701 A: two sets of 500
    };
    for (auto [va, frase] : casos) {
        const auto l = Lineas(Calcular(prueba::EntradaDemanda(va)).Resuelto);
        EXPECT_EQ(l.back(), std::string(frase) + ", Electrodo de cobre de 8' de largo y 1/2'' de diámetro.") << va;
    }
}

TEST(PuestaATierra, CalibreMasAllaDeTodaFila)
{
    EntradaVivienda e = prueba::EntradaDemanda(16800);
    e.Tablas.TablaTierra = {{Valor(99.0), Valor(8.0), Valor(8.0)}};
    const ResultadoVivienda r = Calcular(e);
    EXPECT_EQ(Lineas(r.Resuelto).back(), "Electrodo de cobre de 8' de largo y 1/2'' de diámetro.");
}

TEST(Traduccion, LasPalabrasFijasSiguenElIdioma)
{
    EntradaVivienda e = prueba::EntradaDemanda(16800);
    e.Traducir = [](Clave clave) {
        const std::string_view k = clave.Texto();
        if (k == "BK de ") return std::string("BK of ");
        if (k == "A, 2 Polos") return std::string("A, 2 Poles");
        if (k == "Cobre") return std::string("Copper");
        if (k == " tubería") return std::string(" conduit");
        if (k == " de ") return std::string(" of ");
        if (k == "No Metálica") return std::string("NonMetallic");
        return std::string(k);
    };
    e.TipoTuberia = "NonMetallic";
    const ResultadoVivienda r = Calcular(e);
    const auto l = Lineas(r.Resuelto);
    EXPECT_EQ(Registro(l, "feeder", 6)[4], "BK of 80A, 2 Poles");
    EXPECT_EQ(Registro(l, "tuberia", 2)[1], "1 conduit of 1 1/4");
    EXPECT_EQ(Lineas(r.CabTierra)[0], "Copper");
}

} // namespace
} // namespace trazel
