// Whole-dwelling runs compared with results files worked out by hand.
#include "common/cp1252.h"
#include "common/linea.h"
#include "residence/motor_vivienda.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace trazel {
namespace {

std::vector<std::string> Lineas(const std::string& bytes) { return PartirLineas(Cp1252AUtf8(bytes)); }

// A readable account of where two files part: every line that differs, with
// blanks shown, so a wrong digit or a missing blank is plain to see.
std::string Diferencia(const std::vector<std::string>& esperado, const std::vector<std::string>& obtenido)
{
    auto ver = [](const std::string& s) {
        std::string v;
        for (char c : s) v += c == ' ' ? std::string("\xE2\x90\xA3") : std::string(1, c);
        return v;
    };
    std::ostringstream o;
    const size_t n = std::max(esperado.size(), obtenido.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string e = i < esperado.size() ? esperado[i] : "<no line>";
        const std::string g = i < obtenido.size() ? obtenido[i] : "<no line>";
        if (e != g) o << "line " << i + 1 << ": expected [" << ver(e) << "] got [" << ver(g) << "]\n";
    }
    return o.str();
}

EntradaVivienda Fixture()
{
    EntradaVivienda e;
    e.AreaM2 = 100;
    e.Salidas = 21.5278;
    e.TextoVoltajePrimario = "120";
    e.TextoVoltajeSecundario = "240";
    e.TipoTuberia = "No Metálica";
    e.Factores = ConjuntoFactores::Nec96();
    e.Tablas = TablasMotorIntegradas();
    e.Aparatos = {{"Triturador de Basura", 1500, 120, 12.5, 1.25, 1.25, 1},
                  {"Secadora de Ropa", 5000, 240, 24, 1, 1, 0.7}};
    return e;
}

TEST(CalculoViviendaDorado, ResidenceWithGarbageDisposerAndDryer)
{
    const ResultadoVivienda r = CalculoVivienda(Fixture());
    ASSERT_TRUE(r.Ok()) << r.Advertencia;
    const std::vector<std::string> esperado = {
        "e1", "Triturador de Basura", " 1875 ", " 15.625 ", " 1 ", "BK de 20A, 1 Polo", "14 AWG",
        "e3", "Secadora de Ropa", " 5000 ", " 24 ", " 1 ", "BK de 25A, 2 Polos", "12 AWG",
        "carga general", " 4655.21059375452 ", " 5 ", " 20 ", " 1 ", "BK de 25A, 1 Polo", "14 AWG",
        "feeder", " 6702.60529687726 ", " 56 ", " 2 ", "BK de 60A, 2 Polos", "6 AWG",
        "neutral", " 50 ", " 1 ", "8 AWG",
        "tuberia", "1 tubería de 1",
        "panel", " 1 ", " 1 ", " 4 ", " 125 ", "General Electric",
        "tierra",
        "1 Conductor de puesta a tierra # 8 AWG, Electrodo de cobre de 8' de largo y 1/2'' de diámetro."};
    EXPECT_EQ(Diferencia(esperado, Lineas(r.Resuelto)), "");
    EXPECT_EQ(r.CabTierra, prueba::ConCrLf({"Cobre", " 1 ", "10 AWG"}));
}

} // namespace
} // namespace trazel
