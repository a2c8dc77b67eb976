// Build-time check of the files one target compiles in batches (the unity
// build, cmake/Compilacion.cmake): no two of them may define a file-local
// name alike. In a batch the files share one translation unit, so two
// file-local helpers of one name with different parameters silently become
// overloads of each other, and a call in the later file may reach the other
// file's helper; a type or variable of one name stops the batch's compile, but
// only once a new file happens to bring the two into one batch. Holding every
// pair of the target's files makes the outcome the same whatever the batches.
//
//   comprobar_lotes <salida> <raiz> <objetivo> <archivo.cpp>...
//
// File-local: what an anonymous namespace declares at its own level (a
// typedef and a `using` alias among it), and what a namespace declares
// `static` (or `const`/`constexpr`, for a variable), whatever the case of its
// name. A name called at the head of a declaration with no type before it
// (`TEST_F(...)`, `Q_DECLARE_METATYPE(...)`) is a macro's use and declares
// nothing. A macro a file defines (`#define`, not `#undef`ined again before
// the file ends) is a name of the whole batch from there on: it would rewrite
// a later file's name of its own, and two files that each define it clash
// even when the definitions agree, since one would change the other file's
// meaning. So it is held against the other files' file-local names and
// macros alike. Members and function bodies are not looked at. When every
// name is the file's own, <salida> is written (the build's mark that the
// check passed); otherwise every clash is listed and the exit code is 1.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Token {
    // Define and Deja: a `#define` and an `#undef` of the name in `texto`.
    enum Tipo { Nombre, Signo, Literal, Define, Deja } tipo;
    std::string texto;
};

bool EsInicioNombre(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool EsParteNombre(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The name a preprocessor line starting at `i` (on its '#') defines or
// undefines, as a Define or Deja token; nothing for any other directive.
std::optional<Token> Directiva(const std::string& s, size_t i, size_t fin)
{
    auto saltarBlancos = [&] {
        while (i < fin && (s[i] == ' ' || s[i] == '\t')) ++i;
    };
    ++i;
    saltarBlancos();
    size_t j = i;
    while (j < fin && EsParteNombre(s[j])) ++j;
    const std::string directiva = s.substr(i, j - i);
    if (directiva != "define" && directiva != "undef") return std::nullopt;
    i = j;
    saltarBlancos();
    j = i;
    while (j < fin && EsParteNombre(s[j])) ++j;
    if (j == i || !EsInicioNombre(s[i])) return std::nullopt;
    return Token{directiva == "define" ? Token::Define : Token::Deja, s.substr(i, j - i)};
}

// The tokens of a C++ source, without comments and the contents of literals
// (which could hold anything that looks like code); of the preprocessor lines
// only the names they define and undefine.
std::vector<Token> Tokens(const std::string& s)
{
    std::vector<Token> t;
    size_t i = 0;
    bool inicioLinea = true;
    auto saltarCadena = [&](char cierre) {
        ++i;
        while (i < s.size() && s[i] != cierre) {
            if (s[i] == '\\') ++i;
            ++i;
        }
        ++i;
    };
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            inicioLinea = true;
            ++i;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '#' && inicioLinea) {
            const size_t inicio = i;
            while (i < s.size() && s[i] != '\n') {
                if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
                else if (s[i] == '\\' && i + 2 < s.size() && s[i + 1] == '\r' && s[i + 2] == '\n') i += 2;
                ++i;
            }
            if (auto d = Directiva(s, inicio, i)) t.push_back(std::move(*d));
            continue;
        }
        inicioLinea = false;
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') ++i;
            continue;
        }
        if (s.compare(i, 2, "/*") == 0) {
            const size_t fin = s.find("*/", i + 2);
            i = fin == std::string::npos ? s.size() : fin + 2;
            continue;
        }
        if (EsInicioNombre(c)) {
            size_t j = i;
            while (j < s.size() && EsParteNombre(s[j])) ++j;
            std::string nombre = s.substr(i, j - i);
            const bool prefijo = nombre == "R" || nombre == "u8" || nombre == "u" || nombre == "U" ||
                                 nombre == "L" || nombre == "u8R" || nombre == "uR" || nombre == "UR" ||
                                 nombre == "LR";
            if (prefijo && j < s.size() && (s[j] == '"' || s[j] == '\'')) {
                i = j;
                if (nombre.back() == 'R' && s[j] == '"') {
                    const size_t abre = s.find('(', j);
                    const std::string cierre = ")" + s.substr(j + 1, abre - j - 1) + "\"";
                    const size_t fin = s.find(cierre, abre);
                    i = fin == std::string::npos ? s.size() : fin + cierre.size();
                } else {
                    saltarCadena(s[j]);
                }
                t.push_back({Token::Literal, "\"\""});
                continue;
            }
            t.push_back({Token::Nombre, std::move(nombre)});
            i = j;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            while (i < s.size()) {
                const char d = s[i];
                if ((d == '+' || d == '-') && std::string("eEpP").find(s[i - 1]) != std::string::npos) ++i;
                else if (EsParteNombre(d) || d == '.' || d == '\'') ++i;
                else break;
            }
            t.push_back({Token::Literal, "0"});
            continue;
        }
        if (c == '"' || c == '\'') {
            saltarCadena(c);
            t.push_back({Token::Literal, "\"\""});
            continue;
        }
        if (s.compare(i, 2, "::") == 0 || s.compare(i, 2, "->") == 0) {
            t.push_back({Token::Signo, s.substr(i, 2)});
            i += 2;
            continue;
        }
        t.push_back({Token::Signo, std::string(1, c)});
        ++i;
    }
    return t;
}

