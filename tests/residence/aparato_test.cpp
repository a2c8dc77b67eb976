/*
 * Tests the appliance list, kept as seven parallel CRLF text files in the program folder's tmp
 * directory, one line per unit and one value per file; the building list uses eleven files.
 * AgregarAparato appends a record a given number of times. LeerAparatos and LeerFilasAparatos read
 * the rows back, ContarAparatos counts the non-empty lines of the power file, and EliminarAparato
 * removes one unit by index and returns the units left. Files whose lines disagree are reported
 * with an ErrorArchivo naming the offending file, and a delete then rewrites nothing.
 * EsTipoAparato and EsTipoResistivo are checked on kind names in both languages.
 */
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "common/traduccion.h"
#include "residence/aparato.h"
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

TEST(EsTipoAparato, ElTipoEnCualquieraDeLosDosIdiomas)
{
    // A design keeps a kind as it was typed, in either language, whichever
    // language the program speaks now; only the exact text names the kind.
    const struct {
        // The kind text as stored in a design.
        const char* tipo;
        // The key of the kind being asked about.
        Clave clave;
        bool es;
    } casos[] = {
        {"Horno", Clave("Horno"), true},
        {"Oven", Clave("Horno"), true},
        {"[Ningún Aparato]", Clave("[Ningún Aparato]"), true},
        {"[Any Appliance]", Clave("[Ningún Aparato]"), true},
        {"Garbage Crusher", Clave("Triturador de Basura"), true},
        {"oven", Clave("Horno"), false},
        {"Oven ", Clave("Horno"), false},
        {"Horno", Clave("Estufa Eléctrica"), false},
        {"Electric Stove", Clave("Horno"), false},
        {"", Clave("[Ningún Aparato]"), false},
    };
    for (const auto& c : casos) EXPECT_EQ(EsTipoAparato(c.tipo, c.clave), c.es) << c.tipo << " / " << c.clave.Texto();
}

TEST(EsTipoResistivo, EstufasHornosYSecadorasEnCualquierIdioma)
{
    // The English names come from the translator, so the test follows the translation table rather
    // than fixed English text.
    const Traductor ingles = [](Clave k) { return TraducirCorrecto(k, Idioma::Ingles); };
    for (Clave c : {Clave("Estufa Eléctrica"), Clave("Horno"), Clave("Secadora de Ropa")}) {
        // Guards the test: a key with the same text in both languages would make the English check
        // prove nothing.
        ASSERT_NE(ingles(c), c.Texto());
        EXPECT_TRUE(EsTipoResistivo(c.Texto())) << c.Texto();
        EXPECT_TRUE(EsTipoResistivo(ingles(c))) << ingles(c);
    }
    for (Clave c : {Clave("Refrigerador"), Clave("Lavadora de Ropa"), Clave("Triturador de Basura"),
                    Clave("[Ningún Aparato]")}) {
        EXPECT_FALSE(EsTipoResistivo(c.Texto())) << c.Texto();
        EXPECT_FALSE(EsTipoResistivo(ingles(c))) << ingles(c);
    }
}

// Each test gets a fresh program folder; Archivo turns a list file's name into its path there
// through RutaReal.
class ListaAparatosTest : public ::testing::Test {
protected:
    const fs::path& Programa() const { return dir_.Ruta(); }
    fs::path Archivo(const char* relativo) const { return RutaReal(Programa(), relativo); }
    std::string Contenido(const char* relativo) const { return Bytes(Archivo(relativo)); }

    // Only the list files may be left in tmp (besides the folder's mark): no
    // twin or temporary copy.
    std::vector<std::string> ArchivosTmp() const
    {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(Programa() / "tmp"))
            if (e.path() != Archivo(archivos::kMarcaTmp)) n.push_back(e.path().filename().string());
        // Sorted so the comparison with a fixed list does not depend on directory order.
        std::sort(n.begin(), n.end());
        return n;
    }

    // Field order matches the file order checked below: kind, power, voltage, amperes, the two
    // motor values, and the value written to kFutil.
    static RegistroAparato Horno() { return {"Horno", 3000, 240, 12.5, 1.25, 1.25, 0.7}; }
    static RegistroAparato Refrigerador() { return {"Refrigerador", 500, 120, 4.2, 1.25, 1.25, 1}; }
    static RegistroAparato Lavadora() { return {"Lavadora", 1200, 120, 10, 1, 1, 1}; }

private:
    prueba::CarpetaPrograma dir_;
};

