// The building's reference cases (tests/cases/building, run with every other
// kind by tests/tools/trazel_case_test.cpp): what holds for all of them, and
// trazel-case run as a program on a building.

#include "building/caso_edificio.h"
#include "building/diseno_edificio.h"
#include "common/error.h"
#include "residence/diseno_casa.h"
#include "shell/archivos_diseno.h"
#include "common/cp1252.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "config/tablas_integradas.h"
#include "support/casos.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;

const char* const kArchivos[] = {"resuelto.tm$", "cab_tierra.tm$",  "resp_edi.tm$",   "cab_tierraT.tm$",
                                 "cab_tierraE.tm$", "xxtmp.tm$", "alim_pisos.txt", "alim_torres.txt"};

fs::path CarpetaCasos() { return prueba::CarpetaCasos("building"); }
std::vector<fs::path> Casos() { return prueba::Casos("building"); }
using prueba::SinFinDeLinea;

TEST(CasosEdificio, ElArchivoDeResultadosTieneCuarentaLineas)
{
    prueba::CarpetaTemporal dir;
    for (const fs::path& caso : Casos()) {
        if (fs::exists(caso / "warning.txt")) continue;
        const auto lineas = PartirLineas(Cp1252AUtf8(Bytes(caso / "resp_edi.tm$")));
        EXPECT_EQ(lineas.size(), 40u) << caso;
    }
}

// A reference design with line `linea` (from 1) replaced.
std::string ConLinea(const fs::path& diseno, std::size_t linea, const std::string& texto)
{
    std::vector<std::string> l = PartirLineas(Bytes(diseno));
    l.at(linea - 1) = texto;
    std::string s;
    for (const auto& x : l) s += x + "\r\n";
    return s;
}

const std::string& ValorDeDiezMegas()
{
    static const std::string v(std::size_t{10} << 20, 'z');
    return v;
}

struct LineaDeCaja {
    const char* tipo;  // the folder of tests/cases
    const char* caso;
    std::size_t linea;
};

std::vector<LineaDeCaja> LineasDeCajas()
{
    std::vector<LineaDeCaja> l;
    // Area, outlets, 2-wire and 3-wire voltage of a residence.
    for (std::size_t n = 5; n <= 8; ++n) l.push_back({"dwelling", "horno-240v-no-metalica", n});
    // Floors, apartments per floor and per tower, storey height, area,
    // outlets, common load, permissible loss, both voltages of a building.
    for (std::size_t n = 6; n <= 15; ++n) l.push_back({"building", "torre-4x4-120-208", n});
    return l;
}

std::ostream& operator<<(std::ostream& os, const LineaDeCaja& c) { return os << c.tipo << " line " << c.linea; }

class ValorEnorme : public ::testing::TestWithParam<LineaDeCaja> {};

// A box's value read from a design file can be megabytes long: whichever
// check refuses it, of the design reader or of the calculation, quotes its
// first 80 characters only.
TEST_P(ValorEnorme, SeCitaCortado)
{
    const LineaDeCaja& c = GetParam();
    prueba::CarpetaTemporal dir;
    OpcionesCaso o;
    o.Diseno = dir.Ruta() / "enorme.tz1";
    o.Salida = dir.Ruta() / "salida";
    prueba::PonerBytes(o.Diseno,
                       ConLinea(prueba::CarpetaCasos(c.tipo) / c.caso / "design.tz1", c.linea, ValorDeDiezMegas()));
    const SalidaCaso r = EjecutarCasoDiseno(o);
    EXPECT_EQ(r.Codigo, kCasoAviso);
    EXPECT_LT(r.Mensaje.size(), 400u) << r.Mensaje.substr(0, 200);
    EXPECT_NE(r.Mensaje.find(std::string(80, 'z') + "..."), std::string::npos) << r.Mensaje.substr(0, 200);
    EXPECT_FALSE(fs::exists(o.Salida));
}

INSTANTIATE_TEST_SUITE_P(Lineas, ValorEnorme, ::testing::ValuesIn(LineasDeCajas()),
                         [](const ::testing::TestParamInfo<LineaDeCaja>& i) {
                             return std::string(i.param.tipo) + "_linea_" + std::to_string(i.param.linea);
                         });

