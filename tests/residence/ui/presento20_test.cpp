/*
 * Checks the results window presento20 and the one-line diagram window Unifilar against one
 * calculated case of two appliances, with recorders standing in for the printer (impresora) and
 * the message boxes (mensajes). The fixture fills a folder with the case's files and a session,
 * and each test builds a window, shows it, pumps events, then reads its grid, labels or drawing
 * model and presses its buttons. Printed reports are compared line by line with a golden file, or
 * printed to PDF and read back with word positions to check that they fit the page and keep the
 * footer whole. A presento20 must be shown before a Unifilar is built, since the diagram reads
 * captions the results window writes.
 */
#include "residence/ui/presento20.h"

#include "common/fabricante.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "common/twips.h"
#include "platform/qt/dibujo_qt.h"
#include "platform/qt/impresora_qt.h"
#include "residence/aparato.h"
#include "residence/ui/unifilar.h"
#include "common/traduccion.h"
#include "support/core_test_support.h"
#include "support/pdf_palabras.h"
#include "support/ventanas_prueba.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QProcess>
#include <QLabel>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace trazel::ui {
namespace {

namespace fs = std::filesystem;
using plataforma::Icono;

// Folder of the calculated case; the fixture's environment is given its two files resuelto.tm$ and
// cab_tierra.tm$.
const fs::path kCasoPresento = fs::path(TRAZEL_TEST_DATA) / "cases" / "dwelling" / "triturador-secadora";

// Runs a fixed six passes of the event loop, so that show events and work posted from handlers
// during earlier passes are handled before a test asserts on the window.
void ProcesarPendientes()
{
    for (int i = 0; i < 6; ++i) QApplication::processEvents();
}

// Turns a QString into std::string so that gtest compares and prints it as text.
std::string S(const QString& q) { return q.toStdString(); }

// Golden report lines, read anew on each call; every printed report of the residence case is
// compared with them.
std::vector<std::string> Dorado()
{
    return prueba::LineasArchivo(fs::path(TRAZEL_TEST_DATA) / "residence" / "fixtures" /
                                 "informe-triturador-secadora.txt");
}

// The worked example of a garbage disposer and a clothes dryer, calculated:
// its results files, its appliance files and the session it left.
class VentanaResultados : public ::testing::Test, public prueba::EntornoVentanas {
protected:
    // The environment is given the shared folders and the two case files; the steps below add what
    // those files lack.
    VentanaResultados() : EntornoVentanas(prueba::kCarpetas, {kCasoPresento / "resuelto.tm$", kCasoPresento / "cab_tierra.tm$"})
    {
        // The expansion file is written before any window reads it, with the same CRLF line ending
        // as the other files.
        prueba::PonerBytes(Archivo(archivos::kExpansion), "0\r\n");
        // Two appliance records; the grid's first row and the two appliances counted after
        // printing come from these.
        AgregarAparato(carpeta.Ruta(), {"Triturador de Basura", 1500, 120, 12.5, 1.25, 1.25, 1});
        AgregarAparato(carpeta.Ruta(), {"Secadora de Ropa", 5000, 240, 24, 1, 1, 0.7});

        // Session values the window reads next to the files; the Fijo values are set from their
        // raw form with DesdeCrudo.
        sesion.Idioma = Idioma::Espanol;
        sesion.ModoEdificio = kTipoCasa;
        sesion.CargaGeneralVA = Fijo::DesdeCrudo(77291731);
        sesion.TextoVoltajePrimario = "120";
        sesion.TextoVoltajeSecundario = "240";
        sesion.AreaM2 = Fijo::DesdeCrudo(1000000);
        sesion.AreaPies2 = 1076;
        sesion.SalidasCargaGeneral = Fijo::DesdeCrudo(215278);
        sesion.DescTablaConductores = "Tabla 310-16 del NEC 1996";
    }

    // Resolves a file name inside the environment's folder through R.
    fs::path Archivo(const char* relativo) const { return R(relativo); }

