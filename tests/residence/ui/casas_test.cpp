/*
 * Drives the residence design window through a shared fixture. Each test shows the window, types
 * into its boxes or clicks its commands, then checks widgets, the messages recorded by the
 * session's message service, session fields and the appliance and result files in the test folder.
 * The fixture keeps one window across calls to Mostrar. Leaving with Command2 and showing again
 * after ActivacionPrincipal therefore shows how the window rebuilds its list from the files.
 * Dialogs the window opens (appliances, expansion, results) are answered by callbacks armed before
 * the click that opens them. Procesar runs the queued work a click or show leaves behind.
 */
#include "residence/ui/casas.h"

#include "common/linea.h"
#include "config/tablas_integradas.h"
#include "residence/aparato.h"
#include "residence/diseno_casa.h"
#include "residence/ui/aparatos.h"
#include "residence/ui/expan.h"
#include "kit/ui/num_combo.h"
#include "residence/ui/presento20.h"
#include "shell/traspaso.h"
#include "shell/ui/llamadas.h"

#include "prueba_ventanas.h"
#include "support/foco.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

namespace trazel::ui {
namespace {

using plataforma::Icono;
using plataforma::Respuesta;
using prueba::AlAbrirse;
using prueba::ConCrLf;
using prueba::Confirmar;
using prueba::Procesar;
using prueba::SalirConTabulador;

using prueba::Unidad;

// The residence design of the design-record example: 25 % expansion,
// non-metallic conduit, 92.90304 m², 20 outlets, 120/240 V, one oven.
const std::string kDisenoEjemplo = ConCrLf({"Trazel V1.0", "0", " 25 ", "No Met\xE1lica", " 92.90304 ", " 20 ", "120",
                                            "240", " 1 ", "Horno", " 3000 ", " 240 ", " 12.5 ", " 1.25 ", " 1.25 ",
                                            " .7 "});

// Fixture for the window under test. It reuses the window between Mostrar calls, so state carried
// across a leave and a return can be checked.
class VentanaCasas : public prueba::VentanasDiseno {
protected:
    // What the main window's residence command does, and the window shown.
    casas& Mostrar()
    {
        // Created only on the first call. Later calls show the same object again, so its boxes
        // keep what was typed.
        if (!ventana) ventana = std::make_unique<casas>(sesion, servicios);
        // Runs on every call so the session is in house mode before show runs the window's setup.
        PrepararVentanaDiseno(sesion, kTipoCasa);
        ventana->show();
        // Part of the window's setup is queued by show. Processing it before returning lets
        // callers check the finished state.
        Procesar();
        return *ventana;
    }

    // The user adds units through the appliance dialog and leaves it.
    void Agregar(const std::vector<Unidad>& unidades) { AgregarUnidades<aparatos>(ventana->Command4, unidades, {}); }

    // Returns the text of every list row, top to bottom, so a test can compare the whole list in
    // one expectation.
    std::vector<std::string> Lineas() const
    {
        std::vector<std::string> v;
        for (int i = 0; i < ventana->List1->count(); ++i) v.push_back(ventana->List1->item(i)->text().toStdString());
        return v;
    }

    // A results window that opens is closed at once and counted.
    void CerrarResultados()
    {
        // A zero-delay timer fires at the next event processing, which includes any nested loop a
        // modal results window runs. It must therefore be armed before the click that opens the
        // results. Only visible result windows are counted and closed.
        QTimer::singleShot(0, &vigencia_, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* r = qobject_cast<presento20*>(w); r && r->isVisible()) {
                    ++resultadosMostrados;
                    // done(0) closes the dialog with result 0, ending any loop it is running.
                    static_cast<QDialog*>(r)->done(0);
                }
        });
    }

    // Null until the first Mostrar. Tests reset it to get a window built fresh from the session.
    std::unique_ptr<casas> ventana;
    // Pending calls of the fixture die with it: none may run in the next test.
    QObject vigencia_;

    // Incremented once for each results window the CerrarResultados timer finds and closes.
    int resultadosMostrados = 0;
};

// A first showing: the results command (Command3) stays off until appliances exist, and delete
// (Command5) stays off until a row is selected.
TEST_F(VentanaCasas, UnaResidenciaNuevaEmpiezaConLosValoresPredeterminados)
{
    casas& w = Mostrar();
    EXPECT_EQ(w.windowTitle().toStdString(), "Diseño de Instalaciones Electricas en Casas");
    EXPECT_EQ(w.primario->currentText().toStdString(), "120");
    EXPECT_EQ(w.secundario->currentText().toStdString(), "240");
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "No Metálica");
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(w.Check1->toolTip().toStdString(), "Seleccione para considerar futuro (actualmente no se está considerando)");
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_FALSE(w.Command3->isEnabled());
    EXPECT_FALSE(w.Command5->isEnabled());
    EXPECT_FALSE(w.PBar->isVisible());
    EXPECT_TRUE(mensajes.mostradas.empty());
}