TEST_F(ListaAparatosTest, CantidadTresDaTresLineasIgualesEnCadaArchivo)
{
    AgregarAparato(Programa(), Horno(), 3);

    const std::string tres = " 3000 \r\n 3000 \r\n 3000 \r\n";
    EXPECT_EQ(Contenido(archivos::kTipo), ConCrLf({"Horno", "Horno", "Horno"}));
    EXPECT_EQ(Contenido(archivos::kPotencia), tres);
    EXPECT_EQ(Contenido(archivos::kVoltaje), ConCrLf({" 240 ", " 240 ", " 240 "}));
    EXPECT_EQ(Contenido(archivos::kAmperio), ConCrLf({" 12.5 ", " 12.5 ", " 12.5 "}));
    EXPECT_EQ(Contenido(archivos::kMotRamal), ConCrLf({" 1.25 ", " 1.25 ", " 1.25 "}));
    EXPECT_EQ(Contenido(archivos::kMotPrin), ConCrLf({" 1.25 ", " 1.25 ", " 1.25 "}));
    // Numbers are written with a blank on each side, and 0.7 loses its leading zero.
    EXPECT_EQ(Contenido(archivos::kFutil), ConCrLf({" .7 ", " .7 ", " .7 "}));
    EXPECT_EQ(ContarAparatos(Programa()), 3u);

    AgregarAparato(Programa(), Refrigerador());
    // Indices 0 to 2 are the three ovens, so the refrigerator appended afterwards is at index 3.
    auto r = LeerAparatos(Programa());
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], Horno());
    EXPECT_EQ(r[2], Horno());
    EXPECT_EQ(r[3], Refrigerador());
}

TEST_F(ListaAparatosTest, CuentaSoloLasLineasNoVaciasDelArchivoDePotencias)
{
    // With no power file the count is zero, not an error.
    EXPECT_EQ(ContarAparatos(Programa()), 0u) << "no power file yet";
    PonerBytes(Archivo(archivos::kPotencia), ConCrLf({"1500", " 0 ", ""}));
    EXPECT_EQ(ContarAparatos(Programa()), 2u) << "a [Ningún Aparato] power of 0 counts, an empty line does not";
    PonerBytes(Archivo(archivos::kPotencia), ConCrLf({"", " ", "x"}));
    // A line holding only a blank is not empty, so it counts.
    EXPECT_EQ(ContarAparatos(Programa()), 2u) << "a blank is not an empty line";
}

TEST_F(ListaAparatosTest, ElRegistroSinAparatoCuentaYSeLee)
{
    RegistroAparato ninguno{"[Ningún Aparato]", 0, 0, 0, 0, 0, 0};
    AgregarAparato(Programa(), ninguno);
    EXPECT_EQ(Contenido(archivos::kPotencia), ConCrLf({" 0 "}));
    // The kind file holds the accented letter as the single byte shown, yet the record read back
    // compares equal to the source text.
    EXPECT_EQ(Contenido(archivos::kTipo), ConCrLf({"[Ning\xfan Aparato]"}));
    EXPECT_EQ(ContarAparatos(Programa()), 1u);
    EXPECT_EQ(LeerAparatos(Programa()), std::vector<RegistroAparato>{ninguno});
}

TEST_F(ListaAparatosTest, ValoresTecleadosComoTextoSeLeenComoNumerosYSeReescribenEnFormaDeNumero)
{
    // The dialog may write what the user typed; readers go through the line
    // reader, so "1500" and " 1500 " are one value.
    PonerBytes(Archivo(archivos::kTipo), ConCrLf({"Lavadora", "Horno"}));
    PonerBytes(Archivo(archivos::kPotencia), ConCrLf({"1200", "3000"}));
    PonerBytes(Archivo(archivos::kVoltaje), ConCrLf({"120", "240"}));
    // "12.50" without blanks parses as the same value as the writer's " 12.5 ".
    PonerBytes(Archivo(archivos::kAmperio), ConCrLf({"10", "12.50"}));
    PonerBytes(Archivo(archivos::kMotRamal), ConCrLf({"1", "1.25"}));
    PonerBytes(Archivo(archivos::kMotPrin), ConCrLf({"1", "1.25"}));
    PonerBytes(Archivo(archivos::kFutil), ConCrLf({"1", "0.7"}));
    EXPECT_EQ(LeerAparatos(Programa()), (std::vector<RegistroAparato>{Lavadora(), Horno()}));

    // The delete rewrites every file in the writer's form, so "12.50" comes back as " 12.5 " and
    // "0.7" as " .7 ".
    EXPECT_EQ(EliminarAparato(Programa(), 0), 1u);
    EXPECT_EQ(Contenido(archivos::kTipo), ConCrLf({"Horno"}));
    EXPECT_EQ(Contenido(archivos::kAmperio), ConCrLf({" 12.5 "}));
    EXPECT_EQ(Contenido(archivos::kFutil), ConCrLf({" .7 "}));
}

