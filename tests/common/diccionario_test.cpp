// The dictionary's data and the messages table: their size and integrity,
// and the texts that windows and messages depend on word for word.
#include "common/cp1252.h"
#include "common/diccionario.h"
#include "common/fabricante.h"
#include "common/traduccion.h"

#include <gtest/gtest.h>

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
// where they are shown. The few texts the program shows without an entry of
// their own are listed here on purpose.
TEST(Diccionario, LiteralesDelCodigoSonClaves)
{
    const std::set<std::string> sinEntrada = {
        ", Electrodo de cobre de 8' de largo y 1/2'' de diámetro.",
        "Electrodo de cobre de 8' de largo y 1/2'' de diámetro.",
        "&Economizar",
        "Seleccion que procura mayor economía de recursos",
        "2 Circuito con ",
    };
    std::vector<Literal> literales;
    std::vector<std::string> mezclas;
    LiteralesDeClaves(literales, mezclas);
    for (const Literal& l : literales) {
        if (sinEntrada.count(l.texto))
            continue;
        EXPECT_TRUE(BuscarEntrada(l.texto) || BuscarMensaje(l.texto))
            << l.archivo << ": \"" << l.texto << "\" is a key of neither the dictionary nor the messages";
    }
    // A literal that is only part of a key's argument would slip past the
    // check: each literal key is a Clave of its own.
    for (const std::string& m : mezclas) ADD_FAILURE() << m << ": a literal inside a wider key expression";
    // The dictionary's windows and the engines name hundreds of keys: a
    // scanner that finds a handful is broken, not satisfied.
    EXPECT_GE(literales.size(), 300u);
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
