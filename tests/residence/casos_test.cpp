// How trazel-case takes a residence design (its arguments, its sistema folder,
// the input it captures) and trazel-case run as a program; the reference
// cases in tests/cases/dwelling themselves run with every other kind in
// tests/tools/trazel_case_test.cpp.

#include "common/cp1252.h"
#include "common/error.h"
#include "common/linea.h"
#include "residence/caso.h"
#include "support/casos.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;

// Resolves the dwelling folder of the shared reference-case tree; the program test below reads a
// design and its expected outputs from there.
fs::path CarpetaCasosVivienda() { return prueba::CarpetaCasos("dwelling"); }

// The two positional arguments are the design and the output folder; --sistema and --lang are
// optional, "2" selects English, and leaving out --lang gives Spanish.
TEST(ArgumentosCaso, SiguenLaLineaDeUso)
{
    auto o = LeerArgumentosCaso({"d.tz1", "out", "--sistema", "sis", "--lang", "2"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Diseno, fs::path("d.tz1"));
    EXPECT_EQ(o->Salida, fs::path("out"));
    EXPECT_EQ(o->Sistema, fs::path("sis"));
    EXPECT_EQ(o->Lengua, Idioma::Ingles);

    o = LeerArgumentosCaso({"d.tz1", "out"});
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->Sistema);
    EXPECT_EQ(o->Lengua, Idioma::Espanol);

    // Each list must be refused: no positionals, one positional, a third positional, a --lang
    // value of 3, --lang or --sistema with no value after it, an unknown flag, and a flag with no
    // positionals.
    const std::vector<std::vector<std::string>> malos = {
        {}, {"d.tz1"}, {"d.tz1", "out", "extra"}, {"d.tz1", "out", "--lang", "3"}, {"d.tz1", "out", "--lang"},
        {"d.tz1", "out", "--sistema"}, {"d.tz1", "out", "--otra"}, {"--lang", "1"},
    };
    // PrintToString names the argument list if one is wrongly accepted.
    for (const auto& m : malos) EXPECT_FALSE(LeerArgumentosCaso(m)) << ::testing::PrintToString(m);
}

// Table lookup has three paths: a file in the folder, matched whatever the case of its name; a
// table the folder lacks, which falls back to built-in contents (seven lines for carga_gen.bak);
// and no folder at all, which also uses the built-in lines.
TEST(SistemaCaso, LasTablasVienenDeLaCarpetaODelContenidoIntegrado)
{
    prueba::CarpetaTemporal dir;
    // ConCrLf gives the file CRLF line endings, and the expected lines come back without them.
    prueba::PonerBytes(dir.Ruta() / "TIPO_BK.bak", prueba::ConCrLf({"Nota", "15", "20"}));
    EXPECT_EQ(LineasTablaCaso(dir.Ruta(), "\\sistema\\tipo_bk.bak"), (std::vector<std::string>{"Nota", "15", "20"}))
        << "names are found whatever their case";
    EXPECT_EQ(LineasTablaCaso(dir.Ruta(), "\\sistema\\carga_gen.bak"),
              (std::vector<std::string>{"3", "3000", "100", "117000", "35", "Resto", "25"}));
    EXPECT_EQ(LineasTablaCaso(std::nullopt, "\\sistema\\carga_gen.bak").size(), 7u);
}

