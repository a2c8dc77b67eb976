#include "common/nombres.h"
#include "common/rutas.h"
#include "config/tablas_integradas.h"
#include "platform/fake/dialogos_falsos.h"
#include "platform/fake/mensajes_falsos.h"
#include "residence/entrada_casa.h"
#include "shell/paquete.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include <sys/stat.h>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;
using prueba::ConCrLf;
using prueba::PonerBytes;

// The signature as it lies on disk: ten bytes of Windows-1252.
const std::string kMarca = "\x7E\xFD\xCF\x5F\xFE\xDC\xA2\x32\xD6\xB5";

// Every line of every file of a folder, as the line reader gives them.
std::map<std::string, std::vector<Valor>> Valores(const fs::path& carpeta)
{
    std::map<std::string, std::vector<Valor>> m;
    for (const auto& e : fs::directory_iterator(carpeta)) {
        LectorLineas l(e.path());
        auto& v = m[e.path().filename().string()];
        while (!l.Fin()) v.push_back(LeerLinea(l));
    }
    return m;
}

std::map<std::string, std::string> BytesDe(const fs::path& carpeta)
{
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(carpeta)) m[e.path().filename().string()] = Bytes(e.path());
    return m;
}

struct Paquete : ::testing::Test {
    prueba::CarpetaTemporal dir;
    Sesion s;
    plataforma::fake::MensajesFalsos mensajes;
    plataforma::fake::DialogosFalsos dialogos;

    Paquete()
    {
        s.RutaPrograma = dir.Ruta() / "Trazel";
        prueba::PrepararCarpetaPrograma(s.RutaPrograma, prueba::kTablas);
        PonerBytes(R(archivos::kPresetNec96), ConCrLf({"0", "3", "20", "2", "1500", "1", "1500", "1", "1", ".7", "1.25",
                                                     "1.25", "1", "1", "150"}));
        PonerBytes(R(archivos::kPresetActivo), ConCrLf({R(archivos::kPresetNec96).string()}));
    }
    fs::path R(const char* relativo) const { return RutaReal(s.RutaPrograma, relativo); }
    fs::path Sistema() const { return R(archivos::kSistema); }
    // The notice that closes every import that went in.
    std::string EnVigor(const fs::path& paquete) const
    {
        return "La configuración del paquete " + paquete.string() + " está en vigor.";
    }
};

TEST_F(Paquete, ExportarEImportarDejaLosMismosValores)
{
    const auto antes = Valores(Sistema());
    dialogos.respuestas = {(dir.Ruta() / "config.SET").string()};
    ExportarConfiguracion(s, mensajes, dialogos);
    ASSERT_EQ(dialogos.mostrados.size(), 1u);
    EXPECT_TRUE(dialogos.mostrados[0].guardar);
    EXPECT_EQ(dialogos.mostrados[0].filtros[1].patrones, "*.SET");
    EXPECT_EQ(dialogos.mostrados[0].preseleccionado, 1);
    EXPECT_EQ(dialogos.mostrados[0].propuesta, "");
    const std::string paquete = Bytes(dir.Ruta() / "config.SET");
    EXPECT_EQ(paquete, Bytes(R(archivos::kPaqueteTemporal)));
    // The signature, then the first file's name.
    EXPECT_EQ(paquete.substr(0, 12), kMarca + "\r\n");
    // A numeric line travels in the line convention.
    EXPECT_NE(paquete.find(kMarca + "\r\nnec96.set\r\n 0 \r\n 3 \r\n 20 \r\n"), std::string::npos);

    // Tables changed meanwhile come back to the exported values.
    PonerBytes(R(archivos::kPaneles), "x\r\n");
    fs::remove(R(archivos::kTierra));
    dialogos.respuestas = {(dir.Ruta() / "config.SET").string()};
    ImportarConfiguracion(s, mensajes, dialogos);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, EnVigor(dir.Ruta() / "config.SET"));
    EXPECT_EQ(mensajes.mostradas[0].icono, plataforma::Icono::Informacion);
    EXPECT_EQ(Valores(Sistema()), antes);
}

