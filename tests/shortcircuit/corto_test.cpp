// The short-circuit calculation: the figures of the method, every check with
// its message, the conductor constants, and the check tool.
#include "shortcircuit/corto.h"

#include "common/linea.h"
#include "common/traduccion.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

namespace trazel {
namespace {

using Clase = ErrorCorto::Clase;

// Builds a cable section with the four fields in the order TramoCorto keeps them; the trailing
// false marks it as no motor.
TramoCorto Cable(std::string calibre, std::string metros, std::string voltios, std::string tipo)
{
    return {std::move(calibre), std::move(metros), std::move(voltios), std::move(tipo), false};
}
// A motor section keeps its rated current in the second field, the one that holds the length of a
// cable, with size, voltage and supply kind left empty and the motor flag set.
TramoCorto Motor(std::string amperios) { return {"", std::move(amperios), "", "", true}; }

// The transformer used throughout: 500000 VA, 480 V and an impedance of 5, whose terminal current
// the first test traces to 12028.1306 A.
EntradaCorto Trafo500(std::vector<TramoCorto> tramos = {}) { return {"500000", "480", "5", std::move(tramos)}; }

// Turns each current into its raw fixed-point integer so whole chains compare exactly, with no
// tolerance on doubles.
std::vector<int64_t> Crudos(const ResultadoCorto& r)
{
    std::vector<int64_t> v;
    for (Fijo f : r.Corrientes) v.push_back(f.Crudo());
    return v;
}

// What the calculation refuses, and how.
struct Rechazo {
    Clase clase;
    std::string texto;
    int punto;
};
// Runs the calculation and returns the class, text and point of the ErrorCorto it throws. If
// nothing is thrown, it records a non-fatal failure and returns an empty Rechazo, so the caller's
// comparisons still run and fail too. Any other exception type passes through to the test
// framework.
Rechazo Refusal(const EntradaCorto& e)
{
    try {
        CalculoCorto(e);
    } catch (const ErrorCorto& x) {
        return {x.clase(), x.what(), x.punto()};
    }
    ADD_FAILURE() << "the calculation was not refused";
    return {};
}

TEST(CalculoCorto, CorrienteEnLosBornesDelTransformador)
{
    // 100 × (500000 / 480 / √3) / 5 = 12028.130608... A, kept with four decimals.
    const ResultadoCorto r = CalculoCorto(Trafo500());
    // With no sections, the only current is the one at point 0, the transformer's terminals.
    ASSERT_EQ(r.Corrientes.size(), 1u);
    // The raw value is the current times 10000, four decimals: 12028.1306 A becomes 120281306.
    EXPECT_EQ(r.Corrientes[0].Crudo(), 120281306);
    EXPECT_EQ(AmperiosEnteros(r.Corrientes[0]), 12028);
    EXPECT_EQ(TextoCorriente(r.Corrientes[0]), "12028.1306");
}

TEST(CalculoCorto, LaCajaMuestraLaParteEnteraSinRedondear)
{
    // A fraction of .9999 still gives 12028, so the box drops the decimals and never rounds up.
    EXPECT_EQ(AmperiosEnteros(Fijo::DesdeCrudo(120289999)), 12028);
    EXPECT_EQ(AmperiosEnteros(Fijo::DesdeCrudo(120280000)), 12028);
    EXPECT_EQ(AmperiosEnteros(Fijo::DesdeCrudo(0)), 0);
    // 2000000 raw is 200 A, the figure a 50 A motor gives below; the text always keeps four
    // decimals.
    EXPECT_EQ(TextoCorriente(Fijo::DesdeCrudo(2000000)), "200.0000");
    // A raw 5 is padded with leading zeros to 0.0005.
    EXPECT_EQ(TextoCorriente(Fijo::DesdeCrudo(5)), "0.0005");
}

TEST(CalculoCorto, CadenaDeTramosDeDistintaAlimentacionConUnCalibreEntreDosFilas)
{
    // Hand calculation, each current rounded to four decimals before the next:
    // I0 = 100 × (500000 / 480 / √3) / 5 = 12028.1306
    // 1: 250 kcmil (C = 13500, a row of the table), 30 m, 480 V, 3 phases (k = √3):
    //    f = 30 × 1.7320508 × (1 / 0.3048) × 12028.1306 / 13500 / 480 = 0.3164390
    //    I1 = 12028.1306 / 1.3164390 = 9136.8687
    // 2: 225 kcmil, between 4/0 (211.4383 kcmil, C = 12300) and 250 (C = 13500):
    //    C = 12300 + 1200 × (225 − 211.4383) / (250 − 211.4383) = 12722.026
    //    20 m, 240 V, single phase line to line (k = 2):
    //    f = 20 × 2 × (1 / 0.3048) × 9136.8687 / 12722.026 / 240 = 0.3927126
    //    I2 = 9136.8687 / 1.3927126 = 6560.4837
    // 3: 12 AWG (C = 617), 10 m, 120 V, single phase line to neutral (k = 3):
    //    f = 10 × 3 × (1 / 0.3048) × 6560.4837 / 617 / 120 = 8.7211899
    //    I3 = 6560.4837 / 9.7211899 = 674.8643
    const ResultadoCorto r = CalculoCorto(Trafo500({Cable("250", "30", "480", kTresFases),
                                                    Cable("225", "20", "240", kFaseLineaLinea),
                                                    Cable("12", "10", "120", kFaseLineaNeutro)}));
    // Each expected entry is the hand figure above times 10000: point 0 first, then one current
    // per section.
    EXPECT_EQ(Crudos(r), (std::vector<int64_t>{120281306, 91368687, 65604837, 6748643}));
}

TEST(CalculoCorto, UnMotorTerminaLaCadenaConSuAporte)
{
    // The second section is a motor of 50 A: 4 × 50 = 200 A there, and the
    // third section is not part of the chain.
    std::vector<int> puntos;
    // The callback is told each point as it is computed, together with a last value.
    const ResultadoCorto r =
        CalculoCorto(Trafo500({Cable("250", "30", "480", kTresFases), Motor("50"), Cable("12", "10", "120", kTresFases)}),
                     [&](int punto, int ultimo) {
                         // The last value is 3, the number of sections given, even though the
                         // chain stops at the motor in section 2.
                         EXPECT_EQ(ultimo, 3);
                         puntos.push_back(punto);
                     });
    // The motor's point carries 4 × 50 A = 200.0000 A, and nothing follows it.
    EXPECT_EQ(Crudos(r), (std::vector<int64_t>{120281306, 91368687, 2000000}));
    // Points 0, 1 and 2 are reported once each; the section after the motor is never computed.
    EXPECT_EQ(puntos, (std::vector<int>{0, 1, 2}));
}

TEST(CalculoCorto, CadaTramoUsaSuPropioFactorDeAlimentacion)
{
    // The same cable after the same current: only k differs, so f scales
    // with it (√3 : 2 : 3).
    auto f = [](const char* tipo) {
        const auto r = CalculoCorto(Trafo500({Cable("250", "30", "480", tipo)}));
        // From I1 = I0 / (1 + f), the ratio of the two currents minus one recovers the cable's f.
        return r.Corrientes[0].Double() / r.Corrientes[1].Double() - 1;
    };
    const double tres = f(kTresFases), ll = f(kFaseLineaLinea), ln = f(kFaseLineaNeutro);
    // Everything but k is equal, so the two ratios of f must be 2 : √3 and 3 : √3.
    EXPECT_NEAR(ll / tres, 2 / std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(ln / tres, 3 / std::sqrt(3.0), 1e-6);
}

TEST(ConstanteConductor, TablaEInterpolacionLinealEnKcmil)
{
    // Aught sizes are converted to kcmil before interpolating, while a plain kcmil size such as
    // 250 is taken as it stands.
    EXPECT_NEAR(*KcmilCalibre("1/0"), 105.554, 1e-3);
    EXPECT_NEAR(*KcmilCalibre("4/0"), 211.438, 1e-3);
    EXPECT_EQ(*KcmilCalibre("250"), 250);
    // Every size of the table gives its own constant exactly.
    const std::pair<const char*, double> tabla[] = {
        {"12", 617},     {"10", 982},     {"8", 1230},     {"6", 1940},     {"4", 3060},
        {"3", 3860},     {"2", 4760},     {"1", 5880},     {"1/0", 7190},   {"2/0", 8700},
        {"3/0", 10400},  {"4/0", 12300},  {"250", 13500},  {"300", 14800},  {"350", 16200},
        {"400", 16500},  {"450", 17300},  {"500", 18100},  {"600", 18900},  {"750", 20200}};
    // Each size that is a row of the table returns its constant exactly, with no rounding from the
    // interpolation.
    for (auto [calibre, c] : tabla) EXPECT_EQ(ConstanteConductor(calibre), c) << calibre;
    // Between two rows: 700 kcmil lies 1/3 of the way from 600 to 750 from the
    // top: 18900 + 1300 × 100/150. 5 AWG (33.161 kcmil) between 6 (26.306)
    // and 4 (41.802): 1940 + 1120 × 6.855/15.496.
    EXPECT_NEAR(*ConstanteConductor("700"), 18900 + 1300.0 * 100 / 150, 1e-9);
    // 1940 + 1120 × 6.855 / 15.496 gives about 2435.449.
    EXPECT_NEAR(*ConstanteConductor("5"), 2435.449, 1e-3);
    // Blanks around the size are trimmed. 550 lies halfway between 500 and 600: 18100 + 800 ×
    // 50/100 = 18500.
    EXPECT_NEAR(*ConstanteConductor(" 550 "), 18500, 1e-9);
    // Outside the table, or no size at all.
    for (const char* fuera : {"14", "18", "800", "1000", "abc", "a/0", "5/0", "", "1/00"})
        EXPECT_FALSE(ConstanteConductor(fuera).has_value()) << fuera;
}

TEST(ConstanteConductor, PruebaDelCalibre)
{
    // The check looks only at the form of the size, not at the table: 14 and 2.5 pass here even
    // though neither has a constant.
    for (const char* bien : {"12", "250", "1/0", "2/0", "3/0", "4/0", " 4/0 ", "14", "2.5"})
        EXPECT_TRUE(CalibreValido(bien)) << bien;
    // Of the slash forms, only 1/0 to 4/0 pass. A comma is no decimal point.
    for (const char* mal : {"", "abc", "a/0", "5/0", "0/0", "1/1", "1/", "x/yz", "1,5"})
        EXPECT_FALSE(CalibreValido(mal)) << mal;
}

TEST(CalculoCorto, CadaComprobacionConSuMensaje)
{
    // The expected texts come from the message constants themselves, so a change of wording does
    // not break these cases.
    const std::string faltan(kFaltanDatosCorto.Texto());
    const std::string incompletos(kDatosIncompletosCorto.Texto());
    const TramoCorto bueno = Cable("250", "30", "480", kTresFases);
    struct Caso {
        const char* nombre;
        EntradaCorto entrada;
        Clase clase;
        std::string texto;
        int punto;
    };
    // Three classes of refusal. FaltanDatos means a transformer field is empty or blank.
    // DatosIncompletos means a value cannot be read at all, and both of these report point -1.
    // Rechazado means a value was read but no formula can take it: its message repeats the value
    // as typed, and its point is 0 for the transformer or N for section N. A transformer field
    // that holds text still counts as incomplete, not as missing.
    const Caso casos[] = {
        {"impedancia vacía", {"500000", "480", "", {}}, Clase::FaltanDatos, faltan, -1},
        {"potencia vacía", {" ", "480", "5", {bueno}}, Clase::FaltanDatos, faltan, -1},
        {"voltaje vacío", {"500000", "", "5", {}}, Clase::FaltanDatos, faltan, -1},
        {"potencia no numérica sin tramos", {"abc", "480", "5", {}}, Clase::DatosIncompletos, incompletos, -1},
        {"voltaje con coma", {"500000", "4,8", "5", {}}, Clase::DatosIncompletos, incompletos, -1},
        {"calibre vacío", Trafo500({Cable("", "30", "480", kTresFases)}), Clase::DatosIncompletos, incompletos, -1},
        {"calibre a/0", Trafo500({Cable("a/0", "30", "480", kTresFases)}), Clase::DatosIncompletos, incompletos, -1},
        {"distancia no numérica", Trafo500({bueno, Cable("250", "x", "480", kTresFases)}), Clase::DatosIncompletos,
         incompletos, -1},
        {"voltaje del tramo vacío", Trafo500({Cable("250", "30", "", kTresFases)}), Clase::DatosIncompletos,
         incompletos, -1},
        {"alimentación en mayúsculas", Trafo500({Cable("250", "30", "480", "3 FASES")}), Clase::DatosIncompletos,
         incompletos, -1},
        {"motor sin corriente", Trafo500({Motor("")}), Clase::DatosIncompletos, incompletos, -1},
        {"potencia cero", {"0", "480", "5", {}}, Clase::Rechazado,
         "La potencia del transformador debe ser mayor que cero: 0", 0},
        {"voltaje negativo", {"500000", "-480", "5", {}}, Clase::Rechazado,
         "El voltaje del transformador debe ser mayor que cero: -480", 0},
        {"impedancia cero", {"500000", "480", "0.0", {}}, Clase::Rechazado,
         "La impedancia del transformador debe ser mayor que cero: 0.0", 0},
        {"voltaje del tramo cero", Trafo500({bueno, Cable("250", "30", "0", kTresFases)}), Clase::Rechazado,
         "El voltaje del tramo #2 debe ser mayor que cero: 0", 2},
        {"distancia negativa", Trafo500({Cable("250", "-1", "480", kTresFases)}), Clase::Rechazado,
         "La distancia del tramo #1 no puede ser negativa: -1", 1},
        {"motor negativo", Trafo500({bueno, Motor("-50")}), Clase::Rechazado,
         "La corriente nominal del motor del tramo #2 no puede ser negativa: -50", 2},
        {"calibre fuera de la tabla", Trafo500({bueno, bueno, Cable("14", "30", "480", kTresFases)}), Clase::Rechazado,
         "El calibre 14 del tramo #3 está fuera de la tabla de constantes de los conductores (de 12 AWG a 750 Kcmil).", 3},
        {"corriente desbordada", {"1e300", "480", "5", {}}, Clase::Rechazado,
         "La corriente de corto circuito en el punto 0 es demasiado grande para calcularla.", 0},
        {"motor desbordado", Trafo500({Motor("1e20")}), Clase::Rechazado,
         "La corriente de corto circuito en el punto 1 es demasiado grande para calcularla.", 1},
    };
    for (const Caso& c : casos) {
        // Names the failing case, since the loop shares one test.
        SCOPED_TRACE(c.nombre);
        const Rechazo r = Refusal(c.entrada);
        EXPECT_EQ(r.clase, c.clase);
        EXPECT_EQ(r.texto, c.texto);
        EXPECT_EQ(r.punto, c.punto);
    }
}

TEST(CalculoCorto, LosMensajesSeLeenEnAmbosIdiomas)
{
    try {
        CalculoCorto(Trafo500({Cable("250", "30", "0", kTresFases)}));
        FAIL();
    } catch (const ErrorCorto& e) {
        // The same error, translated, keeps its section number and the value as typed.
        EXPECT_EQ(TraducirError(e, Idioma::Ingles), "The voltage of section #1 must be greater than zero: 0");
    }
    EXPECT_EQ(TraducirCorrecto(kDatosIncompletosCorto, Idioma::Ingles),
              "Not all the necessary data are defined yet.  Please finish defining them so the calculations can run.");
    // Item 2 of the supply kinds is the line-to-neutral one, the window's third choice.
    EXPECT_EQ(TraducirCorrecto(kTiposAlimentacion[2], Idioma::Ingles), "1 phase (L-N)");
}

TEST(CalculoCorto, LoQueSigueAUnMotorNoSeComprueba)
{
    // Only the tool can give rows after a motor; they are not part of the chain.
    const ResultadoCorto r = CalculoCorto(Trafo500({Motor("50"), Cable("abc", "", "0", "")}));
    // A row of unreadable values after the motor is neither checked nor computed: only points 0
    // and 1 come back.
    EXPECT_EQ(Crudos(r), (std::vector<int64_t>{120281306, 2000000}));
}

TEST(CadenaEnTexto, LeeLaCadenaDelArchivoDeLaHerramienta)
{
    // Tab-separated lines. The first holds the transformer's three values; each later line holds
    // one section's five fields, the last being the motor flag 0 or 1. The trailing empty line
    // adds no section.
    const EntradaCorto e = LeerCadenaCorto(
        {"500000\t480\t5", "250\t30\t480\t3 fases\t0", "\t50\t\t\t1", ""}, "cadena.txt");
    EXPECT_EQ(e.Potencia, "500000");
    EXPECT_EQ(e.Voltaje, "480");
    EXPECT_EQ(e.Impedancia, "5");
    ASSERT_EQ(e.Tramos.size(), 2u);
    EXPECT_EQ(e.Tramos[0], Cable("250", "30", "480", kTresFases));
    // In a motor row, only the current in the second field survives; the other fields come back
    // empty.
    EXPECT_EQ(e.Tramos[1], Motor("50"));

    struct Caso {
        std::vector<std::string> lineas;
        std::string texto;
    };
    // Every file error ends with the name of the file as it was given to the reader.
    const Caso malos[] = {
        {{}, "El archivo está vacío: c.txt"},
        {{"500000\t480"}, "La línea 1 debe tener tres valores separados por tabuladores: potencia, voltaje e impedancia: c.txt"},
        {{"500000\t480\t5", "250\t30\t480\t3 fases"},
         "La línea 2 debe tener cinco valores separados por tabuladores: calibre, distancia, voltaje, tipo de "
         "alimentación y motor: c.txt"},
        {{"500000\t480\t5", "250\t30\t480\t3 fases\tsi"}, "El indicador de motor de la línea 2 debe ser 0 o 1: \"si\": c.txt"},
    };
    for (const Caso& c : malos) {
        try {
            LeerCadenaCorto(c.lineas, "c.txt");
            // Reached only if the reader accepted a bad file; the message names the case that
            // should have failed.
            ADD_FAILURE() << c.texto;
        } catch (const ErrorArchivo& x) {
            EXPECT_EQ(std::string(x.what()), c.texto);
        }
    }
}

#if defined(TRAZEL_CORTO_EXE) && !defined(_WIN32)
struct Salida {
    int codigo;
    std::string out, err;
};
// Runs the tool through the shell with each argument in single quotes, sending stdout and stderr
// to files in dir so that both can be compared byte for byte.
Salida Ejecutar(const std::vector<std::string>& argumentos, const std::filesystem::path& dir)
{
    std::string linea = "'" TRAZEL_CORTO_EXE "'";
    for (const auto& a : argumentos) linea += " '" + a + "'";
    linea += " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    const int estado = std::system(linea.c_str());
    // The exit code is kept only when the process ended normally; a process ended by a signal
    // gives -1.
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, prueba::Bytes(dir / "out"), prueba::Bytes(dir / "err")};
}

TEST(TrazelCorto, ImprimeCadaPuntoYRechazaLoQueLaVentanaRechazaria)
{
    prueba::CarpetaTemporal dir;
    const auto cadena = dir.Ruta() / "cadena.txt";
    // Windows-1252 and CR LF, as a file written on the other system would be.
    prueba::PonerBytes(cadena, prueba::ConCrLf({"500000\t480\t5", "250\t30\t480\t3 fases\t0", "\t50\t\t\t1"}));
    Salida s = Ejecutar({cadena.string()}, dir.Ruta());
    EXPECT_EQ(s.codigo, 0);
    // One line per point, index then current with four decimals; the chain ends at the motor's
    // point 2.
    EXPECT_EQ(s.out, "0\t12028.1306\n1\t9136.8687\n2\t200.0000\n");
    EXPECT_EQ(s.err, "");

    prueba::PonerBytes(cadena, prueba::ConCrLf({"500000\t480\t5", "250\t30\t0\t1 fase (L-N)\t0"}));
    s = Ejecutar({cadena.string()}, dir.Ruta());
    // A refused chain exits with code 2, prints nothing on stdout and writes the same message the
    // window would show.
    EXPECT_EQ(s.codigo, 2);
    EXPECT_EQ(s.out, "");
    EXPECT_EQ(s.err, "El voltaje del tramo #1 debe ser mayor que cero: 0\n");

    // A file that does not exist is also code 2; only the presence of a message is checked, not
    // its words.
    s = Ejecutar({(dir.Ruta() / "no-existe.txt").string()}, dir.Ruta());
    EXPECT_EQ(s.codigo, 2);
    EXPECT_FALSE(s.err.empty());
    // With no argument, only the usage line is printed.
    EXPECT_EQ(Ejecutar({}, dir.Ruta()).err, "Usage: trazel-corto FILE\n");
}
#endif

} // namespace
} // namespace trazel
