/*
 * Tests how a building design is written to a file and read back. An example record is serialized
 * by LineasDisenoEdificio and split into lines. One line is then changed, and the result goes to
 * LeerArchivoDisenoEdificio or ComprobarArchivoDiseno, which must either return the record or
 * refuse the whole file. Ejemplo is the one valid record every test starts from, and EjemploCon
 * writes its lines with one of them replaced. The last tests apply the design to a program folder
 * and read the appliance list back from the working files under tmp.
 */
#include "building/diseno_edificio.h"

#include "common/error.h"
#include "shell/archivos_diseno.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

namespace fs = std::filesystem;

// A valid building with one tower of 4 floors and 4 apartments per floor, and one appliance.
// Several tests compare a read-back result to it with ==, and others pin lines it produces, such
// as " 328.084 " and " 16 ". Changing a field here changes what those tests expect.
RegistroDisenoEdificio Ejemplo()
{
    RegistroDisenoEdificio d;
    d.PorcentajeExpansion = Valor(15.0);
    d.TipoTuberia = "Metálica";
    d.Torres = Valor(1.0);
    d.PisosPorTorre = Valor(4.0);
    d.AptosPorPiso = Valor(4.0);
    d.AptosPorTorre = Valor(16.0);
    d.AlturaPiso = Valor(3.0);
    d.Area = Valor(80.0);
    // An empty box is written as an empty line, at index 10 of the file.
    d.Salidas = Valor("");
    d.CargaComun = Valor(5000.0);
    d.Perdida = Valor(3.0);
    d.TextoVoltajePrimario = "120";
    d.TextoVoltajeSecundario = "208";
    // 100 m kept as feet with four decimals.
    d.DistanciaTorres = {Fijo::DesdeDouble(100 / 0.3048)};
    // With one appliance the count line (index 16) reads " 1 ", and the appliance's record fills
    // indices 17 to 27.
    d.Aparatos = {{{"Horno", 4000, 208, 19.2, 1, 1, 0.7}, 50, 40, 16, 16}};
    return d;
}

// Writes the example's file at `ruta` with its line `linea` (from 0) replaced.
fs::path EjemploCon(const fs::path& ruta, size_t linea, const std::string& texto)
{
    // Indices here count from 0, unlike ConLinea in the cases test. A refusal names index + 1, so
    // replacing index 3 gives "La línea 4".
    std::vector<std::string> l = PartirLineas(LineasDisenoEdificio(Ejemplo()).Bytes());
    l.at(linea) = texto;
    std::string bytes;
    for (const auto& s : l) bytes += s + "\r\n";
    prueba::PonerBytes(ruta, bytes);
    return ruta;
}

TEST(DisenoEdificio, UnaTorreYUnAparatoSonVeintiochoLineas)
{
    const std::string bytes = LineasDisenoEdificio(Ejemplo()).Bytes();
    const auto l = PartirLineas(bytes);
    // Indices 0 to 16 hold the fixed lines and the appliance count, and one appliance adds 11
    // more, giving 28.
    ASSERT_EQ(l.size(), 28u);
    EXPECT_EQ(l[1], "1");
    EXPECT_EQ(l[2], " 15 ");
    EXPECT_EQ(l[10], "") << "an empty box is an empty line";
    // 100 / 0.3048 = 328.0839…, kept with four decimals as 328.0840, and written without the
    // trailing zero.
    EXPECT_EQ(l[15], " 328.084 ");
    EXPECT_EQ(l[16], " 1 ");
    EXPECT_EQ(l[17], "Horno");
}

TEST(DisenoEdificio, LeeLoQueEscribioEnCualquierIdioma)
{
    prueba::CarpetaTemporal dir;
    RegistroDisenoEdificio d = Ejemplo();
    // The English names are set in the record, but the file stores Spanish. Reading with
    // Idioma::Ingles gives back d, and reading with Idioma::Espanol gives back Ejemplo().
    d.TipoTuberia = "Metallic";
    d.Aparatos[0].Aparato.tipo = "Oven";
    const fs::path ruta = dir.Ruta() / "e.tz1";
    prueba::PonerBytes(ruta, LineasDisenoEdificio(d).Bytes());
    const auto l = PartirLineas(prueba::Bytes(ruta));
    EXPECT_EQ(l[3], "Met\xE1lica") << "stored in Spanish";
    EXPECT_EQ(LeerArchivoDisenoEdificio(ruta, Idioma::Ingles), d);
    EXPECT_EQ(LeerArchivoDisenoEdificio(ruta, Idioma::Espanol), Ejemplo());
}