TEST_F(VentanaCasas, AreaYSalidasSeConviertenAlConfirmarse)
{
    casas& w = Mostrar();
    // 100 m² is about 1076.39 ft². The session keeps 1076 as a whole number, while the outlet box
    // and the stored outlet count keep the full 21.5278208334194.
    Confirmar(w.area, "100");
    EXPECT_EQ(w.nn->text().toStdString(), "21.5278208334194");
    EXPECT_DOUBLE_EQ(*w.nn->Valor(), 21.52782083341944);
    EXPECT_EQ(sesion.AreaPies2, 1076);
    EXPECT_EQ(sesion.SalidasCargaGeneral, Fijo::DesdeDouble(21.52782083341944));

    // In the other direction, 20 outlets give exactly 1000 ft², shown as 92.90304 m². Both pairs
    // keep 50 ft² per outlet.
    Confirmar(w.nn, "20");
    EXPECT_EQ(w.area->text().toStdString(), "92.90304");
    EXPECT_EQ(sesion.AreaPies2, 1000);
    EXPECT_EQ(sesion.SalidasCargaGeneral, Fijo::DesdeDouble(20));

    // An unreadable area warns and empties both boxes, but the session keeps the last good values.
    Confirmar(w.area, "abc");
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto,
              "El valor introducido para el área de la residencia es incoherente, favor corregirlo para continuar.");
    EXPECT_EQ(mensajes.mostradas[0].titulo, "¡ADVERTENCIA!...");
    EXPECT_EQ(mensajes.mostradas[0].icono, Icono::Exclamacion);
    EXPECT_TRUE(w.area->Vacio());
    EXPECT_TRUE(w.nn->Vacio());
    EXPECT_EQ(sesion.AreaPies2, 1000);  // the stored values stay

    // The outlet box has its own warning text.
    Confirmar(w.nn, "veinte");
    ASSERT_EQ(mensajes.mostradas.size(), 2u);
    EXPECT_EQ(mensajes.mostradas[1].texto,
              "El valor introducido para la cantidad de salidas es incoherente, favor corregirlo para continuar.");

    Confirmar(w.area, "");  // an empty box changes nothing
    EXPECT_EQ(mensajes.mostradas.size(), 2u);

    // With no watts per outlet there is no outlet count to give.
    sesion.Factores.fugen = Fijo();
    // Only the count of warnings is checked here, not the third message's text.
    Confirmar(w.area, "100");
    EXPECT_EQ(mensajes.mostradas.size(), 3u);
    EXPECT_TRUE(w.nn->Vacio());
}

TEST_F(VentanaCasas, LosVoltajesQuedanEnSuFormaMasCorta)
{
    casas& w = Mostrar();
    struct Caso {
        QComboBox* combo;
        const char* escrito;
        const char* queda;
        bool aviso;
    };
    // Each case types into an editable voltage box and checks it at once. Number forms are
    // shortened ("0240" to "240", "208." to "208"), decimals and negatives are kept, and text that
    // is not a number reverts to 120 or 240 with a warning.
    for (const Caso& c : {Caso{w.secundario, "0240", "240", false}, Caso{w.secundario, "208.", "208", false},
                          Caso{w.primario, "120.5", "120.5", false}, Caso{w.primario, "", "120", true},
                          Caso{w.secundario, "-", "240", true}, Caso{w.primario, "1a", "120", true},
                          Caso{w.primario, "-110", "-110", false}}) {
        SCOPED_TRACE(c.escrito);
        mensajes.mostradas.clear();
        c.combo->setEditText(c.escrito);
        EXPECT_EQ(c.combo->currentText().toStdString(), c.queda);
        ASSERT_EQ(mensajes.mostradas.size(), c.aviso ? 1u : 0u);
        if (c.aviso) {
            EXPECT_EQ(mensajes.mostradas[0].texto, "El valor introducido para el VOLTAJE DE ALIMENTACIÓN de la residencia "
                                                   "es incoherente, favor corregirlo para continuar.");
        }
    }
    // 0 is a number while typing; leaving the box refuses it.
    mensajes.mostradas.clear();
    // A lone 0 raises nothing while typing. The zero check runs only when focus leaves, which
    // restores 120.
    w.primario->setEditText("0");
    EXPECT_TRUE(mensajes.mostradas.empty());
    SalirConTabulador(w.primario);
    EXPECT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(w.primario->currentText().toStdString(), "120");

    // Choosing from the list stores the voltage for the appliance dialog.
    w.secundario->setCurrentIndex(0);
    // setCurrentIndex alone does not emit activated, the user-choice signal, so the test emits it
    // as a pick from the list would. Item 0 of the secondary box is 208.
    emit w.secundario->activated(0);
    EXPECT_EQ(sesion.TextoVoltajeSecundario, "208");
}