// FactoresCaso follows the pointer file nomsetup.bak to the active preset. With no folder, or no
// pointer in the folder, the result equals the built-in NEC 1996 preset.
TEST(SistemaCaso, ElJuegoActivoSeLeeComoLoLeeElArranque)
{
    prueba::CarpetaTemporal dir;
    auto nec = ConjuntoFactores::Nec96();
    EXPECT_EQ(FactoresCaso(std::nullopt), nec);
    EXPECT_EQ(FactoresCaso(dir.Ruta()), nec) << "no pointer: start-up names the NEC 1996 preset";

    // Fifteen lines, the count below which a preset is refused as short.
    prueba::PonerBytes(dir.Ruta() / "personal.set", prueba::ConCrLf({"1", "2", "20", "2", "1500", "1", "1500", "1",
                                                                     "1", "0.7", "1.25", "1.25", "1", "1", "180"}));
    // The pointer is a Windows path, yet it selects the folder's personal.set even though its case
    // differs ("Personal.set").
    prueba::PonerBytes(dir.Ruta() / "nomsetup.bak", prueba::ConCrLf({"C:\\Trazel\\sistema\\Personal.set"}));
    auto f = FactoresCaso(dir.Ruta());
    EXPECT_EQ(f.BalanceoLimitado, "1");
    EXPECT_EQ(f.demprom, Fijo::DesdeDouble(2));
    EXPECT_EQ(f.fugen, Fijo::DesdeDouble(180));

    // The NEC 1996 preset is rewritten at every start, whatever the folder holds.
    prueba::PonerBytes(dir.Ruta() / "nec96.set", prueba::ConCrLf({"1", "9", "9", "9", "9", "9", "9", "9", "9", "9",
                                                                  "9", "9", "9", "9", "9"}));
    // A Unix path naming nec96.set still yields the built-in values, although the folder's
    // nec96.set holds nines.
    prueba::PonerBytes(dir.Ruta() / "nomsetup.bak", prueba::ConCrLf({"/home/otro/Trazel/sistema/nec96.set"}));
    EXPECT_EQ(FactoresCaso(dir.Ruta()), nec);

    // Where start-up would warn and go back to NEC 1996 the run is refused,
    // naming the folder's own file.
    const std::string personal = prueba::Bytes(dir.Ruta() / "personal.set");
    // Each row gives the pointer text, the bytes for personal.set and the ErrorArchivo key and
    // path expected.
    struct Rechazo {
        const char* que;
        std::string puntero;
        std::string preset;  // personal.set's bytes; none when empty
        std::string motivo;
        fs::path archivo;
    };
    const Rechazo rechazos[] = {
        {"another preset of the folder", "C:\\Trazel\\sistema\\otro.set", personal,
         "El archivo no nombra el juego de factores activo", dir.Ruta() / "nomsetup.bak"},
        {"a preset outside a sistema folder", "D:\\copias\\personal.set", personal,
         "El archivo no nombra el juego de factores activo", dir.Ruta() / "nomsetup.bak"},
        {"an empty pointer", "", personal, "El archivo no nombra el juego de factores activo",
         dir.Ruta() / "nomsetup.bak"},
        {"a short preset", "C:\\Trazel\\sistema\\personal.set", prueba::ConCrLf({"0", "3", "20"}),
         "El archivo de factores de diseño tiene menos de quince líneas", dir.Ruta() / "personal.set"},
        {"no preset", "C:\\Trazel\\sistema\\personal.set", "", "No se puede abrir el archivo",
         dir.Ruta() / "personal.set"},
    };
    // otro.set exists, so the first row is refused for naming a preset other than the active one,
    // not for a missing file.
    prueba::PonerBytes(dir.Ruta() / "otro.set", personal);
    for (const Rechazo& r : rechazos) {
        SCOPED_TRACE(r.que);
        // personal.set is removed first, so a row with empty preset bytes leaves it absent.
        fs::remove(dir.Ruta() / "personal.set");
        if (!r.preset.empty()) prueba::PonerBytes(dir.Ruta() / "personal.set", r.preset);
        prueba::PonerBytes(dir.Ruta() / "nomsetup.bak", prueba::ConCrLf({r.puntero}));
        try {
            FactoresCaso(dir.Ruta());
            ADD_FAILURE() << "the run must be refused";
        } catch (const ErrorArchivo& x) {
            // The error names the file at fault: nomsetup.bak for a bad pointer, personal.set for
            // a short or missing preset.
            EXPECT_EQ(fs::path(x.ruta()), r.archivo);
            EXPECT_EQ(x.clave(), r.motivo);
        }
    }
}

// The design ends after its area line, before outlets, voltages and count. The run returns
// kCasoAviso with a message naming the design path and creates no output folder. A --sistema
// folder that does not exist gives kCasoUso instead.
TEST(EjecutarCaso, UnDisenoDanadoSeRechazaYNoEscribeNada)
{
    prueba::CarpetaTemporal dir;
    prueba::PonerBytes(dir.Ruta() / "d.tz1", prueba::ConCrLf({"Trazel V1.0", "0", " 0 ", "Met\xe1lica", " 100 "}));
    OpcionesCaso o;
    o.Diseno = dir.Ruta() / "d.tz1";
    o.Salida = dir.Ruta() / "out";
    auto r = EjecutarCaso(o);
    EXPECT_EQ(r.Codigo, kCasoAviso);
    EXPECT_NE(r.Mensaje.find((dir.Ruta() / "d.tz1").string()), std::string::npos) << r.Mensaje;
    EXPECT_FALSE(fs::exists(o.Salida));

    o.Sistema = dir.Ruta() / "no-existe";
    EXPECT_EQ(EjecutarCaso(o).Codigo, kCasoUso);
}

