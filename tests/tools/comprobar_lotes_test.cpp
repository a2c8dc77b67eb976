// The build's check of the batches a target is compiled in: two files that
// define a file-local name alike fail it, whatever else looks like one passes.

#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#if defined(TRAZEL_COMPROBAR_LOTES) && !defined(_WIN32)
#include <sys/wait.h>

namespace trazel {
namespace {

// One run of the check on two files. que labels the case in failure traces; primero and segundo
// are the texts written to uno.cpp and dos.cpp.
struct CasoLotes {
    const char* que;
    const char* primero;
    const char* segundo;
    const char* choque;  // the name the check must report, or nullptr when the two may share a batch
};

// Runs the check on two files; gives its exit code and its error stream.
int ComprobarLotes(const CasoLotes& c, std::string& errores)
{
    // Each run gets its own folder, so the files and errores.txt of one case are never seen by the
    // next.
    prueba::CarpetaTemporal dir;
    // r is the folder as text, spliced into the shell line between single quotes.
    const std::string r = dir.Ruta().string();
    prueba::PonerBytes(dir.Ruta() / "uno.cpp", c.primero);
    prueba::PonerBytes(dir.Ruta() / "dos.cpp", c.segundo);
    // The check is given, in order, a path for lotes.ok, the folder, the word prueba and the two
    // files. Only its error stream is captured, into errores.txt.
    const std::string linea = "'" TRAZEL_COMPROBAR_LOTES "' '" + r + "/lotes.ok' '" + r + "' prueba '" + r +
                              "/uno.cpp' '" + r + "/dos.cpp' 2>'" + r + "/errores.txt'";
    // std::system runs the line through the shell, which does the redirection; its result is a
    // wait status, not the exit code itself.
    const int estado = std::system(linea.c_str());
    // Read whatever the outcome, so any expectation that fails can print what the check said.
    errores = prueba::Bytes(dir.Ruta() / "errores.txt");
    // A check ended by a signal rather than by exit gives -1, which matches neither expectation
    // below.
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

TEST(ComprobarLotes, UnNombreLocalEnDosArchivosParaElBuild)
{
    // Each case before the blank line declares one name file-locally in both files: in an
    // anonymous namespace, as static, as an alias, typedef, type or macro. The check must report
    // it. Each case after the blank line has nullptr and holds look-alikes the check must not take
    // for a clash: names of the program or a class, members and locals, text in comments and
    // literals, macros undefined again, class-scope typedefs and namespace aliases.
    const CasoLotes casos[] = {
        {"helpers in anonymous namespaces, different parameters",
         "namespace trazel { namespace {\nint Leer(int x) { return x; }\n} }\n",
         "namespace trazel {\nnamespace {\nint Leer(double x)\n{\n    return static_cast<int>(x);\n}\n}\n}\n", "Leer"},
        {"static helpers at namespace level", "static int Doble(int x) { return 2 * x; }\n",
         "namespace trazel { static long Doble(long x) { return x + x; } }\n", "Doble"},
        {"a declaration in one, a definition in the other", "namespace { void Avisar(const char*); }\n",
         "namespace { void Avisar(int) {} }\n", "Avisar"},
        {"a template helper", "namespace { template <typename T, int N = sizeof(T)> T Tomar(T x) { return x; } }\n",
         "namespace { int Tomar(int x) { return x; } }\n", "Tomar"},
        {"types of one name", "namespace { struct Caso { int a; }; }\n",
         "namespace { class Caso : public Base {}; }\n", "Caso"},
        {"a type alias and an enumeration", "namespace { using Fila = int; }\n",
         "namespace { enum class Fila : int { a, b }; }\n", "Fila"},
        {"constants", "namespace { constexpr double kHolgura = 1e-6; }\n",
         "namespace trazel { const std::string kHolgura = \"x\"; }\n", "kHolgura"},
        {"after a lambda initializer and a test's body",
         "namespace { auto f = [](int x) { return x; };\nint Despues(int x) { return x; } }\n",
         "TEST(Suite, Caso) { int Despues = 0; }\nnamespace { int Despues(double) { return 0; } }\n", "Despues"},
        {"one-letter helpers", "namespace { std::string N(double v) { return {}; } }\n",
         "namespace { std::string N(double v) { return {}; } }\n", "N"},
        {"inside a nested namespace of an anonymous one", "namespace { namespace detalle { void Paso() {} } }\n",
         "namespace { void Paso() {} }\n", "Paso"},
        {"constants named in capitals", "namespace { constexpr int TOPE_LOCAL = 1; }\n",
         "namespace trazel { namespace { constexpr int TOPE_LOCAL = 2; } }\n", "TOPE_LOCAL"},
        {"static helpers named in capitals", "static int DOBLE(int x) { return 2 * x; }\n",
         "namespace trazel { static long DOBLE(long x) { return x + x; } }\n", "DOBLE"},
        {"typedefs", "namespace { typedef int Fila; }\n",
         "namespace { typedef std::map<int, std::vector<int>> Fila; }\n", "Fila"},
        {"a typedef of a pointer to a function and an alias", "namespace { typedef void (*Llamada)(int); }\n",
         "namespace { using Llamada = int; }\n", "Llamada"},
        {"a typedef of an array and a class", "namespace { typedef int Terna[3]; }\n",
         "namespace { struct Terna { int a; }; }\n", "Terna"},
        {"a typedef of an unnamed struct", "namespace { typedef struct { int a; } Par; }\n",
         "namespace { typedef std::pair<int, int> Par; }\n", "Par"},
        {"the tag of a typedef's struct", "namespace { typedef struct Nodo { int a; } NodoT; }\n",
         "namespace { struct Nodo {}; }\n", "Nodo"},
        {"macros defined by both files, even alike", "#define TOPE 3\nint a = TOPE;\n", "#define TOPE 3\n", "TOPE"},
        {"a macro and the other file's helper", "#  define Leer(x) (x)\n", "namespace { int Leer(int x) { return x; } }\n",
         "Leer"},
        {"a helper after a macro's call left without its semicolon",
         "namespace { REGISTRAR(Uno)\nstatic int Tomar(int x) { return x; } }\n",
         "namespace { int Tomar(long x) { return 0; } }\n", "Tomar"},
        {"a helper whose type is a decltype", "namespace { decltype(auto) Valor() { return 1; } }\n",
         "namespace { int Valor(int x) { return x; } }\n", "Valor"},

        {"names that are the program's or a class's", "namespace trazel { int Calcular(int); int Calcular(int x) { return x; } }\n",
         "namespace trazel { double Calcular(double x) { return x; }\nvoid Clase::Leer(int) {} }\n", nullptr},
        {"members and locals", "namespace { struct A { void Leer(int); static int kTope; }; }\n",
         "namespace { void Hacer() { int Leer = 0; struct kTope {}; (void)Leer; } }\n", nullptr},
        {"comments, literals and preprocessor lines",
         "// namespace { void Leer(int) {} }\n/* static int Leer(int); */\n#define LEER(x) Leer(x)\n"
         "const char* kUno = \"namespace { void Leer(int) {} }\";\n",
         "namespace {\nconst char* kDos = R\"x(static int Leer(double);)x\";\nchar c = '{';\nint n = 1'000;\nvoid Leer(double) {}\n}\n",
         nullptr},
        {"macros, operators and specializations",
         "namespace { TEST(A, B) {}\nbool operator==(const A&, const A&) { return true; } }\n"
         "template <> struct std::hash<A> { size_t operator()(const A&) const { return 0; } };\n",
         "namespace { TEST(C, D) {}\nbool operator==(const C&, const C&) { return true; } }\n"
         "template <> struct std::hash<C> { size_t operator()(const C&) const { return 0; } };\n",
         nullptr},
        {"calls of macros in capitals at a declaration's head",
         "namespace { Q_DECLARE_METATYPE(A);\nTEST_F(A, B) {}\nINSTANTIATE_TEST_SUITE_P(X, Y, Z);\nN(1) }\n",
         "namespace { Q_DECLARE_METATYPE(A);\nTEST_F(A, B) {}\nINSTANTIATE_TEST_SUITE_P(X, Y, Z);\nN(1) }\n", nullptr},
        {"macros undefined again before the file ends", "#define TOPE 3\nint a = TOPE;\n#undef TOPE\n#undef min\n",
         "#define TOPE 4\n#undef TOPE\n#undef min\n", nullptr},
        {"typedefs of a class or a function body",
         "namespace { struct A { typedef int Fila; }; void f() { typedef int Celda; } }\n",
         "namespace { struct B { typedef int Fila; }; void g() { typedef int Celda; } }\n", nullptr},
        {"a namespace alias and a using-declaration", "namespace { namespace fs = std::filesystem; using prueba::Bytes; }\n",
         "namespace { namespace fs = std::filesystem; using prueba::Bytes; }\n", nullptr},
    };
    for (const auto& c : casos) {
        // The loop runs every case in one test, so the trace puts this case's description on each
        // failure within the iteration.
        SCOPED_TRACE(c.que);
        std::string errores;
        // The tool runs anew for each case, on that case's two files alone.
        const int codigo = ComprobarLotes(c, errores);
        if (c.choque) {
            // Exit code 1 exactly, not just non-zero, so a crash or a refused command line does
            // not pass as a found clash.
            EXPECT_EQ(codigo, 1) << errores;
            // The trailing space keeps a longer name from satisfying the search: with choque Leer,
            // a report of LeerX has no "file-local name Leer " in it.
            EXPECT_NE(errores.find("file-local name " + std::string(c.choque) + " "), std::string::npos) << errores;
            // Both file names must appear, so the report points at each side of the clash.
            EXPECT_NE(errores.find("uno.cpp"), std::string::npos) << errores;
            EXPECT_NE(errores.find("dos.cpp"), std::string::npos) << errores;
        } else {
            // A pair with no clash must give code 0; errores is printed if the check complained
            // anyway.
            EXPECT_EQ(codigo, 0) << errores;
        }
    }
}

} // namespace
} // namespace trazel
#endif
