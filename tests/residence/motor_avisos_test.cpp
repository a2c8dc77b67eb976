// What the dwelling calculation refuses: every refusal is a warning naming
// the cause, and nothing is written.
#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/tablas_integradas.h"
#include "residence/motor_vivienda.h"
#include "residence/motor_prueba.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Aparato;

// Runs the calculation and writes its result over tmp files that already
// hold an earlier result: a refused run must leave them exactly as they were.
std::string Advertencia(const EntradaVivienda& e)
{
    // A program folder; RutaReal resolves each result file's name inside it.
    prueba::CarpetaPrograma c;
    const fs::path resuelto = RutaReal(c.Ruta(), archivos::kResuelto);
    const fs::path cab = RutaReal(c.Ruta(), archivos::kCabTierra);
    // Seeding both files with earlier content is what lets the checks below see a partial or stray
    // write.
    prueba::PonerBytes(resuelto, "anterior\r\n");
    prueba::PonerBytes(cab, "No Ground\r\n");
    const ResultadoVivienda r = CalculoVivienda(e);
    // Writing is attempted even for a refused result; neither file may change.
    EscribirResultadoVivienda(c.Ruta(), r);
    EXPECT_EQ(prueba::Bytes(resuelto), "anterior\r\n");
    EXPECT_EQ(prueba::Bytes(cab), "No Ground\r\n");
    // A refused run carries no results text, only the warning.
    EXPECT_TRUE(r.Resuelto.empty());
    // An accepted input returns an empty string, so any case expecting a warning fails visibly.
    return r.Aviso ? r.Aviso->what() : std::string();
}

TEST(AvisosVivienda, VoltajesDeAlimentacion)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.TextoVoltajeSecundario = "0";
    EXPECT_EQ(Advertencia(e), "El voltaje de alimentación debe ser mayor que cero: 0");
    // A negative voltage gets the same message as zero, with the text echoed as typed.
    e.TextoVoltajeSecundario = "-240";
    EXPECT_EQ(Advertencia(e), "El voltaje de alimentación debe ser mayor que cero: -240");
    e.TextoVoltajeSecundario = "240";
    // A unit suffix makes the text non-numeric, which has its own message quoting the value.
    e.TextoVoltajePrimario = "120V";
    EXPECT_EQ(Advertencia(e), "El voltaje de alimentación no es un número: \"120V\"");
}

// Metallic conduit drops the equipment grounding conductor: a conduit text
// the calculation does not know is refused, never taken for metallic.
TEST(AvisosVivienda, UnTipoDeTuberiaDesconocidoSeRechaza)
{
    // Near misses of the accepted names: another material, a missing accent, empty text, a change
    // of case, a trailing space. Each is refused by exact comparison.
    for (const std::string tuberia : {"PVC", "No Metalica", "", "no metálica", "NonMetallic "}) {
        SCOPED_TRACE(tuberia);
        EntradaVivienda e = prueba::EntradaBase();
        e.TipoTuberia = tuberia;
        EXPECT_EQ(Advertencia(e), "El tipo de tubería no es \"Metálica\" ni \"No Metálica\": \"" + tuberia + "\"");
    }
    EntradaVivienda e = prueba::EntradaBase();
    // A 10 MiB name (10 << 20 characters): the message quotes only its first 80 characters and an
    // ellipsis, so warnings stay short.
    e.TipoTuberia = std::string(std::size_t{10} << 20, 'p');
    EXPECT_EQ(Advertencia(e),
              "El tipo de tubería no es \"Metálica\" ni \"No Metálica\": \"" + std::string(80, 'p') + "...\"");

    // Each accepted spelling must solve. Its ground file differs from the lone "No Ground" line
    // exactly when the entry says the conduit carries a ground.
    for (const auto& b : prueba::kTuberiasAceptadas) {
        SCOPED_TRACE(b.tuberia);
        e = prueba::EntradaBase();
        e.TipoTuberia = b.tuberia;
        const ResultadoVivienda r = CalculoVivienda(e);
        ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
        EXPECT_EQ(r.CabTierra != prueba::ConCrLf({"No Ground"}), b.conTierra);
    }
}

