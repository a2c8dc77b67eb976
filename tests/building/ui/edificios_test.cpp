/*
 * Drives the building design window through the VentanaEdificios fixture, as a user would. Each
 * test shows the window, types into its boxes, answers its dialogs and checks three things: what
 * the window shows, what it records in the session, and the files it writes. Confirmar commits a
 * box's text, and each rejection shows a warning that mensajes records. Replies are queued
 * beforehand in mensajes, and handlers for dialogs and for the results window are registered with
 * AlAbrirse or alVerResultados, so they must be set before the click that opens the window they
 * serve. The later tests calculate, show and print results and compare them with a stored
 * reference case.
 */
#include "building/ui/edificios.h"

#include "building/diseno_edificio.h"
#include "building/ui/aparatosedif.h"
#include "building/ui/resp_edif.h"
#include "building/ui/unifilar_edif.h"
#include "building/ui/ventana_edificios.h"
#include "residence/ui/presento20.h"
#include "common/linea.h"
#include "config/tablas_integradas.h"
#include "residence/aparato.h"
#include "residence/ui/expan.h"
#include "kit/ui/num_combo.h"
#include "residence/ui/prueba_ventanas.h"
#include "platform/qt/impresora_qt.h"
#include "support/foco.h"
#include "support/pdf_palabras.h"
#include "common/traduccion.h"
#include "shell/traspaso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

#include <QPrinter>

#include <fstream>
#include <memory>

namespace trazel::ui {
namespace {

using plataforma::Icono;
using plataforma::Respuesta;
using prueba::AlAbrirse;
using prueba::ConCrLf;
using prueba::Confirmar;
using prueba::Procesar;
using prueba::SalirDe;

// Fetches the Spanish text for a key, so that expected messages are compared with exactly what the
// window shows in Spanish.
std::string Es(const char* clave) { return trazel::TraducirCorrecto(Clave(clave), Idioma::Espanol); }

TEST_F(VentanaEdificios, UnEdificioNuevoEmpiezaConLosValoresPredeterminados)
{
    edificios& w = Mostrar();
    EXPECT_EQ(w.windowTitle().toStdString(), "Diseño de Instalaciones Electricas en Edificios");
    EXPECT_EQ(w.ntorres->Texto(), "1");
    for (NumCombo* c : {w.npiso, w.axpiso, w.tapart, w.hpiso, w.area, w.nn, w.comun, w.perdida})
        EXPECT_TRUE(c->Vacio()) << c->objectName().toStdString();
    EXPECT_EQ(w.primario->currentText().toStdString(), "120");
    EXPECT_EQ(w.secundario->currentText().toStdString(), "208");
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "No Metálica");
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(w.Label15->text().toStdString(), "Distancia entre torre #  1 y Panel Principal (m):");
    EXPECT_EQ(w.Text1->Texto(), "0");
    // Calculating, adding and deleting all stay disabled until the building has counts and units
    // to work with.
    EXPECT_FALSE(w.Command3->isEnabled());
    EXPECT_FALSE(w.Command4->isEnabled());
    EXPECT_FALSE(w.Command5->isEnabled());
    EXPECT_TRUE(mensajes.mostradas.empty());

    // Two of floors, per floor and per tower enable adding.
    Confirmar(w.npiso, "10");
    EXPECT_FALSE(w.Command4->isEnabled());
    Confirmar(w.axpiso, "4");
    EXPECT_TRUE(w.Command4->isEnabled());
    // The third count follows from the other two: 10 floors x 4 apartments per floor = 40
    // apartments per tower.
    EXPECT_EQ(w.tapart->Texto(), "40");
}

TEST_F(VentanaEdificios, CadaCajaRechazaLoQueNoSirve)
{
    edificios& w = Mostrar();
    struct Caso {
        NumCombo* caja;
        const char* escrito;
        const char* aviso;  // nullptr: accepted
        const char* queda;
    };
    // In each case, queda is what the box holds after the entry. A refused tower count goes back
    // to 1, a refused distance goes back to 0, and the other boxes stay empty. A loss of 0 is
    // refused, but a negative loss is kept.
    const Caso casos[] = {
        {w.ntorres, "", "El valor introducido para la cantidad de torres es incoherente, favor corregirlo para y continuar.", "1"},
        {w.ntorres, "2.5", "El valor introducido para la cantidad de torres es incoherente, favor corregirlo para y continuar.", "1"},
        {w.ntorres, "0", "El valor introducido para la cantidad de torres es incoherente, favor corregirlo para y continuar.", "1"},
        {w.ntorres, "40000", "El valor introducido para la cantidad de torres es incoherente, favor corregirlo para y continuar.", "1"},
        {w.npiso, "2.5", "El valor introducido para la cantidad de apartamentos es incoherente, favor corregirlo para y continuar.", ""},
        {w.axpiso, "0", "El valor introducido para la cantidad de apartamentos por piso es incoherente, favor corregirlo para y continuar.", ""},
        {w.tapart, "x", "El valor introducido para el total de apartamentos es incoherente, favor corregirlo para y continuar.", ""},
        {w.hpiso, "alto", "El valor introducido para la altura de los apartamentos es incoherente, favor corregirlo para y continuar.", ""},
        {w.comun, "5 kW", "El valor introducido para la carga de uso común es incoherente, favor corregirlo para y continuar.", ""},
        {w.perdida, "0", "El valor introducido para la perdida es incoherente, favor corregirlo para y continuar.", ""},
        {w.perdida, "-3", nullptr, "-3"},
        {w.area, "grande", "El valor introducido para el área del apartamento es incoherente, favor corregirlo para y continuar.", ""},
        {w.nn, "veinte", "El valor introducido para la cantidad de salida es incoherente, favor corregirlo para y continuar.", ""},
        {w.Text1, "-5", "El valor introducido para la distancia es incoherente, favor corregirlo para y continuar.", "0"},
        {w.Text1, "lejos", "El valor introducido para la distancia es incoherente, favor corregirlo para y continuar.", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.caja->objectName().toStdString()) + " " + c.escrito);
        // Clearing the list for each case means the count of one warning belongs to this entry
        // alone.
        mensajes.mostradas.clear();
        Confirmar(c.caja, c.escrito);
        if (c.aviso) {
            ASSERT_EQ(mensajes.mostradas.size(), 1u);
            EXPECT_EQ(mensajes.mostradas[0].texto, Es(c.aviso));
            EXPECT_EQ(mensajes.mostradas[0].titulo, "¡ADVERTENCIA!...");
            EXPECT_EQ(mensajes.mostradas[0].icono, Icono::Exclamacion);
        } else {
            EXPECT_TRUE(mensajes.mostradas.empty());
        }
        EXPECT_EQ(c.caja->Texto(), c.queda);
    }
    // None of the refused tower counts reached the session, so it still holds one tower, and that
    // tower's distance is still zero.
    EXPECT_EQ(sesion.NumTorres, Fijo::DesdeDouble(1));
    EXPECT_EQ(sesion.DistanciaTorres[1], Fijo());
}