    // One apartment of a building with four floors per tower.
    void Apartamento()
    {
        // The results text is cut just before its last "tierra\r\n" and two "Morva" lines are put
        // in its place; without a match rfind gives npos and substr keeps the whole text, so the
        // lines are only appended.
        std::string texto = prueba::Bytes(Archivo(archivos::kResuelto));
        const auto tierra = texto.rfind("tierra\r\n");
        texto = texto.substr(0, tierra) + "Morva\r\nMorva\r\n";
        prueba::PonerBytes(Archivo(archivos::kResuelto), texto);
        // Entry 0 of AlimPisos is empty so that floor n reads entry n: floor 1 gives "2 # 2 AWG"
        // and floor 3 gives "2 # 4 AWG", and the four filled entries match the browser's maximum
        // of 4.
        sesion.ModoEdificio = kTipoEdificio;
        sesion.PisosPorTorre = Fijo::DesdeCrudo(40000);
        sesion.AlimPisos = {{"", ""},
                            {"2 # 2 AWG", "1 tubería de 1 1/4"},
                            {"2 # 3 AWG", "1 tubería de 1 1/4"},
                            {"2 # 4 AWG", "1 tubería de 1"},
                            {"2 # 6 AWG", "1 tubería de 1"}};
    }
};

TEST_F(VentanaResultados, GridEtiquetasYTextosDelDiagrama)
{
    // The constructor does not show the window; show and the event passes come first so the grid
    // is filled before it is read.
    presento20 w(sesion, servicios);
    w.show();
    ProcesarPendientes();
    ASSERT_TRUE(w.isVisible());
    // Loading the case raises no message box.
    EXPECT_TRUE(mensajes.mostradas.empty());

    QTableWidget* g = w.Grid1;
    ASSERT_EQ(g->columnCount(), 5);
    const char* encabezados[] = {"     TIPO DE APARATO", "   BARRA #1", "    BARRA #2",
                                 "                         CIRCUITO", "                PROTECCIÓN"};
    // Drawn widths in twips (1/1440 inch), turned into pixels at the window's DPI: 2500 twips at
    // 96 dpi is 2500 / 1440 * 96, about 167 px.
    const int anchos[] = {2500, 1300, 1300, 4400, 3200};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(S(g->horizontalHeaderItem(c)->text()), encabezados[c]);
        // The drawn width, or more where the heading needs it.
        EXPECT_GE(g->columnWidth(c), TwipsAPixeles(anchos[c], w.logicalDpiX())) << c;
        // A column may be wider than its drawn width if its heading needs more room, so both
        // checks are lower bounds.
        EXPECT_GE(g->columnWidth(c), g->horizontalHeader()->sectionSizeHint(c)) << c;
    }
    ASSERT_EQ(g->rowCount(), 7);
    EXPECT_EQ(S(g->item(0, 0)->text()), "Triturador de Basura");
    EXPECT_EQ(S(g->item(0, 1)->text()), "1875");
    EXPECT_EQ(S(g->item(1, 3)->text()), "2 Circuito con 2 # 10 AWG");
    EXPECT_EQ(S(g->item(2, 4)->text()), "BK de 20A, 1 Polo(c/u)");
    EXPECT_EQ(S(g->item(5, 3)->text()), "8 Circuito(s)");
    EXPECT_EQ(S(g->item(6, 2)->text()), "4827");
    // textAlignment returns an int, so the expected flags are cast before comparing.
    EXPECT_EQ(g->item(0, 1)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignTop));
    EXPECT_EQ(g->item(0, 4)->textAlignment(), int(Qt::AlignLeft | Qt::AlignBottom));

    EXPECT_EQ(S(w.Resultados->text()), "RESULTADOS DE RESIDENCIA");
    EXPECT_EQ(S(w.ILinea->text()), "56 A");
    EXPECT_EQ(S(w.Label11->text()), "2 # 6 AWG");
    EXPECT_EQ(S(w.tuberia->text()), "1 tubería de 1 plg  (No Metálica)");
    EXPECT_EQ(S(w.Label8->text()), "1 # 10 AWG (Cobre)");
    EXPECT_EQ(S(w.nBK->text()), "con 12 Espacios");
    // A residence shows its grounding and hides the floor browser and its caption.
    EXPECT_TRUE(w.gnd->isVisibleTo(&w));
    EXPECT_FALSE(w.VScroll1->isVisibleTo(&w));
    EXPECT_FALSE(w.Label9->isVisibleTo(&w));

    // Loading writes the feeder conductor and breaker to the temp file: "2 # 6 AWG\r\n" is 11
    // bytes and "BK de 60A, 2 Polos\r\n" is 20, hence the first 31.
    EXPECT_EQ(prueba::Bytes(Archivo(archivos::kTmpTm)).substr(0, 31), "2 # 6 AWG\r\nBK de 60A, 2 Polos\r\n");

    // The note of the conductor table, in a plain box.
    w.Image1->click();
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "Tabla 310-16 del NEC 1996");
    EXPECT_EQ(mensajes.mostradas[0].icono, Icono::Ninguno);

    // Command1 closes the window.
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
}

// Expected texts come from the translation table, not written out, so this test follows the table
// as it changes.
TEST_F(VentanaResultados, EnIngles)
{
    sesion.Idioma = Idioma::Ingles;
    presento20 w(sesion, servicios);
    w.show();
    ProcesarPendientes();
    EXPECT_EQ(S(w.windowTitle()), TraducirCorrecto(Clave("Resultados:"), Idioma::Ingles));
    EXPECT_EQ(S(w.Grid1->horizontalHeaderItem(0)->text()),
              TraducirCorrecto(Clave("     TIPO DE APARATO"), Idioma::Ingles));
    EXPECT_EQ(S(w.Resultados->text()), TraducirCorrecto(Clave("RESULTADOS DE RESIDENCIA"), Idioma::Ingles));
    EXPECT_EQ(S(w.Command3->text()), TraducirCorrecto(Clave("&Imprimir..."), Idioma::Ingles));
}