TEST(AvisosVivienda, FactoresDeDisenoQueDividenOCuentan)
{
    EntradaVivienda e = prueba::EntradaBase();
    // A zero capacity for the general circuits is refused and shown as 0.
    e.Factores.ampgeneral = Fijo();
    EXPECT_EQ(Advertencia(e), "La capacidad de los circuitos generales debe ser mayor que cero: 0");
    e = prueba::EntradaBase();
    // A negative circuit count is refused with its value.
    e.Factores.ncocina = Fijo::DesdeDouble(-1);
    EXPECT_EQ(Advertencia(e), "El número de circuitos de cocina no puede ser negativo: -1");
    e = prueba::EntradaBase();
    // BalanceoLimitado is text that must parse as a number; a word is refused and quoted as given.
    e.Factores.BalanceoLimitado = "si";
    EXPECT_EQ(Advertencia(e), "La opción de economizar del juego de factores no es un número: si");
}

// Circuits are counted whole: half a circuit would be printed among the
// general circuits and given half a panel space.
TEST(AvisosVivienda, CuentasDeCircuitosFraccionarias)
{
    struct Caso {
        // A pointer to member, so each case picks which count of ConjuntoFactores to set and one
        // loop covers them all.
        Fijo ConjuntoFactores::*cuenta;
        double valor;
        const char* aviso;
    };
    const Caso casos[] = {
        {&ConjuntoFactores::nlavanderia, 2.5, "El número de circuitos de lavandería debe ser un número entero: 2.5"},
        {&ConjuntoFactores::ncocina, 2.5, "El número de circuitos de cocina debe ser un número entero: 2.5"},
        {&ConjuntoFactores::ncocina, 0.0001, "El número de circuitos de cocina debe ser un número entero: 0.0001"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso);
        EntradaVivienda e = prueba::EntradaBase();
        // .* applies the member pointer to the copied factors of this entry.
        e.Factores.*c.cuenta = Fijo::DesdeDouble(c.valor);
        EXPECT_EQ(Advertencia(e), c.aviso);
    }
}

TEST(AvisosVivienda, EntradasFueraDeRango)
{
    EntradaVivienda e = prueba::EntradaBase();
    e.AreaM2 = -1;
    EXPECT_EQ(Advertencia(e), "El área no puede ser negativa: -1");
    e = prueba::EntradaBase();
    e.PorcentajeExpansion = -25;
    EXPECT_EQ(Advertencia(e), "El porcentaje de expansión no puede ser negativo: -25");
    e = prueba::EntradaBase();
    e.Aparatos = {Aparato("Horno", 3000, 240, 12.5), Aparato("Lavaplatos", -1200, 120, 10)};
    EXPECT_EQ(Advertencia(e), "Un aparato tiene un valor negativo (aparato 2: Lavaplatos)");
    e = prueba::EntradaBase();
    // 1e300 m² is refused as too large and printed in exponent form.
    e.AreaM2 = 1e300;
    EXPECT_EQ(Advertencia(e), "El área es demasiado grande: 1E+300");
    e = prueba::EntradaBase();
    e.Factores.demprom = Fijo::DesdeDouble(1e8);  // 1.0763910416709722E+16 + 4500 VA
    e.AreaM2 = 1e7;
    // The message keeps 15 significant digits: 10763910416709722 + 4500 = 10763910416714222, shown
    // as 1.07639104167142E+16.
    EXPECT_EQ(Advertencia(e), "La carga general es demasiado grande: 1.07639104167142E+16 VA");
}