TEST_F(Paquete, SoloSeReemplazanLosArchivosDelPaquete)
{
    const auto antes = BytesDe(Sistema());
    PonerBytes(dir.Ruta() / "dos.SET",
               kMarca + "\r\ncarga_gen.bak\r\n1\r\n2.50\r\n100\r\n" + kMarca + "\r\nPANELES.BAK\r\n1\r\n4\r\n125\r\n\r\n" +
                   kMarca + "\r\nnuevo.bak\r\nz\r\n");
    dialogos.respuestas = {(dir.Ruta() / "dos.SET").string()};
    ImportarConfiguracion(s, mensajes, dialogos);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, EnVigor(dir.Ruta() / "dos.SET"));
    auto despues = BytesDe(Sistema());
    EXPECT_EQ(despues["carga_gen.bak"], " 1 \r\n 2.5 \r\n 100 \r\n");
    // The name in the program's spelling; an empty description is one.
    EXPECT_EQ(despues["paneles.bak"], " 1 \r\n 4 \r\n 125 \r\n\r\n");
    EXPECT_EQ(despues["nuevo.bak"], "z\r\n");
    EXPECT_EQ(despues.count("PANELES.BAK"), 0u);
    for (const auto& [nombre, bytes] : antes)
        if (nombre != "carga_gen.bak" && nombre != "paneles.bak") {
            EXPECT_EQ(despues[nombre], bytes) << nombre;
        }
}

TEST_F(Paquete, UnArchivoQueNoEsPaqueteNoCambiaNada)
{
    const auto antes = BytesDe(Sistema());
    struct Caso {
        const char* nombre;
        std::string bytes;
        std::string mensaje;
    };
    const std::string ruta = (dir.Ruta() / "p.SET").string();
    const Caso casos[] = {
        {"text", ConCrLf({"Conductor.amp", "1"}), "El archivo " + ruta + " no puede ser abierto por Trazel V1.0."},
        {"empty", "", "El archivo " + ruta + " no puede ser abierto por Trazel V1.0."},
        {"a name with a folder", kMarca + "\r\nConductor.amp\r\n1\r\n" + kMarca + "\r\n../fuera.bak\r\n1\r\n", ""},
        {"a name holding a NUL",
         kMarca + "\r\ncarga_gen.bak\r\n1\r\n" + kMarca + "\r\n" + std::string("tierra.bak\0x", 12) + "\r\n1\r\n", ""},
        // Every file is written before any replaces its table: one that
        // cannot be written (a name too long for the system) leaves them all.
        {"a file that cannot be written",
         kMarca + "\r\ncarga_gen.bak\r\n1\r\nResto\r\n25\r\n" + kMarca + "\r\npaneles.bak\r\n1\r\n4\r\n125\r\nX\r\n" +
             kMarca + "\r\n" + std::string(256, 'n') + "\r\n3\r\n",
         ""},
        // A table the calculations would misread: a footnote mark kept on a
        // size. Refused before any file changes, naming row, column and value.
        {"a size with a footnote mark",
         kMarca + "\r\ncarga_gen.bak\r\n1\r\nResto\r\n25\r\n" + kMarca + "\r\nConductor.amp\r\n" +
             ConCrLf({"2", "1", "2", "THW", "14*", "20", "12", "25", "10", "30"}),
         "La tabla de conductores está dañada: en la fila 1, columna 1, el calibre \"14*\" no es un número ni 1/0, 2/0, "
         "3/0 o 4/0: Conductor.amp del paquete " + ruta},
        {"a breaker rating with a letter",
         kMarca + "\r\ntipo_bk.bak\r\n" + ConCrLf({"Breakers", "15", "20", "23O"}),
         "La tabla de breakers está dañada: en la fila 3, la capacidad \"23O\" no es un número: "
         "tipo_bk.bak del paquete " + ruta},
        {"a catalogue record cut short", kMarca + "\r\npaneles.bak\r\n" + ConCrLf({"1", "4", "125", "A", "1", "8"}),
         "El catálogo de paneles está dañado: el registro 2 está incompleto (tiene 2 de sus 4 líneas): "
         "paneles.bak del paquete " + ruta},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        PonerBytes(ruta, c.bytes);
        mensajes.mostradas.clear();
        dialogos.respuestas = {ruta};
        ImportarConfiguracion(s, mensajes, dialogos);
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        if (!c.mensaje.empty()) {
            EXPECT_EQ(mensajes.mostradas[0].texto, c.mensaje);
        }
        EXPECT_EQ(mensajes.mostradas[0].titulo, "¡ADVERTENCIA!...");
        EXPECT_EQ(BytesDe(Sistema()), antes);
    }
    EXPECT_FALSE(fs::exists(s.RutaPrograma / "fuera.bak"));

    // A FIFO chosen as a package is refused at once, not waited on.
    const fs::path fifo = dir.Ruta() / "tuberia.SET";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    mensajes.mostradas.clear();
    dialogos.respuestas = {fifo.string()};
    ImportarConfiguracion(s, mensajes, dialogos);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_NE(mensajes.mostradas[0].texto.find(fifo.string()), std::string::npos);
    EXPECT_EQ(BytesDe(Sistema()), antes);

    mensajes.mostradas.clear();
    dialogos.respuestas = {(dir.Ruta() / "falta.SET").string()};
    ImportarConfiguracion(s, mensajes, dialogos);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "El archivo " + (dir.Ruta() / "falta.SET").string() + " no existe.");
}

