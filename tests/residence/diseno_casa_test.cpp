/*
 * Tests the residence design file (.tz1): writing it from the tmp files of a program folder,
 * reading it back into a RegistroDisenoCasa, applying it to tmp, and refusing damaged files. Each
 * fixture test gets a fresh program folder from prueba::CarpetaPrograma. kEjemplo holds the exact
 * Windows-1252, CRLF bytes of one design; it is the expected output and the base that Cortado and
 * Cambiado shorten or alter. A file has nine leading lines (header, kind, expansion, conduit,
 * area, outlets, two voltages, appliance count), then seven lines per appliance. Refusal tests
 * compare the tmp folder before and after to show that nothing was written.
 */
#include "common/cp1252.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "residence/aparato.h"
#include "residence/diseno_casa.h"
#include "residence/expansion.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;
using prueba::ConCrLf;
using prueba::PonerBytes;

// Byte 0xE1 is "á" in Windows-1252; records hold the UTF-8 text "No Metálica", so reading and
// writing convert between the two.
const std::string kTuberiaNoMetalica = "No Met\xe1lica";  // as Windows-1252 stores it

// Seven fields (kind, watts, volts, amps, three factors), one per line of an appliance block.
RegistroAparato Horno() { return {"Horno", 3000, 240, 12.5, 1.25, 1.25, 0.7}; }

// The example residence: 25 % expansion, non-metallic conduit, 92.90304 m²,
// 20 outlets, 120 V and 240 V, one oven of 3000 W at 240 V, 12.5 A, factors
// 1.25, 1.25 and 0.7.
const std::string kEjemplo = ConCrLf({"Trazel V1.0", "0", " 25 ", kTuberiaNoMetalica, " 92.90304 ", " 20 ", "120", "240",
                                      " 1 ", "Horno", " 3000 ", " 240 ", " 12.5 ", " 1.25 ", " 1.25 ", " .7 "});

// Each test gets its own program folder, removed with the fixture.
class DisenoCasaTest : public ::testing::Test {
protected:
    const fs::path& Programa() const { return dir_.Ruta(); }
    // Resolves one of the archivos names inside the program folder through RutaReal.
    fs::path Archivo(const char* relativo) const { return RutaReal(Programa(), relativo); }

    // Every file of tmp with its bytes, to show that a refused file changed nothing.
    std::map<std::string, std::string> EstadoTmp() const
    {
        // Maps each tmp file name to its bytes, so a whole folder can be compared with ==.
        std::map<std::string, std::string> m;
        for (const auto& e : fs::directory_iterator(Programa() / "tmp"))
            m[e.path().filename().string()] = Bytes(e.path());
        return m;
    }

    // Overwrites diseno.tz1 in the program folder with the given bytes and returns its path.
    fs::path Disenio(const std::string& bytes)
    {
        auto ruta = Programa() / "diseno.tz1";
        PonerBytes(ruta, bytes);
        return ruta;
    }

private:
    prueba::CarpetaPrograma dir_;
};

// The dialog's text "25" becomes " 25 " in the design, the number form. The return value of 0
// counts characters that Windows-1252 could not hold.
TEST_F(DisenoCasaTest, LaResidenciaDeEjemploSeEscribeByteAByte)
{
    // The dialog stores the text of its box, the appliance dialog writes the
    // units; leaving the window gathers both.
    EscribirPorcentajeExpansion(Programa(), Valor(std::string("25")));
    AgregarAparato(Programa(), Horno());
    auto d = DisenoCasaDesdeTmp(Programa(), "No Metálica", Valor(92.90304), Valor(20.0), "120", "240");
    EXPECT_EQ(EscribirInstantaneaCasa(Programa(), d), 0);
    EXPECT_EQ(Bytes(Archivo(archivos::kInstantanea)), kEjemplo);
}

