// The printed pages as a reader holds them: the reports and the single-line
// diagrams of a residence and of a building, printed to PDF on Letter and A4
// in both languages, read back word by word with their places on the paper.
#include "building/informe_edificio.h"
#include "building/resultados_edificio.h"
#include "building/unifilar_edificio.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "common/traduccion.h"
#include "platform/fake/impresora_falsa.h"
#include "platform/qt/impresora_qt.h"
#include "residence/informe.h"
#include "residence/lectura_resultados.h"
#include "residence/unifilar.h"
#include "support/core_test_support.h"
#include "support/pdf_palabras.h"

#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace trazel {
namespace {

namespace fs = std::filesystem;

// Root of the calculated reference cases that the kIdiomas entries point into.
const fs::path kCasos = fs::path(TRAZEL_TEST_DATA) / "cases";

// Half an inch, in points.
constexpr double kMargenPuntos = 36;

// One language the pages are checked in, with the two case folders whose saved results the
// residence and building documents are built from.
struct Idiomas {
    Idioma idioma;
    const char* nombre;
    fs::path vivienda, edificio;  // calculated reference cases in that language
};

// Each entry is a full pass of the test: four documents, each printed on two papers, so the two
// languages give sixteen PDFs read back.
const Idiomas kIdiomas[] = {
    {Idioma::Espanol, "Spanish", kCasos / "dwelling" / "triturador-secadora",
     kCasos / "building" / "torre-lejana-paralelo-20"},
    {Idioma::Ingles, "English", kCasos / "dwelling" / "triturador-secadora-ingles",
     kCasos / "building" / "torre-4x4-ingles"},
};

// What one document is made of, printed the way its window prints it.
using Contenido = std::function<void(plataforma::IImpresora&)>;

// Reads alim_torres.txt as pairs of lines, one pair per tower. Slot 0 stays an empty pair so that
// tower n sits at index n, as the results window's tower numbers expect. A pair whose first line
// is blank is dropped, and an odd last line leaves the second text empty. A file of four lines for
// two towers gives a size of 3.
std::vector<std::array<std::string, 2>> AlimTorres(const fs::path& caso)
{
    // The empty placeholder is the reason callers subtract one to get the tower count.
    std::vector<std::array<std::string, 2>> r(1);
    LectorLineas l(caso / "alim_torres.txt");
    while (!l.Fin()) {
        std::array<std::string, 2> torre;
        torre[0] = LeerLinea(l).Texto();
        // Guards a file that ends after the first line of a pair, so reading never runs past the
        // end.
        if (!l.Fin()) torre[1] = LeerLinea(l).Texto();
        // Blank lines between pairs would otherwise become towers with no feeder.
        if (!torre[0].empty()) r.push_back(torre);
    }
    return r;
}

// A residence with fourteen appliances, long enough for a second page.
Contenido InformeResidencia(const fs::path& programa, const Traductor& T)
{
    // The entry is filled by hand except for the results and ground cable, which come from the
    // copied case files.
    EntradaInforme e;
    e.ILinea = "77.43 A";
    e.INeutral = "42.1 A";
    e.tuberia = "1 " + T(Clave("tubería de ")) + "1 1/4";
    e.voltajePrimario = "120";
    e.voltajeSecundario = "240";
    e.area = TextoArea(Fijo::DesdeDouble(180), 0);
    e.salidas = Fijo::DesdeDouble(30);
    e.expansion = Valor(25.0);
    const char* tipos[] = {"Horno", "Refrigerador", "Secadora de Ropa", "Lavaplatos", "Acondicionador de Aire",
                           "Calentador de Agua", "Triturador de Basura"};
    // Fourteen appliances cycle through the seven types. For example, i = 8 gives "Refrigerador"
    // with 1500 + 100·8 = 2300 as its second value.
    for (int i = 0; i < 14; ++i)
        e.aparatos.push_back({T(Clave(tipos[i % 7])), 1500.0 + 100 * i, 240.0, 6.25, 1.25, 1.25, 0.7});
    // Both readers take the program folder, which must already hold the case's resuelto.tm$ and
    // cab_tierra.tm$ copies made at the top of the test.
    e.resultados = LeerResultadosVivienda(programa);
    e.tierra = LeerCableTierra(programa);
    const auto lineas = ConstruirInforme(e, T);
    // The lines are built once and captured by value, so the same content can be replayed to the
    // recorder and to each paper after e is gone.
    return [lineas](plataforma::IImpresora& i) { ImprimirLineas(i, lineas); };
}

Contenido DiagramaResidencia(const fs::path& programa, const Traductor& T)
{
    // Ten fixed captions for the drawing. Some pieces are translated through T, while the last two
    // are long texts that go out untranslated in either language.
    const std::array<std::string, 10> textos = {
        "2 # 6 AWG", "2 x 60 A", "1 # 8 AWG", "1 " + T(Clave("tubería de ")) + "1 1/4", "1" + T(Clave(" Panel")),
        "1" + T(Clave(" Fase")), "24" + T(Clave(" Espacios")), T(Clave("y Barra de ")) + "100A.",
        "Square D QO 24 spaces, 100 A main lugs, NEMA 1 enclosure for indoor use",
        "1 Conductor de puesta a tierra # 8 AWG de Cobre hasta una varilla de 5/8 plg x 8 pies"};
    const auto dibujo = DibujoUnifilar(ConstruirUnifilar(textos, LeerCableTierra(programa), false,
                                                         Fijo::DesdeDouble(1), T),
                                       true);
    return [dibujo](plataforma::IImpresora& i) { i.Dibujar(dibujo); };
}

Contenido InformeEdificio(const fs::path& programa, const fs::path& caso, const Traductor& T)
{
    // Tower count is the pair count minus the placeholder; two pairs in the file give e.torre = 2.
    const auto alim = AlimTorres(caso);
    const int torres = static_cast<int>(alim.size()) - 1;
    EntradaInformeEdificio e;
    e.descripcion = LeerDescripcionEdificio(programa);
    e.voltajePrimario = "120";
    e.voltajeSecundario = "208";
    e.salidas = Fijo::DesdeDouble(12);
    e.torre = torres;
    e.vista = ConstruirVistaEdificio(LeerResultadosEdificio(programa),
                                     LeerTierraEquipos(programa, archivos::kCabTierraTorre),
                                     LeerTierraEquipos(programa, archivos::kCabTierraEdificio), "0", alim, torres, T);
    const auto lineas = ConstruirInformeEdificio(e, T);
    return [lineas](plataforma::IImpresora& i) { ImprimirLineas(i, lineas); };
}

// Drawn with its tower part even for a case of one tower, so that every
// caption of the diagram is on the page.
Contenido DiagramaEdificio(const fs::path& programa, const fs::path& caso, const Traductor& T)
{
    // The same feeder pairs as the report, so both building documents describe the same towers.
    const auto alim = AlimTorres(caso);
    const auto dibujo = DibujoUnifilar(
        ConstruirUnifilarEdificio(LeerResultadosEdificio(programa),
                                  LeerTierraEquipos(programa, archivos::kCabTierraTorre),
                                  LeerTierraEquipos(programa, archivos::kCabTierraEdificio), alim,
                                  std::max(2, static_cast<int>(alim.size()) - 1), T),
        true);
    return [dibujo](plataforma::IImpresora& i) { i.Dibujar(dibujo); };
}

// Joins the words of one PDF line with single spaces, giving the same shape as UnirPalabras so the
// two can be compared as strings.
std::string Unir(const std::vector<prueba::PalabraPdf>& linea)
{
    std::string t;
    for (const auto& w : linea) t += (t.empty() ? "" : " ") + w.texto;
    return t;
}

// Rebuilds a sent line from the words prueba::Palabras finds in it, joined by single spaces. A
// line sent with extra spacing then compares equal to its read-back form.
std::string UnirPalabras(const std::string& texto)
{
    std::string t;
    for (const std::string& w : prueba::Palabras(texto)) t += (t.empty() ? "" : " ") + w;
    return t;
}

// The PDF's ligatures read back as the letters they join.
std::string SinLigaduras(const std::string& t)
{
    // U+FB01 and U+FB02 are the fi and fl ligature characters. Without this, a word like "file"
    // read from the PDF would not match the sent text.
    QString q = QString::fromStdString(t);
    q.replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl");
    return q.toStdString();
}

TEST(PaginasImpresas, TodoDentroDeLosMargenesYNingunTituloAlPie)
{
    for (const Idiomas& idioma : kIdiomas) {
        // Each key is translated into the pass's language, so every document of the pass reads in
        // one language.
        const Traductor T = [&idioma](Clave c) { return TraducirCorrecto(c, idioma.idioma); };
        // Each program folder gets copies of the case's result files, where the readers above look
        // for them.
        prueba::CarpetaPrograma vivienda(prueba::kCarpetas,
                                         {idioma.vivienda / "resuelto.tm$", idioma.vivienda / "cab_tierra.tm$"});
        prueba::CarpetaPrograma edificio(prueba::kCarpetas,
                                         {idioma.edificio / "resp_edi.tm$", idioma.edificio / "cab_tierraT.tm$",
                                          idioma.edificio / "cab_tierraE.tm$", idioma.edificio / "xxtmp.tm$"});
        // All four documents are built before printing, and each is printed three times below:
        // once to the recorder and once per paper.
        const struct {
            const char* nombre;
            bool dibujo;
            Contenido contenido;
        } documentos[] = {
            {"residence report", false, InformeResidencia(vivienda.Ruta(), T)},
            {"residence diagram", true, DiagramaResidencia(vivienda.Ruta(), T)},
            {"building report", false, InformeEdificio(edificio.Ruta(), idioma.edificio, T)},
            {"building diagram", true, DiagramaEdificio(edificio.Ruta(), idioma.edificio, T)},
        };
        // The fake printer records what the document sends. That record is the reference the PDF
        // pages are read against.
        for (const auto& doc : documentos) {
            // What the document sends: its lines, headings and drawn texts.
            plataforma::fake::ImpresoraFalsa registro;
            // One copy is requested, so exactly one finished document is expected.
            registro.copias = {1};
            plataforma::ImprimirCopias(registro, registro.Dialogo(), "Trazel V1.0", doc.contenido);
            ASSERT_EQ(registro.Terminados(), 1);
            const auto& enviado = registro.documentos[0];
            std::vector<std::string> palabras;
            std::set<std::string> titulos;
            for (const std::string& l : enviado.lineas)
                for (std::string& w : prueba::Palabras(l)) palabras.push_back(std::move(w));
            // titulos holds the joined text of each line the recorder marked as a heading. Page
            // ends are checked against these.
            for (size_t t : enviado.titulos) titulos.insert(UnirPalabras(enviado.lineas[t]));
            for (const auto& d : enviado.dibujos)
                for (const auto& t : d.trazos)
                    for (std::string& w : prueba::Palabras(t.texto)) palabras.push_back(std::move(w));

            for (const auto papel : {QPageSize::Letter, QPageSize::A4}) {
                SCOPED_TRACE(std::string(doc.nombre) + ", " + idioma.nombre +
                             (papel == QPageSize::A4 ? ", A4" : ", Letter"));
                // The PDF path is shared by every pass. Removing it first keeps a failed print
                // from leaving the previous paper's file to be read back.
                const fs::path pdf = vivienda.Ruta() / "pagina.pdf";
                fs::remove(pdf);
                plataforma::qt::ImpresoraQt papelPdf(prueba::PapelPdf(pdf, papel));
                plataforma::ImprimirCopias(papelPdf, papelPdf.Dialogo(), "Trazel V1.0", doc.contenido);
                std::string error;
                const auto paginas = prueba::LeerPdf(pdf, &error);
                ASSERT_EQ(error, "");
                ASSERT_FALSE(paginas.empty());
                // Only the fourteen-appliance residence report is required to spill onto a second
                // page.
                if (doc.nombre == std::string("residence report")) {
                    EXPECT_GE(paginas.size(), 2u);
                }
                // A drawing must fit a single page on both papers.
                if (doc.dibujo) {
                    EXPECT_EQ(paginas.size(), 1u);
                } else {
                    // The footer lines end the report, each whole on one line
                    // against the right margin.
                    EXPECT_FALSE(enviado.pies.empty());
                    const auto lineas = prueba::LineasPdf(paginas.back());
                    // Strictly more lines than footers, so the last page carries some report text
                    // above them.
                    ASSERT_GT(lineas.size(), enviado.pies.size());
                    for (size_t i = 0; i < enviado.pies.size(); ++i) {
                        // The footers are the last lines of the last page, in the order sent.
                        const auto& linea = lineas[lineas.size() - enviado.pies.size() + i];
                        EXPECT_EQ(SinLigaduras(Unir(linea)), UnirPalabras(enviado.lineas[enviado.pies[i]]));
                        // Each footer must end at the right margin within 1 pt. On Letter, 612 pt
                        // wide, that is 576.
                        EXPECT_NEAR(linea.back().caja.right(), paginas.back().tamano.width() - kMargenPuntos, 1)
                            << Unir(linea);
                    }
                }

                // Every word read from the paper, page by page in line order, with ligatures
                // undone.
                std::vector<std::string> leido;
                for (size_t n = 0; n < paginas.size(); ++n) {
                    SCOPED_TRACE("page " + std::to_string(n + 1));
                    const auto& pagina = paginas[n];
                    // Half an inch clear on every side; a hair for the font's
                    // own rounding of its box.
                    const QRectF dentro = QRectF(QPointF(0, 0), pagina.tamano)
                                              .adjusted(kMargenPuntos - 0.3, kMargenPuntos - 0.3,
                                                        -kMargenPuntos + 0.3, -kMargenPuntos + 0.3);
                    const auto lineas = prueba::LineasPdf(pagina);
                    for (const auto& linea : lineas) {
                        for (const auto& w : linea) {
                            EXPECT_TRUE(dentro.contains(w.caja))
                                << '"' << w.texto << "\" at x " << w.caja.left() << ".." << w.caja.right() << ", y "
                                << w.caja.top() << ".." << w.caja.bottom() << " on a page " << pagina.tamano.width()
                                << " x " << pagina.tamano.height();
                            leido.push_back(SinLigaduras(w.texto));
                        }
                    }
                    // No letter of one word reaches into another's.
                    for (size_t a = 0; a < pagina.palabras.size(); ++a)
                        for (size_t b = a + 1; b < pagina.palabras.size(); ++b) {
                            const QRectF comun = pagina.palabras[a].caja.intersected(pagina.palabras[b].caja);
                            EXPECT_FALSE(comun.width() > 0.3 && comun.height() > 0.3)
                                << '"' << pagina.palabras[a].texto << "\" overlaps \"" << pagina.palabras[b].texto
                                << '"';
                        }
                    // The last page is exempt. On any earlier page, a heading as the final line
                    // fails.
                    if (n + 1 < paginas.size() && !lineas.empty()) {
                        EXPECT_EQ(titulos.count(SinLigaduras(Unir(lineas.back()))), 0u)
                            << "heading \"" << Unir(lineas.back()) << "\" last on its page";
                    }
                }
                // Drawn texts can land anywhere, so only counts are checked. Each sent word must
                // be read back at least as often as it was sent, while extra words on the paper
                // are allowed.
                if (doc.dibujo) {
                    // Every word of the drawing is text on the page.
                    std::multiset<std::string> faltan(palabras.begin(), palabras.end());
                    for (const std::string& w : leido)
                        if (auto it = faltan.find(w); it != faltan.end()) faltan.erase(it);
                    EXPECT_TRUE(faltan.empty()) << "missing \"" << (faltan.empty() ? "" : *faltan.begin()) << '"';
                } else {
                    // Every word of every line, in order.
                    size_t k = 0;
                    while (k < leido.size() && k < palabras.size() && leido[k] == palabras[k]) ++k;
                    EXPECT_TRUE(k == leido.size() && k == palabras.size())
                        << "word " << k << " on paper: \"" << (k < leido.size() ? leido[k] : "(end)")
                        << "\", sent: \"" << (k < palabras.size() ? palabras[k] : "(end)") << '"';
                }
            }
        }
    }
}

} // namespace
} // namespace trazel