TEST_F(VentanaResultados, ImprimeUnDocumentoPorCopia)
{
    presento20 w(sesion, servicios);
    w.show();
    ProcesarPendientes();

    // copias holds one answer for each print dialog; two copies give two documents, and once the
    // list is used up the next dialog counts as cancelled.
    impresora.copias = {2};
    w.Command3->click();
    ASSERT_EQ(impresora.documentos.size(), 2u);
    EXPECT_EQ(impresora.Terminados(), 2);
    for (const auto& d : impresora.documentos) {
        EXPECT_EQ(d.fuentes, std::vector<std::string>{"MS Sans Serif"});
        // Every copy must match the golden file; Diferencia prints where they part.
        EXPECT_EQ(d.lineas, Dorado()) << prueba::Diferencia(Dorado(), d.lineas);
    }
    // Printing reads the appliance files, and the session then counts the two appliances written
    // by the fixture.
    EXPECT_EQ(sesion.NumAparatos, 2);
    EXPECT_TRUE(mensajes.mostradas.empty());

    // A cancelled dialog prints nothing.
    impresora.documentos.clear();
    w.Command3->click();
    EXPECT_TRUE(impresora.documentos.empty());
    EXPECT_TRUE(mensajes.mostradas.empty());
}

// The report is built from what the window computed, not from its labels:
// a label changed after the filling leaves the printed page as it was.
TEST_F(VentanaResultados, ElInformeNoLeeLasEtiquetas)
{
    presento20 w(sesion, servicios);
    w.show();
    ProcesarPendientes();
    ASSERT_TRUE(w.isVisible());
    // Every label is overwritten, so the report can only match the golden file if it is built from
    // the window's own values.
    for (QLabel* l : w.findChildren<QLabel*>()) l->setText("garabato");

    impresora.copias = {1};
    w.Command3->click();
    ASSERT_EQ(impresora.Terminados(), 1);
    EXPECT_EQ(impresora.documentos[0].lineas, Dorado()) << prueba::Diferencia(Dorado(), impresora.documentos[0].lineas);
}

TEST_F(VentanaResultados, UnFalloDeLaImpresoraSeAvisa)
{
    presento20 w(sesion, servicios);
    w.show();
    ProcesarPendientes();
    impresora.copias = {3};
    impresora.fallarEnLinea = 60;  // in the second copy
    w.Command3->click();
    ASSERT_EQ(impresora.documentos.size(), 2u);
    EXPECT_TRUE(impresora.documentos[0].terminado);
    EXPECT_TRUE(impresora.documentos[1].abortado);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    // The text must begin with the prefix and not repeat it further on.
    EXPECT_EQ(mensajes.mostradas[0].texto.rfind("No se pudo imprimir: ", 0), 0u) << mensajes.mostradas[0].texto;
    // The reason follows once, not the same words again.
    EXPECT_EQ(mensajes.mostradas[0].texto.find("No se pudo imprimir", 1), std::string::npos)
        << mensajes.mostradas[0].texto;
    EXPECT_EQ(mensajes.mostradas[0].icono, Icono::Exclamacion);
    // A failed print leaves the window open.
    EXPECT_TRUE(w.isVisible());

    // Appliance files that disagree are not printed from.
    mensajes.mostradas.clear();
    impresora.documentos.clear();
    impresora.fallarEnLinea = 0;
    // The futil file is overwritten so that it disagrees with the appliance files; printing then
    // stops before any document is finished and the warning names that file.
    prueba::PonerBytes(Archivo(archivos::kFutil), " 1 \r\n");
    impresora.copias = {1};
    w.Command3->click();
    EXPECT_EQ(impresora.Terminados(), 0);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_NE(mensajes.mostradas[0].texto.find("futil.tm$"), std::string::npos) << mensajes.mostradas[0].texto;
}

TEST_F(VentanaResultados, SinArchivoDeResultadosAvisaYSeCierra)
{
    fs::remove(Archivo(archivos::kResuelto));
    presento20 w(sesion, servicios);
    // The timer rejects the dialog after two seconds if it is still open, so a window that waits
    // cannot stall the run; exec must still end Rejected.
    QTimer::singleShot(2000, &w, [&w] { w.reject(); });  // never left waiting
    const int r = w.exec();
    EXPECT_EQ(r, QDialog::Rejected);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto.rfind("No se pueden mostrar los resultados: No se puede", 0), 0u)
        << mensajes.mostradas[0].texto;
    EXPECT_NE(mensajes.mostradas[0].texto.find("resuelto.tm$"), std::string::npos);
    EXPECT_EQ(mensajes.mostradas[0].icono, Icono::Exclamacion);
}

TEST_F(VentanaResultados, ArchivoDanadoAvisaConLaLinea)
{
    std::string texto = prueba::Bytes(Archivo(archivos::kResuelto));
    texto.replace(texto.find("feeder"), 6, "fider!");
    prueba::PonerBytes(Archivo(archivos::kResuelto), texto);
    presento20 w(sesion, servicios);
    w.show();
    ProcesarPendientes();
    // A damaged file closes the window on showing and gives one warning.
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_NE(mensajes.mostradas[0].texto.find("La línea 22 debía ser \"feeder\""), std::string::npos)
        << mensajes.mostradas[0].texto;
}