TEST_F(Paquete, CancelarLaExportacionDejaSoloElTemporal)
{
    ExportarConfiguracion(s, mensajes, dialogos);
    EXPECT_TRUE(fs::exists(R(archivos::kPaqueteTemporal)));
    int paquetes = 0;
    for (const auto& e : fs::directory_iterator(dir.Ruta()))
        if (e.is_regular_file()) ++paquetes;
    EXPECT_EQ(paquetes, 0);
}

// A pointer travels with the full path of the installation that exported it.
// One naming a preset of a "sistema" (this folder's or the exporter's) that
// is there, or in the package, stays, as start-up reads it; one naming no
// preset, or one neither here nor in the package, goes back to NEC 1996 with
// the notice start-up gives.
TEST_F(Paquete, ElPunteroDeOtraInstalacion)
{
    struct Caso {
        const char* nombre;
        std::string puntero;
        bool conPersonal;  // the package also carries personal.set
        fs::path esperado;
    };
    const Caso casos[] = {
        {"a preset of this installation", R(archivos::kPresetPersonal).string(), true, R(archivos::kPresetPersonal)},
        {"the same preset elsewhere", "C:\\Archivos de programa\\Trazel\\sistema\\personal.set", true,
         "C:\\Archivos de programa\\Trazel\\sistema\\personal.set"},
        {"the same preset elsewhere, in neither", "C:\\Archivos de programa\\Trazel\\sistema\\personal.set",
         false, R(archivos::kPresetNec96)},
        {"a file outside sistema", (dir.Ruta() / "p.SET").string(), false, R(archivos::kPresetNec96)},
        {"a preset of this installation it lacks", R(archivos::kPresetPersonal).string(), false,
         R(archivos::kPresetNec96)},
    };
    const std::string ruta = (dir.Ruta() / "p.SET").string();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove(R(archivos::kPresetPersonal));
        std::string paquete = kMarca + "\r\nnomsetup.bak\r\n" + c.puntero + "\r\n";
        if (c.conPersonal)
            paquete += kMarca + "\r\npersonal.set\r\n" +
                       ConCrLf({"0", "3", "20", "2", "1500", "1", "1500", "1", "1", ".7", "1.25", "1.25", "1", "1", "150"});
        PonerBytes(ruta, paquete);
        mensajes.mostradas.clear();
        dialogos.respuestas = {ruta};
        ImportarConfiguracion(s, mensajes, dialogos);
        EXPECT_EQ(Bytes(R(archivos::kPresetActivo)), ConCrLf({c.esperado.string()}));
        if (c.esperado == R(archivos::kPresetNec96)) {
            ASSERT_EQ(mensajes.mostradas.size(), 2u);
            EXPECT_EQ(mensajes.mostradas[0].texto.rfind("No se pudieron cargar los factores de diseño del archivo ", 0), 0u)
                << mensajes.mostradas[0].texto;
        } else {
            ASSERT_EQ(mensajes.mostradas.size(), 1u);
        }
        EXPECT_EQ(mensajes.mostradas.back().texto, EnVigor(ruta));
    }
}

