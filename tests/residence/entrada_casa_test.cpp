/*
 * Checks the dwelling input helpers. They convert between floor area and general-purpose outlet
 * count through a factor set, round area to whole square feet, normalize voltage text, and build
 * the appliance list line, detail sentence and expansion help in Spanish or English. Numeric
 * helpers return std::optional, and the cases check that a zero factor, an overflowing area or
 * unreadable text gives no value rather than a wrong one. Translation is passed in as a Traductor
 * callable, so the same helper runs in both languages.
 */
#include "residence/entrada_casa.h"

#include "common/traduccion.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

// Binds one language into a Traductor; the lambda captures idioma by value, so it stays valid
// after the call returns.
Traductor EnIdioma(Idioma idioma)
{
    return [idioma](Clave k) { return TraducirCorrecto(k, idioma); };
}

TEST(EntradaCasa, AreaYSalidasSeConviertenConLosFactoresDelJuego)
{
    const ConjuntoFactores nec = ConjuntoFactores::Nec96();  // 3 W per square foot, 150 W per outlet
    // 100 m² / 0.09290304 = 1076.391... ft², x 3 / 150.
    auto nn = SalidasDeArea(100, nec);
    ASSERT_TRUE(nn.has_value());
    EXPECT_DOUBLE_EQ(*nn, 21.52782083341944);
    // 1076.39 ft² gives 1076; the 32768.57 case below shows the rounding goes to the nearest whole
    // foot rather than cutting.
    EXPECT_EQ(PiesCuadrados(100), 1076);
    // 20 outlets x 150 W / 3 W per ft² = 1000 ft².
    auto area = AreaDeSalidas(20, nec);
    ASSERT_TRUE(area.has_value());
    // Going back: 1000 ft² x 0.09290304 = 92.90304 m², which converts to exactly 1000 ft² again.
    EXPECT_DOUBLE_EQ(*area, 92.90304);
    EXPECT_EQ(PiesCuadrados(*area), 1000);

    // A factor of 0 leaves nothing to divide by.
    ConjuntoFactores cero = nec;
    // SalidasDeArea divides by fugen and AreaDeSalidas by demprom, so each zero is tried against
    // the function that divides by it. A default Fijo is the zero value here.
    cero.fugen = Fijo();
    EXPECT_FALSE(SalidasDeArea(100, cero).has_value());
    cero = nec;
    cero.demprom = Fijo();
    EXPECT_FALSE(AreaDeSalidas(20, cero).has_value());
}

TEST(EntradaCasa, CargaGeneralDesdeCualquieraDeLasDosCajas)
{
    const ConjuntoFactores nec = ConjuntoFactores::Nec96();
    auto deArea = CargaGeneralDeArea(100, nec);
    ASSERT_TRUE(deArea.has_value());
    EXPECT_DOUBLE_EQ(deArea->Salidas, 21.52782083341944);
    EXPECT_DOUBLE_EQ(deArea->AreaM2, 100);
    EXPECT_EQ(deArea->Pies2, 1076);
    // SalidasFijas holds the same count in fixed point, converted from the double result.
    EXPECT_EQ(deArea->SalidasFijas, Fijo::DesdeDouble(21.52782083341944));

    auto deSalidas = CargaGeneralDeSalidas(20, nec);
    ASSERT_TRUE(deSalidas.has_value());
    EXPECT_DOUBLE_EQ(deSalidas->AreaM2, 92.90304);
    EXPECT_EQ(deSalidas->Pies2, 1000);
    // From the outlet box, the fixed count is the entered 20 and is not recomputed from the
    // rounded area.
    EXPECT_EQ(deSalidas->SalidasFijas, Fijo::DesdeDouble(20));

    // Each box refuses what leaves any part out: a factor of 0, an area too
    // large for square feet, outlets too many to keep.
    ConjuntoFactores cero = nec;
    cero.fugen = Fijo();
    EXPECT_FALSE(CargaGeneralDeArea(100, cero).has_value());
    cero = nec;
    cero.demprom = Fijo();
    EXPECT_FALSE(CargaGeneralDeSalidas(20, cero).has_value());
    // 1e300 m² has no square feet that fit an integer, so the whole combined result is refused.
    EXPECT_FALSE(CargaGeneralDeArea(1e300, nec).has_value());
    EXPECT_FALSE(CargaGeneralDeSalidas(1e300, nec).has_value());
    ConjuntoFactores denso = nec;
    denso.demprom = Fijo::DesdeDouble(1e6);
    denso.fugen = Fijo::DesdeDouble(0.0001);
    // 1e9 m² is 1.076e10 ft², x 1e6 / 0.0001 = about 1.08e20 outlets. SalidasDeArea still returns
    // that as a double, but the combined result, which also keeps it in fixed point, is refused.
    ASSERT_TRUE(SalidasDeArea(1e9, denso).has_value());
    EXPECT_FALSE(CargaGeneralDeArea(1e9, denso).has_value());
}