TEST_F(VentanaCasas, SeAnadenAparatosYSeCalculaLaResidencia)
{
    casas& w = Mostrar();
    Confirmar(w.area, "100");
    EXPECT_FALSE(w.Command3->isEnabled());  // no appliance yet
    // The refrigerator has quantity "2", so it becomes two rows. That makes three units in all,
    // each written to the appliance files.
    Agregar({{"Horno", "", "3000", "240", ""}, {"Refrigerador", "2", "600", "120", ""}});
    // Current is watts over volts with the fraction dropped in the list. For example, 3000/240 =
    // 12.5 shows as 12, and 600/120 = 5.
    EXPECT_EQ(Lineas(), (std::vector<std::string>{"Horno de  3000  W,  240  V,  12  A",
                                                  "Refrigerador de  600  W,  120  V,  5  A",
                                                  "Refrigerador de  600  W,  120  V,  5  A"}));
    EXPECT_EQ(sesion.NumAparatos, 3);
    EXPECT_EQ(ContarAparatos(carpeta.Ruta()), 3u);
    EXPECT_TRUE(w.Command3->isEnabled());

    // While it runs the window is busy: bars shown, button off, hourglass.
    bool ocupada = false;
    std::pair<int, int> barras;
    EntradaVivienda vista;
    // The calculation is replaceable. This stub records the window's busy state and the input it
    // receives, reports progress, then runs the real CalculoVivienda so result files are still
    // written.
    w.Calculo = [&](const EntradaVivienda& e, const ProgresoVivienda& p) {
        ocupada = w.PBar->isVisible() && w.PBar2->isVisible() && !w.Command3->isEnabled() &&
                  QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        vista = e;
        // Progress fractions are scaled to the bars' percentages: 0.5 and 0.25 become 50 and 25.
        p(0.5, 0.25);
        barras = {w.PBar->value(), w.PBar2->value()};
        return CalculoVivienda(e, p);
    };
    // Armed before the click, so the results window opened at the end of the calculation is closed
    // and counted.
    CerrarResultados();
    w.Command3->click();
    Procesar();

    EXPECT_TRUE(ocupada);
    EXPECT_EQ(barras, std::make_pair(50, 25));  // the search drives the two bars
    EXPECT_DOUBLE_EQ(vista.AreaM2, 100);
    EXPECT_DOUBLE_EQ(vista.Salidas, 21.52782083341944);
    EXPECT_EQ(vista.TextoVoltajePrimario, "120");
    EXPECT_EQ(vista.TextoVoltajeSecundario, "240");
    EXPECT_EQ(vista.TipoTuberia, "No Metálica");
    EXPECT_EQ(vista.Aparatos.size(), 3u);
    // With the check box off, the input carries the session's default factor set and zero
    // expansion.
    EXPECT_EQ(vista.Factores, ConjuntoFactores::Nec96());
    EXPECT_DOUBLE_EQ(vista.PorcentajeExpansion, 0);

    EXPECT_EQ(resultadosMostrados, 1);
    EXPECT_TRUE(mensajes.mostradas.empty());
    EXPECT_TRUE(Existe(archivos::kResuelto));
    EXPECT_TRUE(Existe(archivos::kCabTierra));
    LectorLineas resuelto(Ruta(archivos::kResuelto));
    // The results file is read back to confirm the real calculation wrote it.
    EXPECT_EQ(LeerLinea(resuelto).Texto(), "e1");
    EXPECT_GT(sesion.CargaGeneralVA.Double(), 0);
    EXPECT_EQ(sesion.AreaPies2, 1076);
    EXPECT_EQ(sesion.TipoTuberia, "No Metálica");
    EXPECT_EQ(sesion.NumAparatos, 3);
    // The window is back to rest.
    EXPECT_FALSE(w.PBar->isVisible());
    EXPECT_FALSE(w.PBar2->isVisible());
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(VentanaCasas, UnVoltajeCeroAvisaYNoEscribeResultados)
{
    casas& w = Mostrar();
    Confirmar(w.area, "100");
    Agregar({{"Horno", "", "3000", "240", ""}});
    // Only typed, so the box's own leave check never ran. The calculation must still refuse the
    // zero on its own.
    w.secundario->setEditText("0");  // typed, the box not left
    CerrarResultados();
    w.Command3->click();
    Procesar();
    // Processing twice lets work queued during the first round also run before the checks.
    Procesar();
    EXPECT_EQ(resultadosMostrados, 0);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].icono, Icono::Exclamacion);
    EXPECT_EQ(mensajes.mostradas[0].titulo, "¡ADVERTENCIA!...");
    EXPECT_EQ(mensajes.mostradas[0].texto, "El voltaje de alimentación debe ser mayor que cero: 0");
    // Neither result file is written, and the window returns to rest as it does after a successful
    // run.
    EXPECT_FALSE(Existe(archivos::kResuelto));
    EXPECT_FALSE(Existe(archivos::kCabTierra));
    EXPECT_FALSE(w.PBar->isVisible());
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(VentanaCasas, UnaTablaDanadaSeNombraYNoSeCalcula)
{
    casas& w = Mostrar();
    Confirmar(w.area, "100");
    Agregar({{"Horno", "", "3000", "240", ""}});
    // With the breaker table removed, the calculation fails while reading it. The single warning
    // must name that file.
    std::filesystem::remove(Ruta(archivos::kBreakers));
    CerrarResultados();
    w.Command3->click();
    Procesar();
    Procesar();
    EXPECT_EQ(resultadosMostrados, 0);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_NE(mensajes.mostradas[0].texto.find("tipo_bk.bak"), std::string::npos) << mensajes.mostradas[0].texto;
    EXPECT_FALSE(Existe(archivos::kResuelto));
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(VentanaCasas, EliminarYDetalles)
{
    casas& w = Mostrar();
    Agregar({{"Horno", "", "3000", "240", ""}, {"Lavaplatos", "", "1200", "120", ""}, {"Refrigerador", "", "600", "120", ""}});
    ASSERT_EQ(w.List1->count(), 3);

    // Details of the oven.
    emit w.List1->itemDoubleClicked(w.List1->item(0));
    w.List1->setCurrentRow(0);
    emit w.List1->itemDoubleClicked(w.List1->item(0));
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    // The details write numbers plainly, without the padding spaces used in the list rows.
    EXPECT_EQ(mensajes.mostradas[0].texto,
              "Horno de 3000 W, alimentado con 240 V y una corriente de 12 A; con factores de seguridad de 1 para su "
              "circuito ramal y 1 para el alimentador principal y un factor de utilización de 0.7.");
    EXPECT_EQ(mensajes.mostradas[0].titulo, "Detalles del Aparato...");

    w.List1->setCurrentRow(1);
    EXPECT_TRUE(w.Command5->isEnabled());
    mensajes.mostradas.clear();
    // Answers are taken in order from this queue. No keeps all three rows and files unchanged.
    mensajes.respuestas = {Respuesta::No};
    w.Command5->click();
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "¡Esta seguro que desea eliminar este aparato!");
    EXPECT_EQ(mensajes.mostradas[0].botones, plataforma::Botones::SiNo);
    EXPECT_EQ(mensajes.mostradas[0].icono, Icono::Exclamacion);
    EXPECT_EQ(w.List1->count(), 3);
    EXPECT_EQ(ContarAparatos(carpeta.Ruta()), 3u);

    mensajes.respuestas = {Respuesta::Si};
    // Yes removes the selected row 1, the dishwasher, from the list and from each appliance file
    // alike.
    w.Command5->click();
    EXPECT_EQ(Lineas(), (std::vector<std::string>{"Horno de  3000  W,  240  V,  12  A",
                                                  "Refrigerador de  600  W,  120  V,  5  A"}));
    EXPECT_EQ(Archivo(archivos::kTipo), ConCrLf({"Horno", "Refrigerador"}));
    EXPECT_EQ(Archivo(archivos::kPotencia), ConCrLf({" 3000 ", " 600 "}));
    EXPECT_EQ(sesion.NumAparatos, 2);
    // The deletion leaves nothing selected, so delete is disabled again.
    EXPECT_FALSE(w.Command5->isEnabled());
    // No temporary copies of the appliance files remain after a deletion.
    EXPECT_FALSE(Existe("\\tmp\\tipo.t$$"));
    EXPECT_FALSE(Existe("\\tmp\\potencia.t$$"));

    // The results command keeps its state when the list empties.
    Confirmar(w.area, "100");
    ASSERT_TRUE(w.Command3->isEnabled());
    // Deletes the two remaining units one at a time, reselecting row 0 each round because a
    // deletion clears the selection.
    for (int i = 0; i < 2; ++i) {
        w.List1->setCurrentRow(0);
        mensajes.respuestas = {Respuesta::Si};
        w.Command5->click();
    }
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_EQ(ContarAparatos(carpeta.Ruta()), 0u);
    // The appliance files stay on disk, holding no units, rather than being removed.
    EXPECT_TRUE(Existe(archivos::kPotencia));
    EXPECT_TRUE(w.Command3->isEnabled());
}

