/*
 * Turns table text pasted from an NEC table into the lines of the program's table file.
 * AnalizarTextoPegado splits the text into values, counts the columns on its first line, keeps the
 * values of each numbered line and, for a table with other than two columns, prepares questions
 * about which columns to use. AvisoColumna judges each answer. ConvertirTabla then lays out the
 * header and rows for the table's kind, checks the result with ComprobarTabla and returns the
 * writer. EscribirTablaNec writes it under the program folder. kTablas links each kind to its
 * pasted file, its table file and its label.
 */
#include "config/tablas_nec.h"

#include "common/cp1252.h"
#include "common/error.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "config/tablas_motor.h"

#include <algorithm>
#include <cmath>

namespace trazel {

namespace {

// DatosDeTablaNec finds an entry here by its TablaNec value; a kind with no entry gives nullptr.
const DatosTablaNec kTablas[] = {
    {TablaNec::Conductores, archivos::kPegadoConductores, archivos::kConductores, Clave("Tabla de &Ampacidad (310-16)")},
    {TablaNec::Breakers, archivos::kPegadoBreakers, archivos::kBreakers, Clave("Tabla de &Interruptores (240-6)")},
    {TablaNec::DemandaSecadoras, archivos::kPegadoSecadoras, archivos::kDemandaSecadoras,
     Clave("Tabla de Factor de Demanda en &Secadora (220-18)")},
    {TablaNec::Resistencias, archivos::kPegadoResistencias, archivos::kResistencias,
     Clave("Tabla de &Resistencia de Cables (Table 9 del Capítulo 9)")},
    {TablaNec::Tierra, archivos::kPegadoTierra, archivos::kTierra, Clave("Tabla de Electrodo de Puesta a &Tierra (250-94)")},
};

// Used in the column questions below as the warning for an answer that is not a number or not a
// valid column.
constexpr Clave kAvisoColumna =
    Clave("El valor introducido para el número de la columna es incoherente, favor corregirlo para y continuar.");
constexpr Clave kAvisoComumna =
    Clave("El valor introducido para el número de la comumna es incoherente, favor corregirlo para y continuar.");

// The next character of a UTF-8 text; a byte that starts no valid sequence
// stands for itself.
char32_t Siguiente(std::string_view t, size_t& i)
{
    // The lead byte decides the sequence length. For example, 0xC3 has top bits 110, so it reads
    // as two bytes. A sequence cut off at the end of the text falls back to one byte. Continuation
    // bytes are not checked; only their low six bits are used.
    const auto b = static_cast<unsigned char>(t[i]);
    int largo = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (i + static_cast<size_t>(largo) > t.size()) largo = 1;
    char32_t c = largo == 1 ? b : largo == 2 ? (b & 0x1F) : largo == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < largo; ++k) c = (c << 6) | (static_cast<unsigned char>(t[i + static_cast<size_t>(k)]) & 0x3F);
    i += static_cast<size_t>(largo);
    return c;
}

// A viewer separates the cells of a row with blanks or tabs, its rows with
// line ends and its pages with form feeds: all of them end a cell.
bool Separador(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

bool Digito(char32_t c) { return c >= '0' && c <= '9'; }

std::string_view PrimeraLinea(std::string_view texto)
{
    // 0x1A, the DOS end-of-file mark, also ends the first line, just as SepararTokens stops at it.
    const size_t fin = texto.find_first_of("\r\n\x1A");
    return fin == std::string_view::npos ? texto : texto.substr(0, fin);
}

std::optional<int> Entero(const std::string& t)
{
    auto n = LeerNumero(t);
    // Only whole numbers within ±1e9 are accepted, so the cast to int cannot overflow. "3.0" gives
    // 3; "2.5" gives nothing.
    if (!n || *n != std::floor(*n) || std::fabs(*n) > 1e9) return std::nullopt;
    return static_cast<int>(*n);
}

// The columns the answers name, after AvisoColumna accepted them.
std::vector<int> Columnas(const TextoPegado& t, const std::vector<std::string>& respuestas)
{
    // With no questions, the columns are fixed. For resistances, the size is column 1 and both
    // resistance columns are column 2.
    if (t.preguntas.empty()) {
        if (t.tabla == TablaNec::Resistencias) return {1, 2, 2};
        return {1, 2};
    }
    if (respuestas.size() != t.preguntas.size())
        throw Error(Clave("Faltan respuestas a las preguntas de las columnas."));
    std::vector<int> r;
    for (size_t i = 0; i < respuestas.size(); ++i) {
        if (AvisoColumna(t, i, respuestas[i])) throw Error(Clave("La columna \"%1\" no es válida."), {CitaLinea(respuestas[i])});
        // AvisoColumna has just accepted this answer, so Entero is known to succeed here.
        r.push_back(*Entero(respuestas[i]));
    }
    return r;
}

// The table's lines as its file will hold them, kept twice: as the text its
// reader sees, for the check, and as they are written.
struct LineasTabla {
    // These are the cells as ComprobarTabla reads them, with numbers written by TextoNumero. `e`
    // holds the same cells in the form that is written to the file.
    std::vector<std::string> texto;
    EscritorLineas e;
    void Numero(double n)
    {
        texto.push_back(TextoNumero(n));
        e.Numero(n);
    }
    void Texto(const std::string& t)
    {
        texto.push_back(t);
        e.Texto(t);
    }
    // A value of the pasted text: a number when it reads as one.
    void Valor(const std::string& v)
    {
        // A value that reads as a number is stored as a number; anything else, such as "....",
        // stays as text.
        if (auto n = LeerNumero(v)) Numero(*n);
        else Texto(v);
    }
};

} // namespace

const DatosTablaNec* DatosDeTablaNec(int codigo)
{
    for (const auto& d : kTablas)
        if (static_cast<int>(d.tabla) == codigo) return &d;
    return nullptr;
}

const DatosTablaNec* DatosDeTablaNec(std::optional<TablaNec> tabla)
{
    return tabla ? DatosDeTablaNec(static_cast<int>(*tabla)) : nullptr;
}

// Characters that `acepta` refuses are dropped but still count as part of a value. A cell of only
// refused characters therefore yields "", which QuitarLineasVacias removes afterwards. NUL
// characters neither start nor end a value.
std::vector<std::string> SepararTokens(std::string_view texto, const std::function<bool(char32_t)>& acepta)
{
    std::vector<std::string> valores;
    std::string actual;
    bool enValor = false;  // a character that is not a separator came since the last one
    for (size_t i = 0; i < texto.size();) {
        const char32_t c = Siguiente(texto, i);
        // Anything after an end-of-file mark is ignored.
        if (c == 0x1A) break;
        if (Separador(c)) {
            if (enValor) valores.push_back(std::move(actual));
            actual.clear();
            enValor = false;
            continue;
        }
        if (c == 0) continue;
        enValor = true;
        if (acepta(c)) AgregarUtf8(actual, c);
    }
    if (enValor) valores.push_back(std::move(actual));
    return valores;
}

std::vector<std::string> QuitarLineasVacias(std::vector<std::string> valores)
{
    std::erase_if(valores, [](const std::string& v) { return v.empty(); });
    return valores;
}

TextoPegado AnalizarTextoPegado(TablaNec tabla, std::string_view texto, const std::vector<std::string>& indeseados)
{
    TextoPegado t;
    t.tabla = tabla;
    std::vector<char32_t> fuera;
    // Only entries of exactly one character are used. An empty entry, or one of several
    // characters, filters nothing.
    for (const auto& e : indeseados) {
        size_t i = 0;
        if (e.empty()) continue;
        const char32_t c = Siguiente(e, i);
        if (i == e.size()) fuera.push_back(c);  // an entry of several characters matches nothing
    }

    // `prueba` filters the values; `pruebaPrimera` filters only the first line when columns are
    // counted. Outside the grounding table, a heading cell made entirely of unwanted characters
    // still counts as a column.
    std::function<bool(char32_t)> prueba;
    std::function<bool(char32_t)> pruebaPrimera;
    if (tabla == TablaNec::Tierra) {
        // Words, units and brackets of the grounding table go; sizes stay.
        prueba = [](char32_t c) { return Digito(c) || c == '/'; };
        pruebaPrimera = prueba;
    } else {
        prueba = [&fuera](char32_t c) {
            for (char32_t f : fuera)
                if (f == c) return false;
            return true;
        };
        pruebaPrimera = [](char32_t) { return true; };
    }
    t.columnas = static_cast<int>(QuitarLineasVacias(SepararTokens(PrimeraLinea(texto), pruebaPrimera)).size());
    t.valores = QuitarLineasVacias(SepararTokens(texto, prueba));
    {
        // The per-line split uses the same end as SepararTokens, so `lineas` holds exactly the
        // values in `valores`.
        const std::string_view todo = texto.substr(0, std::min(texto.size(), texto.find('\x1A')));
        int numero = 1;
        // Using <= processes the final line even when the text does not end in a line break. The
        // step past the end, fin + 1, then exits the loop.
        for (size_t i = 0; i <= todo.size();) {
            size_t fin = todo.find_first_of("\r\n", i);
            if (fin == std::string_view::npos) fin = todo.size();
            auto valores = QuitarLineasVacias(SepararTokens(todo.substr(i, fin - i), prueba));
            if (!valores.empty()) t.lineas.push_back({numero, std::move(valores)});
            // CR LF is one line end, as the editor shows it.
            i = fin + (todo.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
            ++numero;
        }
    }
    if (tabla == TablaNec::DemandaSecadoras)
        std::erase_if(t.valores, [](const std::string& v) { return !Digito(static_cast<unsigned char>(v[0])); });

    if (t.valores.empty()) throw Error(Clave("El texto pegado no tiene ningún valor."));
    const bool cuentaColumnas = tabla == TablaNec::Conductores || tabla == TablaNec::Resistencias || tabla == TablaNec::Tierra;
    if (cuentaColumnas && t.columnas == 0)
        throw Error(
            Clave("La primera línea del texto no tiene ningún valor, y es la que da el número de columnas de la "
                  "tabla."));
    if (tabla == TablaNec::Tierra && t.columnas < 2)
        throw Error(Clave("La primera línea del texto tiene un solo valor; la tabla necesita columnas de calibres de "
                          "alimentadores y de conductores de puesta a tierra."));

    t.pideNota = tabla != TablaNec::DemandaSecadoras;
    // Two columns need no questions: Columnas supplies the defaults for that case, as it does for
    // the breaker and dryer tables.
    if (t.columnas != 2) {
        switch (tabla) {
        case TablaNec::Conductores:
            t.preguntas = {
                {Clave("De el número de la columna que contiene los valores de la variable dependiente que se va a "
                       "utilizar:"),
                 Clave("Columna Dependiente Deseada"), "1", kAvisoColumna, kAvisoColumna},
                {Clave("De el número de la columna que contiene los valores de la variable independiente que se va a "
                       "utilizar:"),
                 Clave("Columna Independiente Deseada"), "", kAvisoComumna, kAvisoColumna},
            };
            break;
        case TablaNec::Resistencias:
            t.preguntas = {
                {Clave("De el número de la columna que contiene los valores de los calibres de los Conductores que se "
                       "van "
                       "a utilizar:"),
                 Clave("Calibres."), "1", kAvisoColumna, kAvisoColumna},
                {Clave("De el número de la columna que contiene los valores de resistencia en tuberías No Metálicas:"),
                 Clave("Resistencias en Tuberías No Metálicas"), "", kAvisoComumna, kAvisoColumna},
                {Clave("De el número de la columna que contiene los valores de resistencia en tuberías Metálicas:"),
                 Clave("Resistencias en Tuberías Metálicas"), "", kAvisoComumna, kAvisoColumna},
            };
            break;
        case TablaNec::Tierra:
            t.preguntas = {
                {Clave("De el número de la columna que contiene los valores de los calibres de los Alimentadores:"),
                 Clave("1ra Columna Deseada"), "1", kAvisoComumna, kAvisoComumna},
                {Clave("De el número de la columna que contiene los valores de los calibres de los Conductores de "
                       "puesta a "
                       "tierra:"),
                 Clave("2da Columna Deseada"), "", kAvisoComumna, kAvisoComumna},
            };
            break;
        default:
            break;
        }
    }
    return t;
}

std::optional<Clave> AvisoColumna(const TextoPegado& texto, size_t pregunta, const std::string& respuesta)
{
    // at() throws for a question index out of range rather than reading past the end.
    const PreguntaColumna& p = texto.preguntas.at(pregunta);
    if (!LeerNumero(respuesta)) return p.avisoNoNumero;
    auto n = Entero(respuesta);
    if (!n || *n < 1 || *n > texto.columnas) return p.avisoInvalido;
    if (texto.tabla == TablaNec::Tierra) {
        // The first half of the columns holds the ranges, the rest the sizes.
        const int rangos = texto.columnas / 2;
        if (pregunta == 0 ? *n > rangos : *n <= rangos) return p.avisoInvalido;
    }
    return std::nullopt;
}

EscritorLineas ConvertirTabla(const TextoPegado& t, const std::vector<std::string>& respuestas, const std::string& nota)
{
    const std::vector<int> col = Columnas(t, respuestas);
    LineasTabla e;
    // The header is the column count, then the chosen columns (default numbers, or the answers as
    // typed), then the note.
    auto cabecera = [&] {
        e.Numero(t.columnas);
        if (t.preguntas.empty())
            for (int c : col) e.Numero(c);
        else
            for (const auto& r : respuestas) e.Texto(r);
        e.Texto(nota);
    };
    switch (t.tabla) {
    case TablaNec::Conductores:
    case TablaNec::Resistencias:
        // The values are laid out row by row, so a total that is not a multiple of the column
        // count means some line holds a different number of values.
        if (t.columnas > 0 && t.valores.size() % static_cast<size_t>(t.columnas) != 0) {
            // Rows are read one to a line: the first line with another count
            // of values is the one to fix (a heading such as "kcmil").
            for (const auto& linea : t.lineas) {
                // The lines hold the same values as `valores`, so when the total is off, some line
                // differs from the column count and the loop throws before it ends.
                if (linea.valores.size() == static_cast<size_t>(t.columnas)) continue;
                std::string valores;
                for (const auto& v : linea.valores) valores += (valores.empty() ? "" : " ") + v;
                throw Error(Clave("En la línea %1 del texto, \"%2\" no forma una fila: la tabla tiene %3 columnas. "
                                  "Cada fila debe ocupar una sola línea."),
                            {std::to_string(linea.numero), valores, std::to_string(t.columnas)});
            }
        }
        cabecera();
        for (const auto& v : t.valores) e.Valor(v);
        break;
    case TablaNec::Breakers:
        // The breaker table has only the note followed by the ratings.
        e.Texto(nota);
        for (const auto& v : t.valores) e.Valor(v);
        break;
    case TablaNec::DemandaSecadoras:
        for (const auto& v : t.valores) e.Valor(v);
        break;
    case TablaNec::Tierra: {
        // The first row gives one value per range cell ("2 or smaller"), the
        // last one too ("over 1100"); the rows between give two.
        const size_t n = static_cast<size_t>(t.columnas);
        const size_t rangos = n / 2;
        // Example: 4 columns give 2 range columns. Each middle row then holds 4 + 2 = 6 values.
        // With 20 values in total, (20 − 8) / 6 gives 2 middle rows.
        const size_t intermedia = n + rangos;
        const size_t total = t.valores.size();
        if (total < 2 * n || (total - 2 * n) % intermedia != 0)
            throw Error(
                Clave("Los %1 valores del texto no forman las filas de la tabla: la primera y la última fila llevan "
                      "%2 valores y cada fila intermedia %3."),
                {std::to_string(total), std::to_string(n), std::to_string(intermedia)});
        // AvisoColumna keeps `a` among the range columns and `b` among the size columns, so a < b.
        // Each output row is therefore lower bound, upper bound, size, as FilaTierra reads them.
        const size_t a = static_cast<size_t>(col[0] - 1), b = static_cast<size_t>(col[1] - 1);
        size_t k = 0;
        e.Texto(nota);
        e.Numero(99);  // an AWG number thinner than any conductor: no lower limit
        for (size_t i = 0; i < n; ++i, ++k)
            if (i == a || i == b) e.Valor(t.valores[k]);
        for (size_t fila = 0; fila < (total - 2 * n) / intermedia; ++fila) {
            for (size_t j = 0; j < n; ++j) {
                if (j < rangos) {
                    if (j == a) {
                        e.Valor(t.valores[k]);
                        e.Valor(t.valores[k + 1]);
                    }
                    // Every range cell in a middle row takes two values, even when its column is
                    // not the one chosen.
                    k += 2;
                } else {
                    if (j == b) e.Valor(t.valores[k]);
                    ++k;
                }
            }
        }
        for (size_t i = 0; i < n; ++i, ++k) {
            if (i == a) {
                e.Valor(t.valores[k]);
                // In the last row, the value under `a` is the lower bound.
                e.Texto("9.99E+15");  // no upper limit
            }
            if (i == b) e.Valor(t.valores[k]);
        }
        break;
    }
    }
    // The same check as every other way a table arrives: what the
    // calculations will read is what is checked.
    ComprobarTabla(DatosDeTablaNec(static_cast<int>(t.tabla))->archivo, e.texto);
    return e.e;
}

void EscribirTablaNec(const std::filesystem::path& programa, TablaNec tabla, const EscritorLineas& lineas)
{
    const DatosTablaNec* d = DatosDeTablaNec(static_cast<int>(tabla));
    // The target is the table's file name from kTablas, placed under the program folder by
    // RutaReal.
    EscribirAtomico(RutaReal(programa, d->archivo), lineas);
}

} // namespace trazel
