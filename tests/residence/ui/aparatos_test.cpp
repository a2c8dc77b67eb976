/*
 * Drives the appliance entry dialog through its widgets, and checks both what it shows and the
 * seven appliance files it writes. The fixture sets the session as the residence window does
 * before adding appliances and creates the files, so each test starts on page 1 with empty lists.
 * Typing a kind fills in its factors and clears the page. Once two of power, voltage and current
 * are given, the button becomes Next, and clicking it stores one record per unit and moves to the
 * next page. An empty page or closing the window ends the list, and warnings are collected in
 * mensajes for the tests to inspect.
 */
#include "residence/ui/aparatos.h"

#include "residence/aparato.h"
#include "kit/ui/num_combo.h"

#include "prueba_ventanas.h"
#include "support/foco.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace trazel::ui {
namespace {

using plataforma::Icono;
using prueba::Confirmar;
using prueba::ConCrLf;
using prueba::SalirConTabulador;

class DialogoAparatos : public prueba::VentanasCasa {
protected:
    DialogoAparatos()
    {
        // What the residence window's add command leaves before showing it.
        sesion.TextoVoltajePrimario = "120";
        sesion.TextoVoltajeSecundario = "240";
        // NumAparatos starts at 1 and runs one ahead of the stored count. After three units it is
        // 4 while ContarAparatos reports 3.
        sesion.NumeroAparato = 1;
        sesion.NumAparatos = 1;
        AbrirAparatosParaAgregar(carpeta.Ruta());
    }