// EntradaCaso turns a design record into calculation input.
TEST(EntradaCaso, TomaLasCajasComoLasTendriaLaVentanaDeLaResidencia)
{
    RegistroDisenoCasa d;
    d.PorcentajeExpansion = Valor(25.0);
    d.TipoTuberia = "No Metálica";
    d.Area = Valor(92.90304);
    // An empty outlets box reaches the calculation as 0.
    d.Salidas = Valor("");
    // "0120" and "240." come out as "120" and "240", the shortest text of each number.
    d.TextoVoltajePrimario = "0120";
    d.TextoVoltajeSecundario = "240.";
    d.Aparatos = {{"Horno", 3000, 240, 12.5, 1.25, 1.25, 0.7}};

    // With no sistema folder the factors are the NEC 1996 preset, and Traducir returns a Spanish
    // key unchanged.
    auto e = EntradaCaso(d, std::nullopt, Idioma::Espanol);
    EXPECT_EQ(e.AreaM2, 92.90304);
    EXPECT_EQ(e.Salidas, 0.0) << "an empty outlet box";
    EXPECT_EQ(e.TextoVoltajePrimario, "120") << "the voltage boxes keep the shortest text of their number";
    EXPECT_EQ(e.TextoVoltajeSecundario, "240");
    EXPECT_EQ(e.PorcentajeExpansion, 25.0);
    EXPECT_EQ(e.Factores, ConjuntoFactores::Nec96());
    EXPECT_EQ(e.Aparatos, d.Aparatos);
    ASSERT_TRUE(e.Traducir);
    EXPECT_EQ(e.Traducir(Clave("Horno")), "Horno");

    // The calculate command is never enabled without an area.
    d.Area = Valor("");
    // An empty area box and non-numeric outlet text each throw Error, so no input is built from
    // them.
    EXPECT_THROW(EntradaCaso(d, std::nullopt, Idioma::Espanol), Error);
    d.Area = Valor(100.0);
    d.Salidas = Valor("veinte");
    EXPECT_THROW(EntradaCaso(d, std::nullopt, Idioma::Espanol), Error);
}

#if defined(TRAZEL_CASE_EXE) && !defined(_WIN32)
using prueba::EjecutarTrazelCase;

// Exit codes: 0 when the outputs match the reference bytes; 2 for the zero-voltage case, which
// writes no resuelto.tm$; 1 for a missing output argument or a --lang value that is not a number.
TEST(TrazelCase, CodigosDeSalidaDelPrograma)
{
    prueba::CarpetaTemporal dir;
    const fs::path bien = CarpetaCasosVivienda() / "horno-240v-no-metalica";
    const fs::path salida = dir.Ruta() / "salida";
    EXPECT_EQ(EjecutarTrazelCase({(bien / "design.tz1").string(), salida.string(), "--lang", "1"}), 0);
    EXPECT_EQ(Bytes(salida / "resuelto.tm$"), Bytes(bien / "resuelto.tm$"));
    EXPECT_EQ(Bytes(salida / "cab_tierra.tm$"), Bytes(bien / "cab_tierra.tm$"));

    const fs::path otra = dir.Ruta() / "aviso";
    EXPECT_EQ(EjecutarTrazelCase({(CarpetaCasosVivienda() / "voltaje-cero" / "design.tz1").string(), otra.string()}), 2);
    EXPECT_FALSE(fs::exists(otra / "resuelto.tm$"));

    EXPECT_EQ(EjecutarTrazelCase({(bien / "design.tz1").string()}), 1);
    EXPECT_EQ(EjecutarTrazelCase({(bien / "design.tz1").string(), salida.string(), "--lang", "english"}), 1);
}
#endif

} // namespace
} // namespace trazel