TEST_F(VentanaResultados, ApartamentoConNavegadorDePisos)
{
    Apartamento();
    presento20 w(sesion, servicios);
    w.show();
    ProcesarPendientes();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(S(w.Resultados->text()), "RESULTADOS POR APARTAMENTO");
    EXPECT_TRUE(w.VScroll1->isVisibleTo(&w));
    EXPECT_TRUE(w.Label9->isVisibleTo(&w));
    EXPECT_FALSE(w.gnd->isVisibleTo(&w));
    EXPECT_FALSE(w.Label1->isVisibleTo(&w));
    EXPECT_FALSE(w.Image4->isVisibleTo(&w));
    // Four floors give a browser from floor 1 to 4, and it opens on floor 1.
    EXPECT_EQ(w.VScroll1->maximum(), 4);
    EXPECT_EQ(S(w.Label9->text()), "Piso #1");
    // Floor 1's feeder, not the apartment's own from the results file: the
    // screen and the printed report name the same floor.
    EXPECT_EQ(S(w.Label11->text()), "2 # 2 AWG");
    EXPECT_EQ(S(w.tuberia->text()), "1 tubería de 1 1/4");
    impresora.copias = {1};
    w.Command3->click();
    ASSERT_EQ(impresora.Terminados(), 1);
    {
        const auto& l = impresora.documentos[0].lineas;
        EXPECT_EQ(l[0], "DISEÑO DE LA INSTALACIÓN ELÉCTRICA DE UN APARTAMENTO (Piso #1):");
        EXPECT_NE(std::find(l.begin(), l.end(), "\tConductor (c/canalización):\t2 # 2 AWG"), l.end());
        EXPECT_NE(std::find(l.begin(), l.end(), "\tTubería:\t1 tubería de 1 1/4"), l.end());
    }
    impresora.documentos.clear();

    // Moving to floor 3 reads entry 3 of AlimPisos for the feeder and its conduit.
    w.VScroll1->setValue(3);
    EXPECT_EQ(S(w.Label11->text()), "2 # 4 AWG");
    EXPECT_EQ(S(w.tuberia->text()), "1 tubería de 1");
    EXPECT_EQ(S(w.Label9->text()), "Piso #3");
    // The floor's texts are printed as the window chose them, whatever the
    // labels say now.
    for (QLabel* l : {w.Label9, w.Label11, w.tuberia, w.ILinea, w.INeutral}) l->setText("garabato");

    impresora.copias = {1};
    w.Command3->click();
    ASSERT_EQ(impresora.Terminados(), 1);
    const auto& l = impresora.documentos[0].lineas;
    EXPECT_EQ(l[0], "DISEÑO DE LA INSTALACIÓN ELÉCTRICA DE UN APARTAMENTO (Piso #3):");
    EXPECT_NE(std::find(l.begin(), l.end(), "\tConductor (c/canalización):\t2 # 4 AWG"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "\tTubería:\t1 tubería de 1"), l.end());
    // An apartment report has no grounding section.
    EXPECT_EQ(std::find(l.begin(), l.end(), "Puesta a tierra:"), l.end());

    // Coming back from the diagram reads everything again: the browser, its
    // caption and the labels are back at floor 1.
    QTimer::singleShot(0, [] {
        for (QWidget* v : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Unifilar*>(v); d && d->isVisible()) d->Command1->click();
    });
    w.Command2->click();
    ProcesarPendientes();
    EXPECT_TRUE(w.isVisible());
    // After the diagram closes the window loads again, so the browser is back on floor 1.
    EXPECT_EQ(w.VScroll1->value(), 1);
    EXPECT_EQ(S(w.Label9->text()), "Piso #1");
    EXPECT_EQ(S(w.Label11->text()), "2 # 2 AWG");
    // The temp file written on reload ends with the "Morva" lines that Apartamento put into the
    // results file.
    EXPECT_EQ(prueba::Bytes(Archivo(archivos::kTmpTm)).substr(prueba::Bytes(Archivo(archivos::kTmpTm)).size() - 7),
              "Morva\r\n");
}

// Paper at 300 dots per inch: a printed drawing as it lands on white.
constexpr double kDpiPapel = 300;

QImage Papel(const plataforma::Dibujo& d)
{
    // The image has the drawing's size at 300 dpi: a width in twips w becomes w * 300 / 1440
    // pixels.
    QImage q(TwipsAPixeles(d.ancho, kDpiPapel), TwipsAPixeles(d.alto, kDpiPapel), QImage::Format_ARGB32);
    // 300 dpi in dots per metre is 300 / 0.0254, about 11811.
    q.setDotsPerMeterX(int(std::lround(kDpiPapel / 0.0254)));
    q.setDotsPerMeterY(int(std::lround(kDpiPapel / 0.0254)));
    q.fill(Qt::white);
    QPainter p(&q);
    // TwipsAUnidades(1, kDpiPapel) is the size of one twip in pixels at 300 dpi, the scale the
    // drawing is painted with.
    plataforma::qt::PintarDibujo(p, d, TwipsAUnidades(1, kDpiPapel));
    return q;
}