TEST_F(ListaAparatosTest, EliminarQuitaExactamenteUnaUnidadYConservaElOrden)
{
    AgregarAparato(Programa(), Refrigerador());
    AgregarAparato(Programa(), Horno(), 3);
    AgregarAparato(Programa(), Lavadora());

    // The second of three identical units: one goes, the other two stay.
    EXPECT_EQ(EliminarAparato(Programa(), 2), 4u);
    EXPECT_EQ(LeerAparatos(Programa()),
              (std::vector<RegistroAparato>{Refrigerador(), Horno(), Horno(), Lavadora()}));
    EXPECT_EQ(ContarAparatos(Programa()), 4u);

    EXPECT_EQ(EliminarAparato(Programa(), 0), 3u);
    EXPECT_EQ(LeerAparatos(Programa()), (std::vector<RegistroAparato>{Horno(), Horno(), Lavadora()}));
    EXPECT_EQ(EliminarAparato(Programa(), 9), 3u) << "an index past the end changes nothing";
    // After three deletes, tmp holds only the seven list files: no working copy is left behind.
    EXPECT_EQ(ArchivosTmp(), (std::vector<std::string>{"amperio.tm$", "futil.tm$", "motprin.tm$", "motramal.tm$",
                                                       "potencia.tm$", "tipo.tm$", "voltaje.tm$"}));
}

TEST_F(ListaAparatosTest, EliminarLaUnicaUnidadDejaSieteArchivosVacios)
{
    AgregarAparato(Programa(), Horno());
    // Removing the only unit leaves all seven files in place but empty.
    EXPECT_EQ(EliminarAparato(Programa(), 0), 0u);
    for (const char* n : ArchivosAparatos()) {
        ASSERT_TRUE(fs::exists(Archivo(n))) << n;
        EXPECT_EQ(Contenido(n), "") << n;
    }
    EXPECT_EQ(ContarAparatos(Programa()), 0u);
    EXPECT_EQ(ArchivosTmp().size(), 7u);
}

TEST_F(ListaAparatosTest, ArchivosDeDistintoLargoSeAvisanSinLeerTrasElFinal)
{
    AgregarAparato(Programa(), Horno(), 2);
    // One file now holds one unit while the others hold two.
    PonerBytes(Archivo(archivos::kMotPrin), ConCrLf({" 1.25 "}));

    auto lectura = LeerFilasAparatos(Programa());
    EXPECT_EQ(lectura.filas.size(), 1u) << "rows stop at the shortest file";
    ASSERT_TRUE(lectura.fallo);
    // The failure names the short file, not whichever file happened to be read first.
    EXPECT_EQ(std::filesystem::path(lectura.fallo->ruta()), Archivo(archivos::kMotPrin));

    try {
        LeerAparatos(Programa());
        FAIL() << "the engine must not get a list whose files disagree";
    } catch (const ErrorArchivo& e) {
        EXPECT_EQ(e.ruta(), Archivo(archivos::kMotPrin).string());
    }

    // A file with units beyond the count is reported too.
    PonerBytes(Archivo(archivos::kMotPrin), ConCrLf({" 1.25 ", " 1.25 "}));
    // The kind file now has three lines against two elsewhere, so two rows are read and that file
    // is named.
    PonerBytes(Archivo(archivos::kTipo), ConCrLf({"Horno", "Horno", "Horno"}));
    lectura = LeerFilasAparatos(Programa());
    EXPECT_EQ(lectura.filas.size(), 2u);
    ASSERT_TRUE(lectura.fallo);
    EXPECT_EQ(std::filesystem::path(lectura.fallo->ruta()), Archivo(archivos::kTipo));

    // Trailing empty lines are not units.
    PonerBytes(Archivo(archivos::kTipo), ConCrLf({"Horno", "Horno", ""}));
    lectura = LeerFilasAparatos(Programa());
    // With its trailing empty line ignored, the kind file agrees with the others again.
    EXPECT_FALSE(lectura.fallo) << lectura.fallo->what();
}