    // Reads a widget's visible text whatever its Qt class, so checks can treat labels, buttons,
    // combos and line edits alike. Any other widget gives an empty string.
    static std::string Texto(const QWidget* w)
    {
        if (auto l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
        if (auto b = qobject_cast<const QPushButton*>(w)) return b->text().toStdString();
        if (auto c = qobject_cast<const QComboBox*>(w)) return c->currentText().toStdString();
        if (auto e = qobject_cast<const QLineEdit*>(w)) return e->text().toStdString();
        return {};
    }
    // Sets the kind by editing the combo's text, which fires a change just as typing does.
    static void Tipo(aparatos& d, const char* tipo) { d.descripcion->setEditText(QString::fromUtf8(tipo)); }
    static std::vector<std::string> Voltajes(const aparatos& d)
    {
        std::vector<std::string> v;
        for (int i = 0; i < d.voltaje->count(); ++i) v.push_back(d.voltaje->itemText(i).toStdString());
        return v;
    }
    std::vector<std::string> Lista() const
    {
        std::vector<std::string> v;
        // Collects the file contents in the order ArchivosAparatos gives them, which the expected
        // vectors show as kind, power, voltage, current, then the three factors.
        for (const char* n : ArchivosAparatos()) v.push_back(Archivo(n));
        return v;
    }
};

TEST_F(DialogoAparatos, UnaPaginaConCantidadTresGuardaTresRegistrosYLaSiguienteEmpiezaVacia)
{
    aparatos d(sesion, servicios);
    d.show();
    EXPECT_EQ(Texto(d.Label7), "1");
    // The voltage list offers a blank entry plus the session's primary and secondary voltages.
    EXPECT_EQ(Voltajes(d), (std::vector<std::string>{"", "120", "240"}));
    EXPECT_EQ(Texto(d.Command1), "&Salir...");
    EXPECT_EQ(Texto(d.motramal2), "1");
    EXPECT_EQ(Texto(d.motprin2), "1");
    // Before a kind is chosen, the utilization box is hidden.
    EXPECT_FALSE(d.futil2->isVisibleTo(&d));

    Tipo(d, "Horno");
    EXPECT_EQ(Texto(d.motramal2), "1");
    EXPECT_EQ(Texto(d.motprin2), "1");
    EXPECT_EQ(Texto(d.futil2), "0.7");
    EXPECT_TRUE(d.futil2->isVisibleTo(&d));
    EXPECT_TRUE(d.Label10->isVisibleTo(&d));
    Confirmar(d.cantidad, "3");
    Confirmar(d.potencia, "1800");
    // Quantity and power are only one usable pair member short, so the button stays Salir. Picking
    // a voltage supplies the second value and turns it into Next.
    EXPECT_EQ(Texto(d.Command1), "&Salir...");  // only one of the three so far
    d.voltaje->setCurrentIndex(1);
    EXPECT_EQ(Texto(d.voltaje), "120");
    EXPECT_EQ(Texto(d.Command1), "&Siguiente...");
    d.Command1->click();

    // Each file gets one CRLF line per unit. Numbers are padded with spaces and lose a leading
    // zero (" .7 "), and the current is derived as 1800 / 120 = 15.
    EXPECT_EQ(Lista(), (std::vector<std::string>{
                           ConCrLf({"Horno", "Horno", "Horno"}), ConCrLf({" 1800 ", " 1800 ", " 1800 "}),
                           ConCrLf({" 120 ", " 120 ", " 120 "}), ConCrLf({" 15 ", " 15 ", " 15 "}),
                           ConCrLf({" 1 ", " 1 ", " 1 "}), ConCrLf({" 1 ", " 1 ", " 1 "}),
                           ConCrLf({" .7 ", " .7 ", " .7 "})}));
    // Three units advance NumAparatos by three but the page number by only one.
    EXPECT_EQ(sesion.NumAparatos, 4);
    EXPECT_EQ(sesion.NumeroAparato, 2);
    EXPECT_EQ(Texto(d.Label7), "2");
    for (QWidget* w : std::initializer_list<QWidget*>{d.descripcion, d.cantidad, d.potencia, d.voltaje, d.corriente})
        EXPECT_EQ(Texto(w), "") << w->objectName().toStdString();
    EXPECT_FALSE(d.futil2->isVisibleTo(&d));
    // After advancing, the factors return to the general value 1 and the utilization box is hidden
    // again.
    EXPECT_EQ(Texto(d.futil2), "1");
    EXPECT_EQ(Texto(d.Command1), "&Salir...");
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(sesion.AparatosCerrados);

    // An empty page leaves and closes the list.
    d.Command1->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(sesion.AparatosCerrados);
    // Only the three oven units are stored, since the empty page adds nothing.
    EXPECT_EQ(ContarAparatos(carpeta.Ruta()), 3u);
    EXPECT_TRUE(mensajes.mostradas.empty());
}

TEST_F(DialogoAparatos, ElTipoPoneSusFactoresYVaciaLaPagina)
{
    aparatos d(sesion, servicios);
    d.show();
    Tipo(d, "Refrigerador");
    Confirmar(d.cantidad, "2");
    Confirmar(d.potencia, "600");
    Confirmar(d.corriente, "5");
    // Typing another kind (each keystroke is a change) starts the page again.
    Tipo(d, "Triturador de Basura");
    EXPECT_EQ(Texto(d.cantidad), "");
    EXPECT_EQ(Texto(d.potencia), "");
    EXPECT_EQ(Texto(d.corriente), "");
    EXPECT_EQ(Texto(d.motramal2), "1.25");
    EXPECT_EQ(Texto(d.motprin2), "1.25");
    // The disposer takes the motor factors 1.25 and 1.25, and its utilization of 1 stays hidden.
    EXPECT_EQ(Texto(d.futil2), "1");
    EXPECT_FALSE(d.futil2->isVisibleTo(&d));

    // "[Ningún Aparato]" stands for a design without special appliances.
    d.descripcion->setCurrentIndex(9);
    EXPECT_EQ(Texto(d.descripcion), "[Ningún Aparato]");
    EXPECT_EQ(Texto(d.cantidad), "");
    // The "none" entry sets every number to 0 and counts as a full page, so Next is offered and
    // one zero record is stored.
    for (QWidget* w : std::initializer_list<QWidget*>{d.potencia, d.corriente, d.voltaje, d.motramal2, d.motprin2, d.futil2})
        EXPECT_EQ(Texto(w), "0") << w->objectName().toStdString();
    EXPECT_FALSE(d.futil2->isVisibleTo(&d));
    EXPECT_EQ(Texto(d.Command1), "&Siguiente...");
    d.Command1->click();
    // The kind is stored in Windows-1252, so ú is written as the single byte shown.
    EXPECT_EQ(Lista(), (std::vector<std::string>{ConCrLf({"[Ning\xFAn Aparato]"}), ConCrLf({" 0 "}), ConCrLf({" 0 "}),
                                                  ConCrLf({" 0 "}), ConCrLf({" 0 "}), ConCrLf({" 0 "}),
                                                  ConCrLf({" 0 "})}));
    EXPECT_EQ(sesion.NumAparatos, 2);
}

TEST_F(DialogoAparatos, UnErrorDeCalculoNoGuardaNadaNiAvanzaLaPagina)
{
    sesion.NumeroAparato = 2;  // a later page: the voltage list is refilled, the factors are general
    aparatos d(sesion, servicios);
    d.show();
    Tipo(d, "Lavaplatos");
    Confirmar(d.potencia, "1800");
    Confirmar(d.corriente, "0");  // the voltage would be 1800 / 0
    d.Command1->click();
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto,
              "Ha ocurrido un error en los calculos utilizando los valores que usted ha introducido, favor corregirlos "
              "para continuar.");
    EXPECT_EQ(mensajes.mostradas[0].titulo, "¡ADVERTENCIA!...");
    EXPECT_EQ(mensajes.mostradas[0].icono, Icono::Exclamacion);
    // After the calculation error nothing is stored, the counters stay as they were, and the page
    // is cleared while its number stays 2.
    EXPECT_EQ(ContarAparatos(carpeta.Ruta()), 0u);
    EXPECT_EQ(Archivo(archivos::kTipo), "");
    EXPECT_EQ(sesion.NumAparatos, 1);
    EXPECT_EQ(sesion.NumeroAparato, 2);
    EXPECT_EQ(Texto(d.Label7), "2");
    EXPECT_EQ(Texto(d.descripcion), "");
    EXPECT_EQ(Texto(d.potencia), "");
    EXPECT_EQ(Texto(d.corriente), "");
    EXPECT_EQ(Texto(d.motramal2), "1");
    EXPECT_TRUE(d.isVisible());
}

TEST_F(DialogoAparatos, CadaCajaRechazaLoQueNoEsNumero)
{
    aparatos d(sesion, servicios);
    d.show();
    struct Caso {
        NumCombo* caja;
        const char* escrito;
        const char* aviso;  // nullptr: accepted
        const char* queda;
    };
    const char* kCantidad = "El valor introducido como la CANTIDAD de aparatos es incoherente, favor corregirlo para continuar.";
    const char* kRamal = "El valor introducido como el FACTOR DE PROTECCIÓN PARA EL CIRCUITO RAMAL  del aparato es "
                         "incoherente, favor corregirlo para continuar.";
    const char* kUtil = "El valor introducido como el FACTOR DE UTILIZACIÓN del aparato es incoherente, favor "
                        "corregirlo para continuar.";
    for (const Caso& c : {
             Caso{d.cantidad, "tres", kCantidad, ""},
             Caso{d.cantidad, "", nullptr, ""},
             Caso{d.cantidad, "2.5", nullptr, "2.5"},
             Caso{d.potencia, "1,5", "El valor introducido como la POTENCIA del aparatos es incoherente, favor "
                                     "corregirlo para continuar.", ""},
             Caso{d.corriente, "A", "El valor introducido como la CORRIENTE del aparatos es incoherente, favor "
                                    "corregirlo para continuar.", ""},
             Caso{d.motramal2, "", kRamal, "1"},
             Caso{d.motramal2, "1.5", nullptr, "1.5"},
             Caso{d.motprin2, "x", "El valor introducido como el FACTOR DE PROTECCIÓN PARA EL ALIMENTADOR PRINCIPAL "
                                   "del aparato es incoherente, favor corregirlo para continuar.", "1"},
             Caso{d.futil2, "", kUtil, "1"},
         }) {
        SCOPED_TRACE(c.caja->objectName().toStdString() + " <" + c.escrito + ">");
        mensajes.mostradas.clear();
        // A rejected value is replaced by the box's fallback: empty for quantity, power and
        // current, and 1 for the factors. An empty quantity is accepted, but an empty factor is
        // not.
        Confirmar(c.caja, QString::fromUtf8(c.escrito));
        ASSERT_EQ(mensajes.mostradas.size(), c.aviso ? 1u : 0u);
        if (c.aviso) {
            // Shown as the dictionary's Spanish text reads.
            EXPECT_EQ(mensajes.mostradas[0].texto, c.aviso);
            EXPECT_EQ(mensajes.mostradas[0].titulo, "¡ADVERTENCIA!...");
            EXPECT_EQ(mensajes.mostradas[0].icono, Icono::Exclamacion);
        }
        EXPECT_EQ(Texto(c.caja), c.queda);
    }

    // The voltage is checked when it loses the focus; an empty one is fine.
    mensajes.mostradas.clear();
    d.voltaje->setEditText("");
    SalirConTabulador(d.voltaje);
    EXPECT_TRUE(mensajes.mostradas.empty());
    d.voltaje->setEditText("doscientos");
    SalirConTabulador(d.voltaje);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "El valor introducido para el VOLTAJE DE ALIMENTACIÓN para este aparato es "
                                           "incoherente, favor corregirlo para continuar.");
    EXPECT_EQ(Texto(d.voltaje), "");
    // A rejected voltage clears only the typed text; the list of choices stays intact.
    EXPECT_EQ(Voltajes(d), (std::vector<std::string>{"", "120", "240"}));
}

