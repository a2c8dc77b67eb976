#include "platform/dibujo.h"

#include <gtest/gtest.h>

namespace trazel::plataforma {
namespace {

// A typewriter font: every character as wide as half its size in points,
// its lines 1.2 times as high, both in points.
MedidasFuente Maquina()
{
    return {[](std::string_view t, double puntos) { return 0.5 * puntos * double(t.size()); },
            [](double puntos) { return 1.2 * puntos; }};
}

TEST(DisponerTextoEnCaja, ElTextoCabeEnSuCajaConSusDescendentes)
{
    struct Caso {
        const char* texto;
        double ancho, alto;
        double puntos;
        std::vector<std::string> lineas;
    } casos[] = {
        // 10 points: 5 a character, 12 a line.
        {"Medidor", 100, 12, 10, {"Medidor"}},
        {"1 Panel de 1 Fase", 55, 24, 10, {"1 Panel de", "1 Fase"}},
        // A box a hair too low for 10 points takes the largest size that
        // fits: 12 / 1.2 would be 10, so 11.9 gives 9.75.
        {"Medidor", 100, 11.9, 9.75, {"Medidor"}},
        // Above 8 points it takes three lines, too high for 25; at 8 points
        // (4 a character) "Trazel V1.0, by" is 60 wide and two lines fit.
        {"Trazel V1.0, by Morva Tessand", 60, 25, 8, {"Trazel V1.0, by", "Morva Tessand"}},
        {"", 100, 12, 10, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const TextoEnCaja t = DisponerTextoEnCaja(c.texto, c.ancho, c.alto, 10, 5, Maquina());
        EXPECT_DOUBLE_EQ(t.puntos, c.puntos);
        EXPECT_DOUBLE_EQ(t.altoLinea, 1.2 * c.puntos);
        EXPECT_EQ(t.lineas, c.lineas);
    }
}

TEST(DisponerTextoEnCaja, SinSitioQuedaEnElTamanoMinimoYEntero)
{
    // Nothing fits 5 high: the smallest size, every word kept.
    const TextoEnCaja t = DisponerTextoEnCaja("Diagrama unifilar del edificio", 40, 5, 10, 6, Maquina());
    EXPECT_DOUBLE_EQ(t.puntos, 6);
    std::string junto;
    for (const std::string& l : t.lineas) junto += (junto.empty() ? "" : " ") + l;
    EXPECT_EQ(junto, "Diagrama unifilar del edificio");
}

TEST(EscalaParaCaber, ElLadoMasJustoManda)
{
    EXPECT_DOUBLE_EQ(EscalaParaCaber(6240, 6270, 540, 720), 540.0 / 6240);
    EXPECT_DOUBLE_EQ(EscalaParaCaber(100, 400, 540, 720), 720.0 / 400);
}

} // namespace
} // namespace trazel::plataforma
