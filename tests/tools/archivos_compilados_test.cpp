// The configure stops on a source file it would otherwise leave out of every
// target without a word, and names the file; headers, fixtures and templates
// are not compiled and stay accepted.

#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#if defined(TRAZEL_CMAKE) && defined(TRAZEL_COMPILADOR) && !defined(_WIN32)
#include <sys/wait.h>

namespace trazel {
namespace {

namespace fs = std::filesystem;

struct ArchivoAnadido {
    const char* ruta;  // from the root of the source tree
    bool rechazado;    // the configure must stop naming it
};

// Configures a copy of the source tree with `anadidos` put in (no windows, so
// no Qt is looked for); gives the exit code and everything it printed.
int ConfigurarCopia(const prueba::CarpetaTemporal& dir, std::initializer_list<ArchivoAnadido> anadidos,
                    std::string& salida)
{
    const fs::path fuente = dir.Ruta() / "fuente";
    fs::create_directories(fuente);
    for (const char* parte : {"CMakeLists.txt", "cmake", "src", "tests", "data"})
        fs::copy(fs::path(TRAZEL_SOURCE_DIR) / parte, fuente / parte, fs::copy_options::recursive);
    for (const auto& a : anadidos) {
        fs::create_directories((fuente / a.ruta).parent_path());
        prueba::PonerBytes(fuente / a.ruta, "int f();\n");
    }
    const std::string linea = "'" TRAZEL_CMAKE "' -S '" + fuente.string() + "' -B '" + (dir.Ruta() / "build").string() +
                              "' -DCMAKE_CXX_COMPILER='" TRAZEL_COMPILADOR "' -DTRAZEL_GUI=OFF -DTRAZEL_CCACHE=OFF >'" +
                              (dir.Ruta() / "salida.txt").string() + "' 2>&1";
    const int estado = std::system(linea.c_str());
    salida = prueba::Bytes(dir.Ruta() / "salida.txt");
    // CMake breaks its messages into lines of about 80 characters.
    std::string junta;
    for (char c : salida) {
        if (c == '\n' || c == ' ') {
            if (!junta.empty() && junta.back() != ' ') junta += ' ';
        } else {
            junta += c;
        }
    }
    salida = junta;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

void ComprobarConfiguracion(std::initializer_list<ArchivoAnadido> anadidos, const std::string& queFalta)
{
    prueba::CarpetaTemporal dir;
    std::string salida;
    EXPECT_NE(ConfigurarCopia(dir, anadidos, salida), 0) << salida;
    for (const auto& a : anadidos) {
        SCOPED_TRACE(a.ruta);
        const std::string nombrado = std::string(a.ruta) + " is compiled into no " + queFalta;
        EXPECT_EQ(salida.find(nombrado) != std::string::npos, a.rechazado) << salida;
        if (!a.rechazado) {
            EXPECT_EQ(salida.find(a.ruta), std::string::npos) << salida;
        }
    }
}

TEST(ArchivosCompilados, UnCppDeSrcQueNingunObjetivoCompilaDetieneLaConfiguracion)
{
    ComprobarConfiguracion({{"src/residence/extra/x.cpp", true},
                            {"src/common/viejo/y.cpp", true},
                            {"src/tools/herramienta_nueva.cpp", true},
                            {"src/residence/extra/notas.h", false},
                            {"src/update/plantilla.cpp.in", false}},
                           "target");
}

TEST(ArchivosCompilados, UnCppDeTestsQueNingunProgramaCompilaDetieneLaConfiguracion)
{
    ComprobarConfiguracion({{"tests/residence/calculo_prueba.cpp", true},
                            {"tests/building/edificio_tests.cpp", true},
                            {"tests/support/nuevo_apoyo.cpp", true},
                            {"tests/residence/fixtures/informe.txt", false},
                            {"tests/residence/apoyo_motor.h", false}},
                           "test program");
}

} // namespace
} // namespace trazel
#endif
