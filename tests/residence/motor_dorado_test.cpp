// Whole dwellings run through the calculation: what a run gives beside its
// results files. The files themselves, worked out by hand from the sizing
// rules, are reference cases (tests/cases/dwelling/): triturador-secadora,
// demanda-sola-71a-pvc and demanda-sola-paralelo are the dwellings below.
#include "residence/motor_vivienda.h"
#include "residence/motor_prueba.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

using prueba::Aparato;
using prueba::ConCrLf;
using prueba::Lineas;

// 100 m² at 120/240 V in PVC: a garbage disposer on bus #1 and a dryer
// between the bars. Each breaker is chosen first and the conductor must be
// one it protects: disposer 15.625 A on 20 A takes #12 (#14 at most 15 A),
// dryer 24 A and the 20 A general circuits on 25 A take #10 (#12 at most
// 20 A). G = 1076.39 ft² x 3 + 2 x 1500 + 1500 = 7729.17 VA,
// demand 3000 + 4729.17 x 35 % = 4655.21 VA; feeder
// 4655.21 / 120 / 2 + 5000 / 240 + 1875 / 120 = 55.86 -> 56 A; neutral with
// the dryer at 70 %: 49.6 -> 50 A; 2 x #6 + #8 + bare #10 = 0.218 in² fits 1".
EntradaVivienda TrituradorYSecadora()
{
    EntradaVivienda e = prueba::EntradaBase();
    e.Salidas = 21.5278;
    e.Aparatos = {Aparato("Triturador de Basura", 1500, 120, 12.5, 1.25, 1.25, 1),
                  Aparato("Secadora de Ropa", 5000, 240, 24, 1, 1, 0.7)};
    return e;
}

TEST(CalculoViviendaDorado, TrituradorYSecadora)
{
    const ResultadoVivienda r = CalculoVivienda(TrituradorYSecadora());
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    EXPECT_EQ(r.CabTierra, ConCrLf({"Cobre", " 1 ", "10 AWG"}));
    // The file on disk is Windows-1252: "tubería" has one byte for its í.
    EXPECT_NE(r.Resuelto.find("1 tuber\xED" "a de 1\r\n"), std::string::npos);

    EXPECT_EQ(r.CargaGeneralVA, Fijo::DesdeCrudo(77291731));
    EXPECT_EQ(r.AreaPies2, 1076);
    EXPECT_EQ(r.SalidasCargaGeneral, Fijo::DesdeCrudo(215278));
    EXPECT_EQ(r.DescTablaConductores, "THW <> THHW");
    EXPECT_EQ(r.DescTablaBreakers, "Para la protección se utilizan Breaker");
    EXPECT_EQ(r.DescTablaTierra, "El Conductor de electrodo de puesta a tierra es de cobre");
    EXPECT_EQ(r.TipoTuberia, "No Metálica");
    EXPECT_EQ(r.NumAparatos, 2);
}

// A general demand of 16800 VA alone: 16800 / 120 / 2 = 70 -> 71 A on feeder
// and neutral. In PVC: two #4 phases and a #4 neutral (85 A) and a bare #8
// ground (rating 100): 3 x 0.11052 + 0.01722 = 0.3488 in², over 1" (0.333),
// within 1 1/4" (0.581).
TEST(CalculoViviendaDorado, AlimentadorDeSetentaYUnAmperiosEnPvc)
{
    const ResultadoVivienda r = CalculoVivienda(prueba::EntradaDemanda(16800));
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    EXPECT_EQ(r.CabTierra, ConCrLf({"Cobre", " 1 ", "8 AWG"}));
}

// 168000 VA: 700 -> 701 A, above the 665 A of 2000 kcmil, so two sets of
// 350.5 A on 500 kcmil (380 A) in two conduits, the pair's 760 A protected
// by the 800 A breaker as the next rating up; neutral 701 / 2 on 500 kcmil;
// ground for 701 A is 1/0 (rating 800). 3 x 0.8185 + 0.1098 = 2.565 in² takes
// 3". No one-phase panel has a 701 A bus, so two panels of 350.5 A: the first
// large enough is 6 spaces / 400 A. The electrode follows the 500 kcmil
// feeder in two sets: row 350-600 kcmil, 1/0.
TEST(CalculoViviendaDorado, AlimentadorEnParaleloEnDosTuberias)
{
    const ResultadoVivienda r = CalculoVivienda(prueba::EntradaDemanda(168000));
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    EXPECT_EQ(r.CabTierra, ConCrLf({"Cobre", " 1 ", "1/0 AWG"}));
    EXPECT_EQ(r.Detalle.ConductoresPorFase, 2);
    EXPECT_EQ(r.Detalle.SetsTuberia, 1);
}

// Metal conduit carries no equipment ground: only "No Ground", and the fill
// counts the phases and the neutral alone.
TEST(CalculoViviendaDorado, TuberiaMetalicaSinTierraDeEquipos)
{
    EntradaVivienda e = TrituradorYSecadora();
    e.TipoTuberia = "Metálica";
    const ResultadoVivienda r = CalculoVivienda(e);
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    EXPECT_EQ(r.CabTierra, ConCrLf({"No Ground"}));
    // 2 x #6 + #8 = 0.2076 in²: 3/4" of rigid metal conduit (0.22) holds it.
    EXPECT_EQ(prueba::Registro(Lineas(r.Resuelto), "tuberia", 2),
              (std::vector<std::string>{"tuberia", "1 tubería de 3/4"}));
}

// The apartment of a building: three-pole feeder breaker and the marker pair
// where a residence writes its electrode.
TEST(CalculoViviendaDorado, ApartamentoTerminaConElParDeMarcas)
{
    EntradaVivienda e = TrituradorYSecadora();
    e.Variante = VarianteVivienda::Apartamento;
    const ResultadoVivienda r = CalculoVivienda(e);
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    const auto l = Lineas(r.Resuelto);
    ASSERT_EQ(l.size(), 41u);
    EXPECT_EQ(l[25], "BK de 60A, 3 Polos");
    EXPECT_EQ(l[39], "Morva");
    EXPECT_EQ(l[40], "Morva");
}

} // namespace
} // namespace trazel