bool HayTinta(const plataforma::Dibujo& d, const RectTwips& r)
{
    const QImage im = Papel(d);
    // k is pixels per twip at 300 dpi, 300 / 1440, about 0.208: x = 1275 twips lands near pixel
    // 265.
    const double k = kDpiPapel / kTwipsPorPulgada;
    // The loops stop at the image's edges, so a rectangle that runs past the paper is only checked
    // where it lies on it.
    for (int y = int(r.y * k); y < int((r.y + r.alto) * k) && y < im.height(); ++y)
        for (int x = int(r.x * k); x < int((r.x + r.ancho) * k) && x < im.width(); ++x)
            if ((im.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
    return false;
}

TEST_F(VentanaResultados, DiagramaUnifilarDeLaResidencia)
{
    {
        // A presento20 is shown and destroyed first so that the captions the diagram reads are
        // written.
        presento20 w(sesion, servicios);
        w.show();
        ProcesarPendientes();
    }
    Unifilar d(sesion, servicios);
    d.show();
    ProcesarPendientes();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.Modelo().Texto("Label3"), "2 # 6 AWG c/Canalización (alimentación)");
    EXPECT_EQ(d.Modelo().Texto("Label4"), "1 # 10 AWG de Cobre c/Canalización (tierra)");
    EXPECT_EQ(d.Modelo().Texto("Label18").rfind("1 Conductor de puesta a tierra # 8 AWG", 0), 0u);
    EXPECT_FALSE(d.HScroll1->isVisibleTo(&d));
    // The window is exactly kAnchoUnifilar twips wide at its DPI.
    EXPECT_EQ(d.width(), TwipsAPixeles(kAnchoUnifilar, d.logicalDpiX()));

    impresora.copias = {2};
    d.Command2->click();
    ASSERT_EQ(impresora.Terminados(), 2);
    for (const auto& doc : impresora.documentos) {
        ASSERT_EQ(doc.dibujos.size(), 1u);
        const auto& im = doc.dibujos[0];
        // The footer is printed; where the buttons sit the paper stays blank.
        EXPECT_TRUE(HayTinta(im, {1275, 4170, 3480, 420}));
        EXPECT_FALSE(HayTinta(im, kBotonImprimirUnifilar));
        EXPECT_FALSE(HayTinta(im, kBotonOkUnifilar));
        EXPECT_TRUE(HayTinta(im, {1155 - 20, 4000, 40, 2000}));  // the grounding line
    }
    // Printing leaves both buttons on screen.
    EXPECT_TRUE(d.Command1->isVisible());
    EXPECT_TRUE(d.Command2->isVisible());

    // A printer that fails is reported and the window stays as it was.
    impresora.copias = {1};
    // A failure while drawing ends in an aborted document and one warning, and the buttons stay
    // visible.
    impresora.fallarEnDibujo = 3;
    d.Command2->click();
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].icono, Icono::Exclamacion);
    EXPECT_TRUE(impresora.documentos.back().abortado);
    EXPECT_TRUE(d.Command1->isVisible());
    EXPECT_TRUE(d.Command2->isVisible());
}

TEST_F(VentanaResultados, DiagramaDeUnApartamento)
{
    Apartamento();
    {
        presento20 w(sesion, servicios);
        w.show();
        ProcesarPendientes();
    }
    Unifilar d(sesion, servicios);
    d.show();
    ProcesarPendientes();
    // An apartment diagram gets its own floor browser, 1 to 4, and hides the grounding caption
    // Label18.
    EXPECT_TRUE(d.HScroll1->isVisibleTo(&d));
    EXPECT_EQ(d.HScroll1->minimum(), 1);
    EXPECT_EQ(d.HScroll1->maximum(), 4);
    EXPECT_EQ(d.Modelo().Texto("Label7"), "Piso #1");
    EXPECT_FALSE(d.Modelo().Buscar("Label18")->visible);
    // Moving to floor 3 changes the caption, the feeder and its conduit together.
    d.HScroll1->setValue(3);
    EXPECT_EQ(d.Modelo().Texto("Label7"), "Piso # 3");
    EXPECT_EQ(d.Modelo().Texto("Label3"), "2 # 4 AWG c/Canalización (alimentación)");
    EXPECT_EQ(d.Modelo().Texto("Label16"), "1 tubería de 1");

    impresora.copias = {1};
    d.Command2->click();
    ASSERT_EQ(impresora.Terminados(), 1);
    // The browser is left off the paper and stays on screen after printing.
    EXPECT_FALSE(HayTinta(impresora.documentos[0].dibujos[0], kNavegadorUnifilar));
    EXPECT_TRUE(d.HScroll1->isVisible());
}