TEST_F(VentanaCasas, SalirEscribeLaInstantaneaYVolverReconstruyeLaLista)
{
    casas& w = Mostrar();
    Confirmar(w.nn, "20");
    Agregar({{"Horno", "", "3000", "240", ""}, {"Refrigerador", "2", "600", "120", ""}});
    // Index 0 of the conduit box is the metallic option, which the snapshot must store.
    w.Combo1->setCurrentIndex(0);  // "Metálica"

    // An expansion chosen through the check box.
    AlAbrirse<expan>([](expan& d) {
        d.expans->setEditText("25");
        d.Command1->click();
    });
    // Ticking the box opens the expansion dialog, which the callback above answers with 25.
    w.Check1->click();
    Procesar();
    EXPECT_TRUE(w.Check1->isChecked());
    // The tooltip reports the chosen percentage.
    EXPECT_EQ(w.Check1->toolTip().toStdString(), "Seleccione para considerar futuro(actualmente 25%)");

    // Leaving unticks the box and writes the snapshot. Its ninth line is the unit count 3. Each
    // unit then takes seven lines: kind, watts, volts, current and three factors; the oven's
    // current is stored as 12.5, not the 12 the list shows.
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(Archivo(archivos::kExpansion), ConCrLf({" 25 "}));  // the percentage in force, as read
    // Cleared because there is a design with appliances to save.
    EXPECT_FALSE(sesion.SinDatosGuardar);
    EXPECT_EQ(Archivo(archivos::kInstantanea),
              ConCrLf({"Trazel V1.0", "0", " 25 ", "Met\xE1lica", " 92.90304 ", " 20 ", "120", "240", " 3 ", "Horno",
                       " 3000 ", " 240 ", " 12.5 ", " 1 ", " 1 ", " .7 ", "Refrigerador", " 600 ", " 120 ", " 5 ", " 1 ",
                       " 1 ", " 1 ", "Refrigerador", " 600 ", " 120 ", " 5 ", " 1 ", " 1 ", " 1 "}));

    // Back again: the percentage in force ticks the box, which opens the
    // expansion dialog once more; the list is kept and the count comes from
    // the files, so adding after it reads no record that is not there.
    ActivacionPrincipal(sesion);
    int dialogos = 0;
    AlAbrirse<expan>([&dialogos](expan& d) {
        ++dialogos;
        EXPECT_EQ(d.expans->currentText().toStdString(), "25");
        d.Command1->click();
    });
    // Showing again reopens the expansion dialog exactly once, its box already at 25.
    Mostrar();
    Procesar();
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_EQ(w.List1->count(), 3);
    Agregar({{"Lavaplatos", "", "1200", "120", ""}});
    EXPECT_EQ(w.List1->count(), 4);
    // The new unit brings the session count to four, matching the list.
    EXPECT_EQ(sesion.NumAparatos, 4);
    EXPECT_EQ(Lineas().back(), "Lavaplatos de  1200  W,  120  V,  10  A");
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "Metálica");
    EXPECT_EQ(w.area->text().toStdString(), "92.90304");
}