TEST(AvisosVivienda, ProductosDeValoresFinitosQueDesbordan)
{
    // Each value is finite and positive; its product with a factor is not,
    // or is beyond what fixed point holds. Power on the lower voltage, power
    // between the bus bars, branch current and neutral load.
    struct Caso {
        // The second appliance's power, voltage, current and three factors.
        double potencia, voltaje, amperio, motramal, motprin, futil;
    };
    // 1e300 W times a 1e10 feeder factor, on 120 V and on 240 V; 1e300 A times a 1e300 branch
    // factor; 1e15 W with all factors 1, beyond fixed point; and 1e200 W times a 1e200 utilization
    // factor.
    for (const Caso& c : {Caso{1e300, 120, 10, 1, 1e10, 1}, Caso{1e300, 240, 10, 1, 1e10, 1},
                          Caso{1000, 120, 1e300, 1e300, 1, 1}, Caso{1e15, 120, 10, 1, 1, 1},
                          Caso{1e200, 240, 10, 1, 1, 1e200}}) {
        SCOPED_TRACE(c.potencia);
        EntradaVivienda e = prueba::EntradaBase();
        RegistroAparato a = Aparato("Secadora", c.potencia, c.voltaje, c.amperio);
        a.motramal = c.motramal;
        a.motprin = c.motprin;
        a.futil = c.futil;
        // The valid oven comes first, so the faulty one is appliance 2, counted from 1 in entry
        // order.
        e.Aparatos = {Aparato("Horno", 3000, 240, 12.5), a};
        EXPECT_EQ(Advertencia(e), "Un aparato tiene un valor demasiado grande (aparato 2: Secadora)");
    }
}

TEST(AvisosVivienda, CatalogoSinPanelMonofasico)
{
    EntradaVivienda e = prueba::EntradaBase();
    // Only a three-phase panel: the same refusal as an empty catalogue.
    e.Tablas.PanelesCatalogo = {{Valor(3.0), Valor(42.0), Valor(400.0), Valor("General Electric")}};
    EXPECT_EQ(Advertencia(e), "El catálogo de paneles no tiene ningún panel monofásico (de 1 fase).");
    e.Tablas.PanelesCatalogo.clear();
    EXPECT_EQ(Advertencia(e), "El catálogo de paneles no tiene ningún panel monofásico (de 1 fase).");
}

// A one-phase panel without spaces never serves: the search gives up at
// once instead of running forever, however long the catalogue.
TEST(AvisosVivienda, CatalogoQueNuncaSirve)
{
    // One panel, and the largest row count a table may hold.
    for (size_t paneles : {size_t{1}, kMaximoFilasTabla}) {
        SCOPED_TRACE(paneles);
        EntradaVivienda e = prueba::EntradaBase();
        e.Aparatos = {Aparato("Horno", 3000, 240, 12.5)};
        // One phase and zero spaces, a panel that fits no load.
        e.Tablas.PanelesCatalogo.assign(paneles, {Valor(1.0), Valor(0.0), Valor(400.0), Valor("Vacío")});
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_EQ(Advertencia(e), "Ningún panel monofásico del catálogo sirve para esta vivienda, ni repartiendo la "
                                  "carga entre 100000 paneles.");
        // The two-second bound fails a search that would try every panel before giving up.
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));
    }
}

// A result is refused when one of its files would be larger than the
// program reads (a design near the largest file it opens writes more than
// that), at the byte past the limit and not before.
TEST(AvisosVivienda, ResultadosQueElProgramaNoPodriaAbrir)
{
    constexpr unsigned long long kMB = 1024 * 1024;
    const std::string limite(kMB, 'x'), pasado(kMB + 1, 'x');
    // A file of exactly the limit passes, and so does an empty one.
    EXPECT_NO_THROW(ComprobarResultadosLegibles({"", limite}, kMB));
    try {
        // One more file, one byte over the limit, makes the whole set refused.
        ComprobarResultadosLegibles({"", limite, pasado}, kMB);
        ADD_FAILURE() << "a file one byte too large passes";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Los resultados de este diseño ocuparían 2 MB, y el programa no abre archivos de más de 1 "
                               "MB: el diseño es demasiado grande.");
    }
    // Unless told otherwise, the limit is the one the program's file reader has.
    EXPECT_THROW(ComprobarResultadosLegibles({std::string(kLimiteArchivo + 1, 'x')}), Error);
}