TEST_F(VentanaResultados, UnDiagramaQueNoSeImprimeLoDice)
{
    Apartamento();
    {
        presento20 w(sesion, servicios);
        w.show();
        ProcesarPendientes();
    }
    Unifilar d(sesion, servicios);
    d.show();
    ProcesarPendientes();
    impresora.copias = {1};
    // Failing on the first drawing finishes no document; the warning keeps the print prefix and
    // the window stays.
    impresora.fallarEnDibujo = 1;
    d.Command2->click();
    EXPECT_EQ(impresora.Terminados(), 0);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto.rfind("No se pudo imprimir: ", 0), 0u);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(VentanaResultados, SinTextosElDiagramaAvisa)
{
    // Built without a presento20 shown first, the diagram finds no captions, closes and warns.
    Unifilar d(sesion, servicios);  // the results window never wrote its captions
    d.show();
    ProcesarPendientes();
    EXPECT_FALSE(d.isVisible());
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto.rfind("No se puede mostrar el diagrama unifilar: ", 0), 0u);
}

// What a reader finds on paper: every word inside the printable area of its
// page, no two lines on top of each other, no two words of a line on top of
// each other. Returns the words of all pages in reading order.
std::vector<std::string> LeerEnPapel(const fs::path& pdf, const QRectF& imprimible)
{
    // Reading the PDF must give no error and at least one page.
    std::string error;
    const auto paginas = prueba::LeerPdf(pdf, &error);
    EXPECT_EQ(error, "");
    EXPECT_FALSE(paginas.empty());
    std::vector<std::string> texto;
    // The printable area is widened half a point on each side so that rounding in the PDF's
    // coordinates does not count as a word outside it.
    const QRectF area = imprimible.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (size_t n = 0; n < paginas.size(); ++n) {
        SCOPED_TRACE("page " + std::to_string(n + 1));
        const auto lineas = prueba::LineasPdf(paginas[n]);
        for (size_t i = 0; i < lineas.size(); ++i) {
            for (size_t k = 0; k < lineas[i].size(); ++k) {
                const auto& w = lineas[i][k];
                EXPECT_TRUE(area.contains(w.caja))
                    << '"' << w.texto << "\" at x " << w.caja.left() << ".." << w.caja.right() << ", y "
                    << w.caja.top() << ".." << w.caja.bottom() << " outside " << imprimible.left() << ".."
                    << imprimible.right() << " x " << imprimible.top() << ".." << imprimible.bottom();
                if (k > 0) {
                    const auto& antes = lineas[i][k - 1];
                    // Words on one line may touch but not overlap; 0.1 point absorbs rounding.
                    EXPECT_LE(antes.caja.right(), w.caja.left() + 0.1)
                        << '"' << antes.texto << "\" runs into \"" << w.texto << '"';
                }
                texto.push_back(w.texto);
            }
            // Lines are compared by their first word's box: each must begin at or below the bottom
            // of the line before.
            if (i > 0) {
                EXPECT_LE(lineas[i - 1].front().caja.bottom(), lineas[i].front().caja.top() + 0.1)
                    << "line of \"" << lineas[i - 1].front().texto << "\" overlaps the line of \""
                    << lineas[i].front().texto << '"';
            }
        }
    }
    return texto;
}

TEST_F(VentanaResultados, ElInformeImpresoCabeEnLaPagina)
{
    // Each language is printed on each paper size, one new window per case.
    for (const Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        for (const auto papel : {QPageSize::Letter, QPageSize::A4}) {
            SCOPED_TRACE(std::string(idioma == Idioma::Ingles ? "English" : "Spanish") +
                         (papel == QPageSize::A4 ? ", A4" : ", Letter"));
            sesion.Idioma = idioma;
            presento20 w(sesion, servicios);
            w.show();
            ProcesarPendientes();
            // The lines the report sends, taken by the recording printer.
            impresora.documentos.clear();
            impresora.copias = {1};
            w.Command3->click();
            ASSERT_EQ(impresora.Terminados(), 1);
            // Words of the lines sent to the recording printer, split as the PDF's words will be,
            // give the order the paper must show.
            std::vector<std::string> esperado;
            for (const std::string& l : impresora.documentos[0].lineas)
                for (std::string& p : prueba::Palabras(l)) esperado.push_back(std::move(p));

            const fs::path pdf = carpeta.Ruta() / "informe.pdf";
            // ImprimirEnPdf prints the report through the same button to a PDF and returns the
            // printable area in points.
            const QRectF imprimible = prueba::ImprimirEnPdf(servicios.impresora, w.Command3, pdf, papel);
            EXPECT_TRUE(mensajes.mostradas.empty());
            ASSERT_TRUE(fs::exists(pdf));
            // Every word of every line, the values included, read back in order.
            const auto leido = LeerEnPapel(pdf, imprimible);
            // k moves while both lists agree; it must end at both ends, and the message names the
            // first word that differs and the one before it.
            size_t k = 0;
            while (k < leido.size() && k < esperado.size() && leido[k] == esperado[k]) ++k;
            EXPECT_TRUE(k == leido.size() && k == esperado.size())
                << "word " << k << " on paper: \"" << (k < leido.size() ? leido[k] : "(end)") << "\", sent: \""
                << (k < esperado.size() ? esperado[k] : "(end)") << "\" after \"" << (k ? esperado[k - 1] : "") << '"';
        }
    }
}