TEST_F(VentanaCasas, VolverSinExpansionReconstruyeLaListaDesdeLosArchivos)
{
    casas& w = Mostrar();
    Agregar({{"Horno", "", "3000", "240", ""}});
    w.Command2->click();
    // Meanwhile the files changed under the window (another record).
    AgregarAparato(carpeta.Ruta(), RegistroAparato{"Lavaplatos", 1200, 120, 10, 1, 1, 1});
    ActivacionPrincipal(sesion);
    Mostrar();
    EXPECT_EQ(Lineas(), (std::vector<std::string>{"Horno de  3000  W,  240  V,  12  A",
                                                  "Lavaplatos de  1200  W,  120  V,  10  A"}));
    EXPECT_EQ(sesion.NumAparatos, 2);
    // Rebuilding the list from the files leaves this flag clear.
    EXPECT_FALSE(sesion.AparatosCerrados);
}

// Appliance files of different lengths (an older version's interrupted
// write, a hand edit) never keep the user in the window: the list keeps the
// units every file holds and says so, and "&Eliminar", "&Salir" and the close
// box all work.
TEST_F(VentanaCasas, UnaListaDanadaSeRecortaYSiempreSePuedeSalir)
{
    casas& w = Mostrar();
    Agregar({{"Horno", "", "3000", "240", ""}, {"Refrigerador", "2", "600", "120", ""}});
    w.Command2->click();
    // The voltage file gets two lines while the other files hold three units. The list therefore
    // keeps the first two, and the message names the voltage file.
    Poner(archivos::kVoltaje, ConCrLf({" 240 ", " 120 "}));  // one unit short
    ActivacionPrincipal(sesion);
    mensajes.mostradas.clear();
    Mostrar();
    EXPECT_EQ(w.List1->count(), 2);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto,
              "La lista de aparatos estaba dañada (El archivo tiene 2 aparatos y se esperaban 3); se conservan sus "
              "primeros 2 aparatos y el resto se descartó: " +
                  Ruta(archivos::kVoltaje).string());
    EXPECT_EQ(LeerAparatos(carpeta.Ruta()).size(), 2u);  // the files agree again

    w.List1->setCurrentRow(0);
    mensajes.respuestas = {Respuesta::Si};
    // Deleting works on the trimmed list and leaves one unit in every file.
    w.Command5->click();
    EXPECT_EQ(Lineas(), std::vector<std::string>{"Refrigerador de  600  W,  120  V,  5  A"});
    EXPECT_EQ(ContarAparatos(carpeta.Ruta()), 1u);

    // Damaged again while the window is open: closing it still closes it.
    AgregarAparato(carpeta.Ruta(), RegistroAparato{"Lavaplatos", 1200, 120, 10, 1, 1, 1});
    // Now the utilization file has one line while the others hold two units. Closing must trim to
    // one and still hide.
    Poner(archivos::kFutil, ConCrLf({" 1 "}));
    mensajes.mostradas.clear();
    w.close();
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_NE(mensajes.mostradas[0].texto.find("se conservan sus primeros 1 aparatos"), std::string::npos)
        << mensajes.mostradas[0].texto;
    EXPECT_FALSE(sesion.SinDatosGuardar);
    EXPECT_EQ(LeerAparatos(carpeta.Ruta()).size(), 1u);
    EXPECT_EQ(PartirLineas(Archivo(archivos::kInstantanea)).at(8), " 1 ");  // the snapshot holds the unit kept
}