TEST_F(VentanaEdificios, LasCajasNoTomanMasTextoDelQueAbreUnDiseno)
{
    edificios& w = Mostrar();
    // The editable parts of the two voltage combos are checked together with the numeric boxes,
    // against the text length that opening a design can bring back.
    ComprobarLargoDeCajas({w.ntorres, w.npiso, w.axpiso, w.tapart, w.hpiso, w.area, w.nn, w.comun, w.perdida,
                           w.primario->lineEdit(), w.secundario->lineEdit()});
}

TEST_F(VentanaEdificios, AreaYSalidasYLasCuentasDeLaTorre)
{
    edificios& w = Mostrar();
    // 92.90304 m2 is 1000 ft2, which gives 20 outlets. The reverse holds too: 30 outlets give 1500
    // ft2, and 1500 x 0.09290304 = 139.35456 m2.
    Confirmar(w.area, "92.90304");
    EXPECT_EQ(w.nn->Texto(), "20");
    EXPECT_EQ(sesion.AreaPies2, 1000);
    Confirmar(w.nn, "30");
    EXPECT_EQ(w.area->Texto(), "139.35456");
    EXPECT_EQ(sesion.SalidasCargaGeneral, Fijo::DesdeDouble(30));

    Confirmar(w.tapart, "40");
    Confirmar(w.axpiso, "6");
    EXPECT_EQ(w.npiso->Texto(), "6");  // Int(40 / 6)
    Confirmar(w.npiso, "10");
    // With 6 apartments a floor, 10 floors make 60 apartments a tower.
    EXPECT_EQ(w.tapart->Texto(), "60");
    // A refused floor count is given back by the other two.
    Confirmar(w.npiso, "2.5");
    // The refused 2.5 is replaced by 60 / 6 = 10, taken from the two counts still standing.
    EXPECT_EQ(w.npiso->Texto(), "10");
}

TEST_F(VentanaEdificios, LasTorresGuardanSusDistancias)
{
    edificios& w = Mostrar();
    Confirmar(w.ntorres, "3");
    // The scroll bar has one position for each tower, so its maximum equals the tower count.
    EXPECT_EQ(w.VScroll1->maximum(), 3);
    w.VScroll1->setValue(2);
    EXPECT_EQ(w.Label15->text().toStdString(), "Distancia entre torre #  2 y Panel Principal (m):");
    w.Text1->setText("12.5");
    // Distances are typed in metres and stored in feet: 12.5 / 0.3048 = 41.0105.
    EXPECT_EQ(sesion.DistanciaTorres[2], Fijo::DesdeDouble(41.0105));
    w.VScroll1->setValue(3);
    w.Text1->setText(".");  // typing a decimal
    EXPECT_EQ(sesion.DistanciaTorres[3], Fijo());
    w.Text1->setText(".5");
    w.Text1->setText("");  // emptied: 0
    EXPECT_EQ(w.Text1->Texto(), "0");
    EXPECT_EQ(sesion.DistanciaTorres[3], Fijo());
    // Tower 3 is given 9 m just before the count shrinks, so the test can later see whether it
    // survives.
    w.Text1->setText("9");

    Confirmar(w.ntorres, "2");
    // Shrinking the count moves the selection back to tower 1, and the label follows.
    EXPECT_EQ(w.VScroll1->value(), 1);
    EXPECT_EQ(w.Label15->text().toStdString(), "Distancia entre torre #  1 y Panel Principal (m):");
    w.VScroll1->setValue(2);
    EXPECT_EQ(w.Text1->Texto(), "12.5");
    EXPECT_EQ(sesion.DistanciaTorres[2], Fijo::DesdeDouble(41.0105));  // shown, not stored again
    Confirmar(w.ntorres, "3");
    w.VScroll1->setValue(3);
    EXPECT_EQ(w.Text1->Texto(), "0");  // tower 3 is new again

    // A refused count goes back to the last accepted one and keeps the distances.
    Confirmar(w.ntorres, "");
    EXPECT_EQ(w.ntorres->Texto(), "3");
    // Entries 1 to 3 hold the three towers, so the vector keeps four entries after the refused
    // count.
    EXPECT_EQ(sesion.DistanciaTorres.size(), 4u);
    EXPECT_TRUE(mensajes.mostradas.size() == 1u);
}

