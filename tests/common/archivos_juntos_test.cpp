// Files that only make sense together land together: when one of a group
// cannot be replaced halfway through, every file of the group is left as it
// was, for each group the program writes (a table package, the appliance
// list, the results of a residence and of a building, trazel-case's output).

#include "building/caso_edificio.h"
#include "building/motor_edificio.h"
#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "residence/aparato.h"
#include "residence/motor_vivienda.h"
#include "shell/paquete.h"
#include "support/casos.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;
using prueba::PonerBytes;

// Every entry below a folder: a file by its bytes, a folder by a mark.
std::map<std::string, std::string> Foto(const fs::path& carpeta)
{
    std::map<std::string, std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(carpeta)) {
        const std::string nombre = fs::relative(e.path(), carpeta).string();
        m[nombre] = e.is_directory() ? std::string("<folder>") : Bytes(e.path());
    }
    return m;
}

// Sets or clears the flag that keeps even root from renaming or replacing a
// file. False where the file system or the test's rights have no such flag.
bool Inmutable(const fs::path& ruta, bool si)
{
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int banderas = 0;
    bool bien = ::ioctl(fd, FS_IOC_GETFLAGS, &banderas) == 0;
    if (bien) {
        banderas = si ? (banderas | FS_IMMUTABLE_FL) : (banderas & ~FS_IMMUTABLE_FL);
        bien = ::ioctl(fd, FS_IOC_SETFLAGS, &banderas) == 0;
    }
    ::close(fd);
    return bien;
}

// How one file of the group comes to be impossible to replace.
enum class Obstaculo {
    Carpeta,     // a folder stands where the file goes
    Inmutable,   // the old file may not be changed or renamed
    Rechazo,     // the writer's rename of the new file is refused
};

void PrintTo(Obstaculo o, std::ostream* os)
{
    *os << (o == Obstaculo::Carpeta     ? "folder in the way"
            : o == Obstaculo::Inmutable ? "immutable file"
                                        : "rename refused");
}

struct Grupo {
    const char* nombre;
    // Puts the old files in place (those the group replaces) and gives the
    // folder the group writes into and the path that will be refused, one
    // with files before and after it in the group.
    std::function<std::pair<fs::path, fs::path>(const fs::path& programa)> preparar;
    std::function<void(const fs::path& programa)> escribir;
};

RegistroAparato Aparato(const char* tipo, double potencia)
{
    return {tipo, potencia, 240, potencia / 240, 1, 1, 1};
}

// The old appliance list: two units in each of the seven files.
fs::path ListaVieja(const fs::path& p)
{
    EscribirAparatos(p, {Aparato("Horno", 4000), Aparato("Secadora", 5000)});
    return RutaReal(p, archivos::kTmp);
}

ResultadoEdificio ResultadoNuevoEdificio()
{
    ResultadoEdificio r;
    r.Apartamento.Resuelto = "nuevo resuelto\r\n";
    r.Apartamento.CabTierra = "nuevo cab_tierra\r\n";
    r.RespEdificio = "nuevo resp_edi\r\n";
    r.CabTierraTorre = "nuevo cab_tierraT\r\n";
    r.CabTierraEdificio = "nuevo cab_tierraE\r\n";
    r.Descripcion = "nuevo xxtmp\r\n";
    return r;
}

fs::path CasoEdificio() { return prueba::CarpetaCasos("building") / "torre-4x4-120-208"; }