enum class Clase { Funcion, Tipo, Variable, Macro };

const char* NombreClase(Clase c)
{
    switch (c) {
    case Clase::Funcion: return "function";
    case Clase::Tipo: return "type";
    case Clase::Variable: return "variable";
    case Clase::Macro: return "macro";
    }
    return "";
}

bool Tiene(const std::vector<Token>& d, const char* palabra)
{
    return std::any_of(d.begin(), d.end(), [&](const Token& t) { return t.tipo == Token::Nombre && t.texto == palabra; });
}

bool EsClaveDeClase(const std::string& n) { return n == "struct" || n == "class" || n == "union" || n == "enum"; }

// A declaration at namespace level, without `template <...>` and attributes.
std::vector<Token> Cabeza(const std::vector<Token>& d)
{
    std::vector<Token> r;
    size_t i = 0;
    if (!d.empty() && d[0].texto == "template") {
        int angulo = 0;
        for (i = 1; i < d.size(); ++i) {
            if (d[i].texto == "<") ++angulo;
            else if (d[i].texto == ">" && --angulo == 0) {
                ++i;
                break;
            }
        }
    }
    for (; i < d.size(); ++i) {
        if (d[i].texto == "[" && i + 1 < d.size() && d[i + 1].texto == "[") {
            while (i + 1 < d.size() && !(d[i].texto == "]" && d[i + 1].texto == "]")) ++i;
            ++i;
            continue;
        }
        r.push_back(d[i]);
    }
    return r;
}

struct Declarado {
    std::string nombre;
    Clase clase;
};

// The name a class head (`struct X : Base`) defines, unless it is a
// specialization (`struct hash<X>`), which adds no name of its own.
std::optional<std::string> NombreDeClase(const std::vector<Token>& h)
{
    size_t i = 1;
    if (h[0].texto == "enum" && i < h.size() && (h[i].texto == "class" || h[i].texto == "struct")) ++i;
    if (i >= h.size() || h[i].tipo != Token::Nombre) return std::nullopt;
    if (i + 1 < h.size() && h[i + 1].texto == "<") return std::nullopt;
    return h[i].texto;
}

// The `)` that closes the `(` at `i`, or the end.
size_t Cierre(const std::vector<Token>& h, size_t i)
{
    int nivel = 0;
    for (; i < h.size(); ++i) {
        if (h[i].texto == "(") ++nivel;
        else if (h[i].texto == ")" && --nivel == 0) return i;
    }
    return h.size();
}

// Words whose parentheses are part of a declaration's type, not a call.
bool EsParteDelTipo(const std::string& n) { return n == "decltype" || n == "alignas" || n == "__attribute__"; }

// Where a declaration's own words start: past the calls at its head with no
// type before them, which are macros' (`TEST(A, B)`, `Q_DECLARE_METATYPE(X)`
// left without its `;`), since a function or a variable that C++ declares
// has a type before its name.
size_t PasadasLasLlamadas(const std::vector<Token>& h)
{
    size_t i = 0;
    while (i + 1 < h.size() && h[i].tipo == Token::Nombre && !EsParteDelTipo(h[i].texto) && h[i + 1].texto == "(")
        i = Cierre(h, i + 1) + 1;
    return std::min(i, h.size());
}