TEST_F(VentanaEdificios, LosVoltajesDelEdificio)
{
    edificios& w = Mostrar();
    // An empty primary voltage is refused as soon as it is edited, and the box goes back to its
    // default of 120.
    w.primario->setEditText("");
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, Es("El valor introducido para el VOLTAJE DE ALIMENTACIÓN del edificio es "
                                              "incoherente, favor corregirlo para y continuar."));
    EXPECT_EQ(w.primario->currentText().toStdString(), "120");
    // A leading zero is removed from the secondary voltage as it is typed.
    w.secundario->setEditText("0240");
    EXPECT_EQ(w.secundario->currentText().toStdString(), "240");
    // A 0 typed here raises no warning while editing. The warning comes only when the box is left,
    // and the box then reverts to 208.
    w.secundario->setEditText("0");
    EXPECT_EQ(mensajes.mostradas.size(), 1u);
    SalirDe(w.secundario);
    EXPECT_EQ(mensajes.mostradas.size(), 2u);
    EXPECT_EQ(w.secundario->currentText().toStdString(), "208");
}

TEST_F(VentanaEdificios, UnVoltajeCeroSeRechazaConEnterOAlSalir)
{
    // Enter commits a voltage box as leaving it does, as in the residence
    // window: a 0 is refused and the box goes back to its default.
    edificios& w = Mostrar();
    struct Caso {
        QComboBox* combo;
        bool conEnter;
        const char* queda;
    };
    for (const Caso& c : {Caso{w.primario, true, "120"}, Caso{w.secundario, true, "208"},
                          Caso{w.secundario, false, "208"}}) {
        SCOPED_TRACE(c.combo->objectName().toStdString() + (c.conEnter ? " Enter" : " Tab"));
        mensajes.mostradas.clear();
        // Typing 0 alone raises nothing; only Enter or leaving the box with Tab commits it.
        c.combo->setEditText("0");
        ASSERT_TRUE(mensajes.mostradas.empty());
        if (c.conEnter)
            Confirmar(c.combo->lineEdit(), "0");
        else
            prueba::SalirConTabulador(c.combo);
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        EXPECT_EQ(mensajes.mostradas[0].texto, Es("El valor introducido para el VOLTAJE DE ALIMENTACIÓN del edificio "
                                                  "es incoherente, favor corregirlo para y continuar."));
        EXPECT_EQ(c.combo->currentText().toStdString(), c.queda);
    }
}

TEST_F(VentanaEdificios, LosAparatosLlevanSusFactoresDeDemandaYSusCuentas)
{
    // Dryer demand table as count and percent pairs: 5 gives 80, 8 gives 60, 20-24 gives 32.5, 40
    // gives 25.
    Poner(archivos::kDemandaSecadoras, ConCrLf({" 5 ", " 80 ", " 8 ", " 60 ", "20-24", " 32.5 ", " 40 ", " 25 "}));
    edificios& w = Mostrar();
    Confirmar(w.ntorres, "3");
    Confirmar(w.npiso, "2");
    Confirmar(w.axpiso, "4");
    // 3 towers of 2 floors x 4 apartments: 8 apartments a tower and 24 in the building.
    EXPECT_EQ(w.tapart->Texto(), "8");

    std::vector<std::string> demandas;
    std::vector<QColor> colores;
    bool torreHabilitada = false;
    bool factorConSuTitulo = false;
    Agregar({{"Secadora de Ropa", "2", "5000", "240", ""}, {"Refrigerador", "", "", "120", "5"}},
            [&](aparatosedif& d) {
                // The tower frame can be used only when the building has more than one tower.
                torreHabilitada = d.Frame1->isEnabled();
                // The utilisation factor shows only with its caption (before any kind, neither).
                factorConSuTitulo = d.futil2->isHidden() && d.Label10->isHidden();
                d.descripcion->setEditText(QString::fromUtf8("Secadora de Ropa"));
                demandas = {d.Text1_1->Texto(), d.Text1_0->Texto()};
                colores = {d.Shape2_1->palette().color(QPalette::Window),
                           d.Shape2_0->palette().color(QPalette::Window)};
                // The dryers are in 6 apartments of each tower; a word is asked again.
                mensajes.entradas = {"cinco", "6"};
                d.Frame1_DblClick();
            });
    EXPECT_TRUE(torreHabilitada);
    EXPECT_TRUE(factorConSuTitulo);
    // 8 dryers a tower fall in the 8 row (60 %), and 24 in the building fall in the 20-24 row
    // (32.5 %).
    EXPECT_EQ(demandas, (std::vector<std::string>{"60", "32.5"}));  // 8 and 24 dryers
    EXPECT_EQ(colores, (std::vector<QColor>{QColor(0, 128, 0), QColor(0, 128, 0)}));

    ASSERT_EQ(w.List1->count(), 3);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);  // the word given as a count
    EXPECT_EQ(sesion.NumAparatos, 3);
    // The dryer entry appears twice in every file, and the refrigerator once.
    EXPECT_EQ(LineasDe(archivos::kTipo), (std::vector<std::string>{"Secadora de Ropa", "Secadora de Ropa", "Refrigerador"}));
    EXPECT_EQ(LineasDe("\\tmp\\fedif.tm$"), (std::vector<std::string>{"60", "60", "75"}));
    // The dryers carry the 6 given in reply. The refrigerator keeps the tower's 8 apartments.
    EXPECT_EQ(LineasDe("\\tmp\\n_torre.tm$"), (std::vector<std::string>{"6", "6", "8"}));
    ASSERT_EQ(mensajes.preguntas.size(), 2u);
    // The count offered by the question is the 8 apartments of a tower.
    EXPECT_EQ(mensajes.preguntas[0].propuesta, "8");
    EXPECT_EQ(LineasDe("\\tmp\\n_edif.tm$"), (std::vector<std::string>{"24", "24", "24"}));
    // The refrigerator was given no power, only 120 V and 5, and it is stored as 120 x 5 = 600 W.
    EXPECT_EQ(LineasDe(archivos::kPotencia), (std::vector<std::string>{"5000", "5000", "600"}));
}

