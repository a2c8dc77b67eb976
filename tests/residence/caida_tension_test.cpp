#include "residence/caida_tension.h"

#include "building/resistencias.h"
#include "common/error.h"
#include "common/nombres.h"
#include "config/tablas_integradas.h"
#include "residence/circuitos.h"
#include "residence/motor_prueba.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trazel {
namespace {

// The built-in conductor table with the resistances of the built-in
// resistance table (copper in PVC conduit) for each of its rows.
struct Tablas {
    TablasMotor motor = TablasMotorIntegradas();
    std::vector<double> r;
    Tablas()
    {
        auto puntos = PuntosResistencia(LeerTablaResistencias(LineasIntegradas(archivos::kResistencias)), true);
        for (size_t i = 0; i < motor.Calibres.size(); ++i)
            r.push_back(motor.Ampacidades[i].EsNumero() ? ResistenciaPorMil(AreaKcmil(NumeroAWG(motor.Calibres[i])), puntos)
                                                        : std::nan(""));
    }
    PruebaCaida Prueba(double pies, double voltios) const
    {
        PruebaCaida p;
        p.LongitudPies = pies;
        p.PermitidaVoltios = voltios;
        p.ResistenciaFila = r;
        p.Aviso = Error(Clave("sin conductor %1"), {"x"});
        return p;
    }
    EleccionConductor Elegir(double i, int sets, const PruebaCaida& p) const
    {
        return ElegirConductorConCaida(i, sets, std::nullopt, motor.Calibres, motor.Ampacidades,
                                       motor.CapacidadesBreaker, p);
    }
};

TEST(CaidaTension, EsLaCorrienteRealDeUnConductorPorSuPropiaResistencia)
{
    // 100 A in 2 sets of 2 conductors: 25 A each, over 1000 ft of 0.1 ohm/kft.
    EXPECT_DOUBLE_EQ(CaidaVoltios(100, 2, 2, 1000, 0.1), 2.5);
    EXPECT_DOUBLE_EQ(CaidaVoltios(60, 1, 1, 100, 0.49), 2.94);
}

TEST(CaidaTension, EligePorAmpacidadSiLaCaidaCumple)
{
    Tablas t;
    // 60 A: 6 AWG (65 A); 2.94 V over 100 ft is within 3 V, and a length of
    // 0 passes with any permissible drop.
    EXPECT_EQ(t.Elegir(60, 1, t.Prueba(100, 3)).Calibre, Valor(6.0));
    EXPECT_EQ(t.Elegir(60, 1, t.Prueba(0, 0.001)).Calibre, Valor(6.0));
}

TEST(CaidaTension, SubeAlCalibreSobreLaAmpacidadRechazada)
{
    Tablas t;
    // 6 AWG drops 2.94 V > 2.5 V; the next ask is 65 + 1 = 66 A: 4 AWG
    // (85 A, 0.31 ohm/kft) drops 1.86 V.
    const EleccionConductor c = t.Elegir(60, 1, t.Prueba(100, 2.5));
    EXPECT_EQ(c.Calibre, Valor(4.0));
    EXPECT_EQ(c.NumeroSets, 1);
}

TEST(CaidaTension, AgregaConductoresEnParaleloTrasLaUltimaFila)
{
    Tablas t;
    // 600 A over 1000 ft, 3.7 V allowed. One 2000 kcmil conductor (0.0075
    // ohm/kft, scaled from 1000 kcmil) drops 4.5 V; two conductors of 300 A
    // step through 400, 500, 600, 700, 750, 800, 900, 1000 kcmil (4.5 V) up
    // to 1250 kcmil: 300 A x 0.012 = 3.6 V.
    const EleccionConductor c = t.Elegir(600, 1, t.Prueba(1000, 3.7));
    EXPECT_EQ(c.NumeroSets, 2);
    EXPECT_EQ(c.Calibre, Valor(1250.0));
}

TEST(CaidaTension, LaCaidaDeUnJuegoUsaLaCorrienteDeEseJuego)
{
    Tablas t;
    // 120 A in 2 sets: 60 A a set, the 100 ft test of the single 60 A case.
    const EleccionConductor c = t.Elegir(120, 2, t.Prueba(100, 2.5));
    EXPECT_EQ(c.Calibre, Valor(4.0));
}

TEST(CaidaTension, DesisteConElAvisoDelAlimentador)
{
    Tablas t;
    try {
        t.Elegir(600, 1, t.Prueba(100000, 0.01));
        FAIL() << "no conductor can meet this drop";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "sin conductor x");
    }
}

TEST(CaidaTension, RechazaUnCalibreQueLaTablaDeResistenciasNoAlcanza)
{
    Tablas t;
    PruebaCaida p = t.Prueba(100, 3);
    p.ResistenciaFila.assign(p.ResistenciaFila.size(), std::nan(""));
    try {
        t.Elegir(60, 1, p);
        FAIL() << "6 AWG has no resistance here";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("6 AWG"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("resist.bak"), std::string::npos) << e.what();
    }
}

// The apartment of a building through the dwelling calculation: the same
// feeder current, a three-pole breaker, a phase conductor grown for the drop
// and the two marker lines in place of the grounding electrode.
TEST(Apartamento, ElAlimentadorCumpleLaCaidaConUnBreakerDeTresPolos)
{
    Tablas t;
    EntradaVivienda e = prueba::EntradaDemanda(14160);  // 14160 / 240 = 59 -> 60 A
    e.Variante = VarianteVivienda::Apartamento;
    e.CaidaAlimentador = t.Prueba(100, 2.5);
    const ResultadoVivienda r = CalculoVivienda(e);
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    const auto l = prueba::Lineas(r.Resuelto);
    const auto feeder = prueba::Registro(l, "feeder", 6);
    ASSERT_EQ(feeder.size(), 6u);
    EXPECT_EQ(feeder[2], " 60 ");
    EXPECT_EQ(feeder[4], "BK de 70A, 3 Polos");
    EXPECT_EQ(feeder[5], "4 AWG");
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[l.size() - 1], "Morva");
    EXPECT_EQ(l[l.size() - 2], "Morva");
    EXPECT_EQ(prueba::Registro(l, "tierra", 1).size(), 0u);
    // Neutral 60 A: 6 AWG; ground for 60 A: 10 AWG bare.
    EXPECT_DOUBLE_EQ(r.Detalle.AreaNeutroTierra, AreaAislado(6) + AreaDesnudo(10));
    EXPECT_TRUE(r.Detalle.ConduitNoMetalico);

    e.CaidaAlimentador.reset();
    const auto sinCaida = prueba::Registro(prueba::Lineas(CalculoVivienda(e).Resuelto), "feeder", 6);
    ASSERT_EQ(sinCaida.size(), 6u);
    EXPECT_EQ(sinCaida[5], "6 AWG");
}

} // namespace
} // namespace trazel
