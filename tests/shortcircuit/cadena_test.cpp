// The chain the short-circuit window fills: section count, selector, repeat
// count, motor toggle and its undo, and which currents stay valid.
#include "shortcircuit/cadena.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

using C = CampoTramo;

// Fills the shown section as a user would, field by field.
void Llenar(CadenaCorto& k, const char* calibre, const char* metros, const char* voltios, const char* tipo)
{
    k.CambiarCampo(C::Calibre, calibre);
    k.CambiarCampo(C::Longitud, metros);
    k.CambiarCampo(C::Voltaje, voltios);
    k.CambiarCampo(C::Alimentacion, tipo);
}

const TramoCorto kLleno{"250", "30", "480", kTresFases, false};

TEST(CadenaCorto, CantidadDeTramos)
{
    CadenaCorto k;
    EXPECT_EQ(k.N(), 0);
    EXPECT_EQ(k.M(), 0);
    EXPECT_FALSE(k.SelectorVisible());

    EXPECT_EQ(k.CambiarCantidad("3"), "3");
    EXPECT_EQ(k.N(), 3);
    EXPECT_EQ(k.M(), 3);
    EXPECT_EQ(k.Posicion(), 1);
    EXPECT_EQ(k.Fila(1), TramoCorto{});
    EXPECT_FALSE(k.SelectorVisible());
    EXPECT_TRUE(k.RepeticionesHabilitadas());
    EXPECT_EQ(k.Corrientes().size(), 4u);

    // Bad counts, and one far past any real chain, are refused and change
    // nothing: the sections entered stay.
    k.CambiarCantidad("2");
    k.CambiarCampo(CampoTramo::Calibre, "250");
    for (const char* malo : {"2.5", "-1", "abc", "1000", "1e12", "2 tramos"}) {
        EXPECT_EQ(k.CambiarCantidad(malo), std::nullopt) << malo;
        EXPECT_EQ(k.N(), 2);
        EXPECT_EQ(k.M(), 2);
        EXPECT_EQ(k.Posicion(), 1);
        EXPECT_EQ(k.Fila(1).Calibre, "250");
    }
    // An empty box is no chain at all.
    for (const char* vacio : {"", "  "}) {
        k.CambiarCantidad("2");
        EXPECT_EQ(k.CambiarCantidad(vacio), "0");
        EXPECT_EQ(k.N(), 0);
        EXPECT_EQ(k.M(), 0);
        EXPECT_EQ(k.Posicion(), 0);
    }
    EXPECT_EQ(k.CambiarCantidad("999"), "999");
    EXPECT_EQ(k.M(), 999);
    EXPECT_EQ(k.CambiarCantidad(" 2 "), " 2 ");
    EXPECT_EQ(k.N(), 2);
}

TEST(CadenaCorto, UnNuevoConteoBorraLaCadenaYSusCorrientes)
{
    CadenaCorto k;
    k.CambiarCantidad("2");
    Llenar(k, "250", "30", "480", kTresFases);
    k.PonerCorrientes({Fijo::DesdeCrudo(10), Fijo::DesdeCrudo(5)});
    k.CambiarCantidad("2");
    EXPECT_EQ(k.Fila(1), TramoCorto{});
    EXPECT_EQ(k.Corrientes(), (std::vector<Fijo>{Fijo{}, Fijo{}, Fijo{}}));
}