// Line 2 says which body follows: only a kind as the program writes it opens,
// and anything else is refused naming the line and the value, by the shell,
// by each design reader and by the case runner, never read as either kind.
TEST(CasosEdificio, ElTipoDeDisenoEsUnoDeLosQueEscribeElPrograma)
{
    prueba::CarpetaTemporal dir;
    const fs::path casa = prueba::CarpetaCasos("dwelling") / "horno-240v-no-metalica" / "design.tz1";
    const fs::path edificio = CarpetaCasos() / "torre-4x4-120-208" / "design.tz1";
    const fs::path ruta = dir.Ruta() / "d.tz1";

    const struct {
        const char* linea;
        ModoDiseno tipo;
    } buenos[] = {{"0", kTipoCasa}, {" 0 ", kTipoCasa}, {"1", kTipoEdificio}, {" 1 ", kTipoEdificio}};
    for (const auto& b : buenos) {
        SCOPED_TRACE(b.linea);
        prueba::PonerBytes(ruta, ConLinea(b.tipo == kTipoCasa ? casa : edificio, 2, b.linea));
        const ComprobacionDiseno c = ComprobarArchivoDiseno(ruta, Idioma::Espanol);
        EXPECT_EQ(c.estado, ComprobacionDiseno::Estado::Valido);
        EXPECT_EQ(c.tipo, b.tipo);
        if (b.tipo == kTipoCasa) {
            EXPECT_NO_THROW(LeerArchivoDisenoCasa(ruta, Idioma::Espanol));
        } else {
            EXPECT_NO_THROW(LeerArchivoDisenoEdificio(ruta, Idioma::Espanol));
        }
    }

    for (const std::string& linea : {std::string("2"), std::string("-1"), std::string("0.5"), std::string("1.0"),
                                     std::string("01"), std::string(" 1"), std::string("x"), std::string(""),
                                     ValorDeDiezMegas()}) {
        const std::string motivo = "La línea 2 (el tipo de diseño) no es \"0\" ni \"1\": \"" + CitaLinea(linea) + "\"";
        SCOPED_TRACE(motivo);
        for (const fs::path& diseno : {casa, edificio}) {
            // Megabytes are slow to read, and both bodies quote them the same.
            if (linea.size() > kMaximoCita && diseno == edificio) continue;
            prueba::PonerBytes(ruta, ConLinea(diseno, 2, linea));
            const ComprobacionDiseno c = ComprobarArchivoDiseno(ruta, Idioma::Espanol);
            EXPECT_EQ(c.estado, ComprobacionDiseno::Estado::Danado);
            if (c.fallo) {
                EXPECT_EQ(std::string(c.fallo->what()), motivo);
            }
            for (auto leer : {+[](const fs::path& r) { LeerArchivoDisenoCasa(r, Idioma::Espanol); },
                              +[](const fs::path& r) { LeerArchivoDisenoEdificio(r, Idioma::Espanol); }}) {
                try {
                    leer(ruta);
                    ADD_FAILURE() << "read as a design";
                } catch (const ErrorArchivo& e) {
                    EXPECT_EQ(std::string(e.what()), motivo + ": " + ruta.string());
                }
            }
            OpcionesCaso o;
            o.Diseno = ruta;
            o.Salida = dir.Ruta() / "salida";
            const SalidaCaso r = EjecutarCasoDiseno(o);
            EXPECT_EQ(r.Codigo, kCasoAviso);
            EXPECT_EQ(r.Mensaje, motivo + ": " + ruta.string());
            EXPECT_FALSE(fs::exists(o.Salida));
        }
    }
}