// Files that disagree are a damaged list: it is reported, never read
// shifted, and a deletion leaves every file as it was.
TEST_F(ListaAparatosTest, UnaListaDanadaSeAvisaYEliminarNoCambiaNada)
{
    struct Caso {
        const char* que;
        const char* archivo;
        std::string bytes;
        std::size_t filas;  // rows read before the damage
    };
    // An empty power line inside the list counts as damage, although ContarAparatos skips empty
    // lines.
    const Caso casos[] = {
        {"an empty power line among the units", archivos::kPotencia, ConCrLf({" 3000 ", "", " 500 "}), 1},
        {"an empty power line first", archivos::kPotencia, ConCrLf({"", " 3000 ", " 500 "}), 0},
        {"a file one line short", archivos::kFutil, ConCrLf({" .7 ", " 1 "}), 2},
        {"a file one unit long", archivos::kVoltaje, ConCrLf({" 240 ", " 120 ", " 120 ", " 120 "}), 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Each case starts from an emptied list of three known units and then damages a single
        // file.
        VaciarAparatos(Programa());
        AgregarAparato(Programa(), Horno());
        AgregarAparato(Programa(), Refrigerador());
        AgregarAparato(Programa(), Lavadora());
        PonerBytes(Archivo(c.archivo), c.bytes);
        std::map<std::string, std::string> antes;
        // A snapshot of every file's bytes, used to prove that the failed delete wrote nothing.
        for (const char* n : ArchivosAparatos()) antes[n] = Contenido(n);

        const auto lectura = LeerFilasAparatos(Programa());
        ASSERT_TRUE(lectura.fallo);
        EXPECT_EQ(std::filesystem::path(lectura.fallo->ruta()), Archivo(c.archivo));
        ASSERT_EQ(lectura.filas.size(), c.filas);
        if (c.filas > 0) {
            // When rows were read before the damage, the first is the oven, so rows are never
            // shifted against one another.
            EXPECT_EQ(RegistroDe(lectura.filas[0], "x"), Horno());
        }
        EXPECT_THROW(LeerAparatos(Programa()), ErrorArchivo);

        try {
            EliminarAparato(Programa(), 0);
            ADD_FAILURE() << "a damaged list was rewritten";
        } catch (const ErrorArchivo& e) {
            EXPECT_EQ(e.ruta(), Archivo(c.archivo).string());
        }
        for (const char* n : ArchivosAparatos()) EXPECT_EQ(Contenido(n), antes[n]) << n;
    }
}

TEST_F(ListaAparatosTest, UnArchivoDeNumerosConTextoSeRechazaNombrandoElArchivo)
{
    AgregarAparato(Programa(), Horno());
    // A word in a numeric file fails the whole read, and the error names that file.
    PonerBytes(Archivo(archivos::kVoltaje), ConCrLf({"doscientos"}));
    try {
        LeerAparatos(Programa());
        FAIL();
    } catch (const ErrorArchivo& e) {
        EXPECT_EQ(e.ruta(), Archivo(archivos::kVoltaje).string());
    }
}

TEST_F(ListaAparatosTest, LaListaDelEdificioLlevaSusCuatroArchivosEnElOrdenDeLasUnidades)
{
    // The building list keeps the seven plain files and adds four after them: kFedif at index 7
    // and kNEdif last at 10.
    const auto& once = ArchivosAparatos(ListaAparatos::Edificio);
    ASSERT_EQ(once.size(), 11u);
    EXPECT_STREQ(once[7], archivos::kFedif);
    EXPECT_STREQ(once[10], archivos::kNEdif);

    FilaAparato a = FilaDe(Horno());
    // Values may be text or numbers. Text is written as typed, numbers in the writer's form.
    for (const char* v : {"0.8", "0.9", "1", "1"}) a.emplace_back(std::string(v));
    FilaAparato b = FilaDe(Lavadora());
    for (double v : {0.5, 0.6, 2.0, 3.0}) b.emplace_back(v);
    AgregarFilaAparato(Programa(), a, 1, ListaAparatos::Edificio);
    AgregarFilaAparato(Programa(), b, 2, ListaAparatos::Edificio);

    // Row a's "0.8" is kept as typed, while row b's 0.5, added twice, becomes " .5 ".
    EXPECT_EQ(Contenido(archivos::kFedif), ConCrLf({"0.8", " .5 ", " .5 "})) << "text kept as typed";
    EXPECT_EQ(EliminarAparato(Programa(), 0, ListaAparatos::Edificio), 2u);
    EXPECT_EQ(Contenido(archivos::kFedif), ConCrLf({" .5 ", " .5 "}));
    // The 3.0 was written as " 3 ", and the oven's line went with the deleted unit.
    EXPECT_EQ(Contenido(archivos::kNEdif), ConCrLf({" 3 ", " 3 "}));
    // The default read uses the same first seven files, so it sees the two washers left.
    EXPECT_EQ(LeerAparatos(Programa()), (std::vector<RegistroAparato>{Lavadora(), Lavadora()}));

    EXPECT_THROW(AgregarFilaAparato(Programa(), FilaDe(Horno()), 1, ListaAparatos::Edificio), Error)
        << "a building unit needs all eleven values";

    // Emptying the building list clears all eleven files.
    VaciarAparatos(Programa(), ListaAparatos::Edificio);
    for (const char* n : once) EXPECT_EQ(Contenido(n), "") << n;
}

} // namespace
} // namespace trazel
