/*
 * Checks the three number conversions against one another. LeerNumero reads a line's text into an
 * optional double. EscribirNumero gives the file form: a sign or a space in front, no leading
 * zero, and a trailing space. TextoNumero gives the shortest text with a zero before the point.
 * Texts from both writers are read back through LeerNumero and must return the same value, also
 * next to the largest double and under a locale whose decimal symbol is a comma.
 */
#include "common/fijo.h"
#include "common/linea.h"
#include "common/numero.h"
#include "shell/arranque.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

namespace trazel {
namespace {

// One input line, whether it must read as a number, and the value expected when it does.
struct CasoLectura {
    const char* linea;
    bool numero;
    double valor;
};

TEST(LeerNumero, LeeLaGramaticaYNadaMas)
{
    // Accepted: spaces around the number, a sign stuck to the digits, a bare leading or trailing
    // point, leading zeros, and an exponent with digits. Refused: any other character, a tab, a
    // comma, a space after the sign, text after the number, and a point or exponent with no
    // digits.
    const CasoLectura casos[] = {
        {" 99 ", true, 99},        {"9.99E+15", true, 9.99e15}, {".041", true, 0.041},
        {"-.5 ", true, -0.5},      {"+3", true, 3},             {"1.", true, 1},
        {"2.5e-3", true, 0.0025},  {"  0.7", true, 0.7},        {"007", true, 7},
        {"1/0", false, 0},         {"11-13", false, 0},         {"....", false, 0},
        {"--", false, 0},          {"Resto", false, 0},         {"General Electric", false, 0},
        {"", false, 0},            {"   ", false, 0},            {"1.2.3", false, 0},
        {"1e", false, 0},          {"e5", false, 0},            {"1,5", false, 0},
        {"- 5", false, 0},         {"5 A", false, 0},           {"\t5", false, 0},
    };
    for (const auto& c : casos) {
        auto n = LeerNumero(c.linea);
        EXPECT_EQ(n.has_value(), c.numero) << '"' << c.linea << '"';
        // The value is compared only when a number was both expected and read, so a wrong verdict
        // is reported once and an empty result is never dereferenced.
        if (n && c.numero) {
            EXPECT_DOUBLE_EQ(*n, c.valor) << c.linea;
        }
    }
}

TEST(EscribirNumero, SigueElFormatoDelArchivo)
{
    // Values of 1e15 and above, or below .0001, switch to E notation: 999999999999999 stays plain
    // while 1e15 gives 1E+15, and .0001 stays plain while 0.00001 gives 1E-05. Fifteen significant
    // digits are kept, so 1/3 gives fifteen threes and 120 * 8.3, whose product need not be
    // exactly 996, prints as 996.
    const std::pair<double, const char*> casos[] = {
        {0.5, " .5 "},        {-0.5, "-.5 "},          {99, " 99 "},
        {0, " 0 "},           {0.7, " .7 "},           {11.54 * 1.25, " 14.425 "},
        {9.99e15, " 9.99E+15 "}, {1e15, " 1E+15 "},    {999999999999999, " 999999999999999 "},
        {0.0001, " .0001 "},  {0.00001, " 1E-05 "},    {-1234.5, "-1234.5 "},
        {1.0 / 3.0, " .333333333333333 "}, {120 * 8.3, " 996 "},
    };
    for (const auto& [v, esperado] : casos) EXPECT_EQ(EscribirNumero(v), esperado) << v;
}

TEST(TextoNumero, EsElTextoMasCortoConCeroDelante)
{
    // TextoNumero keeps a zero before the point and adds no padding, but shares the E notation of
    // the file form.
    const std::pair<double, const char*> casos[] = {
        {0.5, "0.5"}, {-0.5, "-0.5"}, {1.5, "1.5"}, {0.041, "0.041"}, {250, "250"},
        {9.99e15, "9.99E+15"}, {1, "1"}, {0, "0"},
    };
    for (const auto& [v, esperado] : casos) EXPECT_EQ(TextoNumero(v), esperado) << v;
}

TEST(EscribirNumero, VuelveIgualPorElLectorDeLineas)
{
    // The EXPECT_EQ below demands exact equality, so fifteen digits must carry each of these
    // values; 123456.789012345 uses all fifteen.
    const double valores[] = {0.7, 1.25, 1500, 3, 0.041, 9.99e15, -17.125, 1e-7, 123456.789012345, 238.1};
    for (double v : valores) {
        auto leido = LeerNumero(EscribirNumero(v));
        ASSERT_TRUE(leido) << v;
        EXPECT_EQ(*leido, v) << v;
        // The shorter display text must read back to the same value too.
        EXPECT_EQ(*LeerNumero(TextoNumero(v)), v) << v;
    }
}

// Next to the largest double the 15 rounded digits lie above it and would not
// read back: those values are written cut toward zero, every other one rounded.
TEST(EscribirNumero, JuntoAlMayorDoubleVuelveALeerse)
{
    const double mayor = std::numeric_limits<double>::max();
    struct Caso {
        double valor;
        const char* archivo;
        const char* texto;
    };
    // Each case gives the value, its file form and its display form. 1.797693134862315e308 rounded
    // to fifteen digits would be 1.79769313486232E+308, above the largest double, so it is cut to
    // ...231. 9.999999999999996e307 rounds up to 1E+308, which still reads.
    const Caso casos[] = {
        {mayor, " 1.79769313486231E+308 ", "1.79769313486231E+308"},
        {-mayor, "-1.79769313486231E+308 ", "-1.79769313486231E+308"},
        {1.797693134862315e308, " 1.79769313486231E+308 ", "1.79769313486231E+308"},
        {std::nextafter(1.797693134862315e308, 0.0), " 1.79769313486231E+308 ", "1.79769313486231E+308"},
        {1.79769313486231e308, " 1.79769313486231E+308 ", "1.79769313486231E+308"},
        {1.7976931348623e308, " 1.7976931348623E+308 ", "1.7976931348623E+308"},
        {9.999999999999996e307, " 1E+308 ", "1E+308"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(EscribirNumero(c.valor), c.archivo) << c.valor;
        EXPECT_EQ(TextoNumero(c.valor), c.texto) << c.valor;
        // Fifteen digits can drop the last bits, so the check is that the text read back writes
        // the same text again, not that the value is unchanged.
        const auto archivo = LeerNumero(EscribirNumero(c.valor));
        const auto texto = LeerNumero(TextoNumero(c.valor));
        ASSERT_TRUE(archivo && texto) << c.valor;
        EXPECT_EQ(EscribirNumero(*archivo), EscribirNumero(c.valor)) << c.valor;
        // Both forms must land on the same double.
        EXPECT_EQ(*texto, *archivo) << c.valor;
    }
}

// The program runs in a Spanish locale, where the decimal symbol is a comma:
// its numbers, files and start-up self-check must not notice. scripts/setup.sh
// generates es_ES.UTF-8; under CI a missing locale fails rather than skips,
// or the promise would go unchecked everywhere.
TEST(EscribirNumero, NoDependeDeLaRegionDelUsuario)
{
    // A null name only queries the current locale. The text is copied at once because the next
    // setlocale call may overwrite it.
    const char* anterior = std::setlocale(LC_ALL, nullptr);
    const std::string guardado = anterior ? anterior : "C";
    // Two spellings of the same locale, since systems name it either way.
    const bool puesto = std::setlocale(LC_ALL, "es_ES.UTF-8") || std::setlocale(LC_ALL, "es_ES.utf8");
    if (!puesto) {
        const char* ci = std::getenv("CI");
        // CI counts as set when the variable is non-empty and is neither "false" nor "0".
        if (ci && *ci && std::string(ci) != "false" && std::string(ci) != "0")
            FAIL() << "the es_ES.UTF-8 locale cannot be set (scripts/setup.sh generates it)";
        GTEST_SKIP() << "no es_ES.UTF-8 locale installed (scripts/setup.sh generates it)";
    }
    // The destructor puts the locale back on every way out of the test, including an ASSERT that
    // fails and returns early.
    struct Restaurar {
        std::string l;
        ~Restaurar() { std::setlocale(LC_ALL, l.c_str()); }
    } restaurar{guardado};
    // The locale really writes a comma, or the checks below prove nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // snprintf follows the C locale, so this proves the comma really is in effect for the C
    // library.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 0.5);
    ASSERT_STREQ(buf, "0,5");

    EXPECT_EQ(EscribirNumero(0.5), " .5 ");
    EXPECT_EQ(EscribirNumero(-1234.25), "-1234.25 ");
    EXPECT_EQ(TextoNumero(0.041), "0.041");
    EXPECT_EQ(LeerNumero("1.5"), 1.5);
    EXPECT_EQ(LeerNumero(" .7 "), 0.7);
    // The reader keeps its own grammar: the locale's comma is still not a decimal symbol.
    EXPECT_FALSE(LeerNumero("1,5"));
    // Fixed-point parsing ignores the locale as well; 0.7 gives the raw value 7000.
    EXPECT_EQ(Fijo::DesdeTexto("0.7"), Fijo::DesdeCrudo(7000));
    // The start-up self-check passes with the program's own number output.
    prueba::CarpetaPrograma dir;
    // The check is handed the program's own writer, so it tests the very output the program uses.
    EXPECT_TRUE(PruebaSimboloDecimal(dir.Ruta(), EscribirNumero));
}

} // namespace
} // namespace trazel