TEST(DisenoEdificio, ArchivosDanadosSeRechazanEnteros)
{
    prueba::CarpetaTemporal dir;
    const std::vector<std::string> bien = PartirLineas(LineasDisenoEdificio(Ejemplo()).Bytes());
    // Copies the good lines and replaces the one at index linea.
    auto con = [&](size_t linea, std::string texto) {
        std::vector<std::string> l = bien;
        l[linea] = std::move(texto);
        return l;
    };
    const std::vector<std::vector<std::string>> malos = {
        con(4, " 0 "),                                   // no tower
        con(4, " 40000 "),                               // beyond the tower selector
        con(4, " 1.5 "),                                 // not whole
        con(15, "lejos"),                                // a distance that is no number
        con(16, " 2 "),                                  // more units than records
        con(19, "mucho"),                                // a unit's voltage
        con(27, "x"),                                    // n_edif
        std::vector<std::string>(bien.begin(), bien.end() - 1),  // cut short
        con(1, "0"),                                     // a residence
    };
    // Each variant gets its own file m<i>.tz1, and a failure reports i so the broken variant can
    // be found.
    for (size_t i = 0; i < malos.size(); ++i) {
        std::string texto;
        for (const auto& s : malos[i]) texto += s + "\r\n";
        const fs::path ruta = dir.Ruta() / ("m" + std::to_string(i) + ".tz1");
        prueba::PonerBytes(ruta, texto);
        EXPECT_THROW(LeerArchivoDisenoEdificio(ruta, Idioma::Espanol), ErrorArchivo) << i;
    }
    // One line too many is refused just as one too few is: the line count must match exactly.
    std::vector<std::string> sobra = bien;
    sobra.push_back("otra");
    std::string texto;
    for (const auto& s : sobra) texto += s + "\r\n";
    prueba::PonerBytes(dir.Ruta() / "s.tz1", texto);
    EXPECT_THROW(LeerArchivoDisenoEdificio(dir.Ruta() / "s.tz1", Idioma::Espanol), ErrorArchivo);
}

// The lines a refusal quotes (the tower count, a unit's value) are cut to
// their first 80 characters, however long the damaged line.
TEST(DisenoEdificio, LaNegativaCitaComoMuchoOchentaCaracteresDeLaLinea)
{
    prueba::CarpetaTemporal dir;
    // 10 << 20 is 10,485,760 characters, far beyond any box.
    const std::string larga(std::size_t{10} << 20, 'z');
    const std::string cita = "\"" + std::string(80, 'z') + "...\"";
    // Index 4 is the tower count and index 19 one of the appliance's values.
    for (size_t linea : {size_t{4}, size_t{19}}) {
        SCOPED_TRACE(linea);
        const fs::path ruta = EjemploCon(dir.Ruta() / "largo.tz1", linea, larga);
        try {
            LeerArchivoDisenoEdificio(ruta, Idioma::Espanol);
            ADD_FAILURE() << "accepted";
        } catch (const ErrorArchivo& e) {
            const std::string mensaje = e.what();
            EXPECT_NE(mensaje.find(cita), std::string::npos) << mensaje.substr(0, 200);
            // The 300-byte cap shows that only the 80-character quote, and not the line itself,
            // reached the message.
            EXPECT_LT(mensaje.size(), 300u);
        }
    }
}

TEST(DisenoEdificio, UnTipoDeTuberiaDesconocidoSeRechazaNombrandoLaLinea)
{
    prueba::CarpetaTemporal dir;
    const fs::path ruta = EjemploCon(dir.Ruta() / "t.tz1", 3, "Plastico");
    try {
        LeerArchivoDisenoEdificio(ruta, Idioma::Ingles);
        ADD_FAILURE() << "accepted";
    } catch (const ErrorArchivo& e) {
        EXPECT_EQ(std::string(e.what()),
                  "La línea 4 (el tipo de tubería) no es \"Metálica\" ni \"No Metálica\": \"Plastico\": " + ruta.string());
    }
    // Opening it from the program is refused the same way.
    const ComprobacionDiseno c = ComprobarArchivoDiseno(ruta, Idioma::Espanol);
    EXPECT_EQ(c.estado, ComprobacionDiseno::Estado::Danado);
}