TEST_F(VentanaEdificios, ConUnaTorreElFactorDeLaTorreEsElDelEdificio)
{
    edificios& w = Mostrar();
    Confirmar(w.npiso, "5");
    Confirmar(w.axpiso, "2");
    std::string torre;
    bool habilitada = true;
    std::vector<std::string> preguntas;
    Agregar({}, [&](aparatosedif& d) {
        // With a single tower, the tower frame is disabled.
        habilitada = d.Frame1->isEnabled();
        // Whatever is typed as the building factor is copied into the tower factor.
        Confirmar(d.Text1_0, "40");
        torre = d.Text1_1->Texto();
        // A factor no number can hold goes back to the last one, with its warning.
        Confirmar(d.Text1_0, "1e300");
        torre += " " + d.Text1_0->Texto() + " " + std::to_string(mensajes.mostradas.size());
        // abc is refused with a warning, and the 7 after it becomes the building count.
        mensajes.entradas = {"abc", "7"};
        d.Frame2_DblClick();
        d.Frame1_DblClick();  // disabled: nothing asked
        preguntas.push_back(d.CantidadEdificio());
        preguntas.push_back(d.CantidadTorre());
    });
    EXPECT_FALSE(habilitada);
    // The tower factor shows 40. The building box keeps 40 after 1e300, with a single warning.
    EXPECT_EQ(torre, "40 40 1");
    // The building count is the 7 given in reply. The tower count is 5 floors x 2 apartments = 10.
    EXPECT_EQ(preguntas, (std::vector<std::string>{"7", "10"}));
    ASSERT_EQ(mensajes.preguntas.size(), 2u);
    EXPECT_EQ(mensajes.preguntas[0].pregunta,
              Es("Introduzca la cantidad de apartamentos en el edificio que poseen este aparato:"));
    // The question offers the building's 10 apartments as its default.
    EXPECT_EQ(mensajes.preguntas[0].propuesta, "10");
    // The dialog is closed without adding, so the list stays empty.
    EXPECT_EQ(w.List1->count(), 0);
}

TEST_F(VentanaEdificios, UnaPaginaQueNoSePuedeGuardarSeConserva)
{
    edificios& w = Mostrar();
    Confirmar(w.npiso, "5");
    Confirmar(w.axpiso, "2");
    std::string potencia, pagina;
    AlAbrirse<aparatosedif>([&](aparatosedif& d) {
        // The last of the eleven files cannot be written: a folder stands in its place.
        std::filesystem::remove(Ruta("\\tmp\\n_edif.tm$"));
        std::filesystem::create_directories(Ruta("\\tmp\\n_edif.tm$"));
        d.descripcion->setEditText(QString::fromUtf8("Horno"));
        Confirmar(d.potencia, "3000");
        d.voltaje->setEditText("240");
        // Saving the page fails on the folder, so the typed power stays on page 1 instead of being
        // cleared.
        d.Command1->click();
        potencia = d.potencia->Texto();
        pagina = d.Label7->text().toStdString();
        d.reject();
    });
    // Adding opens the units dialog, which runs the handler registered above.
    w.Command4->click();
    Procesar();
    // The page's failure first; the list then finds the folder too.
    ASSERT_GE(mensajes.mostradas.size(), 1u);
    EXPECT_NE(mensajes.mostradas[0].texto.find("n_edif.tm$"), std::string::npos) << mensajes.mostradas[0].texto;
    EXPECT_EQ(potencia, "3000");  // still on the page, for another try
    EXPECT_EQ(pagina, "1");
    // Nothing was written for this unit because one of its files could not be written. The type
    // and power files stay empty.
    EXPECT_EQ(Archivo(archivos::kTipo), "");  // no file got the unit
    EXPECT_EQ(Archivo(archivos::kPotencia), "");
    EXPECT_EQ(w.List1->count(), 0);
    // Neither the list nor the session counted the failed unit.
    EXPECT_EQ(sesion.NumAparatos, 0);
}

TEST_F(VentanaEdificios, EliminarYDetalles)
{
    edificios& w = Mostrar();
    Confirmar(w.npiso, "5");
    Confirmar(w.axpiso, "2");
    Agregar({{"Horno", "", "3000", "240", ""}, {"Refrigerador", "", "500", "120", ""}});
    ASSERT_EQ(w.List1->count(), 2);
    w.List1->setCurrentRow(0);
    // Double-clicking a row shows a message with that unit's details.
    emit w.List1->itemDoubleClicked(w.List1->item(0));
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].titulo, Es("Detalles del Aparato..."));
    // An oven entered without factors shows a utilisation factor of 0.7 and a tower demand factor
    // of 75 %.
    EXPECT_NE(mensajes.mostradas[0].texto.find("factor de utilización de 0.7 (Factor de demanda/torre: 75%"),
              std::string::npos)
        << mensajes.mostradas[0].texto;

    ASSERT_TRUE(w.Command5->isEnabled());
    // The queued yes answers the delete confirmation.
    mensajes.respuestas = {Respuesta::Si};
    w.Command5->click();
    EXPECT_EQ(w.List1->count(), 1);
    // Deleting the first row removes its line from every file, so only the refrigerator is left.
    EXPECT_EQ(LineasDe(archivos::kTipo), (std::vector<std::string>{"Refrigerador"}));
    EXPECT_EQ(LineasDe("\\tmp\\n_edif.tm$").size(), 1u);
    EXPECT_EQ(sesion.NumAparatos, 1);
    // After the delete, no row is selected, so deleting is disabled again.
    EXPECT_FALSE(w.Command5->isEnabled());
}

