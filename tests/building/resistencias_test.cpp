#include "building/resistencias.h"

#include "common/error.h"
#include "common/nombres.h"
#include "config/tablas_integradas.h"
#include "residence/circuitos.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trazel {
namespace {

double Kcmil(const Valor& calibre) { return AreaKcmil(NumeroAWG(calibre)); }

std::vector<PuntoResistencia> Integrada(bool noMetalica)
{
    return PuntosResistencia(LeerTablaResistencias(LineasIntegradas(archivos::kResistencias)), noMetalica);
}

TEST(Resistencias, UnCalibreDeLaTablaEsSuPropiaFila)
{
    const auto pvc = Integrada(true), metal = Integrada(false);
    EXPECT_EQ(pvc.size(), 21u);
    struct { Valor calibre; double pvc, metal; } filas[] = {
        {Valor(14.0), 3.1, 3.1}, {Valor("2/0"), 0.10, 0.10}, {Valor("3/0"), 0.077, 0.082},
        {Valor(300.0), 0.044, 0.049}, {Valor(1000.0), 0.015, 0.019},
    };
    for (const auto& f : filas) {
        EXPECT_EQ(ResistenciaPorMil(Kcmil(f.calibre), pvc), f.pvc) << f.calibre.Texto();
        EXPECT_EQ(ResistenciaPorMil(Kcmil(f.calibre), metal), f.metal) << f.calibre.Texto();
    }
}

TEST(Resistencias, EntreFilasLaConductanciaEsLinealEnKcmil)
{
    const auto pvc = Integrada(true);
    // 700 kcmil lies 2/3 of the way from 600 (0.023) to 750 (0.019).
    const double g = 1 / 0.023 + (1 / 0.019 - 1 / 0.023) * (100.0 / 150.0);
    EXPECT_NEAR(ResistenciaPorMil(700, pvc), 1 / g, 1e-12);
    // Between two rows the value stays between theirs.
    const double r = ResistenciaPorMil(Kcmil(Valor(5.0)), pvc);
    EXPECT_LT(r, 0.49);
    EXPECT_GT(r, 0.31);
}

TEST(Resistencias, SobreLaUltimaFilaBajaConLaSeccion)
{
    const auto pvc = Integrada(true);
    EXPECT_NEAR(ResistenciaPorMil(2000, pvc), 0.0075, 1e-15);
    EXPECT_NEAR(ResistenciaPorMil(1250, pvc), 0.012, 1e-15);
}

TEST(Resistencias, BajoLaPrimeraFilaEsDesconocida)
{
    EXPECT_TRUE(std::isnan(ResistenciaPorMil(Kcmil(Valor(16.0)), Integrada(true))));
}

TEST(Resistencias, FilasSinResistenciaSeDescartanYLoDanadoSeRechaza)
{
    // Three columns: size, non-metallic, metallic.
    auto tabla = [](std::vector<std::string> celdas) {
        std::vector<std::string> l = {"3", "1", "2", "3", "nota"};
        l.insert(l.end(), celdas.begin(), celdas.end());
        return l;
    };
    const TablaResistencias t = LeerTablaResistencias(tabla({"12", "2", "--", "10", "1.2", "1.3", "", ""}));
    EXPECT_EQ(t.DescTablaResist, "nota");
    EXPECT_EQ(PuntosResistencia(t, true).size(), 2u);
    EXPECT_EQ(PuntosResistencia(t, false).size(), 1u);

    EXPECT_THROW(LeerTablaResistencias(tabla({"12", "2", "2", "10"})), ErrorArchivo);   // not whole rows
    EXPECT_THROW(LeerTablaResistencias({"3", "1", "2", "4", "nota"}), ErrorArchivo);    // column beyond the count
    EXPECT_THROW(LeerTablaResistencias({"x", "1", "2", "3", "nota"}), ErrorArchivo);    // header not a number
    EXPECT_THROW(LeerTablaResistencias(tabla({"AB", "2", "2"})), ErrorArchivo);          // no conductor size
    EXPECT_THROW(PuntosResistencia(LeerTablaResistencias(tabla({"12", "--", "--"})), true), ErrorArchivo);  // no row
    EXPECT_THROW(PuntosResistencia(LeerTablaResistencias(tabla({"12", "0", "2"})), true), ErrorArchivo);    // R = 0
}

} // namespace
} // namespace trazel
