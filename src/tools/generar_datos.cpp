// Build-time generator: turns the interface dictionary, the table of the
// program's own messages and the help files kept in data/ into C++ sources
// compiled into trazel_core, so each exists once in the repository and the
// program needs no data file beside it to run.
//
//   generar_datos diccionario <diccionario.tsv> <salida.cpp> <entradas>
//   generar_datos mensajes <mensajes.tsv> <diccionario.tsv> <salida.cpp>
//   generar_datos recursos <salida.cpp> <nombre>=<archivo>...
//
// A message key that is also a dictionary key is refused: the dictionary
// would always win and the message's own texts would silently never show.
//
// Any fault in the data stops the build with the file and line named.
#include "common/cp1252.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entrada {
    std::string clave, espanol, ingles;
    int linea = 0;
};

[[noreturn]] void Fallar(const std::string& donde, const std::string& motivo)
{
    std::cerr << donde << ": error: " << motivo << "\n";
    std::exit(1);
}

std::string LeerTodo(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    if (!f)
        Fallar(ruta, "cannot be read");
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// One quoted field starting at pos; pos ends after the closing quote.
std::string Campo(const std::string& linea, size_t& pos, const std::string& donde)
{
    if (pos >= linea.size() || linea[pos] != '"')
        Fallar(donde, "a field must start with a double quote");
    ++pos;
    std::string out;
    while (true) {
        if (pos >= linea.size())
            Fallar(donde, "a field is not closed");
        char c = linea[pos++];
        if (c == '"')
            return out;
        if (c == '\t')
            Fallar(donde, "a raw tab inside a field (write \\t)");
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        if (pos >= linea.size())
            Fallar(donde, "a field ends in a lone backslash");
        switch (linea[pos++]) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case 't': out.push_back('\t'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        default: Fallar(donde, "unknown escape \\" + std::string(1, linea[pos - 1]));
        }
    }
}

void RevisarTexto(const std::string& texto, const std::string& donde)
{
    int perdidos = 0;
    trazel::Utf8ACp1252(texto, &perdidos);
    if (perdidos)
        Fallar(donde, "text holds a character Windows-1252 cannot hold: \"" + texto + "\"");
}

// A C++ string literal that survives any byte: octal escapes are at most
// three digits, so a digit that follows one is never taken into it.
std::string Literal(const std::string& s)
{
    std::string out = "std::string_view(\"";
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
            out.push_back(static_cast<char>(c));
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    out += "\", " + std::to_string(s.size()) + ")";
    return out;
}

void Escribir(const std::string& ruta, const std::string& contenido)
{
    // Rewrite only on change, so an unchanged data file rebuilds nothing.
    std::ifstream viejo(ruta, std::ios::binary);
    if (viejo) {
        std::ostringstream s;
        s << viejo.rdbuf();
        if (s.str() == contenido)
            return;
    }
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << contenido;
    if (!f)
        Fallar(ruta, "cannot be written");
}

// Every entry of a data file, in file order; a malformed line or a key seen
// twice stops the build.
std::vector<Entrada> LeerEntradas(const std::string& entrada)
{
    std::string texto = LeerTodo(entrada);
    std::vector<Entrada> entradas;
    std::map<std::string, int> vistas;
    std::istringstream lineas(texto);
    std::string linea;
    int n = 0;
    while (std::getline(lineas, linea)) {
        ++n;
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        if (linea.empty() || linea[0] == '#')
            continue;
        std::string donde = entrada + ":" + std::to_string(n);
        size_t pos = 0;
        Entrada e;
        e.linea = n;
        e.clave = Campo(linea, pos, donde);
        for (std::string* campo : {&e.espanol, &e.ingles}) {
            if (pos >= linea.size() || linea[pos] != '\t')
                Fallar(donde, "fields must be separated by one tab (key, Spanish, English)");
            ++pos;
            *campo = Campo(linea, pos, donde);
        }
        if (pos != linea.size())
            Fallar(donde, "text after the third field");
        for (const std::string* t : {&e.clave, &e.espanol, &e.ingles})
            RevisarTexto(*t, donde);
        auto [it, nueva] = vistas.emplace(e.clave, n);
        if (!nueva)
            Fallar(donde, "duplicate key \"" + e.clave + "\" (first at line " + std::to_string(it->second) + ")");
        entradas.push_back(std::move(e));
    }
    return entradas;
}

// The generated source: the entries as an array and the function that
// returns them.
std::string Fuente(const std::string& origen, const std::string& funcion, const std::vector<Entrada>& entradas)
{
    std::ostringstream out;
    out << "// Generated from " << origen << " at build time. Do not edit.\n"
        << "#include \"common/diccionario.h\"\n\n"
        << "namespace trazel {\nnamespace {\n\n"
        << "constexpr EntradaDiccionario k" << funcion << "[" << std::max<size_t>(entradas.size(), 1) << "] = {\n";
    for (const auto& e : entradas)
        out << "    {" << Literal(e.clave) << ",\n     " << Literal(e.espanol) << ",\n     "
            << Literal(e.ingles) << "},\n";
    out << "};\n\n} // namespace\n\n"
        << "std::span<const EntradaDiccionario> " << funcion << "() { return std::span(k" << funcion << ", "
        << entradas.size() << "); }\n\n"
        << "} // namespace trazel\n";
    return out.str();
}

int Diccionario(const std::string& entrada, const std::string& salida, int esperadas)
{
    std::vector<Entrada> entradas = LeerEntradas(entrada);
    if (static_cast<int>(entradas.size()) != esperadas)
        Fallar(entrada, "holds " + std::to_string(entradas.size()) + " entries, expected " + std::to_string(esperadas));

    Escribir(salida, Fuente("data/diccionario.tsv", "EntradasDiccionario", entradas));
    return 0;
}

int Mensajes(const std::string& entrada, const std::string& diccionario, const std::string& salida)
{
    std::vector<Entrada> entradas = LeerEntradas(entrada);
    std::map<std::string, int> claves;
    for (const Entrada& e : LeerEntradas(diccionario))
        claves.emplace(e.clave, e.linea);
    for (const Entrada& e : entradas) {
        auto it = claves.find(e.clave);
        if (it != claves.end())
            Fallar(entrada + ":" + std::to_string(e.linea), "key \"" + e.clave + "\" is already a key of " +
                                                                 diccionario + ":" + std::to_string(it->second));
    }
    Escribir(salida, Fuente("data/mensajes.tsv", "EntradasMensajes", entradas));
    return 0;
}

int Recursos(const std::string& salida, const std::vector<std::string>& pares)
{
    std::ostringstream out;
    out << "// Generated from the files of data/ at build time. Do not edit.\n"
        << "#include \"shell/recursos.h\"\n\n"
        << "namespace trazel {\nnamespace {\n\n"
        << "struct Recurso { std::string_view nombre, contenido; };\n\n"
        << "constexpr Recurso kRecursos[] = {\n";
    for (const auto& par : pares) {
        auto igual = par.find('=');
        if (igual == std::string::npos)
            Fallar(par, "expected name=file");
        std::string contenido = LeerTodo(par.substr(igual + 1));
        out << "    {" << Literal(par.substr(0, igual)) << ",\n     " << Literal(contenido) << "},\n";
    }
    out << "};\n\n} // namespace\n\n"
        << "std::optional<std::string_view> RecursoIntegrado(std::string_view nombre)\n{\n"
        << "    for (const auto& r : kRecursos)\n"
        << "        if (r.nombre == nombre)\n"
        << "            return r.contenido;\n"
        << "    return std::nullopt;\n}\n\n"
        << "} // namespace trazel\n";
    Escribir(salida, out.str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "diccionario")
        return Diccionario(args[1], args[2], std::stoi(args[3]));
    if (args.size() == 4 && args[0] == "mensajes")
        return Mensajes(args[1], args[2], args[3]);
    if (args.size() >= 2 && args[0] == "recursos")
        return Recursos(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    std::cerr << "usage: generar_datos diccionario <tsv> <out.cpp> <count> | mensajes <tsv> <dictionary tsv> <out.cpp>"
                 " | recursos <out.cpp> name=file...\n";
    return 2;
}
