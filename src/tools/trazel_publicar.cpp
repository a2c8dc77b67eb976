// trazel-publicar: the publisher's side of the online update. Cuts a program
// into numbered parts with their header and writes the update guide that
// lists them with the SHA-256 of every file and of the program itself.
//
//   trazel-publicar PROGRAM OUTDIR NAME PARTS [REVISION]
//
// NAME is the joined program's file name (a plain name: letters, digits,
// ".", "_", "-"); the parts are NAME.001 ... and the header NAME.tpl.
// REVISION is the edition's date as a day serial (days since 30 December
// 1899, the fraction the time of day); by default, now in local time. The
// guide "Guia.inf" still has to be signed (see docs/developers.md).

#include "common/archivo.h"
#include "common/error.h"
#include "common/numero.h"
#include "shell/info_archivo.h"
#include "update/guia.h"
#include "update/partes.h"
#include "update/verificacion.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <iostream>

namespace {
constexpr const char* kUso = "Usage: trazel-publicar PROGRAM OUTDIR NAME PARTS [REVISION]";

double Ahora()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return trazel::SerialDeFecha({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                  local.tm_sec});
}
} // namespace

int main(int argc, char** argv)
{
    using namespace trazel;
    if (argc != 5 && argc != 6) {
        std::cerr << kUso << '\n';
        return 1;
    }
    const std::string nombre = argv[3];
    int partes = 0;
    const std::string_view textoPartes = argv[4];
    if (std::from_chars(textoPartes.data(), textoPartes.data() + textoPartes.size(), partes).ec != std::errc()) {
        std::cerr << kUso << '\n';
        return 1;
    }
    double revision = Ahora();
    if (argc == 6) {
        const auto r = LeerNumero(argv[5]);
        if (!r) {
            std::cerr << "REVISION must be a number: " << argv[5] << '\n';
            return 1;
        }
        revision = *r;
    }
    try {
        const std::filesystem::path salida = argv[2];
        std::filesystem::create_directories(salida);
        // A program with its debugging information outgrows the limit of the
        // program's own files; the update takes up to its own limit.
        const std::string programa = LeerBytes(argv[1], actualizacion::kTamanoMaximo);
        PartirPrograma(programa, salida, nombre, partes, 1);
        actualizacion::GuiaActualizacion g;
        g.RevisionDisponible = revision;
        g.NumeroPartes = partes;
        g.NombrePrograma = nombre;
        g.Archivos.push_back(nombre + ".tpl");
        for (int i = 1; i <= partes; ++i) g.Archivos.push_back(NombreParte(nombre, i));
        for (const auto& a : g.Archivos) g.Hashes.push_back(actualizacion::Sha256(LeerBytes(salida / a, actualizacion::kTamanoMaximo)));
        g.HashPrograma = actualizacion::Sha256(programa);
        EscribirBytes(salida / actualizacion::kGuia, actualizacion::EscribirGuia(g));
        std::cout << (salida / actualizacion::kGuia).string() << '\n';
    } catch (const Error& e) {
        std::cerr << e.what() << '\n';
        return 2;
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    return 0;
}