TEST(EntradaCasa, PiesCuadradosEnteros)
{
    EXPECT_EQ(PiesCuadrados(3044.2), 32767);  // 32767.496 ft²
    // Beyond 32767 ft² the value no longer fits 16 bits; it is kept whole.
    EXPECT_EQ(PiesCuadrados(3044.3), 32769);  // 32768.57 ft²
    // 1e6 m² gives 10,763,910 ft², far past 16 bits, and still comes back whole.
    EXPECT_EQ(PiesCuadrados(1e6), 10763910);
    EXPECT_EQ(PiesCuadrados(0), 0);
    // The optional is empty only once the square feet leave the integer range.
    EXPECT_FALSE(PiesCuadrados(1e300).has_value());
}

TEST(EntradaCasa, VoltajeEnSuFormaMasCorta)
{
    struct Caso {
        const char* entrada;
        const char* sale;  // nullptr: not a voltage
    };
    // Leading zeros and a trailing point are dropped, and a fraction and a minus sign are kept.
    // Empty text, a lone sign, a letter O in place of zero and a unit suffix are all refused.
    for (const Caso& c : {Caso{"0120", "120"}, Caso{"208.", "208"}, Caso{"120.5", "120.5"}, Caso{"240", "240"},
                          Caso{"-120", "-120"}, Caso{"0", "0"}, Caso{"", nullptr}, Caso{"-", nullptr},
                          Caso{"12O", nullptr}, Caso{"120 V", nullptr}}) {
        // Labels each failure with the input that produced it.
        SCOPED_TRACE(c.entrada);
        auto v = NormalizarVoltaje(c.entrada);
        if (c.sale)
            EXPECT_EQ(v, std::optional<std::string>(c.sale));
        else
            EXPECT_FALSE(v.has_value());
    }
}

TEST(EntradaCasa, LineaDeLaLista)
{
    // Cells in the order kind, W, V, A, branch factor, feeder factor, utilization factor; the list
    // line uses only the first four.
    const FilaAparato horno = {Valor("Horno"), Valor(3000.0), Valor(240.0), Valor(12.5),
                               Valor(1.25),    Valor(1.25),   Valor(0.7)};
    const auto es = [](Clave k) { return TraducirCorrecto(k, Idioma::Espanol); };
    const auto en = [](Clave k) { return TraducirCorrecto(k, Idioma::Ingles); };
    // 12.5 A prints as 12, and each number is padded with two spaces on each side.
    EXPECT_EQ(LineaListaAparato(horno, es), "Horno de  3000  W,  240  V,  12  A");
    const FilaAparato chico = {Valor("Oven"), Valor(0.5), Valor(119.99), Valor(0.0)};
    // A four-cell row still formats. 0.5 W gives 0 and 119.99 V gives 119, so fractions are cut,
    // not rounded.
    EXPECT_EQ(LineaListaAparato(chico, en), "Oven of  0  W,  119  V,  0  A");
}

TEST(EntradaCasa, DetallesDelAparatoEnLosDosIdiomas)
{
    RegistroAparato horno{"Horno", 3000, 240, 12.5, 1.25, 1.25, 0.7};
    EXPECT_EQ(DetallesAparato(horno, EnIdioma(Idioma::Espanol)),
              "Horno de 3000 W, alimentado con 240 V y una corriente de 12 A; con factores de seguridad de 1.25 para "
              "su circuito ramal y 1.25 para el alimentador principal y un factor de utilización de 0.7.");
    RegistroAparato refrigerador{"Refrigerador", 600, 120, 5, 1, 1, 1};
    // With a utilization factor of 1, the utilization clause is left out of the sentence.
    EXPECT_EQ(DetallesAparato(refrigerador, EnIdioma(Idioma::Espanol)),
              "Refrigerador de 600 W, alimentado con 120 V y una corriente de 5 A; con factores de seguridad de 1 para "
              "su circuito ramal y 1 para el alimentador principal.");
    // A kind stored in one language is still resistive when shown in the other.
    RegistroAparato oven{"Oven", 3000, 240, 12.5, 1, 1, 0.7};
    EXPECT_EQ(DetallesAparato(oven, EnIdioma(Idioma::Ingles)),
              "Oven of 3000 W, supplied at 240 V and a current of 12 A; with safety factors of 1 for its branch circuit "
              "and 1 for the main feeder and a utilization factor of 0.7.");
    // The Spanish-named oven shown in English also keeps its utilization clause.
    EXPECT_NE(DetallesAparato(horno, EnIdioma(Idioma::Ingles)).find("utilization factor of 0.7"), std::string::npos);
}

TEST(EntradaCasa, AyudaDeLaExpansion)
{
    // Zero and empty text both mean no expansion.
    EXPECT_FALSE(HayExpansion(Valor(0.0)));
    EXPECT_FALSE(HayExpansion(Valor("")));
    EXPECT_TRUE(HayExpansion(Valor(25.0)));
    EXPECT_EQ(AyudaExpansion(Valor(0.0), EnIdioma(Idioma::Espanol)),
              "Seleccione para considerar futuro (actualmente no se está considerando)");
    EXPECT_EQ(AyudaExpansion(Valor(25.0), EnIdioma(Idioma::Espanol)), "Seleccione para considerar futuro(actualmente 25%)");
    // The percentage keeps its fraction, 12.5%, unlike the list line, which cuts values to whole
    // numbers.
    EXPECT_EQ(AyudaExpansion(Valor(12.5), EnIdioma(Idioma::Ingles)), "Select to allow for future expansion (currently 12.5%)");
}

} // namespace
} // namespace trazel
