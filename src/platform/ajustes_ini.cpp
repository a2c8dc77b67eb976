/*
 * Keeps the settings store in an INI file. Each key is a section named by its whole backslash
 * path, and each value is a name=text line. Every operation loads and parses the whole file and
 * works on the section list in memory; when something changes, the whole text is composed again
 * and written atomically, and nothing is kept between calls. Names match without case, and the
 * unnamed value is written as "@". Text that would not read back from a bare line is quoted with
 * backslash escapes.
 */
#include "platform/ajustes_ini.h"

#include "common/archivo.h"
#include "common/error.h"
#include "common/linea.h"
#include "common/rutas.h"

#include <algorithm>
#include <cstdlib>

namespace trazel::plataforma {

namespace {

// The registry compares key and value names without regard to case, as
// Windows compares file names; so must the file, or a hand-edited
// "[software\...]" would silently be another key.
bool EmpiezaSinCaso(const std::string& texto, const std::string& prefijo)
{
    // Only the first prefix-length characters are compared, so "Software\A\B" starts with
    // "software\a\".
    return texto.size() >= prefijo.size() && MismoNombreSinMayusculas(texto.substr(0, prefijo.size()), prefijo);
}

bool EsBlanco(char c) { return c == ' ' || c == '\t'; }

std::string Recortar(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && EsBlanco(s[a])) ++a;
    while (b > a && EsBlanco(s[b - 1])) --b;
    return s.substr(a, b - a);
}

std::string Entrecomillar(const std::string& s)
{
    // Escapes backslash, quote, CR, LF and tab, exactly the ones LeerEntrecomillado undoes; for
    // example a"b is written as "a\"b".
    std::string r = "\"";
    for (char c : s) {
        switch (c) {
        case '\\': r += "\\\\"; break;
        case '"': r += "\\\""; break;
        case '\n': r += "\\n"; break;
        case '\r': r += "\\r"; break;
        case '\t': r += "\\t"; break;
        default: r += c;
        }
    }
    return r + "\"";
}

// Reads a quoted text starting at s[i] == '"'; leaves i after the closing quote.
std::string LeerEntrecomillado(const std::string& s, size_t& i)
{
    std::string r;
    // Steps over the opening quote. A backslash that is the last character is kept literally, and
    // a missing closing quote takes the rest of the line.
    ++i;
    while (i < s.size() && s[i] != '"') {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[++i];
            r += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
        } else {
            r += s[i];
        }
        ++i;
    }
    if (i < s.size()) ++i;
    return r;
}

bool NecesitaComillas(const std::string& s)
{
    // Quotes a value whose edge blanks the reader would trim, one that starts with a quote, or one
    // holding a line break; an empty value is written bare and reads back empty.
    if (s.empty()) return false;
    if (EsBlanco(s.front()) || EsBlanco(s.back()) || s.front() == '"') return true;
    return s.find_first_of("\r\n") != std::string::npos;
}

bool NombreNecesitaComillas(const std::string& s)
{
    // A name also needs quotes when it is "@" (a bare @ reads back as the unnamed value), holds
    // '=' (the reader splits at the first one), or starts like a header or comment.
    if (NecesitaComillas(s) || s == "@") return true;
    if (s.find('=') != std::string::npos) return true;
    return !s.empty() && (s.front() == '[' || s.front() == ';' || s.front() == '#');
}

// The value name "*" of the callers is already mapped to the empty name here.
const std::string kSinNombre = "@";

} // namespace

AjustesIni::AjustesIni(std::filesystem::path archivo) : archivo_(std::move(archivo)) {}

std::filesystem::path AjustesIni::RutaPredeterminada()
{
    std::filesystem::path base;
    // XDG_CONFIG_HOME counts only when set, non-empty and absolute; otherwise HOME/.config is
    // used, and without HOME the .config folder under the working directory.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        base = std::filesystem::current_path() / ".config";
    return base / "Morva Tessand" / "Trazel.ini";
}

std::vector<AjustesIni::Seccion> AjustesIni::Analizar(const std::string& texto)
{
    std::vector<Seccion> secciones;
    for (const auto& crudo : PartirLineas(texto)) {
        std::string linea = Recortar(crudo);
        if (linea.empty() || linea[0] == ';' || linea[0] == '#') continue;
        if (linea[0] == '[') {
            // The last ']' ends the name, so "[a]b]" names section "a]b"; a header with no ']' is
            // skipped, and the lines after it join the previous section.
            auto fin = linea.rfind(']');
            if (fin == std::string::npos || fin == 0) continue;
            secciones.push_back({linea.substr(1, fin - 1), {}});
            continue;
        }
        // Values before the first header belong to no key and are dropped.
        if (secciones.empty()) continue;
        std::string nombre;
        size_t i = 0;
        if (linea[0] == '"') {
            nombre = LeerEntrecomillado(linea, i);
            while (i < linea.size() && EsBlanco(linea[i])) ++i;
            // A quoted name is taken as written, so a quoted "@" stays a real name; if no '='
            // follows after blanks, the line is dropped.
            if (i >= linea.size() || linea[i] != '=') continue;
        } else {
            i = linea.find('=');
            if (i == std::string::npos) continue;
            nombre = Recortar(linea.substr(0, i));
            if (nombre == kSinNombre) nombre.clear();
        }
        ++i;
        while (i < linea.size() && EsBlanco(linea[i])) ++i;
        // A quoted value is unescaped and anything after its closing quote is ignored; a bare
        // value is the rest of the trimmed line.
        std::string dato = i < linea.size() && linea[i] == '"' ? LeerEntrecomillado(linea, i) : linea.substr(i);
        auto& valores = secciones.back().valores;
        auto previo = std::find_if(valores.begin(), valores.end(),
                                   [&](const auto& v) { return MismoNombreSinMayusculas(v.first, nombre); });
        // A name repeated within one section keeps its first position and its last value.
        if (previo != valores.end()) previo->second = dato;
        else valores.emplace_back(nombre, dato);
    }
    return secciones;
}