// A text line of a design file holds at most what a box of the design windows
// takes: one character more is refused naming the line, when the program
// opens the design and when trazel-case runs it, and nothing is written.
TEST(CasosEdificio, UnTextoMasLargoQueElDeUnaCajaSeRechazaNombrandoLaLinea)
{
    std::vector<LineaDeCaja> lineas = LineasDeCajas();
    // The first appliance's name, of each kind.
    lineas.push_back({"dwelling", "horno-240v-no-metalica", 10});
    lineas.push_back({"building", "torre-4x4-120-208", 18});
    prueba::CarpetaTemporal dir;
    const fs::path ruta = dir.Ruta() / "largo.tz1";
    for (const LineaDeCaja& c : lineas) {
        SCOPED_TRACE(::testing::PrintToString(c));
        const fs::path diseno = prueba::CarpetaCasos(c.tipo) / c.caso / "design.tz1";

        // As long as a box takes, in a character Windows-1252 holds in one
        // byte and UTF-8 in two: characters are counted, not bytes.
        prueba::PonerBytes(ruta, ConLinea(diseno, c.linea, std::string(kMaximoTextoDiseno, '\xF1')));
        EXPECT_EQ(ComprobarArchivoDiseno(ruta, Idioma::Espanol).estado, ComprobacionDiseno::Estado::Valido);

        const std::string largo(kMaximoTextoDiseno + 1, 'n');
        prueba::PonerBytes(ruta, ConLinea(diseno, c.linea, largo));
        const std::string motivo = "La línea " + std::to_string(c.linea) + " tiene un texto de más de 255 caracteres: \"" +
                                   std::string(80, 'n') + "...\"";
        const ComprobacionDiseno k = ComprobarArchivoDiseno(ruta, Idioma::Espanol);
        EXPECT_EQ(k.estado, ComprobacionDiseno::Estado::Danado);
        if (k.fallo) {
            EXPECT_EQ(std::string(k.fallo->what()), motivo);
        }
        OpcionesCaso o;
        o.Diseno = ruta;
        o.Salida = dir.Ruta() / "salida";
        for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
            o.Lengua = idioma;
            const SalidaCaso r = EjecutarCasoDiseno(o);
            EXPECT_EQ(r.Codigo, kCasoAviso);
            EXPECT_EQ(r.Mensaje, TraducirMensaje(Clave("La línea %1 tiene un texto de más de %2 caracteres: \"%3\""),
                                                 idioma, {std::to_string(c.linea), "255", CitaLinea(largo)}) +
                                     ": " + ruta.string());
            EXPECT_FALSE(fs::exists(o.Salida));
        }
    }
}

// A number next to the largest double, in any line of a design that must be
// a number, goes through the run's scratch files and back as it was: a
// refusal, if the calculation makes one, names what the design holds, never a
// scratch file of the run (deleted when it ends) nor a value the design does
// not hold.
TEST(CasosEdificio, UnNumeroJuntoAlMayorDoubleNoSeRechazaEnLosArchivosDeTrabajo)
{
    std::vector<LineaDeCaja> lineas;
    // The expansion percentage and the six numbers of the first appliance.
    for (int n : {3, 11, 12, 13, 14, 15, 16})
        lineas.push_back({"dwelling", "horno-240v-no-metalica", static_cast<std::size_t>(n)});
    // The same and the four a building adds.
    for (int n : {3, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28})
        lineas.push_back({"building", "torre-4x4-120-208", static_cast<std::size_t>(n)});
    prueba::CarpetaTemporal dir;
    OpcionesCaso o;
    o.Diseno = dir.Ruta() / "enorme.tz1";
    o.Salida = dir.Ruta() / "salida";
    for (const LineaDeCaja& c : lineas) {
        for (const char* valor : {"1.7976931348623157e308", "-1.797693134862315e308"}) {
            SCOPED_TRACE(::testing::PrintToString(c) + " " + valor);
            prueba::PonerBytes(o.Diseno,
                               ConLinea(prueba::CarpetaCasos(c.tipo) / c.caso / "design.tz1", c.linea, valor));
            const SalidaCaso r = EjecutarCasoDiseno(o);
            EXPECT_EQ(r.Mensaje.find(".tm$"), std::string::npos) << r.Mensaje;
            EXPECT_EQ(r.Mensaje.find("1.79769313486232"), std::string::npos) << r.Mensaje;
            if (r.Codigo != kCasoBien) {
                EXPECT_EQ(r.Codigo, kCasoAviso) << r.Mensaje;
                EXPECT_FALSE(fs::exists(o.Salida));
            }
            fs::remove_all(o.Salida);
        }
    }
}

