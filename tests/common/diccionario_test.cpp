// The dictionary's data and the messages table: their size and integrity,
// and the texts that windows and messages depend on word for word.
#include "common/cp1252.h"
#include "common/diccionario.h"
#include "common/fabricante.h"
#include "common/traduccion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace trazel {
namespace {

TEST(Diccionario, TamanoEIntegridad)
{
    const auto entradas = EntradasDiccionario();
    ASSERT_EQ(entradas.size(), 640u);
    std::set<std::string_view> claves;
    int igualesAClave = 0;
    for (const auto& e : entradas) {
        SCOPED_TRACE(std::string(e.clave));
        EXPECT_TRUE(claves.insert(e.clave).second) << "duplicate key";
        EXPECT_EQ(BuscarEntrada(e.clave), &e);
        for (std::string_view t : {e.clave, e.espanol, e.ingles}) {
            int perdidos = 0;
            Utf8ACp1252(t, &perdidos);
            EXPECT_EQ(perdidos, 0) << t;
            EXPECT_EQ(t.find_first_of("\r\n"), std::string_view::npos) << t;
        }
        EXPECT_FALSE(e.espanol.empty());
        EXPECT_FALSE(e.ingles.empty());
        if (e.espanol == e.clave)
            ++igualesAClave;
    }
    // All but 69 entries show their key in Spanish: 62 corrected texts and
    // seven texts about the maker that are looked up by the place they go.
    EXPECT_EQ(igualesAClave, 571);
}

TEST(Diccionario, ClavesQueSoloDifierenEnMayusculasOBlancos)
{
    // Exact comparison: these are different entries, not one.
    for (const char* clave : {"Puesta a tierra:", "Puesta a Tierra:", "PUESTA A TIERRA:", "Tubería:",
                              "Tubería: ", "Carga de Uso Común:", "CARGA DE USO COMÚN:"})
        EXPECT_NE(BuscarEntrada(clave), nullptr) << clave;
    EXPECT_EQ(BuscarEntrada("puesta a tierra:"), nullptr);
    EXPECT_EQ(BuscarEntrada("Tubería:  "), nullptr);
    EXPECT_EQ(TraducirCorrecto(Clave("Tubería: "), Idioma::Ingles), "Conduit: ");
    EXPECT_EQ(TraducirCorrecto(Clave("Tubería:"), Idioma::Ingles), "Conduit:");
}

TEST(Diccionario, TextosDelFabricanteSonClaves)
{
    for (Clave clave :
         {fabricante::kNombre, fabricante::kDireccionWeb, fabricante::kCorreo, fabricante::kPais,
          fabricante::kLinea, fabricante::kCreditos, fabricante::kVisiteWeb, fabricante::kDerechos,
          fabricante::kContacto, fabricante::kPieInformeResidencia, fabricante::kPieInformeApartamento,
          fabricante::kPieInformeEdificio, fabricante::kPieDiagramaResidencia,
          fabricante::kPieDiagramaApartamento, fabricante::kPieDiagramaEdificio})
        EXPECT_NE(BuscarEntrada(clave.Texto()), nullptr) << clave.Texto();
    // The web address goes to the browser as it stands, in both languages.
    EXPECT_EQ(TraducirCorrecto(fabricante::kDireccionWeb, Idioma::Ingles), fabricante::kDireccionWeb.Texto());
}

// One C++ string literal starting at q (at its quote); q ends after it.
std::string LeerLiteral(const std::string& texto, size_t& q)
{
    std::string literal;
    for (++q; q < texto.size() && texto[q] != '"'; ++q) {
        if (texto[q] == '\\' && q + 1 < texto.size()) {
            ++q;
            literal.push_back(texto[q] == 'n' ? '\n' : texto[q] == 't' ? '\t' : texto[q]);
        } else {
            literal.push_back(texto[q]);
        }
    }
    ++q;
    return literal;
}

void Blancos(const std::string& texto, size_t& q)
{
    while (q < texto.size() && std::isspace(static_cast<unsigned char>(texto[q]))) ++q;
}

bool Identificador(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// What one key names, from just after "Clave(": its literal text when the
// argument is literals only ("..." "..." joined); nothing when it holds no
// literal (a key read from a file or passed along); `mezcla` when a literal
// is only part of it (cond ? "a" : "b"), which the check cannot follow.
struct Argumento {
    std::optional<std::string> literal;
    bool mezcla = false;
};

Argumento LeerArgumento(const std::string& texto, size_t q)
{
    Argumento a;
    Blancos(texto, q);
    if (texto.compare(q, 3, "u8\"") == 0) q += 2;
    if (q < texto.size() && texto[q] == '"') {
        a.literal = std::string();
        while (q < texto.size() && texto[q] == '"') {
            *a.literal += LeerLiteral(texto, q);
            Blancos(texto, q);
        }
    }
    int nivel = 0;
    bool otra = false, otroLiteral = false;
    while (q < texto.size()) {
        const char c = texto[q];
        if (c == '"') {
            LeerLiteral(texto, q);
            otra = otroLiteral = true;
            continue;
        }
        if (c == '\'' && q + 2 < texto.size()) {
            q += texto[q + 1] == '\\' ? 4 : 3;
            otra = true;
            continue;
        }
        if (nivel == 0 && (c == ',' || c == ')')) break;
        if (c == '(' || c == '{' || c == '[') ++nivel;
        if (c == ')' || c == '}' || c == ']') --nivel;
        if (!std::isspace(static_cast<unsigned char>(c))) otra = true;
        ++q;
    }
    if (otra) {
        a.mezcla = a.literal.has_value() || otroLiteral;
        a.literal.reset();
    }
    return a;
}

struct Literal {
    std::string archivo;
    std::string texto;
};

// Every key the sources name: the literals written as Clave("..."), and the
// places where a literal is only part of a key's argument. Line comments are
// skipped, so a comment may show the form.
void LiteralesDeClaves(std::vector<Literal>& literales, std::vector<std::string>& mezclas)
{
    const std::string marca = "Clave(";
    for (const auto& e : std::filesystem::recursive_directory_iterator(TRAZEL_SOURCE_DIR "/src")) {
        const auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        const std::string texto = s.str();
        for (size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + 1)) {
            if (p > 0 && Identificador(texto[p - 1]))
                continue;  // another name ending the same way
            const size_t inicioLinea = texto.rfind('\n', p) + 1;  // npos + 1 is 0
            if (texto.substr(inicioLinea, p - inicioLinea).find("//") != std::string::npos)
                continue;
            const Argumento a = LeerArgumento(texto, p + marca.size());
            if (a.literal)
                literales.push_back({e.path().filename().string(), *a.literal});
            else if (a.mezcla)
                mezclas.push_back(e.path().filename().string() + ": " +
                                  texto.substr(p, std::min<size_t>(80, texto.find('\n', p) - p)));
        }
    }
}

// Every text the program translates goes through a key, and every key the
// code names is written Clave("..."): that one word finds them all, whatever
// helper a module passes them through. Each must be a key of the dictionary
// or of the messages table, or the user sees Spanish in an English window;
// that covers the messages of errors and warnings too, which are translated
// where they are shown.
TEST(Diccionario, LiteralesDelCodigoSonClaves)
{
    std::vector<Literal> literales;
    std::vector<std::string> mezclas;
    LiteralesDeClaves(literales, mezclas);
    for (const Literal& l : literales) {
        EXPECT_TRUE(BuscarEntrada(l.texto) || BuscarMensaje(l.texto))
            << l.archivo << ": \"" << l.texto << "\" is a key of neither the dictionary nor the messages";
    }
    // A literal that is only part of a key's argument would slip past the
    // check: each literal key is a Clave of its own.
    for (const std::string& m : mezclas) ADD_FAILURE() << m << ": a literal inside a wider key expression";
    // Every caption and tip of the windows, and the engines' texts, name
    // close to a thousand keys: a scanner that finds a few hundred is broken,
    // not satisfied.
    EXPECT_GE(literales.size(), 850u);
}

// The source text with its comments blanked out, literals kept, so a comment
// may show a caption without counting as one.
std::string SinComentarios(const std::string& texto)
{
    std::string s = texto;
    for (size_t q = 0; q < s.size();) {
        if (s[q] == '"') {
            LeerLiteral(s, q);
        } else if (s[q] == '\'' && q + 2 < s.size()) {
            q += s[q + 1] == '\\' ? 4 : 3;
        } else if (s.compare(q, 2, "//") == 0) {
            for (; q < s.size() && s[q] != '\n'; ++q) s[q] = ' ';
        } else if (s.compare(q, 2, "/*") == 0) {
            const size_t fin = std::min(s.find("*/", q + 2), s.size() - 2) + 2;
            for (; q < fin; ++q)
                if (s[q] != '\n') s[q] = ' ';
        } else {
            ++q;
        }
    }
    return s;
}

// Whether a literal holds a word: a letter, ASCII or not.
bool TieneLetras(const std::string& literal)
{
    for (unsigned char c : literal)
        if (std::isalpha(c) || c >= 0x80)
            return true;
    return false;
}

// Every literal with letters that reaches a call at `abre` (its opening
// parenthesis) as it stands: directly, in a brace list, or through a mere
// conversion to QString. A literal inside any other call (a key, a
// translation) is that call's business.
std::vector<std::string> LiteralesSueltos(const std::string& texto, size_t abre)
{
    static const std::set<std::string> conversiones = {
        "fromUtf8", "fromLatin1", "fromStdString", "QStringLiteral", "QString", "QLatin1String",
        "QLatin1StringView", "QStringList", "Q", "tr", "string", "string_view",
    };
    std::vector<std::string> sueltos;
    std::vector<bool> pila;  // per open bracket: whether a literal passes through it
    for (size_t q = abre; q < texto.size();) {
        const char c = texto[q];
        if (c == '"') {
            const bool paso = std::find(pila.begin(), pila.end(), false) == pila.end();
            std::string literal = LeerLiteral(texto, q);
            if (paso && TieneLetras(literal))
                sueltos.push_back(std::move(literal));
            continue;
        }
        if (c == '\'' && q + 2 < texto.size()) {
            q += texto[q + 1] == '\\' ? 4 : 3;
            continue;
        }
        if (c == '(') {
            size_t fin = q;
            while (fin > 0 && std::isspace(static_cast<unsigned char>(texto[fin - 1]))) --fin;
            size_t inicio = fin;
            while (inicio > 0 && Identificador(texto[inicio - 1])) --inicio;
            const std::string nombre = texto.substr(inicio, fin - inicio);
            // The call itself, a bare grouping and a conversion let literals through.
            pila.push_back(q == abre || nombre.empty() || conversiones.count(nombre));
        } else if (c == '{' || c == '[') {
            pila.push_back(true);
        } else if (c == ')' || c == '}' || c == ']') {
            pila.pop_back();
            if (pila.empty())
                break;
        }
        ++q;
    }
    return sueltos;
}

// A caption shows through window translation only when its Spanish text is a
// key; written as a bare literal it escapes the check above, so every text
// the windows give Qt goes through a key or a named constant. This scans the
// windows and the Qt layer for a literal with letters handed straight to a
// setter or constructor that shows it.
TEST(Diccionario, TextosDeVentanaPasanPorClaves)
{
    static const std::vector<std::string> muestran = {
        "setWindowTitle", "setText", "setToolTip", "setStatusTip", "setWhatsThis", "setTitle",
        "setPlaceholderText", "setEditText", "setItemText", "setTabText", "setTabToolTip", "addAction",
        "addMenu", "addItem", "addItems", "insertItem", "insertItems", "addTab", "insertTab",
        "setHorizontalHeaderLabels", "setVerticalHeaderLabels", "setHeaderLabels", "QLabel", "QPushButton",
        "QRadioButton", "QCheckBox", "QGroupBox", "QAction", "QMenu", "QToolButton", "QListWidgetItem",
        "QTableWidgetItem", "QTreeWidgetItem",
    };
    std::vector<std::string> hallados;
    int archivos = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(TRAZEL_SOURCE_DIR "/src")) {
        const auto ext = e.path().extension();
        const std::string ruta = e.path().generic_string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h") ||
            (ruta.find("/ui/") == std::string::npos && ruta.find("/platform/qt/") == std::string::npos))
            continue;
        ++archivos;
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        const std::string texto = SinComentarios(s.str());
        for (const std::string& nombre : muestran) {
            for (size_t p = texto.find(nombre); p != std::string::npos; p = texto.find(nombre, p + 1)) {
                const size_t fin = p + nombre.size();
                if ((p > 0 && Identificador(texto[p - 1])) || (fin < texto.size() && Identificador(texto[fin])))
                    continue;
                size_t abre = fin;
                Blancos(texto, abre);
                if (abre >= texto.size() || texto[abre] != '(')
                    continue;
                for (const std::string& literal : LiteralesSueltos(texto, abre))
                    hallados.push_back(e.path().filename().string() + ": " + nombre + "(\"" + literal + "\")");
            }
        }
    }
    EXPECT_GE(archivos, 40) << "the windows were not found";
    for (const std::string& h : hallados)
        ADD_FAILURE() << h << ": a caption as a bare literal; write it Clave(\"...\"), or a named constant if it "
                      << "shows as it stands in both languages";
}

