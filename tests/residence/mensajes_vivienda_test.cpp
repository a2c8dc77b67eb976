// The dwelling calculation and the case tool speak the language of their
// input: the engine's warnings, the errors of the tables and files it reads
// and the balancing's refusals, with paths and numbers put in as they are.
#include "common/error.h"
#include "common/nombres.h"
#include "config/tablas_integradas.h"
#include "residence/caso.h"
#include "residence/motor_prueba.h"
#include "residence/motor_vivienda.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <map>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Aparato;

std::string AdvertenciaVivienda(EntradaVivienda e, Idioma idioma)
{
    e.Traducir = [idioma](Clave clave) { return TraducirCorrecto(clave, idioma); };
    const ResultadoVivienda r = CalculoVivienda(e);
    EXPECT_TRUE(r.Resuelto.empty());
    return r.Aviso ? TraducirError(*r.Aviso, idioma) : std::string();
}

TEST(MensajesVivienda, AvisosEnElIdiomaDeLaEntrada)
{
    struct Caso {
        EntradaVivienda entrada;
        const char* espanol;
        const char* ingles;
    };
    std::vector<Caso> casos;

    EntradaVivienda e = prueba::EntradaBase();
    e.TextoVoltajeSecundario = "0";
    casos.push_back({e, "El voltaje de alimentación debe ser mayor que cero: 0",
                     "The supply voltage must be greater than zero: 0"});

    e = prueba::EntradaBase();
    e.Aparatos = {Aparato("Horno", 3000, 240, 12.5), Aparato("Dish Washer", -1200, 120, 10)};
    casos.push_back({e, "Un aparato tiene un valor negativo (aparato 2: Dish Washer)",
                     "An appliance has a negative value (appliance 2: Dish Washer)"});

    // Thrown by the conductor choice, not stopped by the engine itself.
    e = prueba::EntradaBase();
    e.Aparatos = {Aparato("Motor", 1e9, 240, 1e9)};
    casos.push_back({e, "La corriente de 1000000000 A es demasiado grande para los conductores de la tabla de ampacidades.",
                     "The current of 1000000000 A is too large for the conductors of the ampacity table."});

    // A conductor table of small sizes only: the 20 A general circuits get a
    // 25 A breaker, above the limit of #14 and #12.
    e = prueba::EntradaBase();
    e.Tablas.Calibres = {Valor(14.0), Valor(12.0)};
    e.Tablas.Ampacidades = {Valor(20.0), Valor(25.0)};
    casos.push_back({e, "Ningún conductor de la tabla de ampacidades queda protegido por un interruptor de 25 A.",
                     "No conductor of the ampacity table is protected by a 25 A breaker."});

    // Thrown by the bus-bar balancing.
    e = prueba::EntradaBase();
    for (int i = 0; i < 65; ++i) e.Aparatos.push_back(Aparato("Lámpara", 100 + i, 120, 1));
    casos.push_back({e, "Hay más de 64 aparatos de menor voltaje para repartir entre las barras (65)",
                     "There are more than 64 lower voltage appliances to share between the bus bars (65)"});

    e = prueba::EntradaDemanda(240.0 * 54000);
    casos.push_back({e, "Ninguna tubería de la tabla puede llevar los conductores del alimentador de 54001 A.",
                     "No conduit of the table can carry the conductors of the 54001 A feeder."});

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.espanol);
        EXPECT_EQ(AdvertenciaVivienda(c.entrada, Idioma::Espanol), c.espanol);
        EXPECT_EQ(AdvertenciaVivienda(c.entrada, Idioma::Ingles), c.ingles);
    }
}

TEST(MensajesVivienda, TablaDanadaEnInglesNombraElArchivo)
{
    std::map<std::string, std::vector<std::string>> m;
    for (const char* t : {archivos::kConductores, archivos::kBreakers, archivos::kPaneles, archivos::kCargaGeneral,
                          archivos::kTierra})
        m[t] = LineasIntegradas(t);
    m[archivos::kCargaGeneral] = {"3", "3000", "100", "Resto", "25"};
    try {
        CargarTablasMotorDe([&](const char* rel) { return m.at(rel); });
        FAIL() << "a short demand table must be refused";
    } catch (const ErrorArchivo& x) {
        EXPECT_EQ(TraducirError(x, Idioma::Ingles),
                  "The general purpose load table is damaged: it announces 3 blocks and holds fewer: "
                  "\\sistema\\carga_gen.bak");
        EXPECT_EQ(TraducirError(x, Idioma::Espanol), x.what());
    }
}

TEST(MensajesVivienda, CasoEnInglesTraduceErroresDeArchivos)
{
    prueba::CarpetaTemporal c;
    OpcionesCaso o;
    o.Lengua = Idioma::Ingles;
    o.Salida = c.Ruta() / "salida";

    // A design file that is not there: the common layer's error.
    o.Diseno = c.Ruta() / "falta.tz1";
    SalidaCaso s = EjecutarCaso(o);
    EXPECT_EQ(s.Codigo, kCasoAviso);
    EXPECT_EQ(s.Mensaje, "The file cannot be opened: " + o.Diseno.string());

    // A design that stops before its area: the design record's error.
    o.Diseno = c.Ruta() / "corto.tz1";
    prueba::PonerBytes(o.Diseno, "Trazel V1.0\r\n 0 \r\n 25 \r\nNonMetallic\r\n");
    s = EjecutarCaso(o);
    EXPECT_EQ(s.Mensaje, "The design file ends before the area: " + o.Diseno.string());
    o.Lengua = Idioma::Espanol;
    EXPECT_EQ(EjecutarCaso(o).Mensaje, "El archivo de diseño termina antes de el área: " + o.Diseno.string());

    o.Lengua = Idioma::Ingles;
    o.Sistema = c.Ruta() / "no-existe";
    s = EjecutarCaso(o);
    EXPECT_EQ(s.Codigo, kCasoUso);
    EXPECT_EQ(s.Mensaje, "The folder " + o.Sistema->string() + " does not exist");
    EXPECT_FALSE(fs::exists(o.Salida));
}

} // namespace
} // namespace trazel