// With an empty list, leaving writes no snapshot, leaves SinDatosGuardar set and stores the
// expansion as 0.
TEST_F(VentanaCasas, SalirConLaListaVaciaNoEscribeInstantanea)
{
    casas& w = Mostrar();
    Confirmar(w.area, "100");
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(sesion.SinDatosGuardar);
    EXPECT_FALSE(Existe(archivos::kInstantanea));
    EXPECT_EQ(Archivo(archivos::kExpansion), ConCrLf({"0"}));
}

TEST_F(VentanaCasas, UnaExpansionIlegibleSeAvisaYNoSeGuardaComoCero)
{
    casas& w = Mostrar();
    Agregar({{"Horno", "", "3000", "240", ""}});
    AlAbrirse<expan>([](expan& d) {
        d.expans->setEditText("25");
        d.Command1->click();
    });
    w.Check1->click();
    Procesar();
    ASSERT_TRUE(w.Check1->isChecked());
    mensajes.mostradas.clear();

    // The file turns into something that cannot be read as a file.
    std::filesystem::remove(Ruta(archivos::kExpansion));
    // A directory at the expansion file's path can be neither read nor written as a file.
    std::filesystem::create_directories(Ruta(archivos::kExpansion));
    // Leaving warns with the file's name and keeps the window open, writing neither the snapshot
    // nor the expansion.
    w.Command2->click();
    EXPECT_TRUE(w.isVisible()) << "the design stays on screen";
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_NE(mensajes.mostradas[0].texto.find("expans.tm$"), std::string::npos) << mensajes.mostradas[0].texto;
    EXPECT_TRUE(std::filesystem::is_directory(Ruta(archivos::kExpansion))) << "nothing written over it";
    EXPECT_FALSE(Existe(archivos::kInstantanea));
    // Hidden by hand, since the leave command did not close it.
    w.hide();
}

TEST_F(VentanaCasas, UnDisenoNuevoVuelveALosValoresPredeterminados)
{
    casas& w = Mostrar();
    Confirmar(w.area, "100");
    // Changes to voltage, conduit and list, besides the area, that the new design must undo.
    w.primario->setEditText("110");
    w.Combo1->setCurrentIndex(0);
    Agregar({{"Horno", "", "3000", "240", ""}});
    w.Command2->click();

    NuevoDiseno(sesion);
    ActivacionPrincipal(sesion);
    sesion.Pendiente = AccionPendiente::DisenoNuevo;  // the request "&Nuevo" leaves for the window
    Mostrar();
    EXPECT_TRUE(w.area->Vacio());
    EXPECT_TRUE(w.nn->Vacio());
    EXPECT_EQ(w.primario->currentText().toStdString(), "120");
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "No Metálica");
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_FALSE(w.Command3->isEnabled());
}