// What a declaration names: a function (its name before the first `(`), or
// a variable (its name before `=`, `[`, `(` of a direct initializer or the
// end). Qualified names are members or another namespace's: none of the
// file's own.
std::optional<Declarado> NombreDeclarado(const std::vector<Token>& h)
{
    static const std::set<std::string> kNoNombres = {"sizeof", "alignof", "noexcept", "static_assert",
                                                    "requires", "operator"};
    const size_t inicio = PasadasLasLlamadas(h);
    int angulo = 0;
    for (size_t i = inicio; i < h.size(); ++i) {
        const std::string& x = h[i].texto;
        if (x == "<" && i > 0 && h[i - 1].tipo == Token::Nombre) ++angulo;
        else if (x == ">" && angulo > 0) --angulo;
        if (angulo > 0 || (x != "(" && x != "=" && x != "[")) continue;
        if (x == "(" && i > 0 && EsParteDelTipo(h[i - 1].texto)) {
            i = Cierre(h, i);
            continue;
        }
        if (i <= inicio + 1 || h[i - 1].tipo != Token::Nombre) return std::nullopt;
        const std::string& nombre = h[i - 1].texto;
        if (kNoNombres.count(nombre) || h[i - 2].texto == "::") return std::nullopt;
        return Declarado{nombre, x == "(" ? Clase::Funcion : Clase::Variable};
    }
    if (h.size() >= inicio + 2 && h.back().tipo == Token::Nombre && h[h.size() - 2].texto != "::")
        return Declarado{h.back().texto, Clase::Variable};
    return std::nullopt;
}

// The name a typedef gives (`h` starts with `typedef`): the last name before
// the end or an array's `[`, or, for a pointer to a function or a member
// (`typedef void (*Llamada)(int)`), the last name inside its parentheses.
std::optional<std::string> NombreDeTypedef(const std::vector<Token>& h)
{
    auto antes = [&](size_t i) -> std::optional<std::string> {
        if (i < 3 || h[i - 1].tipo != Token::Nombre || h[i - 2].texto == "::") return std::nullopt;
        return h[i - 1].texto;
    };
    int angulo = 0;
    for (size_t i = 1; i < h.size(); ++i) {
        const std::string& x = h[i].texto;
        if (x == "<" && h[i - 1].tipo == Token::Nombre) ++angulo;
        else if (x == ">" && angulo > 0) --angulo;
        if (angulo > 0) continue;
        if (x == "[") return antes(i);
        if (x != "(") continue;
        const bool puntero = i + 1 < h.size() &&
            (h[i + 1].texto == "*" || h[i + 1].texto == "&" ||
             (h[i + 1].tipo == Token::Nombre && i + 2 < h.size() && h[i + 2].texto == "::"));
        if (!puntero) return antes(i);
        std::optional<std::string> nombre;
        for (size_t j = i + 1; j < h.size() && h[j].texto != ")"; ++j)
            if (h[j].tipo == Token::Nombre) nombre = h[j].texto;
        return nombre;
    }
    return antes(h.size());
}