// The footer's words are the last words of the report. Each footer line lies
// on one baseline, its last word against the right edge of the printable
// area, and the report's last line is on the footer's page: no page holds
// the footer alone.
void ComprobarPie(const std::vector<prueba::PaginaPdf>& paginas, const QRectF& imprimible,
                  const std::vector<std::vector<std::string>>& lineasPie)
{
    struct Lugar {
        size_t pagina;
        prueba::PalabraPdf palabra;
    };
    // Every word of every page, in reading order, with the page it is on.
    std::vector<Lugar> todas;
    for (size_t n = 0; n < paginas.size(); ++n)
        for (const auto& linea : prueba::LineasPdf(paginas[n]))
            for (const auto& w : linea) todas.push_back({n, w});
    size_t enPie = 0;
    for (const auto& l : lineasPie) enPie += l.size();
    // Checking that there are more words than the footer has keeps k at 1 or more, so todas[k - 1]
    // exists.
    ASSERT_GT(todas.size(), enPie);
    // The footer's words are the last ones, so the report ends at k - 1: with footer lines of 2
    // and 5 words and 100 words in all, k is 93.
    size_t k = todas.size() - enPie;
    std::vector<size_t> delInforme(paginas.size(), 0);
    for (size_t i = 0; i < k; ++i) ++delInforme[todas[i].pagina];
    // The last report word and the first footer word must be on the same page.
    EXPECT_EQ(todas[k - 1].pagina, todas[k].pagina)
        << "the footer starts page " << todas[k].pagina + 1 << " without \"" << todas[k - 1].palabra.texto << '"';
    for (const auto& linea : lineasPie) {
        const Lugar& primera = todas[k];
        // The last word of this footer line is found before k moves through the line.
        const Lugar& ultima = todas[k + linea.size() - 1];
        for (const std::string& esperada : linea) {
            const Lugar& l = todas[k++];
            EXPECT_EQ(l.palabra.texto, esperada);
            // A word sits on its line when it is on the first word's page and its bottom is within
            // 0.1 point of the first word's.
            const bool enSuLinea = l.pagina == primera.pagina &&
                                   std::abs(l.palabra.caja.bottom() - primera.palabra.caja.bottom()) < 0.1;
            EXPECT_TRUE(enSuLinea)
                << '"' << l.palabra.texto << "\" at y " << l.palabra.caja.bottom() << " on page " << l.pagina + 1
                << ", not on the line of \"" << primera.palabra.texto << "\" at y " << primera.palabra.caja.bottom()
                << " on page " << primera.pagina + 1;
        }
        // The line ends within 1 point of the printable area's right edge and starts no further
        // left than half a point past its left edge.
        EXPECT_NEAR(ultima.palabra.caja.right(), imprimible.right(), 1)
            << "footer line ending \"" << ultima.palabra.texto << "\" not against the right edge";
        EXPECT_GE(primera.palabra.caja.left(), imprimible.left() - 0.5) << primera.palabra.texto;
    }
    // Each page must hold at least one report word, so no page carries the footer alone.
    for (size_t n = 0; n < paginas.size(); ++n)
        EXPECT_GT(delInforme[n], 0u) << "page " << n + 1 << " holds only the footer";
}

// The footer whatever the length of the report, residence and apartment, in
// both languages, on Letter and A4: the appliance count is sought where the
// report stops fitting on one page, so that its footer ends the first page at
// its very foot, and with one unit more cannot stay there.
TEST_F(VentanaResultados, ElPieSeImprimeEnteroALaDerechaYNuncaSoloEnUnaPagina)
{
    // One appliance record, repeated to lengthen the report.
    const RegistroAparato refrigerador{"Refrigerador", 500, 120, 4.2, 1.25, 1.25, 1};
    const struct {
        const char* nombre;
        bool apartamento;
        Clave credito;
    } tipos[] = {
        {"residence", false, fabricante::kPieInformeResidencia},
        {"apartment", true, fabricante::kPieInformeApartamento},
    };
    // The residence runs first, since Apartamento changes the results file and the fixture does
    // not undo it.
    for (const auto& tipo : tipos) {
        if (tipo.apartamento) Apartamento();
        for (const Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
            sesion.Idioma = idioma;
            const std::vector<std::vector<std::string>> pie = {
                {"Trazel", "V1.0"}, prueba::Palabras(TraducirCorrecto(tipo.credito, idioma))};
            presento20 w(sesion, servicios);
            w.show();
            ProcesarPendientes();
            ASSERT_TRUE(w.isVisible());
            for (const auto papel : {QPageSize::Letter, QPageSize::A4}) {
                SCOPED_TRACE(std::string(tipo.nombre) + (idioma == Idioma::Ingles ? ", English" : ", Spanish") +
                             (papel == QPageSize::A4 ? ", A4" : ", Letter"));
                QRectF imprimible;
                // Every copy reads the appliance files afresh.
                const auto imprimir = [&](int unidades) {
                    EscribirAparatos(carpeta.Ruta(), std::vector<RegistroAparato>(size_t(unidades), refrigerador));
                    const fs::path pdf = carpeta.Ruta() / "pie.pdf";
                    imprimible = prueba::ImprimirEnPdf(servicios.impresora, w.Command3, pdf, papel);
                    std::string error;
                    auto paginas = prueba::LeerPdf(pdf, &error);
                    EXPECT_EQ(error, "");
                    return paginas;
                };
                // No appliances must fit on one page and 24 must not, so there is a bound on each
                // side.
                int corto = 0, largo = 24;
                auto enUna = imprimir(corto);
                auto enMas = imprimir(largo);
                ASSERT_EQ(enUna.size(), 1u);
                ASSERT_GE(enMas.size(), 2u);
                // Bisection keeps corto on one page and largo on more: from 0 and 24 it tries 12,
                // then 6 or 18, and ends after about five prints with largo = corto + 1.
                while (largo - corto > 1) {
                    const int medio = (corto + largo) / 2;
                    auto p = imprimir(medio);
                    ASSERT_FALSE(p.empty());
                    if (p.size() == 1) {
                        corto = medio;
                        enUna = std::move(p);
                    } else {
                        largo = medio;
                        enMas = std::move(p);
                    }
                }
                EXPECT_TRUE(mensajes.mostradas.empty());
                {
                    SCOPED_TRACE(std::to_string(corto) + " units, on one page");
                    // The longest report on one page, and the shortest one that spills over, both
                    // keep the footer whole.
                    ComprobarPie(enUna, imprimible, pie);
                }
                {
                    SCOPED_TRACE(std::to_string(largo) + " units, on more");
                    ComprobarPie(enMas, imprimible, pie);
                }
            }
        }
    }
}