// With 54 kA or more the equipment ground alone (ten bare 800 kcmil) fills
// more than the largest PVC conduit: no number of sets can carry it.
TEST(AvisosVivienda, CorrienteQueNingunaTuberiaPuedeLlevar)
{
    // A demand of 240.0 * 54000 yields the 54001 A feeder named in the warning.
    EntradaVivienda e = prueba::EntradaDemanda(240.0 * 54000);
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_EQ(Advertencia(e), "Ninguna tubería de la tabla puede llevar los conductores del alimentador de 54001 A.");
    // The refusal must come quickly, not after trying ever more conductor sets.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));
    // In metal conduit there is no equipment ground, and enough sets fit.
    e.TipoTuberia = "Metálica";
    const ResultadoVivienda r = CalculoVivienda(e);
    ASSERT_TRUE(r.Ok()) << (r.Aviso ? r.Aviso->what() : "");
    // 665 A is the largest ampacity in the built-in table, and 81 x 665 = 53865 falls short of
    // 54001, so more than 81 sets per phase are needed.
    EXPECT_GT(r.Detalle.ConductoresPorFase, 81);  // 54001 / 665
}

TEST(AvisosVivienda, CorrienteQueNingunConductorPuedeLlevar)
{
    EntradaVivienda e = prueba::EntradaBase();
    // 1e9 A is beyond every ampacity in the table.
    e.Aparatos = {Aparato("Motor", 1e9, 240, 1e9)};
    EXPECT_EQ(Advertencia(e),
              "La corriente de 1000000000 A es demasiado grande para los conductores de la tabla de ampacidades.");
}

TEST(AvisosVivienda, DemasiadosAparatosDelVoltajeMenor)
{
    EntradaVivienda e = prueba::EntradaBase();
    // 65 appliances at 120 V, one over the 64 the balancing accepts.
    for (int i = 0; i < 65; ++i) e.Aparatos.push_back(Aparato("Lámpara", 100 + i, 120, 1));
    EXPECT_FALSE(Advertencia(e).empty());
}

// Tables handed to the calculation without the loader (the building, a
// test) are checked again.
TEST(AvisosVivienda, TablasDanadasEnMemoria)
{
    EntradaVivienda e = prueba::EntradaBase();
    // The built-in table ends in a numeric ampacity; the "...." text breaks the rule on the last
    // row.
    e.Tablas.Ampacidades.back() = Valor("....");
    EXPECT_EQ(Advertencia(e),
              "La tabla de conductores está dañada: la última fila no tiene una ampacidad mayor que cero");
    e = prueba::EntradaBase();
    e.Tablas.CapacidadesBreaker.clear();
    EXPECT_EQ(Advertencia(e), "La tabla de breakers no tiene capacidades");
    e = prueba::EntradaBase();
    e.Tablas.TablaCargaGeneral.clear();
    EXPECT_EQ(Advertencia(e), "La tabla de carga general no tiene bloques");
}

TEST(EscribirResultado, AmbosArchivosONinguno)
{
    prueba::CarpetaPrograma c;
    // A plain demand input that solves, so both files have content to write.
    const ResultadoVivienda r = CalculoVivienda(prueba::EntradaDemanda(16800));
    ASSERT_TRUE(r.Ok());
    EscribirResultadoVivienda(c.Ruta(), r);
    // Each file holds exactly the text the result carries, byte for byte.
    EXPECT_EQ(prueba::Bytes(RutaReal(c.Ruta(), archivos::kResuelto)), r.Resuelto);
    EXPECT_EQ(prueba::Bytes(RutaReal(c.Ruta(), archivos::kCabTierra)), r.CabTierra);

    // The grounding file cannot be written: the results file does not stay
    // behind on its own.
    fs::remove(RutaReal(c.Ruta(), archivos::kResuelto));
    fs::remove(RutaReal(c.Ruta(), archivos::kCabTierra));
    // A non-empty folder at the ground file's path makes writing that file fail.
    fs::create_directories(RutaReal(c.Ruta(), archivos::kCabTierra) / "x");
    EXPECT_THROW(EscribirResultadoVivienda(c.Ruta(), r), ErrorArchivo);
    EXPECT_FALSE(fs::exists(RutaReal(c.Ruta(), archivos::kResuelto)));
}

// ---- the table loader ----

std::map<std::string, std::vector<std::string>> Integradas()
{
    // Maps each table name to its built-in lines, so a case can replace one entry and feed a
    // damaged table to the loader.
    std::map<std::string, std::vector<std::string>> m;
    for (const char* t : {archivos::kConductores, archivos::kBreakers, archivos::kPaneles, archivos::kCargaGeneral,
                          archivos::kTierra})
        m[t] = LineasIntegradas(t);
    return m;
}