// The file-local names of one source, each with what it is.
std::map<std::string, Clase> NombresLocales(const std::string& fuente)
{
    struct Ambito {
        bool espacio;  // a namespace (or extern "C"), where declarations are read
        bool local;    // inside an anonymous namespace
        bool cuerpoFuncion = false;
    };
    std::map<std::string, Clase> nombres;
    std::vector<Ambito> pila{{true, false}};
    std::vector<Token> decl;  // the declaration being read at namespace level
    bool conCuerpoDeClase = false;
    int parentesis = 0;

    auto anotar = [&](const Declarado& d, bool local) {
        if (local) nombres.emplace(d.nombre, d.clase);
    };
    // Whether what `decl` declares at this level is the file's own.
    auto esLocal = [&](const std::vector<Token>& h, Clase clase) {
        if (pila.back().local) return true;
        if (Tiene(h, "extern") || Tiene(h, "inline")) return false;
        return Tiene(h, "static") ||
               (clase == Clase::Variable && (Tiene(h, "const") || Tiene(h, "constexpr")));
    };
    auto terminar = [&] {
        const std::vector<Token> h = Cabeza(decl);
        if (!h.empty() && !conCuerpoDeClase && h[0].texto != "namespace" && h[0].texto != "friend" &&
            !EsClaveDeClase(h[0].texto)) {
            if (h[0].texto == "typedef") {
                if (auto n = NombreDeTypedef(h)) anotar({*n, Clase::Tipo}, pila.back().local);
            } else if (h[0].texto == "using") {
                if (h.size() >= 3 && h[1].tipo == Token::Nombre && h[2].texto == "=")
                    anotar({h[1].texto, Clase::Tipo}, pila.back().local);
            } else if (auto d = NombreDeclarado(h)) {
                anotar(*d, esLocal(h, d->clase));
            }
        }
        decl.clear();
        conCuerpoDeClase = false;
    };

    std::map<std::string, bool> macros;  // each name a directive names: defined when the file ends
    for (const Token& t : Tokens(fuente)) {
        if (t.tipo == Token::Define || t.tipo == Token::Deja) {
            macros[t.texto] = t.tipo == Token::Define;
            continue;
        }
        if (!pila.back().espacio) {
            if (t.texto == "{") {
                pila.push_back({false, false});
            } else if (t.texto == "}") {
                const bool funcion = pila.back().cuerpoFuncion;
                pila.pop_back();
                if (pila.back().espacio && funcion) {
                    decl.clear();
                    conCuerpoDeClase = false;
                }
            }
            continue;
        }
        if (t.texto == "(" || t.texto == "[") ++parentesis;
        if (t.texto == ")" || t.texto == "]") --parentesis;
        if (t.texto == "{") {
            if (parentesis > 0) {
                pila.push_back({false, false});
                continue;
            }
            const std::vector<Token> h = Cabeza(decl);
            if (h.size() == 1 && h[0].texto == "namespace") {
                pila.push_back({true, true});
                decl.clear();
            } else if (!h.empty() && (h[0].texto == "namespace" || (h[0].texto == "inline" && h.size() > 1 &&
                                                                     h[1].texto == "namespace"))) {
                pila.push_back({true, pila.back().local});
                decl.clear();
            } else if (h.size() == 2 && h[0].texto == "extern" && h[1].tipo == Token::Literal) {
                pila.push_back({true, pila.back().local});
                decl.clear();
            } else if (!h.empty() && EsClaveDeClase(h[0].texto)) {
                if (auto n = NombreDeClase(h)) anotar({*n, Clase::Tipo}, pila.back().local);
                conCuerpoDeClase = true;
                pila.push_back({false, false});
            } else if (h.size() > 2 && h[0].texto == "typedef" && EsClaveDeClase(h[1].texto)) {
                // `typedef struct Etiqueta {...} Nombre;`: the tag here, the
                // typedef's own name at its `;`.
                if (auto n = NombreDeClase({h.begin() + 1, h.end()})) anotar({*n, Clase::Tipo}, pila.back().local);
                pila.push_back({false, false});
            } else {
                // A body after parentheses and no initializer is a function's
                // (or a macro's that makes one, as a test does): the
                // declaration ends with it. An initializer's braces do not end it.
                Ambito cuerpo{false, false};
                const bool inicializador = !Tiene(h, "operator") &&
                    std::any_of(h.begin(), h.end(), [](const Token& x) { return x.texto == "="; });
                const bool parametros = std::any_of(h.begin(), h.end(), [](const Token& x) { return x.texto == "("; });
                if (!inicializador && parametros) {
                    cuerpo.cuerpoFuncion = true;
                    if (auto d = NombreDeclarado(h); d && d->clase == Clase::Funcion) anotar(*d, esLocal(h, d->clase));
                }
                pila.push_back(cuerpo);
            }
            continue;
        }
        if (t.texto == "}" && parentesis == 0) {
            if (pila.size() > 1) pila.pop_back();
            decl.clear();
            conCuerpoDeClase = false;
            continue;
        }
        if (t.texto == ";" && parentesis == 0) {
            terminar();
            continue;
        }
        decl.push_back(t);
    }
    for (const auto& [nombre, definida] : macros)
        if (definida) nombres.emplace(nombre, Clase::Macro);
    return nombres;
}

std::string LeerTodo(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    if (!f) {
        std::cerr << ruta << ": error: cannot be read\n";
        std::exit(1);
    }
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: comprobar_lotes <salida> <raiz> <objetivo> <archivo.cpp>...\n";
        return 2;
    }
    const std::string salida = argv[1];
    std::string raiz = argv[2];
    if (!raiz.empty() && raiz.back() != '/') raiz += '/';
    const std::string objetivo = argv[3];

    // Every name with the files that define it, in the order given.
    std::map<std::string, std::vector<std::pair<std::string, Clase>>> donde;
    for (int i = 4; i < argc; ++i) {
        std::string ruta = argv[i];
        for (const auto& [nombre, clase] : NombresLocales(LeerTodo(ruta))) {
            const std::string corta = ruta.rfind(raiz, 0) == 0 ? ruta.substr(raiz.size()) : ruta;
            donde[nombre].emplace_back(corta, clase);
        }
    }
    int choques = 0;
    for (const auto& [nombre, archivos] : donde) {
        if (archivos.size() < 2) continue;
        ++choques;
        std::cerr << objetivo << ": error: the file-local name " << nombre << " is defined by more than one file:";
        for (const auto& [ruta, clase] : archivos)
            std::cerr << " " << ruta << " (" << NombreClase(clase) << ")";
        std::cerr << ". Compiled in one batch, a call could reach the other file's " << nombre
                  << ", or the batch would not compile: give each its own name.\n";
    }
    if (choques > 0) return 1;
    std::ofstream(salida, std::ios::binary) << "";
    return 0;
}
