// The building windows as a designer reads them: the tower chosen in the
// results survives the print dialog, a mistyped distance loses nothing and
// names its field, the grounding electrode's note is there, and the whole
// walk reads in English with boxes wide enough for their values.
#include "building/ui/unifilar_edif.h"
#include "building/ui/ventana_edificios.h"
#include "common/linea.h"
#include "common/traduccion.h"
#include "building/campos_edificio.h"
#include "platform/qt/impresora_qt.h"
#include "residence/ui/presento20.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPrintDialog>
#include <QStyle>
#include <QToolButton>

namespace trazel::ui {
namespace {

using prueba::AlAbrirse;
using prueba::Confirmar;
using prueba::Procesar;

std::string En(const char* clave) { return TraducirCorrecto(Clave(clave), Idioma::Ingles); }

// True when the box shows the whole of its text, with the room a line edit
// keeps around it.
::testing::AssertionResult CabeEnLaCaja(const NumCombo* caja, const QString& texto)
{
    const int marco = caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caja);
    const QMargins m = caja->textMargins();
    const int util = caja->width() - 2 * marco - m.left() - m.right() - 4;
    const int necesita = QFontMetrics(caja->font()).horizontalAdvance(texto);
    if (necesita <= util) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << caja->objectName().toStdString() << " is " << util
                                         << " px wide inside, \"" << texto.toStdString() << "\" needs " << necesita;
}

// Every box of the building window holds its value whole, and a storey
// height of 2.875 m and the apartment area of the fixture whatever it holds.
void CajasAnchas(edificios& w)
{
    // As narrow as the user can make the window.
    const QSize antes = w.size();
    w.resize(w.minimumSizeHint());
    Procesar();
    for (NumCombo* c : w.findChildren<NumCombo*>()) {
        if (!c->isVisible()) continue;
        EXPECT_TRUE(CabeEnLaCaja(c, c->text()));
        EXPECT_TRUE(CabeEnLaCaja(c, "2.875"));
        EXPECT_TRUE(CabeEnLaCaja(c, "92.90304"));
    }
    w.resize(antes);
    Procesar();
}

// The raised 2 of the area's unit stands in the blank of "(m ):", so the
// caption reads m², not "(m ):²".
void SuperindiceEnSuSitio(edificios& w)
{
    auto* unidad = w.findChild<QLabel*>("Label5");
    auto* cuadrado = w.findChild<QLabel*>("Label6");
    ASSERT_TRUE(unidad && cuadrado);
    ASSERT_EQ(unidad->text().toStdString(), "(m ):");
    ASSERT_EQ(cuadrado->text().toStdString(), "2");
    ASSERT_TRUE(cuadrado->isVisible());
    const QFontMetrics fm(unidad->font());
    const int inicio = unidad->mapTo(&w, unidad->contentsRect().topLeft()).x();
    const int dos = cuadrado->mapTo(&w, QPoint(0, 0)).x();
    const int ancho = QFontMetrics(cuadrado->font()).horizontalAdvance("2");
    EXPECT_GE(dos, inicio + fm.horizontalAdvance("(m") - 1);
    EXPECT_LE(dos + ancho, inicio + fm.horizontalAdvance("(m )") + 1);
    // Raised: it stands above the middle of the caption's letters.
    EXPECT_LT(cuadrado->mapTo(&w, QPoint(0, cuadrado->height() / 2)).y(),
              unidad->mapTo(&w, QPoint(0, unidad->height() / 2)).y());
}

TEST_F(VentanaEdificios, CancelarElDialogoDeImpresionDejaLaTorreElegida)
{
    edificios& w = Mostrar();
    Llenar(w);
    Agregar({{"Horno", "", "3000", "240", ""}});
    plataforma::qt::ImpresoraQt delSistema;  // Qt's own print dialog
    bool dialogoVisto = false;
    int torre = 0;
    std::string titulo, conductor;
    std::vector<std::string> informe;
    alVerResultados = [&](resp_Edif& r) {
        r.VScroll1->setValue(2);
        servicios.impresora = &delSistema;
        AlAbrirse<QPrintDialog>([&](QPrintDialog& d) {
            dialogoVisto = true;
            d.reject();
        });
        r.Command2->click();
        Procesar();
        servicios.impresora = &impresora;
        torre = r.VScroll1->value();
        titulo = r.Frame1->title().toStdString();
        conductor = r.Label5->text().toStdString();
        // The next print is the tower on show.
        impresora.copias = {1};
        r.Command2->click();
        if (!impresora.documentos.empty()) informe = impresora.documentos[0].lineas;
    };
    CerrarResultados();
    w.Command3->click();
    Procesar();
    ASSERT_EQ(resultadosMostrados, 1) << (mensajes.mostradas.empty() ? "" : mensajes.mostradas[0].texto);
    EXPECT_TRUE(dialogoVisto);
    EXPECT_EQ(torre, 2);
    EXPECT_EQ(titulo, "Cada Torre(#2)...");
    ASSERT_EQ(sesion.AlimTorres.size(), 3u);
    EXPECT_EQ(conductor, sesion.AlimTorres[2][0]);
    EXPECT_NE(std::find(informe.begin(), informe.end(), "ALIMENTACION DE TORRE  #2:"), informe.end());
}

TEST_F(VentanaEdificios, UnaDistanciaMalEscritaNoSePierde)
{
    edificios& w = Mostrar();
    Confirmar(w.ntorres, "2");
    w.Text1->setText("60");
    w.VScroll1->setValue(2);
    w.Text1->setText("12.5");
    const Fijo torre1 = *DistanciaPies(60);
    const Fijo torre2 = *DistanciaPies(12.5);
    w.VScroll1->setValue(1);
    ASSERT_EQ(w.Text1->Texto(), "60");
    mensajes.mostradas.clear();

    // The warning names the distance, and the box gives back the last
    // distance it accepted.
    const std::vector<std::string> aviso = {
        "El valor introducido para la distancia es incoherente, favor corregirlo para continuar."};
    for (const char* malo : {"60x", "-60", "6o"}) {
        SCOPED_TRACE(malo);
        w.Text1->setText(malo);
        EXPECT_EQ(Textos(), aviso);
        mensajes.mostradas.clear();
        EXPECT_EQ(w.Text1->Texto(), "60");
        EXPECT_EQ(sesion.DistanciaTorres[1], torre1);
    }
    w.VScroll1->setValue(2);
    w.Text1->setText("12.5 m");
    EXPECT_EQ(Textos(), aviso);
    EXPECT_EQ(w.Text1->Texto(), "12.5");
    EXPECT_EQ(sesion.DistanciaTorres[2], torre2);
    EXPECT_EQ(sesion.DistanciaTorres[1], torre1);
}

TEST_F(VentanaEdificios, LaNotaDelElectrodoEsLaDeSuTabla)
{
    // The note is the first line of the grounding electrode table.
    LectorLineas tabla(Ruta(archivos::kTierra));
    const std::string nota = LeerLinea(tabla).Texto();
    ASSERT_FALSE(nota.empty());

    edificios& w = Mostrar();
    Llenar(w);
    Agregar({{"Horno", "", "3000", "240", ""}});
    std::vector<std::string> mostrado;
    alVerResultados = [&](resp_Edif& r) {
        auto* electrodo = r.findChild<QToolButton*>("Image4");
        ASSERT_TRUE(electrodo);
        mensajes.mostradas.clear();
        electrodo->click();
        mostrado = Textos();
    };
    CerrarResultados();
    w.Command3->click();
    Procesar();
    ASSERT_EQ(resultadosMostrados, 1) << (mensajes.mostradas.empty() ? "" : mensajes.mostradas[0].texto);
    EXPECT_EQ(mostrado, std::vector<std::string>{nota});
}

TEST_F(VentanaEdificios, LasCajasYElAreaSeLeenEnEspanol)
{
    edificios& w = Mostrar();
    Llenar(w);
    Confirmar(w.hpiso, "2.875");
    Procesar();
    CajasAnchas(w);
    SuperindiceEnSuSitio(w);
}

// The building windows walked in English: the design window, its warnings,
// the results, one apartment and the diagram.
TEST_F(VentanaEdificios, EnIngles)
{
    sesion.Idioma = Idioma::Ingles;
    edificios& w = Mostrar();
    EXPECT_EQ(w.windowTitle().toStdString(), En("Diseño de Instalaciones Electricas en Edificios"));
    EXPECT_EQ(w.Label15->text().toStdString(),
              En("Distancia entre torre # ") + "1 " + En("y Panel Principal (m):"));
    EXPECT_EQ(w.Combo1->currentText().toStdString(), En("No Metálica"));
    Llenar(w);
    Confirmar(w.hpiso, "2.875");
    Procesar();
    CajasAnchas(w);
    SuperindiceEnSuSitio(w);

    // The distance warning speaks of the distance.
    mensajes.mostradas.clear();
    w.Text1->setText("45x");
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    const std::string aviso = mensajes.mostradas[0].texto;
    EXPECT_NE(aviso.find("distance"), std::string::npos) << aviso;
    EXPECT_EQ(aviso.find("height"), std::string::npos) << aviso;
    EXPECT_EQ(w.Text1->Texto(), "45");
    mensajes.mostradas.clear();

    Agregar({{"Horno", "", "3000", "240", ""}, {"Acondicionador de Aire", "", "2000", "208", ""}});
    std::map<std::string, std::string> visto;
    std::vector<std::string> cortadas;
    alVerResultados = [&](resp_Edif& r) {
        // Every value reads whole: the window grew with the texts it filled.
        Procesar();
        for (QLabel* l : r.findChildren<QLabel*>())
            if (l->isVisible() && l->width() < l->minimumSizeHint().width())
                cortadas.push_back(l->objectName().toStdString() + " \"" + l->text().toStdString() + "\"");
        visto["titulo"] = r.windowTitle().toStdString();
        visto["Frame1"] = r.Frame1->title().toStdString();
        visto["Frame2"] = r.Frame2->title().toStdString();
        visto["Command4"] = r.Command4->text().toStdString();
        visto["Label15"] = r.Label15->text().toStdString();
        AlAbrirse<presento20>([&](presento20& a) {
            visto["apartamento"] = a.Resultados->text().toStdString();
            visto["piso"] = a.Label9->text().toStdString();
            visto["alimentador"] = a.Label11->text().toStdString();
            a.Command1->click();
        });
        r.Command4->click();
        AlAbrirse<Unifilar_Edif>([&](Unifilar_Edif& u) {
            visto["diagrama"] = u.windowTitle().toStdString();
            u.Command2->click();
        });
        r.Command1->click();
    };
    CerrarResultados();
    w.Command3->click();
    Procesar();
    ASSERT_EQ(resultadosMostrados, 1) << (mensajes.mostradas.empty() ? "" : mensajes.mostradas[0].texto);
    EXPECT_TRUE(mensajes.mostradas.empty()) << mensajes.mostradas[0].texto;
    EXPECT_EQ(cortadas, std::vector<std::string>{});
    EXPECT_EQ(visto["titulo"], En("Resultados para el Edificio..."));
    EXPECT_EQ(visto["Frame1"], En("Cada Torre(#") + "1)...");
    EXPECT_EQ(visto["Frame2"], En("Todo el Edificio..."));
    EXPECT_EQ(visto["Command4"], En("Cada &Apartamento..."));
    EXPECT_EQ(visto["Label15"].find("Panel"), 2u) << visto["Label15"];
    EXPECT_EQ(visto["apartamento"], En("RESULTADOS POR APARTAMENTO"));
    EXPECT_EQ(visto["piso"], En("Piso #1"));
    ASSERT_GE(sesion.AlimPisos.size(), 2u);
    EXPECT_EQ(visto["alimentador"], sesion.AlimPisos[1][0]);
    EXPECT_FALSE(visto["diagrama"].empty());
}

} // namespace
} // namespace trazel::ui