// Loads through CargarTablasMotorDe from the map and returns the file error's text, or an empty
// string when loading succeeds. Other exception types pass through.
std::string ErrorDeCarga(const std::map<std::string, std::vector<std::string>>& m)
{
    try {
        CargarTablasMotorDe([&](const char* rel) { return m.at(rel); });
    } catch (const ErrorArchivo& e) {
        return e.what();
    }
    return "";
}

TEST(TablasMotorCarga, ContenidoIntegrado)
{
    const TablasMotor t = TablasMotorIntegradas();
    // 30 sizes, with 1/0 at index 11. The "...." ampacity cells stay as text values rather than
    // numbers.
    ASSERT_EQ(t.Calibres.size(), 30u);
    EXPECT_EQ(t.Calibres[0], Valor(18.0));
    EXPECT_EQ(t.Calibres[11], Valor("1/0"));
    EXPECT_EQ(t.Ampacidades[0], Valor("...."));
    EXPECT_EQ(t.Ampacidades[2], Valor(20.0));
    EXPECT_EQ(t.Ampacidades.back(), Valor(665.0));
    EXPECT_EQ(t.DescTablaConductores, "THW <> THHW");
    EXPECT_EQ(t.CapacidadesBreaker.size(), 42u);
    EXPECT_EQ(t.PanelesCatalogo.size(), 24u);
    EXPECT_EQ(t.PanelesCatalogo[21].descripcion, Valor("CIMESA"));
    ASSERT_EQ(t.TablaCargaGeneral.size(), 3u);
    EXPECT_EQ(t.TablaCargaGeneral[2].bloque, Valor("Resto"));
    ASSERT_EQ(t.TablaTierra.size(), 7u);
    EXPECT_EQ(t.TablaTierra[0].inferior, Valor(99.0));
    EXPECT_EQ(t.TablaTierra[6].superior, Valor(9.99e15));
}

TEST(TablasMotorCarga, OtrasColumnasYFilasEnteras)
{
    auto m = Integradas();
    // Header lines: column count, size column, ampacity column, then the description. Here the
    // third cell of each row is skipped.
    m[archivos::kConductores] = {"3", "1", "2", "Aluminio", "8", "40", "x", "6", "65", "y"};
    const TablasMotor t = CargarTablasMotorDe([&](const char* rel) { return m.at(rel); });
    EXPECT_EQ(t.Calibres, (std::vector<Valor>{Valor(8.0), Valor(6.0)}));
    EXPECT_EQ(t.Ampacidades, (std::vector<Valor>{Valor(40.0), Valor(65.0)}));
    // Two columns and one row load one size.
    m[archivos::kConductores] = {"2", "1", "2", "Una fila", "8", "40"};
    EXPECT_EQ(CargarTablasMotorDe([&](const char* rel) { return m.at(rel); }).Calibres.size(), 1u);
    // An empty line left after the last value is no cell.
    m[archivos::kConductores] = {"2", "1", "2", "Una fila", "8", "40", ""};
    EXPECT_EQ(CargarTablasMotorDe([&](const char* rel) { return m.at(rel); }).Calibres.size(), 1u);
}