std::string AjustesIni::Componer(const std::vector<Seccion>& secciones)
{
    // CR LF, as every text file of the program ends its lines; the reader
    // takes LF and CR too, so a file a user edits elsewhere still reads.
    constexpr const char* kFin = "\r\n";
    std::string r;
    for (const auto& s : secciones) {
        if (!r.empty()) r += kFin;
        r += "[" + s.nombre + "]" + kFin;
        for (const auto& [nombre, dato] : s.valores) {
            r += nombre.empty() ? kSinNombre : NombreNecesitaComillas(nombre) ? Entrecomillar(nombre) : nombre;
            r += "=";
            r += NecesitaComillas(dato) ? Entrecomillar(dato) : dato;
            r += kFin;
        }
    }
    return r;
}

bool AjustesIni::Cargar(std::vector<Seccion>& secciones) const
{
    std::error_code ec;
    // A missing file is an empty store, not a failure, unless the check for it failed.
    if (!std::filesystem::exists(archivo_, ec)) {
        secciones.clear();
        return !ec;
    }
    try {
        secciones = Analizar(LeerBytes(archivo_));
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool AjustesIni::Grabar(const std::vector<Seccion>& secciones) const
{
    try {
        std::error_code ec;
        // A failure to create the folder is absorbed by `ec`; only an Error thrown by the write
        // makes the result false.
        std::filesystem::create_directories(archivo_.parent_path(), ec);
        EscribirBytesAtomico(archivo_, Componer(secciones));
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool AjustesIni::ExisteClave(const std::string& clave)
{
    std::vector<Seccion> secciones;
    if (!Cargar(secciones)) return false;
    for (const auto& s : secciones)
        if (MismoNombreSinMayusculas(s.nombre, clave) || EmpiezaSinCaso(s.nombre, clave + "\\")) return true;
    return false;
}

std::optional<std::string> AjustesIni::Leer(const std::string& clave, const std::string& valor)
{
    std::vector<Seccion> secciones;
    if (!Cargar(secciones)) return std::nullopt;
    for (const auto& s : secciones) {
        if (!MismoNombreSinMayusculas(s.nombre, clave)) continue;
        // Sections sharing a name are searched in file order, and the first one holding the value
        // answers.
        for (const auto& [nombre, dato] : s.valores)
            if (MismoNombreSinMayusculas(nombre, valor)) return dato;
    }
    return std::nullopt;
}

bool AjustesIni::Guardar(const std::string& clave, const std::string& valor, const std::string& dato)
{
    std::vector<Seccion> secciones;
    if (!Cargar(secciones)) return false;
    // Writes into the first section with that name, or appends a new section at the end; an
    // existing value keeps its place and takes the new text.
    auto s = std::find_if(secciones.begin(), secciones.end(), [&](const Seccion& x) { return MismoNombreSinMayusculas(x.nombre, clave); });
    if (s == secciones.end()) {
        secciones.push_back({clave, {}});
        s = std::prev(secciones.end());
    }
    auto v = std::find_if(s->valores.begin(), s->valores.end(), [&](const auto& x) { return MismoNombreSinMayusculas(x.first, valor); });
    if (v != s->valores.end()) v->second = dato;
    else s->valores.emplace_back(valor, dato);
    return Grabar(secciones);
}

bool AjustesIni::BorrarValor(const std::string& clave, const std::string& valor)
{
    std::vector<Seccion> secciones;
    if (!Cargar(secciones)) return false;
    for (auto& s : secciones) {
        if (!MismoNombreSinMayusculas(s.nombre, clave)) continue;
        auto v = std::find_if(s.valores.begin(), s.valores.end(), [&](const auto& x) { return MismoNombreSinMayusculas(x.first, valor); });
        // Only the first section with the key's name is tried: a value missing there gives false
        // even when a later section of the same name has it.
        if (v == s.valores.end()) return false;
        s.valores.erase(v);
        return Grabar(secciones);
    }
    return false;
}

bool AjustesIni::BorrarSubclave(const std::string& clave, const std::string& subclave)
{
    // An empty subkey would name the key itself, so it is refused; with an empty key the subkey is
    // a top-level section.
    if (subclave.empty()) return false;
    const std::string objetivo = clave.empty() ? subclave : clave + "\\" + subclave;
    std::vector<Seccion> secciones;
    if (!Cargar(secciones)) return false;
    bool existe = false;
    for (const auto& s : secciones) {
        // Like the registry, a key that still has subkeys is not deleted.
        if (EmpiezaSinCaso(s.nombre, objetivo + "\\")) return false;
        if (MismoNombreSinMayusculas(s.nombre, objetivo)) existe = true;
    }
    if (!existe) return false;
    // Every section with the target name goes, duplicates included, before the single rewrite.
    std::erase_if(secciones, [&](const Seccion& s) { return MismoNombreSinMayusculas(s.nombre, objetivo); });
    return Grabar(secciones);
}

} // namespace trazel::plataforma