TEST_F(VentanaCasas, AbrirUnDisenoLlenaLaVentanaYRecreaLosArchivos)
{
    // Runs once per session language, each time on a window built fresh so it shows only what the
    // file gives it.
    for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        SCOPED_TRACE(static_cast<int>(idioma));
        sesion.Idioma = idioma;
        ventana.reset();
        // What opening the file leaves: the file checked and positioned after
        // its two header lines.
        Poner("\\d.tz1", kDisenoEjemplo);
        LectorLineas lector(Ruta("\\d.tz1"));
        lector.SiguienteTexto();
        lector.SiguienteTexto();
        // The session owns the reader until the window has consumed the rest of the file. The test
        // later expects it released.
        sesion.ArchivoDisenoAbierto = std::move(lector);
        // The pending action makes the window load from that reader when it is shown.
        sesion.Pendiente = AccionPendiente::AbrirArchivo;
        sesion.ModoEdificio = kTipoCasa;
        sesion.NumAparatos = 0;
        int dialogos = 0;
        AlAbrirse<expan>([&dialogos](expan& d) {
            ++dialogos;
            EXPECT_EQ(d.expans->currentText().toStdString(), "25");
            d.Command1->click();
        });
        ventana = std::make_unique<casas>(sesion, servicios);
        ventana->show();
        Procesar();
        // A second round lets work queued by the first, such as the expansion dialog, run too.
        Procesar();
        casas& w = *ventana;

        EXPECT_EQ(dialogos, 1);
        EXPECT_FALSE(sesion.ArchivoDisenoAbierto.has_value());
        EXPECT_FALSE(sesion.AbriendoArchivo());
        EXPECT_TRUE(w.Check1->isChecked());
        // Conduit and appliance kind are shown in the session language. The English list line
        // joins with "of".
        EXPECT_EQ(w.Combo1->currentText().toStdString(), idioma == Idioma::Ingles ? "NonMetallic" : "No Metálica");
        EXPECT_EQ(w.area->text().toStdString(), "92.90304");
        EXPECT_EQ(w.nn->text().toStdString(), "20");
        EXPECT_EQ(w.primario->currentText().toStdString(), "120");
        EXPECT_EQ(w.secundario->currentText().toStdString(), "240");
        EXPECT_EQ(Lineas(), (std::vector<std::string>{idioma == Idioma::Ingles ? "Oven of  3000  W,  240  V,  12  A"
                                                                                : "Horno de  3000  W,  240  V,  12  A"}));
        EXPECT_EQ(sesion.NumAparatos, 1);
        EXPECT_EQ(Archivo(archivos::kTipo), ConCrLf({idioma == Idioma::Ingles ? "Oven" : "Horno"}));
        // The file's utilization factor .7 is copied into the utilization file for the unit.
        EXPECT_EQ(Archivo(archivos::kFutil), ConCrLf({" .7 "}));
        EXPECT_TRUE(w.Command3->isEnabled());

        // Leaving writes the same design back, names in Spanish.
        w.Command2->click();
        EXPECT_EQ(Archivo(archivos::kInstantanea), kDisenoEjemplo);
    }
}

// A design file opened after "&Nuevo" asked nothing (so the main window was
// not activated in between): read, the file fills the list; cut short, the
// list is as empty as the new design left it, never the design before.
TEST_F(VentanaCasas, LaTuberiaEsUnaDeSusDosOpcionesYElDisenoGuardadoSeAbre)
{
    casas& w = Mostrar();
    Confirmar(w.area, "100");
    Agregar({{"Horno", "", "3000", "240", ""}});
    // The shared check gets a way to show the window again and a way to read back the conduit the
    // saved snapshot holds.
    ComprobarCajaTuberia(w, [this] { Mostrar(); }, [this] {
        return LeerArchivoDisenoCasa(Ruta(archivos::kInstantanea), Idioma::Espanol).TipoTuberia;
    });
}

// What a design file keeps as typed, an appliance's name above all, is never
// longer than a design file may hold: the boxes take no more, and the design
// the window saves opens again.
TEST_F(VentanaCasas, LosTextosDeLasCajasCabenEnElDisenoQueSeGuarda)
{
    casas& w = Mostrar();
    // Checks that each box refuses input past its limit.
    ComprobarLargoDeCajas({w.area, w.nn, w.primario->lineEdit(), w.secundario->lineEdit()});
    Confirmar(w.area, "100");
    // A name 45 characters past the limit, passed through the appliance dialog.
    const std::string nombre(kMaximoTextoDiseno + 45, 'x');
    Agregar({{nombre.c_str(), "", "3000", "240", ""}});
    w.Command2->click();
    const RegistroDisenoCasa d = LeerArchivoDisenoCasa(Ruta(archivos::kInstantanea), Idioma::Espanol);
    ASSERT_EQ(d.Aparatos.size(), 1u);
    // Saved cut down to exactly kMaximoTextoDiseno characters, and still readable as a design.
    EXPECT_EQ(d.Aparatos[0].tipo, std::string(kMaximoTextoDiseno, 'x'));
}

TEST_F(VentanaCasas, UnArchivoAbiertoTrasUnDisenoNuevoNoDejaLaListaAnterior)
{
    const struct {
        const char* nombre;
        std::string archivo;
        std::vector<std::string> lista;
        size_t avisos;
    } casos[] = {
        {"read", kDisenoEjemplo, {"Horno de  3000  W,  240  V,  12  A"}, 0},
        {"cut short", ConCrLf({"Trazel V1.0", "0", " 25 "}), {}, 1},
    };
    // Each case starts with a fresh window holding a dishwasher, then a new design and an open
    // request before the window shows again.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ventana.reset();
        mensajes.mostradas.clear();
        casas& w = Mostrar();
        Agregar({{"Lavaplatos", "", "1200", "120", ""}});
        ASSERT_FALSE(Lineas().empty());
        w.Command2->click();

        NuevoDiseno(sesion);
        Poner("\\d.tz1", c.archivo);
        LectorLineas lector(Ruta("\\d.tz1"));
        lector.SiguienteTexto();
        lector.SiguienteTexto();
        sesion.ArchivoDisenoAbierto = std::move(lector);
        // After NuevoDiseno, the request also asks for the list to be emptied.
        sesion.PedirAbrirArchivo();
        ASSERT_EQ(sesion.Pendiente, AccionPendiente::AbrirArchivoYVaciarLista);
        // Only the complete file opens the expansion dialog. The cut-short one ends in a single
        // warning instead.
        if (c.avisos == 0) AlAbrirse<expan>([](expan& d) { d.Command1->click(); });  // the file's 25 %
        w.show();
        Procesar();
        Procesar();

        // Either way the earlier dishwasher is gone, and the request is cleared.
        EXPECT_EQ(Lineas(), c.lista);
        EXPECT_EQ(sesion.Pendiente, AccionPendiente::Ninguna);
        EXPECT_EQ(mensajes.mostradas.size(), c.avisos);
        w.hide();
    }
}