// The box holding everything darker than light grey, in pixels.
QRect Tinta(const QImage& imagen)
{
    // Grey levels below 160 count as ink, so anti-aliased light edges are left out.
    const QImage g = imagen.convertToFormat(QImage::Format_Grayscale8);
    QRect caja;
    for (int y = 0; y < g.height(); ++y) {
        const uchar* fila = g.constScanLine(y);
        for (int x = 0; x < g.width(); ++x)
            if (fila[x] < 160) caja |= QRect(x, y, 1, 1);
    }
    return caja;
}

TEST_F(VentanaResultados, ElDiagramaImpresoLlenaLaPagina)
{
    {
        presento20 w(sesion, servicios);
        w.show();
        ProcesarPendientes();
    }
    Unifilar d(sesion, servicios);
    d.show();
    ProcesarPendientes();
    ASSERT_TRUE(d.isVisible());
    // The reference is the model's drawing painted at 300 dpi; its ink box is scaled to predict
    // where the ink lands on paper.
    const auto dibujo = DibujoUnifilar(d.Modelo(), true);
    const QImage original = Papel(dibujo);
    const QRect tintaOriginal = Tinta(original);
    ASSERT_FALSE(tintaOriginal.isEmpty());

    for (const auto papel : {QPageSize::Letter, QPageSize::A4}) {
        SCOPED_TRACE(papel == QPageSize::A4 ? "A4" : "Letter");
        const fs::path pdf = carpeta.Ruta() / "diagrama.pdf";
        const QRectF imprimible = prueba::ImprimirEnPdf(servicios.impresora, d.Command2, pdf, papel);
        EXPECT_TRUE(mensajes.mostradas.empty());
        ASSERT_TRUE(fs::exists(pdf));

        // The page as paper, one pixel a point.
        QProcess p;
        const QString base = QString::fromStdString((carpeta.Ruta() / "pagina").string());
        // pdftoppm at 72 dpi gives one pixel per PDF point, the unit of the printable area.
        p.start("pdftoppm", {"-r", "72", "-png", "-singlefile", QString::fromStdString(pdf.string()), base});
        ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << "pdftoppm (poppler-utils) failed";
        const QImage pagina(base + ".png");
        ASSERT_FALSE(pagina.isNull());
        const QRect tinta = Tinta(pagina);

        // The drawing as large as the printable area allows, its proportions
        // kept: where each of its strokes lands follows from one scale.
        const double escala = std::min(imprimible.width() / dibujo.ancho, imprimible.height() / dibujo.alto) *
                              kTwipsPorPulgada / kDpiPapel;
        const QRectF esperada(imprimible.left() + tintaOriginal.left() * escala,
                              imprimible.top() + tintaOriginal.top() * escala, tintaOriginal.width() * escala,
                              tintaOriginal.height() * escala);
        // Two pixels of slack on each edge allow for rounding of the raster.
        EXPECT_NEAR(tinta.left(), esperada.left(), 2);
        EXPECT_NEAR(tinta.top(), esperada.top(), 2);
        // QRect's right and bottom are inclusive, hence the + 1 against the QRectF's edges.
        EXPECT_NEAR(tinta.right() + 1, esperada.right(), 2);
        EXPECT_NEAR(tinta.bottom() + 1, esperada.bottom(), 2);
        // The ink must lie within the printable area, give or take a point.
        EXPECT_TRUE(imprimible.adjusted(-1, -1, 1, 1).contains(QRectF(tinta)));
    }
}

} // namespace
} // namespace trazel::ui