// Reading gives numeric Valor fields. Applying the design then replaces whatever tmp held before,
// including the Lavadora added first, with the design's expansion and appliance files.
TEST_F(DisenoCasaTest, LeerElEjemploDaElRegistroYRecreaLosArchivosDeTmp)
{
    auto d = LeerArchivoDisenoCasa(Disenio(kEjemplo), Idioma::Espanol);
    EXPECT_EQ(d.PorcentajeExpansion, Valor(25.0));
    EXPECT_EQ(d.TipoTuberia, "No Metálica");
    EXPECT_EQ(d.Area, Valor(92.90304));
    EXPECT_EQ(d.Salidas, Valor(20.0));
    EXPECT_EQ(d.TextoVoltajePrimario, "120");
    EXPECT_EQ(d.TextoVoltajeSecundario, "240");
    EXPECT_EQ(d.Aparatos, std::vector<RegistroAparato>{Horno()});

    AgregarAparato(Programa(), {"Lavadora", 1200, 120, 10, 1, 1, 1}, 2);  // the design in use before
    AplicarDisenoCasa(Programa(), d);
    // Values read from a design are written back in number form (" 25 ", " .7 "), so saving again
    // reproduces the same bytes.
    EXPECT_EQ(Bytes(Archivo(archivos::kExpansion)), ConCrLf({" 25 "}));
    EXPECT_EQ(Bytes(Archivo(archivos::kTipo)), ConCrLf({"Horno"}));
    EXPECT_EQ(Bytes(Archivo(archivos::kFutil)), ConCrLf({" .7 "}));
    EXPECT_EQ(LeerAparatos(Programa()), std::vector<RegistroAparato>{Horno()});

    // Saving again without a change gives the same bytes.
    EXPECT_EQ(LineasDisenoCasa(d).Bytes(), kEjemplo);
}

// Covers an empty area, a fractional outlet count, and five appliances with repeats, to show that
// order and duplicates survive.
TEST_F(DisenoCasaTest, IdaYVueltaConservaValoresYOrdenYCorrigeLaCuentaDeLineas)
{
    RegistroDisenoCasa d;
    d.PorcentajeExpansion = Valor(0.0);
    d.TipoTuberia = "Metálica";
    d.Area = Valor("");  // an empty area box
    d.Salidas = Valor(21.5278208334194);
    d.TextoVoltajePrimario = "110";
    d.TextoVoltajeSecundario = "208";
    RegistroAparato lavadora{"Lavadora de Ropa", 1200, 120, 10, 1, 1, 1};
    RegistroAparato aire{"Acondicionador de Aire", 1800.5, 208, 9.75, 1.25, 1.25, 1};
    d.Aparatos = {lavadora, Horno(), Horno(), Horno(), aire};

    std::string bytes = LineasDisenoCasa(d).Bytes();
    auto lineas = PartirLineas(bytes);
    // 9 leading lines plus 7 for each of 5 appliances gives 44.
    ASSERT_EQ(lineas.size(), 9u + 7u * 5u);
    EXPECT_EQ(lineas[2], " 0 ");
    EXPECT_EQ(lineas[4], "") << "an empty area box is an empty line";
    // The ninth line holds the appliance count, written here as " 5 ".
    EXPECT_EQ(lineas[8], " 5 ");

    auto leido = LeerArchivoDisenoCasa(Disenio(bytes), Idioma::Espanol);
    EXPECT_EQ(leido, d);
    EXPECT_EQ(leido.Area, Valor("")) << "read back as an empty box";
}

// Numbers typed as "12.50", "0.7" or "25" in tmp end up as " 12.5 ", " .7 " and " 25 ", the same
// bytes kEjemplo holds.
TEST_F(DisenoCasaTest, NumerosTecleadosEnLosAparatosVuelvenEnFormaDeNumero)
{
    PonerBytes(Archivo(archivos::kTipo), ConCrLf({"Horno"}));
    PonerBytes(Archivo(archivos::kPotencia), ConCrLf({"3000"}));
    PonerBytes(Archivo(archivos::kVoltaje), ConCrLf({"240"}));
    PonerBytes(Archivo(archivos::kAmperio), ConCrLf({"12.50"}));
    PonerBytes(Archivo(archivos::kMotRamal), ConCrLf({"1.25"}));
    PonerBytes(Archivo(archivos::kMotPrin), ConCrLf({"1.25"}));
    PonerBytes(Archivo(archivos::kFutil), ConCrLf({"0.7"}));
    PonerBytes(Archivo(archivos::kExpansion), ConCrLf({"25"}));
    auto d = DisenoCasaDesdeTmp(Programa(), "No Metálica", Valor(92.90304), Valor(20.0), "120", "240");
    EXPECT_EQ(LineasDisenoCasa(d).Bytes(), kEjemplo);
}