TEST_F(VentanaEdificios, SalirGuardaElDisenoQueSeAbreIgual)
{
    edificios& w = Mostrar();
    // Leaving a window that has no data marks the session as having nothing to save, and no
    // snapshot is written.
    w.Command2->click();
    EXPECT_TRUE(sesion.SinDatosGuardar);
    EXPECT_FALSE(Existe(archivos::kInstantanea));

    w.show();
    Procesar();
    Llenar(w);
    Agregar({{"Horno", "", "3000", "240", ""}});
    w.Command2->click();
    EXPECT_FALSE(sesion.SinDatosGuardar);
    const std::string guardado = Archivo(archivos::kInstantanea);
    const std::vector<std::string> lineas = LineasDe(archivos::kInstantanea);
    ASSERT_GE(lineas.size(), 18u);
    EXPECT_EQ(lineas[4], "2");
    EXPECT_EQ(lineas[15], "98.4252");  // 30 m in feet, four decimals
    // The 45 m of tower 2 in feet: 45 / 0.3048 = 147.6378.
    EXPECT_EQ(lineas[16], "147.6378");

    // A new design forgets it all, towers included.
    NuevoDiseno(sesion);
    ventana.reset();
    Mostrar();
    EXPECT_EQ(ventana->ntorres->Texto(), "1");
    // The new design keeps no towers from the old one, so the scroll bar is back to one position.
    EXPECT_EQ(ventana->VScroll1->maximum(), 1);
    ventana->Command2->click();

    // Opened again, the design comes back as it was saved.
    prueba::PonerBytes(carpeta.Ruta() / "e.tz1", guardado);
    LectorLineas lector(carpeta.Ruta() / "e.tz1");
    // Two lines are read off before the reader is handed to the session, which is how the window
    // is given a design to open.
    LeerLinea(lector);
    LeerLinea(lector);
    sesion.ArchivoDisenoAbierto = std::move(lector);
    sesion.Pendiente = AccionPendiente::AbrirArchivo;
    sesion.ModoEdificio = kTipoEdificio;
    edificios& v = Mostrar();
    EXPECT_EQ(v.ntorres->Texto(), "2");
    EXPECT_EQ(v.tapart->Texto(), "40");
    EXPECT_EQ(v.List1->count(), 1);
    v.VScroll1->setValue(2);
    EXPECT_EQ(v.Text1->Texto(), "45");
    v.Command2->click();
    // Saving the reopened design gives the same bytes as the first save.
    EXPECT_EQ(Archivo(archivos::kInstantanea), guardado);
}

TEST_F(VentanaEdificios, LaTuberiaEsUnaDeSusDosOpcionesYElDisenoGuardadoSeAbre)
{
    edificios& w = Mostrar();
    Llenar(w);
    Agregar({{"Horno", "", "3000", "240", ""}});
    // One helper shows the window again; the other reads back the conduit type from the saved
    // snapshot.
    ComprobarCajaTuberia(w, [this] { Mostrar(); }, [this] {
        return LeerArchivoDisenoEdificio(Ruta(archivos::kInstantanea), Idioma::Espanol).TipoTuberia;
    });
}

TEST_F(VentanaEdificios, SalirConservaLaExpansion)
{
    edificios& w = Mostrar();
    Llenar(w);
    Agregar({{"Horno", "", "3000", "240", ""}});
    // When the expansion box is clicked, the dialog opens and this handler sets 15 % and accepts
    // it.
    AlAbrirse<expan>([](expan& d) {
        d.expans->setEditText("15");
        d.Command1->click();
    });
    w.Check1->click();
    Procesar();
    ASSERT_TRUE(w.Check1->isChecked());
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    // The expansion file holds the value padded with spaces and ending in CRLF.
    EXPECT_EQ(Archivo(archivos::kExpansion), ConCrLf({" 15 "}));
    EXPECT_EQ(LineasDe(archivos::kInstantanea)[2], "15");

    // Shown again the box is checked again, which shows the dialog with 15.
    std::string ofrecido;
    AlAbrirse<expan>([&](expan& d) {
        ofrecido = d.expans->currentText().toStdString();
        d.Command1->click();
    });
    // Activating the main window and showing this one again checks the box again, which opens the
    // dialog once more.
    ActivacionPrincipal(sesion);
    Mostrar();
    Procesar();
    EXPECT_EQ(ofrecido, "15");
    EXPECT_TRUE(w.Check1->isChecked());

    // An expansion file that cannot be read is never written over with 0 %.
    std::filesystem::remove(Ruta(archivos::kExpansion));
    // A folder at the file's path makes the read fail.
    std::filesystem::create_directories(Ruta(archivos::kExpansion));
    mensajes.mostradas.clear();
    w.Command2->click();
    // The window stays open and shows one warning, instead of leaving with an expansion it could
    // not read.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(mensajes.mostradas.size(), 1u);
    // The folder is removed so that it does not affect later tests.
    std::filesystem::remove(Ruta(archivos::kExpansion));
}