#if defined(TRAZEL_CASE_EXE) && !defined(_WIN32)
TEST(TrazelCaseEdificio, EscribeLosOchoArchivosOElAvisoEnLaSalidaDeErrores)
{
    prueba::CarpetaTemporal dir;
    const fs::path bien = CarpetaCasos() / "torre-4x4-120-208";
    const fs::path salida = dir.Ruta() / "salida";
    EXPECT_EQ(prueba::EjecutarTrazelCase({(bien / "design.tz1").string(), salida.string(), "--lang", "1"}), 0);
    for (const char* nombre : kArchivos) EXPECT_EQ(Bytes(salida / nombre), Bytes(bien / nombre)) << nombre;

    const fs::path aviso = CarpetaCasos() / "perdida-cero";
    const fs::path otra = dir.Ruta() / "aviso";
    std::string err;
    EXPECT_EQ(prueba::EjecutarTrazelCase({(aviso / "design.tz1").string(), otra.string()}, &err), 2);
    EXPECT_EQ(SinFinDeLinea(err), SinFinDeLinea(Bytes(aviso / "warning.txt")));
    EXPECT_FALSE(fs::exists(otra));
}

// What trazel-case refuses with exit code 2, writing nothing, and how much of
// it reaches standard error.
TEST(TrazelCase, DisenosYFactoresQueSeRechazan)
{
    prueba::CarpetaTemporal dir;
    const fs::path horno = prueba::CarpetaCasos("dwelling") / "horno-240v-no-metalica" / "design.tz1";
    const fs::path salida = dir.Ruta() / "salida";
    std::string err;

    const fs::path tuberia = dir.Ruta() / "tuberia.tz1";
    prueba::PonerBytes(tuberia, ConLinea(horno, 4, "No Metalica"));
    EXPECT_EQ(prueba::EjecutarTrazelCase({tuberia.string(), salida.string()}, &err), 2);
    EXPECT_NE(err.find("La línea 4 (el tipo de tubería)"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(salida));

    const fs::path tipo = dir.Ruta() / "tipo.tz1";
    prueba::PonerBytes(tipo, ConLinea(horno, 2, "2"));
    EXPECT_EQ(prueba::EjecutarTrazelCase({tipo.string(), salida.string()}, &err), 2);
    EXPECT_NE(err.find("La línea 2 (el tipo de diseño) no es \"0\" ni \"1\": \"2\""), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(salida));

    const fs::path enorme = dir.Ruta() / "enorme.tz1";
    prueba::PonerBytes(enorme, ConLinea(horno, 5, ValorDeDiezMegas()));
    EXPECT_EQ(prueba::EjecutarTrazelCase({enorme.string(), salida.string()}, &err), 2);
    EXPECT_LT(err.size(), 400u) << err.substr(0, 200);
    EXPECT_FALSE(fs::exists(salida));

    // An appliance's name goes into the results file: one of megabytes is
    // refused before anything is calculated.
    prueba::PonerBytes(enorme, ConLinea(horno, 10, ValorDeDiezMegas()));
    EXPECT_EQ(prueba::EjecutarTrazelCase({enorme.string(), salida.string()}, &err), 2);
    EXPECT_EQ(SinFinDeLinea(err), "La línea 10 tiene un texto de más de 255 caracteres: \"" + std::string(80, 'z') +
                                      "...\": " + enorme.string());
    EXPECT_FALSE(fs::exists(salida));

    const fs::path lavanderia = prueba::CarpetaCasos("dwelling") / "lavanderia-fraccionaria";
    EXPECT_EQ(prueba::EjecutarTrazelCase({(lavanderia / "design.tz1").string(), salida.string(), "--sistema",
                                          (lavanderia / "sistema").string()},
                                         &err),
              2);
    EXPECT_EQ(SinFinDeLinea(err), SinFinDeLinea(Bytes(lavanderia / "warning.txt")));
    EXPECT_FALSE(fs::exists(salida));
}

// A folder where a table should be is a table the program cannot read: the
// run is refused as the program refuses it, never calculated with the
// built-in table in its place.
TEST(TrazelCaseEdificio, UnaCarpetaEnLugarDeUnaTablaSeRechaza)
{
    const struct {
        fs::path diseno;
        const char* carpeta;  // the name as a copy from Windows may spell it
        const char* aviso;
    } casos[] = {
        {prueba::CarpetaCasos("dwelling") / "horno-240v-no-metalica", "tipo_bk.bak", "No se puede leer la tabla"},
        {CarpetaCasos() / "torre-4x4-120-208", "RESIST.BAK", "No se puede leer la tabla"},
        {CarpetaCasos() / "torre-4x4-120-208", "paneles.bak", "No se puede leer la tabla"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.carpeta);
        prueba::CarpetaTemporal dir;
        fs::create_directories(dir.Ruta() / "sistema" / c.carpeta);
        const fs::path salida = dir.Ruta() / "salida";
        std::string err;
        EXPECT_EQ(prueba::EjecutarTrazelCase({(c.diseno / "design.tz1").string(), salida.string(), "--sistema",
                                              (dir.Ruta() / "sistema").string()},
                                             &err),
                  2);
        EXPECT_EQ(SinFinDeLinea(err), std::string(c.aviso) + ": " + (dir.Ruta() / "sistema" / c.carpeta).string());
        EXPECT_FALSE(fs::exists(salida));
    }
}

// A table of the sistema folder that is refused is named by the file the run
// read, as the program names the file of its own sistema folder: the user
// has no "\sistema\" of the program to look in.
TEST(TrazelCase, UnaTablaRechazadaSeNombraPorElArchivoLeido)
{
    std::vector<std::string> conductores = LineasIntegradas(archivos::kConductores);
    conductores.at(4 + 2 * 8) = "14*";  // the size of the third row; the table has 8 columns, sizes in the first
    std::string conCalibreMalo;
    for (const std::string& l : conductores) conCalibreMalo += l + "\r\n";

    const fs::path vivienda = prueba::CarpetaCasos("dwelling") / "horno-240v-no-metalica" / "design.tz1";
    const fs::path edificio = CarpetaCasos() / "torre-4x4-120-208" / "design.tz1";
    const struct {
        const char* archivo;
        std::optional<std::string> bytes;  // a folder in the file's place when none
        const char* lengua;
        std::string motivo;
    } casos[] = {
        {"tierra.bak", std::nullopt, "1", "No se puede leer la tabla"},
        {"tierra.bak", std::nullopt, "2", "The table cannot be read"},
        {"Conductor.amp", conCalibreMalo, "1",
         "La tabla de conductores está dañada: en la fila 3, columna 1, el calibre \"14*\" no es un número ni 1/0, "
         "2/0, 3/0 o 4/0"},
        {"Conductor.amp", conCalibreMalo, "2",
         "The conductor table is damaged: in row 3, column 1, the size \"14*\" is neither a number nor 1/0, 2/0, 3/0 "
         "or 4/0"},
    };
    for (const fs::path& diseno : {vivienda, edificio}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(diseno.string() + " " + c.archivo + " --lang " + c.lengua);
            prueba::CarpetaTemporal dir;
            const fs::path tabla = dir.Ruta() / "sistema" / c.archivo;
            fs::create_directories(dir.Ruta() / "sistema");
            if (c.bytes) prueba::PonerBytes(tabla, *c.bytes);
            else fs::create_directories(tabla);
            const fs::path salida = dir.Ruta() / "salida";
            std::string err;
            EXPECT_EQ(prueba::EjecutarTrazelCase({diseno.string(), salida.string(), "--sistema",
                                                  (dir.Ruta() / "sistema").string(), "--lang", c.lengua},
                                                 &err),
                      2);
            EXPECT_EQ(SinFinDeLinea(err), c.motivo + ": " + tabla.string());
            EXPECT_FALSE(fs::exists(salida));
        }
    }
}
#endif

} // namespace
} // namespace trazel