// The factors live in the session: an import must put the package's active
// preset in force there at once, not at the next start, and fall back to NEC
// 1996 as start-up does when that preset cannot be read.
TEST_F(Paquete, LaConfiguracionImportadaRigeEnLaMismaSesion)
{
    const std::vector<std::string> personal = {"0", "4", "20", "2", "1500", "1", "1500", "1", "1", ".7", "1.25", "1.25",
                                               "1", "1", "180"};
    struct Caso {
        const char* nombre;
        std::vector<std::string> preset;
        double salidas;  // outlets for 100 m2, to two decimals
        bool aviso;
    };
    const Caso casos[] = {
        {"4 W/ft2 and 180 W per outlet", personal, 23.92, false},
        {"a preset cut short", {"0", "4"}, 21.53, true},
    };
    auto Lineas = [](const std::vector<std::string>& lineas) {
        std::string t;
        for (const auto& l : lineas) t += l + "\r\n";
        return t;
    };
    const std::string ruta = (dir.Ruta() / "p.SET").string();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        PonerBytes(R(archivos::kPresetActivo), ConCrLf({R(archivos::kPresetNec96).string()}));
        s.Factores = ConjuntoFactores::Nec96();
        PonerBytes(ruta, kMarca + "\r\nnomsetup.bak\r\n" + R(archivos::kPresetPersonal).string() + "\r\n" + kMarca +
                             "\r\npersonal.set\r\n" + Lineas(c.preset));
        mensajes.mostradas.clear();
        dialogos.respuestas = {ruta};
        ImportarConfiguracion(s, mensajes, dialogos);
        const auto carga = CargaGeneralDeArea(100, s.Factores);
        ASSERT_TRUE(carga);
        EXPECT_EQ(std::round(carga->Salidas * 100) / 100, c.salidas);
        ASSERT_EQ(mensajes.mostradas.size(), c.aviso ? 2u : 1u);
        if (c.aviso) {
            EXPECT_NE(mensajes.mostradas[0].texto.find(R(archivos::kPresetPersonal).string()), std::string::npos)
                << mensajes.mostradas[0].texto;
        }
        EXPECT_EQ(mensajes.mostradas.back().texto, EnVigor(ruta));
    }
}

// The English text names the table and the package in English too.
TEST_F(Paquete, UnaTablaDanadaSeNombraEnElPaqueteEnIngles)
{
    s.Idioma = Idioma::Ingles;
    const std::string ruta = (dir.Ruta() / "p.SET").string();
    PonerBytes(ruta, kMarca + "\r\ntipo_bk.bak\r\n" + ConCrLf({"Breakers", "15", "20", "23O"}));
    dialogos.respuestas = {ruta};
    ImportarConfiguracion(s, mensajes, dialogos);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    const std::string& texto = mensajes.mostradas[0].texto;
    EXPECT_NE(texto.find(": tipo_bk.bak in the package " + ruta), std::string::npos) << texto;
    EXPECT_EQ(texto.find("sistema"), std::string::npos) << texto;
}

} // namespace
} // namespace trazel