// English names in the record ("NonMetallic", "Oven") are saved in Spanish, and reading shows them
// in the chosen language. A kind with no translation ("Sauna") passes unchanged both ways.
TEST_F(DisenoCasaTest, LosNombresSeGuardanEnEspanolSeaCualSeaElIdioma)
{
    if (NombreEspanol("Oven") != "Horno") GTEST_SKIP() << "the translation dictionary is not built in yet";

    RegistroDisenoCasa d;
    d.PorcentajeExpansion = Valor(25.0);
    d.TipoTuberia = "NonMetallic";
    d.Area = Valor(92.90304);
    d.Salidas = Valor(20.0);
    d.TextoVoltajePrimario = "120";
    d.TextoVoltajeSecundario = "240";
    RegistroAparato oven = Horno();
    oven.tipo = "Oven";
    d.Aparatos = {oven};
    EXPECT_EQ(LineasDisenoCasa(d).Bytes(), kEjemplo);

    auto ruta = Disenio(kEjemplo);
    auto ingles = LeerArchivoDisenoCasa(ruta, Idioma::Ingles);
    EXPECT_EQ(ingles.TipoTuberia, "NonMetallic");
    EXPECT_EQ(ingles.Aparatos.at(0).tipo, "Oven");
    auto espanol = LeerArchivoDisenoCasa(ruta, Idioma::Espanol);
    EXPECT_EQ(espanol.TipoTuberia, "No Metálica");
    EXPECT_EQ(espanol.Aparatos.at(0).tipo, "Horno");

    // A kind the user typed is kept as typed in both directions.
    oven.tipo = "Sauna";
    d.Aparatos = {oven};
    EXPECT_EQ(LeerArchivoDisenoCasa(Disenio(LineasDisenoCasa(d).Bytes()), Idioma::Ingles).Aparatos.at(0).tipo,
              "Sauna");
}

// "€" has byte 0x80 in Windows-1252; "Ω" has none and is written as '?'. That one replacement is
// why the call returns 1. Line index 9 is the first appliance's kind.
TEST_F(DisenoCasaTest, CaracteresQueWindows1252NoTieneSeEscribenComoInterrogacionesYSeCuentan)
{
    RegistroDisenoCasa d;
    d.TipoTuberia = "No Metálica";
    d.Area = Valor(100.0);
    d.Salidas = Valor("");
    d.TextoVoltajePrimario = "120";
    d.TextoVoltajeSecundario = "240";
    d.Aparatos = {{"Calentador \xe2\x82\xac \xce\xa9", 4500, 240, 18.75, 1, 1, 1}};  // "€" fits, "Ω" does not
    EXPECT_EQ(EscribirInstantaneaCasa(Programa(), d), 1);
    auto lineas = PartirLineas(Bytes(Archivo(archivos::kInstantanea)));
    EXPECT_EQ(lineas.at(9), "Calentador \x80 ?");
}

// The name becomes the test's suffix; bytes is the whole design file to read.
struct DisenoDanado {
    const char* nombre;
    std::string bytes;
};

class DisenoDanadoTest : public DisenoCasaTest, public ::testing::WithParamInterface<DisenoDanado> {};

// Reading comes before applying, so a refused file throws before anything is written. The error
// must carry the design's path and a non-empty message key, and tmp must match its earlier bytes.
TEST_P(DisenoDanadoTest, SeRechazaNombrandoElArchivoYNadaCambia)
{
    // A design in use: the percentage and two units in tmp.
    EscribirPorcentajeExpansion(Programa(), Valor(std::string("30")));
    AgregarAparato(Programa(), {"Lavadora", 1200, 120, 10, 1, 1, 1}, 2);
    auto antes = EstadoTmp();

    auto ruta = Disenio(GetParam().bytes);
    try {
        auto d = LeerArchivoDisenoCasa(ruta, Idioma::Espanol);
        AplicarDisenoCasa(Programa(), d);
        FAIL() << "a damaged design file was accepted";
    } catch (const ErrorArchivo& e) {
        EXPECT_EQ(e.ruta(), ruta.string());
        EXPECT_FALSE(e.clave().empty());
    }
    EXPECT_EQ(EstadoTmp(), antes);
}

// Keeps the first lineas lines of kEjemplo with CRLF. For example, Cortado(8) ends after the
// second voltage, before the count, and Cortado(15) drops the last factor line of the oven.
std::string Cortado(std::size_t lineas)
{
    auto todas = PartirLineas(kEjemplo);
    std::string s;
    for (std::size_t i = 0; i < lineas; ++i) s += todas[i] + "\r\n";
    return s;
}

// Replaces the 1-based line linea of kEjemplo, so linea must be between 1 and 16. For example,
// Cambiado(9, " 0 ") changes the appliance count.
std::string Cambiado(std::size_t linea, const std::string& texto)
{
    auto todas = PartirLineas(kEjemplo);
    todas[linea - 1] = texto;
    std::string s;
    for (const auto& l : todas) s += l + "\r\n";
    return s;
}