TEST(DisenoEdificio, ElProgramaCompruebaTodoElArchivoDelEdificioAntesDeAbrirlo)
{
    prueba::CarpetaTemporal dir;
    const fs::path bien = dir.Ruta() / "b.tz1";
    prueba::PonerBytes(bien, LineasDisenoEdificio(Ejemplo()).Bytes());
    EXPECT_EQ(ComprobarArchivoDiseno(bien, Idioma::Espanol).estado, ComprobacionDiseno::Estado::Valido);

    std::vector<std::string> l = PartirLineas(LineasDisenoEdificio(Ejemplo()).Bytes());
    // The count at index 16 announces three appliances, but only one record of 11 lines follows,
    // so the file runs out early.
    l[16] = " 3 ";  // three units announced, one written
    std::string texto;
    for (const auto& s : l) texto += s + "\r\n";
    const fs::path malo = dir.Ruta() / "m.tz1";
    prueba::PonerBytes(malo, texto);
    const ComprobacionDiseno c = ComprobarArchivoDiseno(malo, Idioma::Espanol);
    EXPECT_EQ(c.estado, ComprobacionDiseno::Estado::Danado);
    // A damaged check carries its reason in fallo.
    EXPECT_TRUE(c.fallo);
}

TEST(DisenoEdificio, AbrirEscribeLosOnceArchivosYLaExpansion)
{
    prueba::CarpetaPrograma dir;
    // Writes the working files under tmp. The expansion percentage of 15 must land in expans.tm$.
    AplicarDisenoEdificio(dir.Ruta(), Ejemplo());
    EXPECT_EQ(LeerAparatosEdificio(dir.Ruta()), Ejemplo().Aparatos);
    EXPECT_EQ(prueba::Bytes(dir.Ruta() / "tmp" / "n_edif.tm$"), " 16 \r\n");
    EXPECT_EQ(prueba::Bytes(dir.Ruta() / "tmp" / "expans.tm$"), " 15 \r\n");
}

// The building's list is read as the dwelling's is: a text where a number
// belongs is refused naming the file that holds it and its line, whichever of
// the eleven files it is in.
TEST(DisenoEdificio, UnTextoEnLaListaDeAparatosNombraSuArchivoYSuLinea)
{
    const struct {
        const char* archivo;
        const char* texto;
    } casos[] = {
        {"voltaje.tm$", "mucho"},
        {"fedif.tm$", "x"},
        {"n_edif.tm$", "dieciseis"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivo);
        prueba::CarpetaPrograma dir;
        RegistroDisenoEdificio d = Ejemplo();
        d.Aparatos.push_back(d.Aparatos[0]);
        AplicarDisenoEdificio(dir.Ruta(), d);
        const fs::path ruta = dir.Ruta() / "tmp" / c.archivo;
        std::vector<std::string> l = PartirLineas(prueba::Bytes(ruta));
        l.at(1) = c.texto;
        std::string bytes;
        for (const auto& x : l) bytes += x + "\r\n";
        prueba::PonerBytes(ruta, bytes);
        try {
            LeerAparatosEdificio(dir.Ruta());
            ADD_FAILURE() << "read";
        } catch (const ErrorArchivo& e) {
            EXPECT_EQ(std::string(e.what()),
                      "La línea 2 (\"" + std::string(c.texto) + "\") no es un número: " + ruta.string());
        }
    }
}

// A tower distance too large to keep is refused quoting the line as the file
// holds it, not as the program would write the number.
TEST(DisenoEdificio, UnaDistanciaQueNoCabeSeCitaComoEstaEscrita)
{
    prueba::CarpetaTemporal dir;
    // Each value is beyond what the distance can keep. The message must quote it exactly as
    // written, including the spaces around the third, and never as a reformatted number.
    for (const char* linea : {"1e300", "-1.7976931348623157e308", " 9000000000000000 "}) {
        SCOPED_TRACE(linea);
        const fs::path ruta = EjemploCon(dir.Ruta() / "d.tz1", 15, linea);
        try {
            LeerArchivoDisenoEdificio(ruta, Idioma::Espanol);
            ADD_FAILURE() << "accepted";
        } catch (const ErrorArchivo& e) {
            EXPECT_EQ(std::string(e.what()), "La línea 16 (la distancia de una torre) no es un número: \"" +
                                                 std::string(linea) + "\": " + ruta.string());
        }
    }
}

} // namespace
} // namespace trazel