TEST_F(DialogoAparatos, CerrarLaVentanaEsComoSalir)
{
    aparatos d(sesion, servicios);
    d.show();
    Tipo(d, "Horno");
    Confirmar(d.potencia, "3000");
    // Closing the window ends the list just as an empty page does, and the unsaved page is dropped
    // even with a kind and power filled in.
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(sesion.AparatosCerrados);
    EXPECT_EQ(ContarAparatos(carpeta.Ruta()), 0u);  // the page on screen is not stored
}

TEST_F(DialogoAparatos, EnInglesElTipoSeGuardaComoSeMuestra)
{
    // With English chosen, the kind list and captions show English text, and the kind is stored
    // exactly as shown, here "Oven".
    sesion.Idioma = Idioma::Ingles;
    aparatos d(sesion, servicios);
    d.show();
    EXPECT_EQ(d.descripcion->itemText(4).toStdString(), "Oven");
    EXPECT_EQ(d.descripcion->itemText(9).toStdString(), "[Any Appliance]");
    EXPECT_EQ(Texto(d.Label6), "Appliance No.");
    EXPECT_EQ(Texto(d.Command1), "&Exit...");
    d.descripcion->setCurrentIndex(4);
    EXPECT_EQ(Texto(d.futil2), "0.7");
    Confirmar(d.potencia, "3000");
    Confirmar(d.corriente, "12.5");
    EXPECT_EQ(Texto(d.Command1), "&Next...");
    d.Command1->click();
    EXPECT_EQ(Archivo(archivos::kTipo), ConCrLf({"Oven"}));
    // The voltage is derived as 3000 / 12.5 = 240, and the oven's 0.7 utilization is stored as "
    // .7 ".
    EXPECT_EQ(Archivo(archivos::kVoltaje), ConCrLf({" 240 "}));
    EXPECT_EQ(Archivo(archivos::kFutil), ConCrLf({" .7 "}));
}

} // namespace
} // namespace trazel::ui