TEST(TablasMotorCarga, LasTablasDanadasSeNombran)
{
    struct Caso {
        const char* tabla;
        std::vector<std::string> lineas;
        const char* error;
    };
    // Each case gives the table to replace, its lines and the exact error. Conductor tables begin
    // with column count, size column, ampacity column and a note. Breakers begin with a note and
    // then hold one capacity per line. The catalogue has four lines per panel. The general load
    // table begins with its block count.
    const Caso casos[] = {
        {archivos::kConductores, {"8", "1", "3", "nota", "14", "20", "20"},
         "La tabla de conductores está dañada: sus 3 celdas no llenan filas completas de 8: \\sistema\\Conductor.amp"},
        {archivos::kConductores, {"ocho", "1", "3", "nota"},
         "La tabla está dañada: el número de columnas no es un número entero válido (\"ocho\"): "
         "\\sistema\\Conductor.amp"},
        {archivos::kConductores, {"2", "1", "3", "nota", "14", "20"},
         "La tabla de conductores está dañada: una columna elegida pasa del número de columnas: "
         "\\sistema\\Conductor.amp"},
        {archivos::kConductores, {"2", "1", "2", "nota", "14", "20", "12", "...."},
         "La tabla de conductores está dañada: la última fila no tiene una ampacidad mayor que cero: "
         "\\sistema\\Conductor.amp"},
        {archivos::kConductores, {"2", "1", "2", "nota", "14", "0"},
         "La tabla de conductores está dañada: la última fila no tiene una ampacidad mayor que cero: "
         "\\sistema\\Conductor.amp"},
        {archivos::kConductores, {"2", "1", "2", "nota", "MCM", "20"},
         "La tabla de conductores está dañada: en la fila 1, columna 1, el calibre \"MCM\" no es un número ni 1/0, "
         "2/0, 3/0 o 4/0: \\sistema\\Conductor.amp"},
        // A footnote mark left on a size: read by its first character it
        // would be 1/0, and the protection rule would not know it for 14 AWG.
        {archivos::kConductores, {"3", "1", "3", "nota", "14*", "20", "20", "12", "25", "25"},
         "La tabla de conductores está dañada: en la fila 1, columna 1, el calibre \"14*\" no es un número ni 1/0, "
         "2/0, 3/0 o 4/0: \\sistema\\Conductor.amp"},
        {archivos::kConductores, {"2", "2", "1", "nota", "20", "14", "25", "12", "30", "25O"},
         "La tabla de conductores está dañada: en la fila 3, columna 2, el calibre \"25O\" no es un número ni 1/0, "
         "2/0, 3/0 o 4/0: \\sistema\\Conductor.amp"},
        {archivos::kConductores, {"2", "1", "2", "nota", "14", "20", "12", "23O", "10", "30"},
         "La tabla de conductores está dañada: en la fila 2, columna 2, la ampacidad \"23O\" no es un número: "
         "\\sistema\\Conductor.amp"},
        // The size search takes the first row that carries the current.
        {archivos::kConductores, {"2", "1", "2", "nota", "12", "25", "14", "20", "10", "30"},
         "La tabla de conductores está dañada: en la fila 2, columna 1, el calibre \"14\" no es más grueso que el de "
         "la fila anterior (\"12\"): \\sistema\\Conductor.amp"},
        {archivos::kConductores, {"2", "1", "2", "nota", "1/0", "125", "1/0", "125"},
         "La tabla de conductores está dañada: en la fila 2, columna 1, el calibre \"1/0\" no es más grueso que el de "
         "la fila anterior (\"1/0\"): \\sistema\\Conductor.amp"},
        {archivos::kConductores, {"2", "1", "2", "nota", "14", "20", "10", "30", "8", "40"},
         "La tabla de conductores está dañada: en la fila 2, columna 1, el calibre \"10\" sigue al \"14\" de la fila "
         "anterior: falta la fila del calibre 12: \\sistema\\Conductor.amp"},
        {archivos::kBreakers, {"nota"}, "La tabla de breakers no tiene capacidades: \\sistema\\tipo_bk.bak"},
        {archivos::kBreakers, {"nota", "15", "20A"},
         "La tabla de breakers está dañada: en la fila 2, la capacidad \"20A\" no es un número: "
         "\\sistema\\tipo_bk.bak"},
        {archivos::kBreakers, {"nota", "15", "23O", "30"},
         "La tabla de breakers está dañada: en la fila 2, la capacidad \"23O\" no es un número: "
         "\\sistema\\tipo_bk.bak"},
        {archivos::kBreakers, {"nota", "15", "0"},
         "La tabla de breakers está dañada: en la fila 2, la capacidad \"0\" no es mayor que cero: "
         "\\sistema\\tipo_bk.bak"},
        {archivos::kBreakers, {"nota", "15", "20", " 15 "},
         "La tabla de breakers está dañada: en la fila 3, la capacidad \" 15 \" repite la de la fila 1: "
         "\\sistema\\tipo_bk.bak"},
        {archivos::kPaneles, {"1", "4", "125"},
         "El catálogo de paneles está dañado: el registro 1 está incompleto (tiene 3 de sus 4 líneas): "
         "\\sistema\\paneles.bak"},
        {archivos::kPaneles, {"1", "4", "125", "A", "1", "8", "125"},
         "El catálogo de paneles está dañado: el registro 2 está incompleto (tiene 3 de sus 4 líneas): "
         "\\sistema\\paneles.bak"},
        {archivos::kPaneles, {"1", "4", "125", "A", "1", "ocho", "125", "B"},
         "El catálogo de paneles está dañado: en el registro 2, el número de espacios no es un número (\"ocho\"): "
         "\\sistema\\paneles.bak"},
        {archivos::kPaneles, {}, "El catálogo de paneles está vacío: \\sistema\\paneles.bak"},
        {archivos::kCargaGeneral, {"0"}, "La tabla de carga general no tiene bloques: \\sistema\\carga_gen.bak"},
        {archivos::kCargaGeneral, {"-1"},
         "La tabla está dañada: el número de bloques no es un número entero válido (\"-1\"): "
         "\\sistema\\carga_gen.bak"},
        {archivos::kCargaGeneral, {"3", "3000", "100", "Resto", "25"},
         "La tabla de carga general está dañada: anuncia 3 bloques y tiene menos: \\sistema\\carga_gen.bak"},
        {archivos::kCargaGeneral, {"2", "tres mil", "100", "Resto", "25"},
         "La tabla de carga general está dañada: el bloque \"tres mil\" no es un número: \\sistema\\carga_gen.bak"},
        {archivos::kTierra, {"nota", " 99 ", "2"},
         "La tabla de puesta a tierra está dañada: su última fila está incompleta: \\sistema\\tierra.bak"},
        {archivos::kTierra, {"nota", " 99 ", "2", "8", "1", "1/0*", "6"},
         "La tabla de puesta a tierra está dañada: en la fila 2, columna 2, el calibre \"1/0*\" no es un número ni "
         "1/0, 2/0, 3/0 o 4/0: \\sistema\\tierra.bak"},
        {archivos::kTierra, {"nota", " 99 ", "2", "8", "3/0", "1/0", "6"},
         "La tabla de puesta a tierra está dañada: en la fila 2, el límite inferior \"3/0\" (columna 1) pasa del "
         "superior \"1/0\" (columna 2): \\sistema\\tierra.bak"},
        {archivos::kTierra, {"nota", " 99 ", "2", "8", "2/0", "3/0", "4", "1", "1/0", "6"},
         "La tabla de puesta a tierra está dañada: en la fila 3, columna 1, el límite inferior \"1\" no es más grueso "
         "que el de la fila anterior (\"2/0\"): \\sistema\\tierra.bak"},
    };
    // Each case damages one table and leaves the others built-in, so the error names that table's
    // file.
    for (const Caso& c : casos) {
        auto m = Integradas();
        m[c.tabla] = c.lineas;
        EXPECT_EQ(ErrorDeCarga(m), c.error);
    }
}

TEST(TablasMotorCarga, DesdeLaCarpetaDelPrograma)
{
    // A program folder with the table files on disk.
    prueba::CarpetaPrograma c(prueba::kTablas);
    EXPECT_EQ(CargarTablasMotor(c.Ruta()).Calibres.size(), 30u);
    // Capacities keep file order, 20 then 15, and the padded numbers are read as numbers.
    prueba::PonerBytes(RutaReal(c.Ruta(), archivos::kBreakers), "Breakers\r\n 20 \r\n 15 \r\n");
    EXPECT_EQ(CargarTablasMotor(c.Ruta()).CapacidadesBreaker, (std::vector<double>{20, 15}));
    // Removes the ground table so loading from disk must report it.
    fs::remove(RutaReal(c.Ruta(), archivos::kTierra));
    try {
        CargarTablasMotor(c.Ruta());
        ADD_FAILURE() << "a missing table must be reported";
    } catch (const ErrorArchivo& e) {
        // Named by its path, as the system writes it.
        EXPECT_EQ(std::string(e.what()), "No se puede leer la tabla: " + RutaReal(c.Ruta(), archivos::kTierra).string());
    }
}

} // namespace
} // namespace trazel