TEST_F(VentanaCasas, SeTraduceAlInglesYVuelveAlEspanol)
{
    casas& w = Mostrar();
    Confirmar(w.area, "100");
    Agregar({{"Horno", "", "3000", "240", ""}});
    w.Command2->click();

    // Switching language takes effect at the next showing, after the main window's activation.
    sesion.Idioma = Idioma::Ingles;
    ActivacionPrincipal(sesion);
    Mostrar();
    EXPECT_EQ(w.windowTitle().toStdString(), "Electrical Installation Design for Houses");
    EXPECT_EQ(w.Command4->text().toStdString(), "&Add...");
    EXPECT_EQ(w.Command3->text().toStdString(), "&Results...");
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "NonMetallic");
    EXPECT_EQ(w.Combo1->itemText(0).toStdString(), "Metallic");
    EXPECT_EQ(w.primario->currentText().toStdString(), "120");
    EXPECT_EQ(w.Check1->toolTip().toStdString(), "Select to allow for future expansion (not allowed for at present)");
    // The kind stays as it was stored; the joining word is English.
    EXPECT_EQ(Lineas(), (std::vector<std::string>{"Horno of  3000  W,  240  V,  12  A"}));
    mensajes.mostradas.clear();
    w.List1->setCurrentRow(0);
    emit w.List1->itemDoubleClicked(w.List1->item(0));
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].titulo, "Appliance Details...");
    // Only the first 24 characters are compared. That is enough to see the kind kept as stored,
    // with the English wording after it.
    EXPECT_EQ(mensajes.mostradas[0].texto.substr(0, 24), "Horno of 3000 W, supplie");
    w.Command2->click();

    // Switching back must restore every Spanish caption on the same window.
    sesion.Idioma = Idioma::Espanol;
    ActivacionPrincipal(sesion);
    Mostrar();
    EXPECT_EQ(w.windowTitle().toStdString(), "Diseño de Instalaciones Electricas en Casas");
    EXPECT_EQ(w.Command4->text().toStdString(), "&Añadir...");
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "No Metálica");
}

TEST_F(VentanaCasas, PasarAOtraCajaConfirmaLaQueSeDeja)
{
    casas& w = Mostrar();
    // Focus changes need an active window. Each setFocus followed by processing acts like a tab
    // from one box to the next.
    w.activateWindow();
    Procesar();
    w.area->setFocus(Qt::TabFocusReason);
    Procesar();
    w.area->setText("100");
    // Leaving the area box for the primary box confirms 100 and fills the outlet box.
    w.primario->setFocus(Qt::TabFocusReason);
    Procesar();
    EXPECT_EQ(w.nn->text().toStdString(), "21.5278208334194");
    w.primario->setEditText("0");
    // Leaving the primary box holding 0 reverts it to 120 with one warning.
    w.nn->setFocus(Qt::TabFocusReason);
    Procesar();
    EXPECT_EQ(w.primario->currentText().toStdString(), "120");
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "El valor introducido para el VOLTAJE DE ALIMENTACIÓN de la residencia es "
                                           "incoherente, favor corregirlo para continuar.");
}

TEST_F(VentanaCasas, LaVentanaPrincipalLaAbreYLaConserva)
{
    // Registers a factory so that casasCALL builds the window the way the main window does.
    RegistrarVentana(ui::Ventana::Casas, [this](QWidget* padre) -> QDialog* { return new casas(sesion, servicios, padre); });
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        AlAbrirse<casas>([vez](casas& w) {
            if (vez == 0) {
                Confirmar(w.area, "100");
            } else {
                // The same window again, its boxes as they were left.
                EXPECT_EQ(w.area->text().toStdString(), "100");
            }
            w.Command2->click();
        });
        // Run twice. The first call creates the window and confirms 100. The second finds the same
        // window with its area still at 100.
        casasCALL(nullptr, sesion, servicios.mensajes);
    }
    // The mode stays house, and SinDatosGuardar stays set because no appliance was added.
    EXPECT_EQ(sesion.ModoEdificio, kTipoCasa);
    EXPECT_TRUE(sesion.SinDatosGuardar);
    // Clears the registration and forgets the kept window, so later tests build their own.
    RegistrarVentana(ui::Ventana::Casas, nullptr);
    OlvidarVentanas();
}

} // namespace
} // namespace trazel::ui