// The cases cover the header text and its case, the kind, truncation at three points, a count that
// is text, negative, fractional, too large or zero, non-numeric power, an empty factor, and extra
// lines after the last appliance.
INSTANTIATE_TEST_SUITE_P(
    Archivos, DisenoDanadoTest,
    ::testing::Values(DisenoDanado{"Empty", ""}, DisenoDanado{"WrongHeader", Cambiado(1, "Trazel V2.0")},
                      DisenoDanado{"HeaderCase", Cambiado(1, "trazel V1.0")},
                      DisenoDanado{"Building", Cambiado(2, "1")}, DisenoDanado{"KindText", Cambiado(2, "casa")},
                      DisenoDanado{"HeaderOnly", Cortado(2)}, DisenoDanado{"EndsBeforeCount", Cortado(8)},
                      DisenoDanado{"EndsInsideLastRecord", Cortado(15)},
                      DisenoDanado{"PercentageText", Cambiado(3, "mucho")},
                      DisenoDanado{"CountText", Cambiado(9, "abc")},
                      DisenoDanado{"CountNegative", Cambiado(9, " -1 ")},
                      DisenoDanado{"CountFraction", Cambiado(9, " 1.5 ")},
                      DisenoDanado{"CountTooLarge", Cambiado(9, " 40000 ")},
                      DisenoDanado{"CountTooSmall", Cambiado(9, " 0 ")},
                      DisenoDanado{"PowerText", Cambiado(11, "tres mil")},
                      DisenoDanado{"FactorEmpty", Cambiado(16, "")},
                      DisenoDanado{"LinesAfterLastRecord", kEjemplo + ConCrLf({"Horno"})}),
    [](const ::testing::TestParamInfo<DisenoDanado>& i) { return std::string(i.param.nombre); });

// A damaged file's line can be megabytes long: the refusal quotes at most its
// first 80 characters, and marks the cut.
TEST_F(DisenoCasaTest, LaNegativaCitaComoMuchoOchentaCaracteresDeLaLinea)
{
    struct Caso {
        const char* nombre;
        std::string linea;  // as the file holds it (Windows-1252)
        std::string cita;   // as the message shows it
    };
    const std::string ochenta(80, 'x');
    std::string enes;
    // 0xF1 is "ñ" in Windows-1252 and two bytes in UTF-8, so the 80-character quote is 160 bytes.
    // The cut is made at characters, not bytes.
    for (int i = 0; i < 80; ++i) enes += "\xC3\xB1";  // "ñ" in the message, two bytes each
    const Caso casos[] = {
        {"80 characters, whole", ochenta, ochenta},
        {"81 characters", ochenta + "y", ochenta + "..."},
        {"10 MB", std::string(std::size_t{10} << 20, 'z'), std::string(80, 'z') + "..."},
        {"cut between characters, not bytes", std::string(100, '\xF1'), enes + "..."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const fs::path ruta = Disenio(Cambiado(11, c.linea));
        try {
            LeerArchivoDisenoCasa(ruta, Idioma::Espanol);
            ADD_FAILURE() << "accepted";
        } catch (const ErrorArchivo& e) {
            EXPECT_EQ(std::string(e.what()),
                      "La línea 11 (la potencia de un aparato) no es un número: \"" + c.cita + "\": " + ruta.string());
        }
    }
}

// The calculation tells the conduit kinds apart by their names: a line 4
// holding anything but one of them, in either language, is refused naming the
// line, never read as metallic conduit (which drops the grounding conductor).
TEST_F(DisenoCasaTest, ElTipoDeTuberiaEsUnoDeLosQueEscribeElPrograma)
{
    struct Aceptado {
        std::string linea;  // Windows-1252
        Idioma idioma;
        const char* enLaCaja;
    };
    // Both languages' names are accepted in either reading language, and the box shows the name in
    // the reading language.
    for (const Aceptado& c : {Aceptado{"Met\xe1lica", Idioma::Espanol, "Metálica"},
                              Aceptado{kTuberiaNoMetalica, Idioma::Ingles, "NonMetallic"},
                              Aceptado{"Metallic", Idioma::Espanol, "Metálica"},
                              Aceptado{"NonMetallic", Idioma::Ingles, "NonMetallic"}}) {
        SCOPED_TRACE(c.linea);
        EXPECT_EQ(LeerArchivoDisenoCasa(Disenio(Cambiado(4, c.linea)), c.idioma).TipoTuberia, c.enLaCaja);
    }

    auto antes = EstadoTmp();
    // Near misses (no accent, wrong case, a leading space, empty, a digit) are refused under both
    // languages, and the message stays in Spanish and quotes the line converted to UTF-8.
    for (const std::string linea : {"xyz", "Plastico", "No Metalica", "no met\xe1lica", " Met\xe1lica", "", "0"}) {
        SCOPED_TRACE(linea);
        const fs::path ruta = Disenio(Cambiado(4, linea));
        for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
            try {
                LeerArchivoDisenoCasa(ruta, idioma);
                ADD_FAILURE() << "accepted";
            } catch (const ErrorArchivo& e) {
                EXPECT_EQ(std::string(e.what()), "La línea 4 (el tipo de tubería) no es \"Metálica\" ni \"No Metálica\": \"" +
                                                     Cp1252AUtf8(linea) + "\": " + ruta.string());
            }
        }
    }
    EXPECT_EQ(EstadoTmp(), antes);
}