TEST(CadenaCorto, ElSelectorApareceCuandoElTramoEstaCompleto)
{
    CadenaCorto k;
    k.CambiarCantidad("2");
    k.CambiarCampo(C::Calibre, "250");
    k.CambiarCampo(C::Longitud, "30");
    k.CambiarCampo(C::Voltaje, "480");
    EXPECT_FALSE(k.SelectorVisible());
    // A supply kind that is not one of the list's, exactly, stores nothing.
    k.CambiarCampo(C::Alimentacion, "3 FASES");
    EXPECT_EQ(k.Fila(1).Alimentacion, "");
    EXPECT_FALSE(k.SelectorVisible());
    k.CambiarCampo(C::Alimentacion, kTresFases);
    EXPECT_EQ(k.Fila(1), kLleno);
    EXPECT_TRUE(k.SelectorVisible());
    k.CambiarCampo(C::Voltaje, "");
    EXPECT_FALSE(k.SelectorVisible());
    k.CambiarCampo(C::Voltaje, "480");

    k.MostrarPunto(2);
    EXPECT_EQ(k.Posicion(), 2);
    EXPECT_EQ(k.Fila(2), TramoCorto{});
    EXPECT_FALSE(k.SelectorVisible());
    // The transformer's point keeps the selector, whatever section 2 holds.
    k.MostrarPunto(0);
    EXPECT_TRUE(k.SelectorVisible());
    k.MostrarPunto(7);
    EXPECT_EQ(k.Posicion(), 2);
}

TEST(CadenaCorto, LaCantidadDeRepeticionesLlenaLosTramosSiguientes)
{
    CadenaCorto k;
    k.CambiarCantidad("3");
    EXPECT_EQ(k.CambiarRepeticiones("3"), "3");
    EXPECT_EQ(k.Repeticiones(), 3);
    k.CambiarCampo(C::Calibre, "1/0");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(k.Fila(i).Calibre, "1/0") << i;
    // Past the last section, or no section at all: back to 1.
    for (const char* malo : {"4", "0", "-2", "1.5", "abc", ""}) {
        EXPECT_EQ(k.CambiarRepeticiones(malo), "1") << malo;
        EXPECT_EQ(k.Repeticiones(), 1);
    }
    k.CambiarCampo(C::Calibre, "2/0");
    EXPECT_EQ(k.Fila(1).Calibre, "2/0");
    EXPECT_EQ(k.Fila(2).Calibre, "1/0");

    k.MostrarPunto(3);
    EXPECT_EQ(k.CambiarRepeticiones("2"), "1");
    EXPECT_EQ(k.CambiarRepeticiones("1"), "1");
}

TEST(CadenaCorto, UnTramoYaLlenoSeMuestraConSelectorYSinRepeticiones)
{
    CadenaCorto k;
    k.CambiarCantidad("3");
    k.CambiarRepeticiones("2");
    Llenar(k, "250", "30", "480", kTresFases);
    k.DejarCampo();
    EXPECT_FALSE(k.RepeticionesHabilitadas());
    k.MostrarPunto(2);
    EXPECT_EQ(k.Fila(2), kLleno);
    EXPECT_TRUE(k.SelectorVisible());
    EXPECT_FALSE(k.RepeticionesHabilitadas());
    EXPECT_EQ(k.Repeticiones(), 1);
    k.MostrarPunto(3);
    EXPECT_FALSE(k.SelectorVisible());
    EXPECT_TRUE(k.RepeticionesHabilitadas());
}

TEST(CadenaCorto, ElMotorTerminaLaCadenaYAlDeshacerloVuelveComoEstaba)
{
    CadenaCorto k;
    k.CambiarCantidad("4");
    k.CambiarRepeticiones("4");
    Llenar(k, "250", "30", "480", kTresFases);
    k.MostrarPunto(3);
    k.CambiarCampo(C::Calibre, "4/0");
    k.MostrarPunto(2);

    k.AlternarMotor();
    EXPECT_TRUE(k.EsMotor());
    EXPECT_EQ(k.M(), 2);
    EXPECT_EQ(k.N(), 4);
    EXPECT_EQ(k.Fila(1), kLleno);
    // The motor keeps its supply kind; size, length and voltage are gone.
    EXPECT_EQ(k.Fila(2), (TramoCorto{"", "", "", kTresFases, true}));
    EXPECT_FALSE(k.SelectorVisible());
    k.CambiarCampo(C::Longitud, "50");
    EXPECT_TRUE(k.SelectorVisible());
    // The repeat count cannot reach past the motor.
    EXPECT_EQ(k.CambiarRepeticiones("2"), "1");
    const EntradaCorto e = k.Entrada("500000", "480", "5");
    ASSERT_EQ(e.Tramos.size(), 2u);
    EXPECT_TRUE(e.Tramos[1].Motor);
    EXPECT_EQ(e.Tramos[1].Longitud, "50");

    // Back to a cable: the chain is what it was before the motor.
    k.AlternarMotor();
    EXPECT_FALSE(k.EsMotor());
    EXPECT_EQ(k.M(), 4);
    EXPECT_EQ(k.Fila(1), kLleno);
    EXPECT_EQ(k.Fila(2), kLleno);
    EXPECT_EQ(k.Fila(3), (TramoCorto{"4/0", "30", "480", kTresFases, false}));
    EXPECT_EQ(k.Fila(4), kLleno);
    EXPECT_TRUE(k.SelectorVisible());
}