const std::vector<Grupo>& Grupos()
{
    static const std::vector<Grupo> grupos = {
        {"package import",
         [](const fs::path& p) {
             for (const char* t : {archivos::kConductores, archivos::kBreakers, archivos::kTierra})
                 PonerBytes(RutaReal(p, t), std::string("viejo ") + t + "\r\n");
             return std::pair{RutaReal(p, archivos::kSistema), RutaReal(p, archivos::kBreakers)};
         },
         [](const fs::path& p) {
             // Conductor.amp goes in first, then a file the folder did not
             // have, then the one refused.
             // Each table whole, as the import checks them before any is written.
             InstalarPaquete(p, {{"Conductor.amp", {Valor(2.0), Valor(1.0), Valor(2.0), Valor("nuevo"), Valor(14.0),
                                                    Valor(20.0)}},
                                 {"nueva.bak", {Valor("nueva")}},
                                 {"tipo_bk.bak", {Valor(15.0), Valor(20.0)}},
                                 {"tierra.bak", {Valor("nueva tierra")}}});
         }},
        {"appliance list rewritten",
         [](const fs::path& p) {
             return std::pair{ListaVieja(p), RutaReal(p, ArchivosAparatos()[3])};
         },
         [](const fs::path& p) { EscribirAparatos(p, {Aparato("Estufa", 8000)}); }},
        {"appliance added",
         [](const fs::path& p) {
             return std::pair{ListaVieja(p), RutaReal(p, ArchivosAparatos()[3])};
         },
         [](const fs::path& p) { AgregarAparato(p, Aparato("Estufa", 8000), 2); }},
        {"residence results",
         [](const fs::path& p) {
             PonerBytes(RutaReal(p, archivos::kResuelto), "viejo resuelto\r\n");
             PonerBytes(RutaReal(p, archivos::kCabTierra), "viejo cab_tierra\r\n");
             return std::pair{RutaReal(p, archivos::kTmp), RutaReal(p, archivos::kCabTierra)};
         },
         [](const fs::path& p) {
             ResultadoVivienda r;
             r.Resuelto = "nuevo resuelto\r\n";
             r.CabTierra = "nuevo cab_tierra\r\n";
             EscribirResultadoVivienda(p, r);
         }},
        {"building results of the window",
         [](const fs::path& p) {
             for (const char* t : {archivos::kResuelto, archivos::kCabTierra, archivos::kRespEdificio,
                                   archivos::kCabTierraTorre, archivos::kCabTierraEdificio, archivos::kXxTmp})
                 PonerBytes(RutaReal(p, t), std::string("viejo ") + t + "\r\n");
             return std::pair{RutaReal(p, archivos::kTmp), RutaReal(p, archivos::kCabTierraTorre)};
         },
         [](const fs::path& p) { EscribirResultadoEdificio(p, ResultadoNuevoEdificio()); }},
        {"building results of trazel-case",
         [](const fs::path& p) {
             // An earlier run's eight files in the output folder.
             for (const auto& nombre : prueba::ArchivosEsperados(CasoEdificio()))
                 PonerBytes(p / "salida" / nombre, "viejo " + nombre + "\r\n");
             return std::pair{p / "salida", p / "salida" / "cab_tierraT.tm$"};
         },
         [](const fs::path& p) {
             const SalidaCaso s = EjecutarCasoDiseno(prueba::OpcionesDe(CasoEdificio(), p / "salida"));
             if (s.Codigo != kCasoBien) throw std::runtime_error(s.Mensaje);
         }},
    };
    return grupos;
}

class GrupoDeArchivos : public ::testing::TestWithParam<std::tuple<size_t, Obstaculo>> {
protected:
    ~GrupoDeArchivos() override
    {
        FallarAlReemplazar(nullptr);
        if (!inmutable_.empty()) Inmutable(inmutable_, false);
    }
    fs::path inmutable_;
};

TEST_P(GrupoDeArchivos, UnRenombradoRechazadoAMitadDejaCadaArchivoComoEstaba)
{
    const auto [indice, obstaculo] = GetParam();
    const Grupo& g = Grupos()[indice];
    prueba::CarpetaPrograma dir;
    const auto [carpeta, refusado] = g.preparar(dir.Ruta());
    ASSERT_TRUE(fs::exists(carpeta));

    switch (obstaculo) {
    case Obstaculo::Carpeta:
        fs::remove(refusado);
        fs::create_directories(refusado);
        break;
    case Obstaculo::Inmutable:
        if (!Inmutable(refusado, true)) GTEST_SKIP() << "this file system keeps no immutable flag";
        inmutable_ = refusado;
        break;
    case Obstaculo::Rechazo:
        FallarAlReemplazar([r = refusado](const fs::path& p) { return p == r; });
        break;
    }
    const auto antes = Foto(carpeta);
    EXPECT_ANY_THROW(g.escribir(dir.Ruta())) << g.nombre;
    // Every old file with its bytes, no new file, nothing set aside left over.
    EXPECT_EQ(Foto(carpeta), antes) << g.nombre;

    // Without the obstacle the same group goes in whole.
    FallarAlReemplazar(nullptr);
    if (!inmutable_.empty()) Inmutable(inmutable_, false);
    inmutable_.clear();
    if (obstaculo == Obstaculo::Carpeta) fs::remove(refusado);
    g.escribir(dir.Ruta());
    const auto despues = Foto(carpeta);
    for (const auto& [nombre, bytes] : antes) {
        // The scratch folder's mark belongs to no group.
        if (bytes == "<folder>" || fs::path(nombre).filename() == RutaReal({}, archivos::kMarcaTmp).filename()) continue;
        ASSERT_TRUE(despues.count(nombre)) << nombre;
        EXPECT_NE(despues.at(nombre), bytes) << g.nombre << ": " << nombre << " was not replaced";
    }
    for (const auto& [nombre, bytes] : despues)
        EXPECT_EQ(nombre.find(".~"), std::string::npos) << g.nombre << ": " << nombre << " left behind";
}

std::string NombrePrueba(const ::testing::TestParamInfo<std::tuple<size_t, Obstaculo>>& info)
{
    std::string n = Grupos()[std::get<0>(info.param)].nombre;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    switch (std::get<1>(info.param)) {
    case Obstaculo::Carpeta: return n + "_FolderInTheWay";
    case Obstaculo::Inmutable: return n + "_ImmutableFile";
    case Obstaculo::Rechazo: return n + "_RenameRefused";
    }
    return n;
}

INSTANTIATE_TEST_SUITE_P(Grupos, GrupoDeArchivos,
                         ::testing::Combine(::testing::Range<size_t>(0, Grupos().size()),
                                            ::testing::Values(Obstaculo::Carpeta, Obstaculo::Inmutable,
                                                              Obstaculo::Rechazo)),
                         NombrePrueba);

} // namespace
} // namespace trazel
