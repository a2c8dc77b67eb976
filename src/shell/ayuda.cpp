/*
 * Provides the program's help: it writes the built-in help pages and contents files to disk where
 * they are missing, reads a contents file into its title, labels, tree and index, splits an HTML
 * help page into topics and searches those topics. The built-in texts are UTF-8 in memory and are
 * changed to the on-disk form by BytesEnDisco only when installed. SeccionesAyuda produces the
 * topics that BuscarEnAyuda scans. The pointers BuscarEnAyuda returns point into the vector passed
 * to it, so that vector must outlive them and must not be resized. The query and each topic are
 * both folded with Plegar before they are compared.
 */
#include "shell/ayuda.h"

#include "common/archivo.h"
#include "common/cp1252.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "shell/recursos.h"

#include <algorithm>
#include <cctype>

namespace trazel {
namespace {

// Help files live on disk like every other text file of the program:
// Windows-1252 with CR LF.
std::string BytesEnDisco(std::string_view utf8)
{
    // Every CR is dropped and every LF becomes CR LF, so "a\r\nb" and "a\nb" both give "a\r\nb".
    // The reserve allows about one extra byte for every 40.
    std::string conCrLf;
    conCrLf.reserve(utf8.size() + utf8.size() / 40);
    for (char c : utf8) {
        if (c == '\r')
            continue;
        if (c == '\n')
            conCrLf += "\r\n";
        else
            conCrLf.push_back(c);
    }
    return Utf8ACp1252(conCrLf);
}

// Folds case and the accents of Spanish so a search need not match them.
std::string Plegar(std::string_view utf8)
{
    // The text is made single-byte first, so the lookup below works one byte at a time.
    std::string latin = Utf8ACp1252(utf8);
    std::string out;
    out.reserve(latin.size());
    for (unsigned char c : latin) {
        // kDe and kA have the same length: a byte found at position p in kDe is replaced by kA[p],
        // and any other byte goes through std::tolower.
        static constexpr std::string_view kDe = "\xC1\xC9\xCD\xD3\xDA\xDC\xD1\xE1\xE9\xED\xF3\xFA\xFC\xF1";
        static constexpr std::string_view kA = "aeiouunaeiouun";
        auto p = kDe.find(static_cast<char>(c));
        if (p != std::string_view::npos)
            out.push_back(kA[p]);
        else
            out.push_back(static_cast<char>(std::tolower(c)));
    }
    return out;
}

// Scans left to right and, at each '&', uses the first entry whose text matches there. An '&' that
// matches no entry is copied as it is, so "a &amp; &copy;" gives "a & &copy;". Output is never
// scanned again, so "&amp;lt;" gives "&lt;" and not "<".
std::string DecodificarEntidades(std::string_view s)
{
    static const std::pair<std::string_view, std::string_view> kEntidades[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "},
        {"&#39;", "'"}, {"&sup2;", "²"}, {"&times;", "×"}, {"&aacute;", "á"}, {"&eacute;", "é"},
        {"&iacute;", "í"}, {"&oacute;", "ó"}, {"&uacute;", "ú"}, {"&ntilde;", "ñ"}, {"&uuml;", "ü"},
        {"&Aacute;", "Á"}, {"&Eacute;", "É"}, {"&Iacute;", "Í"}, {"&Oacute;", "Ó"}, {"&Uacute;", "Ú"},
        {"&Ntilde;", "Ñ"}, {"&iquest;", "¿"}, {"&iexcl;", "¡"}};
    std::string out;
    for (size_t i = 0; i < s.size();) {
        bool hecho = false;
        if (s[i] == '&') {
            for (const auto& [ent, txt] : kEntidades) {
                if (s.substr(i, ent.size()) == ent) {
                    out += txt;
                    i += ent.size();
                    hecho = true;
                    break;
                }
            }
        }
        if (!hecho)
            out.push_back(s[i++]);
    }
    return out;
}

// Drops everything from '<' to the next '>' and leaves one space where each tag began, so the
// words on either side stay apart: "a<b>c</b>" gives "a c ". Entities are decoded only after the
// tags are gone, so a decoded "&lt;" is never taken as the start of a tag.
std::string SinMarcas(std::string_view html)
{
    std::string out;
    bool dentro = false;
    for (char c : html) {
        if (c == '<') {
            dentro = true;
            out.push_back(' ');
        } else if (c == '>') {
            dentro = false;
        } else if (!dentro) {
            out.push_back(c == '\n' || c == '\r' || c == '\t' ? ' ' : c);
        }
    }
    return DecodificarEntidades(out);
}

// Trims spaces only, because SinMarcas has already turned other whitespace into spaces. An empty
// or all-space string gives "".
std::string Recortar(std::string s)
{
    auto a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return "";
    auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

} // namespace

// Every language other than Ingles uses the "1" resource. A resource that is not found gives an
// empty view.
std::string_view PaginaAyudaIntegrada(Idioma idioma)
{
    return RecursoIntegrado(idioma == Idioma::Ingles ? "ayuda2.html" : "ayuda1.html").value_or("");
}

std::string_view IndiceAyudaIntegrado(Idioma idioma)
{
    return RecursoIntegrado(idioma == Idioma::Ingles ? "ayuda2.cnt" : "ayuda1.cnt").value_or("");
}

void InstalarAyuda(const std::filesystem::path& programa)
{
    for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        const std::string n = TextoIdioma(idioma);
        const auto ayuda = RutaReal(programa, std::string(archivos::kAyuda) + n);
        const auto indice = RutaReal(programa, std::string(archivos::kAyudaIndice) + n);
        // If exists fails it sets ec and returns false, so an entry that cannot be checked counts
        // as missing and a write is tried.
        std::error_code ec;
        if (!std::filesystem::exists(ayuda, ec))
            EscribirBytesAtomico(ayuda, BytesEnDisco(PaginaAyudaIntegrada(idioma)));
        if (!std::filesystem::exists(indice, ec))
            EscribirBytesAtomico(indice, BytesEnDisco(IndiceAyudaIntegrado(idioma)));
    }
}

// Tries the exact name with ".cnt" first, then scans the folder for an entry with that name in any
// case. A path with no folder part is looked for in ".". For "docs/TRAZEL V1.HLP1" the first try
// is "docs/TRAZEL V1.cnt".
std::optional<std::filesystem::path> IndiceDeAyuda(const std::filesystem::path& ayuda)
{
    auto buscado = ayuda.filename();
    buscado.replace_extension(".cnt");
    const auto carpeta = ayuda.parent_path().empty() ? std::filesystem::path(".") : ayuda.parent_path();
    std::error_code ec;
    if (std::filesystem::is_regular_file(carpeta / buscado, ec))
        return carpeta / buscado;
    // A folder that cannot be opened leaves ec set and the loop empty, which gives nullopt.
    for (const auto& e : std::filesystem::directory_iterator(carpeta, ec))
        if (MismoNombreSinMayusculas(e.path().filename().string(), buscado.string()) && e.is_regular_file(ec))
            return e.path();
    return std::nullopt;
}

IndiceAyuda LeerIndiceAyuda(std::string_view utf8)
{
    IndiceAyuda r;
    for (const std::string& linea : PartirLineas(std::string(utf8))) {
        if (linea.rfind(":Title ", 0) == 0) {
            r.titulo = linea.substr(7);
        } else if (linea.rfind(":Labels ", 0) == 0) {
            std::string resto = linea.substr(8);
            size_t p;
            // ":Labels a|b|" gives "a", "b" and a trailing empty label, because the last piece is
            // always pushed.
            while ((p = resto.find('|')) != std::string::npos) {
                r.etiquetas.push_back(resto.substr(0, p));
                resto.erase(0, p + 1);
            }
            r.etiquetas.push_back(resto);
        } else if (linea.size() > 2 && (linea[0] == '1' || linea[0] == '2') && linea[1] == ' ') {
            TemaAyuda t;
            t.nivel = linea[0] - '0';
            std::string resto = linea.substr(2);
            // The split is at the last '=', so a title may itself contain '='. With no '=',
            // substr(0, npos) keeps the whole rest as the title and the anchor stays empty, as for
            // "1 Tools".
            auto igual = resto.rfind('=');
            t.titulo = resto.substr(0, igual);
            if (igual != std::string::npos)
                t.ancla = resto.substr(igual + 1);
            r.contenido.push_back(std::move(t));
        } else if (linea.rfind("K ", 0) == 0) {
            std::string resto = linea.substr(2);
            auto igual = resto.rfind('=');
            if (igual != std::string::npos)
                r.palabras.emplace_back(resto.substr(0, igual), resto.substr(igual + 1));
        }
    }
    return r;
}

std::vector<SeccionAyuda> SeccionesAyuda(std::string_view html)
{
    // A topic starts at a heading written as <h1 id="...">, <h2 id="..."> or
    // <h3 id="...">; the help pages are ours and always write them so.
    std::vector<SeccionAyuda> r;
    std::vector<std::pair<size_t, size_t>> inicios;  // heading start, end of its tag
    size_t p = 0;
    // Every "<h" is checked, but only a digit 1 to 3 followed exactly by ` id="` starts a topic.
    // So "<hr>", "<h4>" and a heading whose first attribute is not id are passed over.
    while ((p = html.find("<h", p)) != std::string_view::npos) {
        if (p + 2 < html.size() && html[p + 2] >= '1' && html[p + 2] <= '3' &&
            html.substr(p + 3, 5) == " id=\"") {
            // The anchor runs from the quote at p+8 to the next quote. The title is the inner text
            // up to the first "</h", stripped and trimmed: `<h2 id="x"><b>Area</b></h2>` gives
            // anchor "x" and title "Area".
            auto finId = html.find('"', p + 8);
            auto finTag = html.find('>', p);
            auto cierre = html.find("</h", p);
            // When any of the three cannot be found, the scan stops and keeps the topics found so
            // far.
            if (finId == std::string_view::npos || finTag == std::string_view::npos ||
                cierre == std::string_view::npos)
                break;
            SeccionAyuda s;
            s.ancla = std::string(html.substr(p + 8, finId - p - 8));
            s.titulo = Recortar(SinMarcas(html.substr(finTag + 1, cierre - finTag - 1)));
            r.push_back(std::move(s));
            inicios.emplace_back(p, finTag + 1);
        }
        p += 2;
    }
    // A topic's text runs from the end of its opening tag to the next topic's heading. The last
    // topic runs to "</body>", or to the end of the page when there is none. So the text also
    // contains the topic's own title.
    for (size_t i = 0; i < r.size(); ++i) {
        size_t fin = i + 1 < inicios.size() ? inicios[i + 1].first : html.find("</body>");
        if (fin == std::string_view::npos)
            fin = html.size();
        r[i].texto = SinMarcas(html.substr(inicios[i].second, fin - inicios[i].second));
    }
    return r;
}

std::vector<const SeccionAyuda*> BuscarEnAyuda(const std::vector<SeccionAyuda>& secciones,
                                               std::string_view consulta)
{
    std::vector<std::string> palabras;
    std::string actual;
    // The appended space flushes the last word, and runs of spaces and tabs give no empty words: "
    // area  util" gives "area" and "util".
    for (char c : Plegar(consulta) + " ") {
        if (c == ' ' || c == '\t') {
            if (!actual.empty())
                palabras.push_back(actual);
            actual.clear();
        } else {
            actual.push_back(c);
        }
    }
    std::vector<const SeccionAyuda*> r;
    // A query with no words matches nothing rather than every topic.
    if (palabras.empty())
        return r;
    for (const auto& s : secciones) {
        // Each word only has to appear as a substring, so "ten" finds a topic that holds
        // "tension".
        const std::string texto = Plegar(s.titulo + " " + s.texto);
        if (std::all_of(palabras.begin(), palabras.end(),
                        [&](const std::string& w) { return texto.find(w) != std::string::npos; }))
            r.push_back(&s);
    }
    return r;
}

} // namespace trazel