TEST(CadenaCorto, DosMotoresSeDeshacenEnCualquierOrden)
{
    CadenaCorto k;
    k.CambiarCantidad("4");
    k.CambiarRepeticiones("4");
    Llenar(k, "250", "30", "480", kTresFases);
    k.MostrarPunto(3);
    k.AlternarMotor();
    k.CambiarCampo(C::Longitud, "20");
    k.MostrarPunto(2);
    k.AlternarMotor();
    EXPECT_EQ(k.M(), 2);
    k.AlternarMotor();
    // Section 3 is still the motor it was, and the chain ends there.
    EXPECT_EQ(k.M(), 3);
    EXPECT_EQ(k.Fila(3), (TramoCorto{"", "20", "", kTresFases, true}));
    k.MostrarPunto(3);
    EXPECT_TRUE(k.EsMotor());
    k.AlternarMotor();
    EXPECT_EQ(k.M(), 4);
    EXPECT_EQ(k.Fila(3), kLleno);
    EXPECT_EQ(k.Fila(4), kLleno);
}

TEST(CadenaCorto, UnDatoCambiadoAnulaLasCorrientesQueDependenDeEl)
{
    CadenaCorto k;
    k.CambiarCantidad("3");
    k.CambiarRepeticiones("3");
    Llenar(k, "250", "30", "480", kTresFases);
    const std::vector<Fijo> calculadas{Fijo::DesdeCrudo(40), Fijo::DesdeCrudo(30), Fijo::DesdeCrudo(20),
                                       Fijo::DesdeCrudo(10)};
    k.PonerCorrientes(calculadas);
    // Showing a point writes nothing new.
    k.MostrarPunto(2);
    k.MostrarPunto(0);
    EXPECT_EQ(k.Corrientes(), calculadas);
    EXPECT_EQ(k.CorrienteMostrada(), Fijo::DesdeCrudo(40));

    k.MostrarPunto(2);
    k.CambiarCampo(C::Longitud, "35");
    EXPECT_EQ(k.Corrientes(), (std::vector<Fijo>{Fijo::DesdeCrudo(40), Fijo::DesdeCrudo(30), Fijo{}, Fijo{}}));
    k.PonerCorrientes(calculadas);
    k.MostrarPunto(3);
    k.AlternarMotor();
    EXPECT_EQ(k.Corrientes(), (std::vector<Fijo>{Fijo::DesdeCrudo(40), Fijo::DesdeCrudo(30), Fijo::DesdeCrudo(20), Fijo{}}));
    k.CambiarTransformador();
    EXPECT_EQ(k.Corrientes(), (std::vector<Fijo>(4)));
}

TEST(CadenaCorto, ElPuntoCeroNoGuardaDatos)
{
    CadenaCorto k;
    k.CambiarCampo(C::Calibre, "250");
    EXPECT_EQ(k.Fila(0), TramoCorto{});
    k.AlternarMotor();
    EXPECT_EQ(k.M(), 0);
    const EntradaCorto e = k.Entrada("1", "2", "3");
    EXPECT_TRUE(e.Tramos.empty());
}

} // namespace
} // namespace trazel