TEST_F(VentanaEdificios, UnAvisoDelCalculoNoDejaResultados)
{
    edificios& w = Mostrar();
    Llenar(w);
    Agregar({{"Horno", "", "3000", "240", ""}});
    ASSERT_TRUE(w.Command3->isEnabled());
    bool ocupada = false;
    EntradaEdificio vista;
    // The real calculation is replaced by a stub. The stub records whether the window looks busy,
    // keeps the input it was given, reports progress and returns only a warning.
    w.Calculo = [&](const EntradaEdificio& e, const ProgresoEdificio& p) {
        ocupada = w.PBar->isVisible() && w.PBar2->isVisible() && !w.Command3->isVisible() &&
                  QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        vista = e;
        // The stub reports progress through the callback while the bars are shown.
        p(1, 0.5);
        ResultadoEdificio r;
        r.Aviso = std::make_shared<Error>(Clave("no"));
        return r;
    };
    CerrarResultados();
    w.Command3->click();
    Procesar();
    EXPECT_TRUE(ocupada);
    // The stub receives the distances Llenar gave in metres, converted to feet.
    EXPECT_EQ(vista.DistanciaTorresPies, (std::vector<double>{98.4252, 147.6378}));
    EXPECT_EQ(vista.Aparatos.size(), 1u);
    EXPECT_EQ(resultadosMostrados, 0);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "no");
    // A calculation that returns a warning writes no results file and opens no results window.
    EXPECT_FALSE(Existe(archivos::kRespEdificio));
    EXPECT_FALSE(w.PBar->isVisible());
    EXPECT_TRUE(w.Command3->isVisible());
    // Afterwards the bars are hidden, the calculate button is back and the wait cursor is gone.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(VentanaEdificios, LosResultadosDelEdificioPorTorre)
{
    edificios& w = Mostrar();
    Llenar(w);
    Agregar({{"Horno", "", "3000", "240", ""}, {"Acondicionador de Aire", "", "2000", "208", ""}});
    std::vector<std::string> torre1, torre2;
    std::string titulo2;
    std::vector<std::string> informe, informeGarabateado;
    bool torresVisibles = false;
    // Runs inside the results window once it has opened after the calculation.
    alVerResultados = [&](resp_Edif& r) {
        torresVisibles = r.Frame1->isVisibleTo(&r) && r.VScroll1->isVisibleTo(&r);
        // Each entry in turn takes the tower's feeder conductor, its second label and the tower
        // current.
        torre1 = {r.Label5->text().toStdString(), r.Label7->text().toStdString(), r.Label3->text().toStdString()};
        r.VScroll1->setValue(2);
        titulo2 = r.Frame1->title().toStdString();
        torre2 = {r.Label5->text().toStdString(), r.Label7->text().toStdString(), r.Label3->text().toStdString()};
        // The report is built from what the window computed: labels changed
        // after the filling leave the printed page as it was.
        impresora.copias = {1};
        r.Command2->click();
        if (impresora.documentos.size() == 1) informe = impresora.documentos[0].lineas;
        // Every label in the window is overwritten before the report is printed a second time.
        for (QLabel* l : r.findChildren<QLabel*>()) l->setText("garabato");
        impresora.copias = {1};
        r.Command2->click();
        if (impresora.documentos.size() == 2) informeGarabateado = impresora.documentos[1].lineas;
    };
    CerrarResultados();
    w.Command3->click();
    Procesar();
    ASSERT_EQ(resultadosMostrados, 1) << (mensajes.mostradas.empty() ? "" : mensajes.mostradas[0].texto);
    EXPECT_TRUE(torresVisibles);
    // Row 0 plus one row for each of the two towers.
    ASSERT_EQ(sesion.AlimTorres.size(), 3u);
    // The labels of tower 1 come from row 1 of the session's tower feeders.
    EXPECT_EQ(torre1[0], sesion.AlimTorres[1][0]);
    EXPECT_EQ(torre1[1], sesion.AlimTorres[1][1]);
    EXPECT_EQ(torre2[0], sesion.AlimTorres[2][0]);
    EXPECT_EQ(titulo2, "Cada Torre(#2)...");
    EXPECT_EQ(torre1[2], torre2[2]);  // the current is the same for every tower
    EXPECT_TRUE(Existe(archivos::kRespEdificio));
    ASSERT_FALSE(informe.empty());
    EXPECT_EQ(informeGarabateado, informe) << prueba::Diferencia(informe, informeGarabateado);
}

// The tower the user chose stays chosen when the window becomes active again
// (a window it opened has closed), and printing then prints that tower.
TEST_F(VentanaEdificios, LosResultadosConservanLaTorreElegida)
{
    edificios& w = Mostrar();
    Llenar(w);
    Agregar({{"Horno", "", "3000", "240", ""}});
    struct Visto {
        std::string via;
        int torre = 0;
        std::string titulo, conductor;
        std::vector<std::string> informe;
    };
    std::vector<Visto> vistos;
    std::vector<std::string> informeTorre2;
    alVerResultados = [&](resp_Edif& r) {
        // Clears earlier documents, prints one copy of the results and returns the lines of that
        // print. If nothing was printed, it returns an empty list.
        auto imprimir = [&] {
            impresora.documentos.clear();
            impresora.copias = {1};
            r.Command2->click();
            return impresora.documentos.empty() ? std::vector<std::string>{} : impresora.documentos[0].lineas;
        };
        r.VScroll1->setValue(2);
        informeTorre2 = imprimir();
        // Opens, then closes, the apartment results and the diagram. Each of these makes the
        // results window active again.
        const std::pair<const char*, std::function<void()>> vias[] = {
            {"apartamento",
             [&] {
                 AlAbrirse<presento20>([](presento20& a) { a.Command1->click(); });
                 r.Command4->click();
             }},
            {"diagrama",
             [&] {
                 AlAbrirse<Unifilar_Edif>([](Unifilar_Edif& u) { u.Command2->click(); });
                 r.Command1->click();
             }},
        };
        for (const auto& [via, abrirYCerrar] : vias) {
            abrirYCerrar();
            Procesar();
            vistos.push_back({via, r.VScroll1->value(), r.Frame1->title().toStdString(), r.Label5->text().toStdString(),
                              imprimir()});
        }
    };
    CerrarResultados();
    w.Command3->click();
    Procesar();
    ASSERT_EQ(resultadosMostrados, 1) << (mensajes.mostradas.empty() ? "" : mensajes.mostradas[0].texto);
    ASSERT_EQ(sesion.AlimTorres.size(), 3u);
    ASSERT_EQ(vistos.size(), 2u);
    ASSERT_FALSE(informeTorre2.empty());
    for (const Visto& v : vistos) {
        SCOPED_TRACE(v.via);
        // After each window closes, the selection, the title, the conductor label and the printed
        // report still belong to tower 2.
        EXPECT_EQ(v.torre, 2);
        EXPECT_EQ(v.titulo, "Cada Torre(#2)...");
        EXPECT_EQ(v.conductor, sesion.AlimTorres[2][0]);
        EXPECT_EQ(v.informe, informeTorre2) << prueba::Diferencia(informeTorre2, v.informe);
    }
}