TEST_F(DisenoCasaTest, SeAceptanLineasVaciasAlFinalYOtrosFinesDeLinea)
{
    // Removing every '\r' leaves LF-only endings; the two extra empty lines at the end are also
    // accepted.
    std::string lf = kEjemplo;
    lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
    EXPECT_EQ(LeerArchivoDisenoCasa(Disenio(lf + "\n\n"), Idioma::Espanol).Aparatos.size(), 1u);
    // The kind line is parsed as a number, so " 0 " is read the same as "0".
    EXPECT_EQ(LeerArchivoDisenoCasa(Disenio(Cambiado(2, " 0 ")), Idioma::Espanol).Aparatos.size(), 1u)
        << "the kind is read as a number";
}

TEST_F(DisenoCasaTest, ArchivoDeDisenoQueFaltaEsUnErrorQueLoNombra)
{
    auto ruta = Programa() / "no-existe.tz1";
    try {
        LeerArchivoDisenoCasa(ruta, Idioma::Espanol);
        FAIL();
    } catch (const ErrorArchivo& e) {
        EXPECT_EQ(e.ruta(), ruta.string());
    }
}

// A missing or empty expansion file reads as 0. Text from the dialog is stored unchanged, and a
// number from a design is stored in number form. Text like "abc" reads back as text, but asking
// for its number throws ErrorArchivo.
TEST(PorcentajeExpansion, ArchivoQueFaltaEsCeroYLosValoresConservanSuForma)
{
    prueba::CarpetaPrograma dir;
    EXPECT_EQ(LeerPorcentajeExpansion(dir.Ruta()), Valor(0.0));
    EXPECT_EQ(PorcentajeExpansionNumero(dir.Ruta()), 0.0);

    auto ruta = RutaReal(dir.Ruta(), archivos::kExpansion);
    PonerBytes(ruta, "");
    EXPECT_EQ(LeerPorcentajeExpansion(dir.Ruta()), Valor(0.0)) << "an empty file holds no percentage";

    EscribirPorcentajeExpansion(dir.Ruta(), Valor(std::string("12.5")));
    EXPECT_EQ(Bytes(ruta), ConCrLf({"12.5"})) << "the dialog's text is written unchanged";
    EXPECT_EQ(PorcentajeExpansionNumero(dir.Ruta()), 12.5);

    EscribirPorcentajeExpansion(dir.Ruta(), Valor(25.0));
    EXPECT_EQ(Bytes(ruta), ConCrLf({" 25 "})) << "a value read from a design is written in number form";
    EXPECT_EQ(LeerPorcentajeExpansion(dir.Ruta()), Valor(25.0));

    PonerBytes(ruta, ConCrLf({"abc"}));
    EXPECT_EQ(LeerPorcentajeExpansion(dir.Ruta()), Valor("abc"));
    EXPECT_THROW(PorcentajeExpansionNumero(dir.Ruta()), ErrorArchivo);
}

TEST(PorcentajeExpansion, LasEntradasSeNormalizanOSeRechazan)
{
    // Inputs become the shortest decimal text of their value: padding and leading and trailing
    // zeros go, a bare ".5" gains its 0, and "1E1" gives 10.
    const std::pair<const char*, const char*> casos[] = {
        {"25.0", "25"}, {"030", "30"}, {"12.50", "12.5"}, {"0", "0"}, {" 20 ", "20"}, {".5", "0.5"}, {"1E1", "10"},
    };
    for (auto [entrada, salida] : casos) {
        auto n = NormalizarExpansion(entrada);
        ASSERT_TRUE(n.has_value()) << entrada;
        EXPECT_EQ(*n, salida) << entrada;
    }
    // An empty string, letters, a percent sign, a decimal comma, a lone minus and a negative value
    // are all refused.
    for (const char* malo : {"", "abc", "25%", "1,5", "-", "-10"})
        EXPECT_FALSE(NormalizarExpansion(malo).has_value()) << '"' << malo << '"';
}

} // namespace
} // namespace trazel
