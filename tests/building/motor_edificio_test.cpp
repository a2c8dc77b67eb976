#include "building/motor_edificio.h"

#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "common/cp1252.h"
#include "common/linea.h"
#include "config/tablas_integradas.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trazel {
namespace {

// One tower of 3 floors x 1 apartment, no area (G = 4500 VA of kitchen and
// laundry), 120/208 V, PVC, no expansion, 10 m to the panel.
EntradaEdificio Base()
{
    EntradaEdificio e;
    e.Torres = Valor(1.0);
    e.PisosPorTorre = Valor(3.0);
    e.AptosPorPiso = Valor(1.0);
    e.AptosPorTorre = Valor(3.0);
    e.AlturaPiso = Valor(3.0);
    e.Area = Valor(0.0);
    e.Salidas = Valor("");
    e.CargaComun = Valor(0.0);
    e.Perdida = Valor(3.0);
    e.TextoVoltajePrimario = "120";
    e.TextoVoltajeSecundario = "208";
    e.TipoTuberia = "No Metálica";
    e.DistanciaTorresPies = {32.8084};
    e.Factores = ConjuntoFactores::Nec96();
    e.Tablas = TablasMotorIntegradas();
    e.Resistencias = LeerTablaResistencias(LineasIntegradas(archivos::kResistencias));
    return e;
}

TEST(SumasEdificio, PesanLaPotenciaPorFactorYCuentaDeApartamentos)
{
    // 1000 W at 120 V, fedif 75, fedif_t 50, n_torre 12, n_edif 36: 9000 W a
    // tower and 18000 W in the building, whatever t and the tower count.
    for (double t : {12.0, 7.0, 40.0}) {
        for (double n : {1.0, 3.0}) {
            EntradaEdificio e = Base();
            e.AptosPorTorre = Valor(t);
            e.Torres = Valor(n);
            e.DistanciaTorresPies.assign(static_cast<size_t>(n), 10.0);
            e.Aparatos = {{{"Tostadora", 1000, 120, 8.3, 1, 1, 1}, 75, 50, 12, 36}};
            const ResultadoEdificio r = CalculoEdificio(e);
            ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
            EXPECT_NEAR(r.Detalle.DemandaTorre[0], 9000, 1e-9) << t << " " << n;
            EXPECT_NEAR(r.Detalle.DemandaEdificio[0], 18000, 1e-9) << t << " " << n;
            EXPECT_EQ(r.Detalle.DemandaTorre[2], 0);
            EXPECT_NEAR(r.Detalle.DemandaTorreBarraMayor, 9000, 1e-9);
        }
    }
}

TEST(SumasEdificio, LasUnidadesDeDosPolosVanALasSumasDeDosPolos)
{
    EntradaEdificio e = Base();
    e.Aparatos = {{{"Horno", 4000, 208, 19.2, 1, 1, 0.7}, 50, 40, 3, 3}};
    const ResultadoEdificio r = CalculoEdificio(e);
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    EXPECT_NEAR(r.Detalle.DemandaTorre[2], 6000, 1e-9);
    EXPECT_NEAR(r.Detalle.DemandaEdificio[2], 4800, 1e-9);
    EXPECT_EQ(r.Detalle.DemandaTorreBarraMayor, 0) << "no lower-voltage unit: no heavier-bus sum";
}

TEST(CorrienteTorre, LlevaLaParteDeLosApartamentosQueTresFasesNoReparten)
{
    // G = 4500 VA; t apartments: PT = demand(4500 t), VH sqrt 3 = 360.2666 V.
    // t = 3: 13500 VA -> 6675 VA; 6675 / 360.2666 x (1 + 1/3) = 24.70 -> 25 A.
    // t = 4: 18000 -> 8250; 22.90 + 2062.5 / 360.27 x 2/3 = 26.71 -> 27 A.
    // t = 5: 22500 -> 9825; 27.27 + 1965 / 360.27 / 3 = 29.09 -> 30 A.
    // t = 6: 27000 -> 11400; 31.64 x (1 + 1/6) = 36.92 -> 37 A.
    const struct { double t, it; } casos[] = {{3, 25}, {4, 27}, {5, 30}, {6, 37}};
    for (const auto& c : casos) {
        EntradaEdificio e = Base();
        e.AptosPorTorre = Valor(c.t);
        const ResultadoEdificio r = CalculoEdificio(e);
        ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
        EXPECT_EQ(r.Detalle.CorrienteTorre, c.it) << "t = " << c.t;
    }
}

TEST(CorrienteEdificio, ExpansionCeroEsUnAmperioSobreLaParteEntera)
{
    // Common use 18000 W at 120 V alone: 75 A exactly; G x t x n = 13500 VA
    // -> 6675 VA, 18.53 A; 93.53 -> 94 A. With 25 % expansion 116.9 -> 117.
    EntradaEdificio e = Base();
    e.CargaComun = Valor(18000.0);
    ResultadoEdificio r = CalculoEdificio(e);
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    EXPECT_EQ(r.Detalle.CorrienteEdificio, 94);
    EXPECT_DOUBLE_EQ(r.Detalle.CorrienteUsoComun, 150);
    e.PorcentajeExpansion = Valor(25.0);
    r = CalculoEdificio(e);
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    EXPECT_EQ(r.Detalle.CorrienteEdificio, 117);
}

TEST(CalculoEdificio, RechazaLoQueNoPuedeCalcularYDaSuProgreso)
{
    const struct { const char* que; void (*cambio)(EntradaEdificio&); } malos[] = {
        {"towers 0", [](EntradaEdificio& e) { e.Torres = Valor(0.0); }},
        {"floors 2.5", [](EntradaEdificio& e) { e.PisosPorTorre = Valor(2.5); }},
        {"apartments a floor 0", [](EntradaEdificio& e) { e.AptosPorPiso = Valor(0.0); }},
        {"loss negative", [](EntradaEdificio& e) { e.Perdida = Valor(-3.0); }},
        {"storey negative", [](EntradaEdificio& e) { e.AlturaPiso = Valor(-1.0); }},
        {"distance negative", [](EntradaEdificio& e) { e.DistanciaTorresPies = {-1}; }},
        {"distances missing", [](EntradaEdificio& e) { e.DistanciaTorresPies.clear(); }},
        {"voltage zero", [](EntradaEdificio& e) { e.TextoVoltajePrimario = "0"; }},
        {"area text", [](EntradaEdificio& e) { e.Area = Valor("ochenta"); }},
        {"outlets text", [](EntradaEdificio& e) { e.Salidas = Valor("veinte"); }},
        {"expansion text", [](EntradaEdificio& e) { e.PorcentajeExpansion = Valor("mucho"); }},
        {"damaged resistance table", [](EntradaEdificio& e) { e.Resistencias.NoMetalica.assign(21, Valor("--")); }},
    };
    for (const auto& m : malos) {
        EntradaEdificio e = Base();
        m.cambio(e);
        const ResultadoEdificio r = CalculoEdificio(e);
        EXPECT_FALSE(r.Ok()) << m.que;
        EXPECT_TRUE(r.RespEdificio.empty() && r.Descripcion.empty()) << m.que;
    }

    double ultimo = -1;
    const ResultadoEdificio r = CalculoEdificio(Base(), [&](double, double niveles) { ultimo = niveles; });
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    EXPECT_EQ(ultimo, 1);
    EXPECT_EQ(r.AlimPisos.size(), 4u);
    EXPECT_TRUE(r.AlimPisos[0][0].empty() && r.AlimPisos[0][1].empty()) << "row 0 stays empty";
    EXPECT_EQ(r.AlimTorres.size(), 2u);
}

// Metallic conduit drops the equipment grounding conductors of the tower and
// the building: a conduit text the calculation does not know is refused,
// never taken for metallic.
TEST(CalculoEdificio, UnTipoDeTuberiaDesconocidoSeRechaza)
{
    for (const char* tuberia : {"PVC", "No Metalica", ""}) {
        SCOPED_TRACE(tuberia);
        EntradaEdificio e = Base();
        e.TipoTuberia = tuberia;
        const ResultadoEdificio r = CalculoEdificio(e);
        ASSERT_FALSE(r.Ok());
        EXPECT_EQ(std::string(r.Aviso->what()),
                  std::string("El tipo de tubería no es \"Metálica\" ni \"No Metálica\": \"") + tuberia + "\"");
        EXPECT_TRUE(r.RespEdificio.empty() && r.CabTierraTorre.empty() && r.CabTierraEdificio.empty());
    }
    for (const auto& b : prueba::kTuberiasAceptadas) {
        SCOPED_TRACE(b.tuberia);
        EntradaEdificio e = Base();
        e.TipoTuberia = b.tuberia;
        const ResultadoEdificio r = CalculoEdificio(e);
        ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
        EXPECT_EQ(r.CabTierraEdificio != "No Ground\r\n", b.conTierra);
    }
}

std::vector<std::string> Resp(const ResultadoEdificio& r) { return PartirLineas(Cp1252AUtf8(r.RespEdificio)); }

// Base building: G x t x n = 13500 VA, demand 6675 VA, 18.528 A at 208 V
// three-phase; the common-use load adds c / 120 / 2.
TEST(PuestaATierraEdificio, LaFraseSigueAlCalibreQueLlevaLaCorrienteDelEdificio)
{
    // c = 40000 W: 18.528 + 166.667 = 185.19 -> IE 186 A, carried by 3/0
    // (200 A), the bound shared by the rows 2/0-3/0 (4 AWG) and 3/0-350 (2
    // AWG): the earlier row.
    EntradaEdificio e = Base();
    e.CargaComun = Valor(40000.0);
    ResultadoEdificio r = CalculoEdificio(e);
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    auto l = Resp(r);
    ASSERT_EQ(l.size(), 40u);
    EXPECT_EQ(l[18], " 186 ");
    EXPECT_EQ(l[35], "1 Conductor de puesta a tierra # 4 AWG, Puesta a tierra según conveniencias.");

    // c = 200000 W: 18.528 + 833.333 = 851.86 -> IE 852 A: two conductors
    // of 426 A, 700 kcmil (460 A), row 600-1100: 2/0 AWG.
    e.CargaComun = Valor(200000.0);
    r = CalculoEdificio(e);
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    l = Resp(r);
    EXPECT_EQ(l[18], " 852 ");
    EXPECT_EQ(l[35], "2 Conductores de puesta a tierra # 2/0 AWG, Puesta a tierra según conveniencias.");
    // No three-phase panel has a 852 A bus: two panels of 2 spaces and
    // 426 A each, the 42-space 600 A panel.
    EXPECT_EQ(std::vector<std::string>(l.begin() + 28, l.begin() + 34),
              (std::vector<std::string>{"panel/edificio", " 2 ", " 3 ", " 42 ", " 600 ", "General Electric"}));

    // A grounding table whose rows stop below the feeder size.
    e.Tablas.TablaTierra = {{Valor(99.0), Valor(2.0), Valor(8.0)}};
    r = CalculoEdificio(e);
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    EXPECT_EQ(Resp(r)[35], "Puesta a tierra según conveniencias.");
}

TEST(UsoComun, SinCargaYUnaCargaSobreTodosLosBreakers)
{
    // 0 W: 0 A, one conductor, the first row with an ampacity (14 AWG) and
    // the smallest rating above 0.
    EntradaEdificio e = Base();
    ResultadoEdificio r = CalculoEdificio(e);
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    auto l = Resp(r);
    EXPECT_EQ(std::vector<std::string>(l.begin() + 36, l.end()),
              (std::vector<std::string>{"Uso Comun", " 1 ", "BK de 1A, 2 Polos", "14 AWG"}));

    // 840000 W: 7000 A, above the 6000 A of the largest rating; the building
    // feeder (18.5 + 3500 = 3518.5 -> 3519 A) keeps its breaker, the common
    // use has none.
    e.CargaComun = Valor(840000.0);
    r = CalculoEdificio(e);
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    l = Resp(r);
    EXPECT_EQ(l[38], "Sin Interruptor");
    EXPECT_EQ(l[20], "BK de 4000A, 3 Polos");

    // 1440000 W: the building feeder itself (6018.5 -> 6019 A) has no rating.
    e.CargaComun = Valor(1440000.0);
    r = CalculoEdificio(e);
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    l = Resp(r);
    EXPECT_EQ(l[18], " 6019 ");
    EXPECT_EQ(l[20], "Sin Interruptor");
}

TEST(CapturarEntradaEdificio, TomaUnidadesExpansionYTablasDeLaCarpetaDelPrograma)
{
    prueba::CarpetaPrograma dir(prueba::kTablas);
    RegistroDisenoEdificio cajas;
    cajas.Torres = Valor(1.0);
    cajas.PisosPorTorre = Valor(3.0);
    cajas.AptosPorPiso = Valor(1.0);
    cajas.AptosPorTorre = Valor(3.0);
    cajas.AlturaPiso = Valor(3.0);
    cajas.Area = Valor(0.0);
    cajas.Salidas = Valor("");
    cajas.CargaComun = Valor(0.0);
    cajas.Perdida = Valor(3.0);
    cajas.TextoVoltajePrimario = "120";
    cajas.TextoVoltajeSecundario = "208";
    cajas.TipoTuberia = "No Metálica";
    cajas.DistanciaTorres = {Fijo::DesdeDouble(32.8084)};
    std::vector<RegistroAparatoEdificio> u = {{{"Horno", 4000, 208, 19.2, 1, 1, 0.7}, 50, 40, 3, 3}};
    RegistroDisenoEdificio conUnidades = cajas;
    conUnidades.Aparatos = u;
    conUnidades.PorcentajeExpansion = Valor(25.0);
    AplicarDisenoEdificio(dir.Ruta(), conUnidades);

    const EntradaEdificio e =
        CapturarEntradaEdificio(dir.Ruta(), cajas, ConjuntoFactores::Nec96(), Idioma::Espanol);
    EXPECT_EQ(e.Aparatos, u);
    EXPECT_EQ(e.PorcentajeExpansion, Valor(25.0));
    EXPECT_EQ(e.Resistencias.Calibres.size(), 21u);
    EXPECT_TRUE(CalculoEdificio(e).Ok());

    // A table that fails names its file as the system writes its path.
    struct Caso {
        const char* tabla;
        const char* bytes;  // nullptr: the file is missing
        const char* motivo;
    };
    const Caso casos[] = {
        {archivos::kResistencias, nullptr, "No se puede leer la tabla"},
        {archivos::kResistencias, "3\r\n", "La tabla de resistencias está dañada: le faltan líneas de encabezado"},
        {archivos::kConductores, nullptr, "No se puede leer la tabla"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabla);
        const std::filesystem::path ruta = RutaReal(dir.Ruta(), c.tabla);
        const std::string antes = prueba::Bytes(ruta);
        std::filesystem::remove(ruta);
        if (c.bytes) prueba::PonerBytes(ruta, c.bytes);
        try {
            CapturarEntradaEdificio(dir.Ruta(), cajas, ConjuntoFactores::Nec96(), Idioma::Espanol);
            ADD_FAILURE() << "no error";
        } catch (const ErrorArchivo& x) {
            EXPECT_EQ(x.what(), std::string(c.motivo) + ": " + ruta.string());
        }
        prueba::PonerBytes(ruta, antes);
    }

    // So does a size the resistance table cannot give, found as the
    // calculation runs: this table starts at 2 AWG.
    const std::filesystem::path resist = RutaReal(dir.Ruta(), archivos::kResistencias);
    prueba::PonerBytes(resist, prueba::Bytes(std::filesystem::path(TRAZEL_TEST_DATA) / "cases" / "building" /
                                             "calibre-bajo-tabla" / "sistema" / "resist.bak"));
    const ResultadoEdificio r =
        CalculoEdificio(CapturarEntradaEdificio(dir.Ruta(), cajas, ConjuntoFactores::Nec96(), Idioma::Espanol));
    ASSERT_FALSE(r.Ok());
    const std::string aviso = r.Aviso->what();
    EXPECT_NE(aviso.find("es más delgado que su primera fila (" + resist.string() + ")"), std::string::npos) << aviso;
}

} // namespace
} // namespace trazel