// Each message shows with its data put in, in Spanish exactly as its key
// reads, in English with every mark of the key and nothing else.
TEST(Mensajes, IntegridadDeLaTabla)
{
    const auto mensajes = EntradasMensajes();
    ASSERT_FALSE(mensajes.empty());
    std::set<std::string_view> claves;
    for (const auto& e : mensajes) {
        SCOPED_TRACE(std::string(e.clave));
        EXPECT_TRUE(claves.insert(e.clave).second) << "duplicate key";
        EXPECT_EQ(BuscarEntrada(e.clave), nullptr) << "also a dictionary key: the dictionary would win";
        EXPECT_EQ(BuscarMensaje(e.clave), &e);
        EXPECT_EQ(e.espanol, e.clave);
        EXPECT_FALSE(e.ingles.empty());
        EXPECT_NE(e.ingles, e.espanol);
        for (std::string_view t : {e.clave, e.ingles}) {
            int perdidos = 0;
            Utf8ACp1252(t, &perdidos);
            EXPECT_EQ(perdidos, 0) << t;
            EXPECT_EQ(t.find_first_of("\r\n"), std::string_view::npos) << t;
        }
        for (char n = '1'; n <= '9'; ++n) {
            const std::string marca = std::string("%") + n;
            EXPECT_EQ(e.clave.find(marca) != std::string_view::npos, e.ingles.find(marca) != std::string_view::npos)
                << marca;
        }
    }
}

} // namespace
} // namespace trazel