namespace fs = std::filesystem;

// A stored design of two towers, one of them 400 m away, kept together with the files and report
// it should produce.
const fs::path kCaso = fs::path(TRAZEL_TEST_DATA) / "cases" / "building" / "torre-lejana-paralelo-20";

// The reference case of two towers, one 400 m away, with 20 % expansion, as
// the user runs it: opened into the window, calculated, shown, printed.
TEST_F(VentanaEdificios, ElCasoDeReferenciaDeLaVentanaAlPapel)
{
    // The design is copied into the program folder and opened the same way the save test reopens
    // its snapshot.
    prueba::PonerBytes(carpeta.Ruta() / "d.tz1", prueba::Bytes(kCaso / "design.tz1"));
    LectorLineas lector(carpeta.Ruta() / "d.tz1");
    LeerLinea(lector);
    LeerLinea(lector);
    sesion.ModoEdificio = kTipoEdificio;
    sesion.ArchivoDisenoAbierto = std::move(lector);
    sesion.Pendiente = AccionPendiente::AbrirArchivo;
    // The design's expansion opens the expansion dialog on the way in.
    std::string ofrecido;
    // The design's 20 % expansion opens the dialog on the way in; the handler records the value
    // offered and accepts it.
    AlAbrirse<expan>([&](expan& d) {
        ofrecido = d.expans->currentText().toStdString();
        d.accept();
    });
    edificios& w = Mostrar();
    Procesar();
    EXPECT_EQ(ofrecido, "20");
    ASSERT_TRUE(w.Command3->isEnabled());
    ASSERT_TRUE(mensajes.mostradas.empty()) << mensajes.mostradas[0].texto;

    std::map<std::string, std::string> etiquetas;
    std::vector<std::string> informe;
    bool unaTorreVisible = true;
    alVerResultados = [&](resp_Edif& r) {
        // Records whether the tower frame is hidden. Two towers should leave it visible.
        unaTorreVisible = !r.Frame1->isVisibleTo(&r);
        for (QLabel* l : r.findChildren<QLabel*>())
            if (l->text() != "") etiquetas[l->objectName().toStdString()] = l->text().toStdString();
        // One apartment, floor by floor.
        AlAbrirse<presento20>([&](presento20& a) {
            etiquetas["apartamento"] = a.Resultados->text().toStdString();
            // The maximum of the floor selector, plus whether the selector is shown.
            etiquetas["pisos"] = std::to_string(a.VScroll1->maximum()) + (a.VScroll1->isVisibleTo(&a) ? " shown" : "");
            a.VScroll1->setValue(7);
            etiquetas["piso 7"] = a.Label9->text().toStdString() + " " + a.ILinea->text().toStdString();
            a.Command1->click();
        });
        r.Command4->click();
        // The diagram, tower 2, printed as a picture.
        AlAbrirse<Unifilar_Edif>([&](Unifilar_Edif& u) {
            u.HScroll1->setValue(2);
            // The diagram's tower caption and feeder text, read from its model with tower 2
            // selected.
            etiquetas["diagrama torre 2"] = u.Modelo().Texto("Label35") + " " + u.Modelo().Texto("Label22");
            etiquetas["diagrama selector"] = u.HScroll1->isVisibleTo(&u) ? "shown" : "hidden";
            impresora.copias = {1};
            u.Command1->click();
            if (impresora.documentos.size() == 1 && impresora.documentos[0].dibujos.size() == 1)
                etiquetas["diagrama impreso"] = std::to_string(std::lround(impresora.documentos[0].dibujos[0].ancho)) + "x" +
                                                std::to_string(std::lround(impresora.documentos[0].dibujos[0].alto));
            impresora.documentos.clear();
            u.Command2->click();
        });
        r.Command1->click();
        r.VScroll1->setValue(2);
        etiquetas["Label5 torre 2"] = r.Label5->text().toStdString();
        etiquetas["Frame1 torre 2"] = r.Frame1->title().toStdString();
        impresora.copias = {1};
        r.Command2->click();
        if (!impresora.documentos.empty()) informe = impresora.documentos[0].lineas;

        for (const auto papel : {QPageSize::Letter, QPageSize::A4}) {
            SCOPED_TRACE(papel == QPageSize::A4 ? "A4" : "Letter");
            const fs::path pdf = carpeta.Ruta() / "informe.pdf";
            // The printable area, widened by half a unit on each side, so that text lying on its
            // edge still counts as inside it.
            const QRectF imprimible =
                prueba::ImprimirEnPdf(servicios.impresora, r.Command2, pdf, papel).adjusted(-0.5, -0.5, 0.5, 0.5);
            ASSERT_TRUE(fs::exists(pdf));
            std::string error;
            std::vector<std::string> leido, enviado;
            for (const auto& pagina : prueba::LeerPdf(pdf, &error)) {
                const auto lineas = prueba::LineasPdf(pagina);
                for (size_t i = 0; i < lineas.size(); ++i) {
                    for (size_t k = 0; k < lineas[i].size(); ++k) {
                        // Every printed word must lie inside the printable area.
                        EXPECT_TRUE(imprimible.contains(lineas[i][k].caja)) << lineas[i][k].texto;
                        if (k > 0) {
                            // Words on a line must run left to right without overlapping, with a
                            // tolerance of 0.1.
                            EXPECT_LE(lineas[i][k - 1].caja.right(), lineas[i][k].caja.left() + 0.1);
                        }
                        // The PDF's ligatures read back as the letters they join.
                        QString t = QString::fromStdString(lineas[i][k].texto);
                        t.replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl");
                        leido.push_back(t.toStdString());
                    }
                    if (i > 0) {
                        // Each line must start below the line before it.
                        EXPECT_LE(lineas[i - 1].front().caja.bottom(), lineas[i].front().caja.top() + 0.1)
                            << lineas[i].front().texto;
                    }
                }
            }
            EXPECT_EQ(error, "");
            for (const std::string& l : informe)
                for (std::string& p : prueba::Palabras(l)) enviado.push_back(std::move(p));
            // k counts how many leading words match. If they differ, the message shows the first
            // mismatch or the end of the shorter list.
            size_t k = 0;
            while (k < leido.size() && k < enviado.size() && leido[k] == enviado[k]) ++k;
            EXPECT_TRUE(k == leido.size() && k == enviado.size())
                << "word " << k << " on paper: \"" << (k < leido.size() ? leido[k] : "(end)") << "\", sent: \""
                << (k < enviado.size() ? enviado[k] : "(end)") << '"';
        }
    };
    CerrarResultados();
    w.Command3->click();
    Procesar();
    ASSERT_EQ(resultadosMostrados, 1) << (mensajes.mostradas.empty() ? "" : mensajes.mostradas[0].texto);
    EXPECT_TRUE(mensajes.mostradas.empty()) << mensajes.mostradas[0].texto;

    // The files are the reference case's, byte for byte.
    for (const char* f : {"resp_edi.tm$", "cab_tierraT.tm$", "cab_tierraE.tm$", "xxtmp.tm$", "resuelto.tm$",
                          "cab_tierra.tm$"}) {
        SCOPED_TRACE(f);
        // The written files must equal the stored case's files byte for byte.
        EXPECT_EQ(prueba::Bytes(carpeta.Ruta() / "tmp" / f), prueba::Bytes(kCaso / f));
    }
    // The window shows them: the current with and without the expansion
    // (512 / 1.2 = 426.7), each tower's own feeder.
    EXPECT_FALSE(unaTorreVisible);
    const auto torres = prueba::LineasArchivo(kCaso / "alim_torres.txt");
    ASSERT_EQ(torres.size(), 4u);
    // Strips the CR, so that file lines compare with the text of the labels.
    auto sinCr = [](std::string t) { return t.substr(0, t.find('\r')); };
    EXPECT_EQ(etiquetas["Label5"], sinCr(torres[0]));
    EXPECT_EQ(etiquetas["Label5 torre 2"], sinCr(torres[2]));
    EXPECT_EQ(etiquetas["Frame1 torre 2"], "Cada Torre(#2)...");
    EXPECT_EQ(etiquetas["apartamento"], "RESULTADOS POR APARTAMENTO");
    EXPECT_EQ(etiquetas["diagrama torre 2"], "Torre # 2 " + sinCr(torres[2]) + " c/Canalización (alimentación)");
    EXPECT_EQ(etiquetas["diagrama selector"], "shown");
    EXPECT_EQ(etiquetas["diagrama impreso"], "6135x6450");  // twips
    EXPECT_EQ(etiquetas["pisos"], "10 shown");
    const auto pisos = prueba::LineasArchivo(kCaso / "alim_pisos.txt");
    ASSERT_EQ(pisos.size(), 20u);
    EXPECT_EQ(etiquetas["piso 7"].substr(0, 8), "Piso #7 ");
    // The current with expansion first, then without it: 915 / 1.2 is about 762.
    EXPECT_EQ(etiquetas["Label3"], "915 A (762 A)");
    EXPECT_EQ(etiquetas["Label33"], "BK de 1000A, 3 Polos");
    EXPECT_EQ(etiquetas["Label9"], "1 # 1000 Kcmil");
    EXPECT_EQ(etiquetas["Label15"], "4 Paneles");
    EXPECT_EQ(etiquetas["Label12"], "3 # 1000 Kcmil");
    EXPECT_EQ(etiquetas["Label28"], "3 tuberías de 5 plg (No Metálica).");
    EXPECT_EQ(etiquetas["Label38"], "Conductor: 1 # 4/0 AWG (Cobre)");
    EXPECT_EQ(etiquetas["Label30"], "Conductor: 1 # 2/0 AWG");
    EXPECT_EQ(etiquetas["Label31"], "Protección: BK de 175A, 2 Polos");

    // The printed report, tower 2 selected, against its golden file.
    const auto dorado =
        prueba::LineasArchivo(fs::path(TRAZEL_TEST_DATA) / "building" / "fixtures" / "informe-torre-lejana.txt");
    EXPECT_EQ(informe, dorado) << prueba::Diferencia(dorado, informe);
    // When the report differs from the golden file, the new report is written beside the test
    // folder so that it can be compared.
    if (informe != dorado) {
        std::ofstream o(carpeta.Ruta().parent_path() / "informe-torre-lejana.nuevo", std::ios::binary);
        for (const auto& l : informe) o << l << "\n";
    }
}

} // namespace
} // namespace trazel::ui
