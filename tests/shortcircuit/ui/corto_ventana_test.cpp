// The short-circuit window as the user works it: the section count and the
// two layouts, the selector, the repeat count, the motor toggle and its
// undo, the refusal of each field, the calculation's warnings and figures,
// both languages, and the main window's command opening it afresh.
#include "shortcircuit/ui/corto_ventana.h"

#include "common/ui/ventanas.h"
#include "residence/ui/num_combo.h"
#include "residence/ui/prueba_ventanas.h"
#include "shell/ui/llamadas.h"
#include "support/foco.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

namespace trazel::ui {
namespace {

using plataforma::Icono;
using prueba::Confirmar;
using prueba::SalirConTabulador;

// Converts a Qt string for comparison with UTF-8 literals.
std::string Txt(const QString& q) { return q.toStdString(); }

class VentanaCorto : public prueba::VentanasCasa {
protected:
    // The user types a value into a box and moves on.
    static void Escribir(NumCombo* caja, const char* texto)
    {
        // Setting the text alone does not store the field; leaving it with Tab is what makes the
        // window check the value and store it in the section.
        caja->setText(QString::fromUtf8(texto));
        SalirConTabulador(caja);
    }
    static void Elegir(Corto& v, int item)
    {
        v.Combo1->setCurrentIndex(item);
        // The choice reaches the section only when the combo's own line edit is left, as with the
        // other boxes.
        SalirConTabulador(v.Combo1->lineEdit());
    }
    // Section shown filled as a 250 kcmil cable of 30 m at 480 V, three phases.
    static void LlenarTramo(Corto& v)
    {
        Escribir(v.Text4, "250");
        Escribir(v.Text5, "30");
        Escribir(v.Text7, "480");
        Elegir(v, 0);
    }
    // The defaults match Trafo500 in the core tests, so a lone transformer shows 12028.
    static void Transformador(Corto& v, const char* p = "500000", const char* tension = "480", const char* z = "5")
    {
        Escribir(v.Text1, p);
        Escribir(v.Text2, tension);
        Escribir(v.Text3, z);
    }
    static void Tramos(Corto& v, const char* n) { Confirmar(v.Text6, QString::fromUtf8(n)); }
    // The controls of the frame the user can see.
    static std::vector<std::string> Visibles(Corto& v)
    {
        // The list follows a fixed order, so comparisons against kCamposTramo also check the
        // order. isVisibleTo asks about visibility relative to the window, not the screen.
        std::vector<std::string> nombres;
        for (QWidget* w : {static_cast<QWidget*>(v.Label10), static_cast<QWidget*>(v.Label9),
                           static_cast<QWidget*>(v.Text8), static_cast<QWidget*>(v.Label4),
                           static_cast<QWidget*>(v.Text4), static_cast<QWidget*>(v.Label5),
                           static_cast<QWidget*>(v.Text5), static_cast<QWidget*>(v.Label7),
                           static_cast<QWidget*>(v.Text7), static_cast<QWidget*>(v.Label8),
                           static_cast<QWidget*>(v.Combo1), static_cast<QWidget*>(v.Label11),
                           static_cast<QWidget*>(v.VScroll1)})
            if (w->isVisibleTo(&v)) nombres.push_back(Txt(w->objectName()));
        return nombres;
    }
    // Checks that every box shown was a warning with the exclamation icon, returns the texts and
    // clears them, so each call sees only the warnings raised since the previous call.
    std::vector<std::string> Avisos()
    {
        std::vector<std::string> t;
        for (const auto& c : mensajes.mostradas) {
            EXPECT_EQ(c.titulo, "¡ADVERTENCIA!...");
            EXPECT_EQ(c.icono, Icono::Exclamacion);
            t.push_back(c.texto);
        }
        mensajes.mostradas.clear();
        return t;
    }
};

// The controls of a cable section; the transformer's Label10 and the selector are left out, since
// the selector shows only once the section is complete.
const std::vector<std::string> kCamposTramo = {"Label9", "Text8", "Label4", "Text4", "Label5", "Text5", "Label7",
                                               "Text7", "Label8", "Combo1", "Label11"};

TEST_F(VentanaCorto, AlAbrirseNoHayCadenaYLosTextosSonLosSuyos)
{
    Corto v(sesion, servicios);
    v.show();
    EXPECT_EQ(Txt(v.windowTitle()), "Corriente de Corto Circuito");
    EXPECT_EQ(Txt(v.Label1->text()), "Potencia (VA) del transformador (3 fases):");
    EXPECT_EQ(Txt(v.Label6->text()), "Cantidad de tramos despues del transformador:");
    EXPECT_EQ(Txt(v.Text4->toolTip()), "Calibre del cable (awg o Kcmil)");
    EXPECT_EQ(Txt(v.Command1->text()), "&Resolver");
    EXPECT_EQ(Txt(v.Command1->toolTip()), "Presione aquí para resolver");
    EXPECT_EQ(Txt(v.Command2->text()), "&Salir");
    EXPECT_EQ(Txt(v.Label11->toolTip()), "¿Es un motor?");
    EXPECT_EQ(v.Combo1->count(), 3);
    EXPECT_EQ(Txt(v.Combo1->itemText(2)), "1 fase (L-N)");
    // No supply kind is chosen at the start, which keeps a new section incomplete.
    EXPECT_EQ(Txt(v.Combo1->currentText()), "");
    // The repeat count starts at 1, meaning only the section shown.
    EXPECT_EQ(Txt(v.Text8->text()), "1");
    // Before any count of sections, neither the frame nor any result is shown.
    EXPECT_FALSE(v.Frame1->isVisible());
    EXPECT_FALSE(v.Corto_View0->isVisible());
    EXPECT_FALSE(v.Corto_View1->isVisible());
    EXPECT_FALSE(v.PBar1->isVisible());
    EXPECT_TRUE(v.Corto_View1->isReadOnly());
}

TEST_F(VentanaCorto, LaCantidadDeTramosAbreYCierraElMarco)
{
    Corto v(sesion, servicios);
    v.show();
    // Lets pending layout finish so the compact height is measured after the window has settled.
    prueba::Procesar();
    const int compacta = v.height();

    Tramos(v, "3");
    EXPECT_TRUE(v.Frame1->isVisible());
    EXPECT_EQ(Txt(v.Frame1->title()), "Tramo #1");
    EXPECT_EQ(Visibles(v), kCamposTramo);
    EXPECT_EQ(Txt(v.Text4->text()), "");
    EXPECT_EQ(Txt(v.Label5->text()), "Distancia (m):");
    EXPECT_TRUE(v.Text8->isEnabled());
    // The selector runs from 0, the transformer, to the count of sections.
    EXPECT_EQ(v.VScroll1->maximum(), 3);
    EXPECT_GT(v.height(), compacta);

    Tramos(v, "0");
    EXPECT_FALSE(v.Frame1->isVisible());
    // A count of 0 hides the frame and gives back exactly the compact height.
    EXPECT_EQ(v.height(), compacta);

    EXPECT_TRUE(mensajes.mostradas.empty());
}

// A count that is no count of sections is refused with a word, and the chain
// typed so far stays whole: its sections, the point shown and the box.
TEST_F(VentanaCorto, UnaCantidadDeTramosRechazadaNoBorraLaCadena)
{
    Corto v(sesion, servicios);
    v.show();
    prueba::Procesar();
    Tramos(v, "2");
    LlenarTramo(v);
    // Moves to section 2 so that a refusal can be seen to keep the point shown.
    v.VScroll1->setValue(2);
    Escribir(v.Text4, "4/0");
    for (const char* malo : {"abc", "2.5", "-1", "1000"}) {
        SCOPED_TRACE(malo);
        Tramos(v, malo);
        EXPECT_EQ(Avisos(), std::vector<std::string>{"El valor introducido para la cantidad de tramos es incoherente, "
                                                     "favor corregirlo para continuar."});
        EXPECT_EQ(Txt(v.Text6->text()), "2");
        EXPECT_EQ(v.Cadena().N(), 2);
        // The point shown stays at 2 after each refused count.
        EXPECT_EQ(v.Cadena().Posicion(), 2);
        EXPECT_EQ(v.Cadena().Fila(1).Calibre, "250");
        EXPECT_EQ(v.Cadena().Fila(1).Longitud, "30");
        EXPECT_EQ(v.Cadena().Fila(2).Calibre, "4/0");
        EXPECT_EQ(Txt(v.Text4->text()), "4/0");
        EXPECT_TRUE(v.Frame1->isVisible());
    }
    // An empty box is no chain, as 0 is.
    Tramos(v, "");
    EXPECT_TRUE(Avisos().empty());
    // An empty count is written back as 0, with no warning.
    EXPECT_EQ(Txt(v.Text6->text()), "0");
    EXPECT_EQ(v.Cadena().N(), 0);
}

// The repeat count stays offered to a user who only passes through the
// section's empty fields on the way to it.
TEST_F(VentanaCorto, PasarPorLosCamposVaciosNoQuitaLasRepeticiones)
{
    Corto v(sesion, servicios);
    v.show();
    prueba::Procesar();
    // The count is typed, then entered and left, the same path a user's Tab takes.
    v.Text6->setText("3");
    prueba::EntrarEn(v.Text6);
    SalirConTabulador(v.Text6);
    ASSERT_TRUE(v.Frame1->isVisible());
    // Tab through the empty fields, then a click on the repeat count.
    for (QWidget* w : {static_cast<QWidget*>(v.Text4), static_cast<QWidget*>(v.Text5),
                       static_cast<QWidget*>(v.Text7)}) {
        // Entering and leaving an empty field stores nothing, so the section still counts as
        // untouched.
        prueba::EntrarEn(w);
        SalirConTabulador(w);
    }
    prueba::EntrarEn(v.Text8);
    EXPECT_TRUE(v.Text8->isEnabled());
    // Typing a repeat count takes effect at once, without leaving the box.
    v.Text8->setText("3");
    EXPECT_EQ(Txt(v.Text8->text()), "3");
    Escribir(v.Text4, "250");
    // The size reaches section 3 because the repeat count of 3 covers sections 1 to 3.
    EXPECT_EQ(v.Cadena().Fila(3).Calibre, "250");
    // Once a field holds what the user typed, the count is settled.
    EXPECT_FALSE(v.Text8->isEnabled());
}

// Paging through the points, a motor among them, never changes the window's
// size: the frame keeps the room of its largest page.
TEST_F(VentanaCorto, LaVentanaNoCambiaDeTamanoAlRecorrerLosPuntos)
{
    Corto v(sesion, servicios);
    v.show();
    prueba::Procesar();
    Tramos(v, "3");
    LlenarTramo(v);
    // Sizes are recorded only after the filled section has been laid out.
    prueba::Procesar();
    const QSize tamano = v.size();
    const QSize marco = v.Frame1->size();
    auto igual = [&](const char* donde) {
        // Pending events run before each comparison, so a change of layout would already show in
        // the sizes.
        prueba::Procesar();
        EXPECT_EQ(v.size(), tamano) << donde;
        EXPECT_EQ(v.Frame1->size(), marco) << donde;
    };
    v.VScroll1->setValue(0);
    igual("transformer");
    v.VScroll1->setValue(1);
    igual("section 1");
    v.VScroll1->setValue(2);
    igual("section 2");
    // The motor label works as the motor toggle; the motor page hides most fields but must keep
    // the frame's size.
    v.Label11->click();
    igual("motor");
    Escribir(v.Text5, "20");
    v.VScroll1->setValue(1);
    igual("back to section 1");
}

TEST_F(VentanaCorto, ElSelectorApareceConElTramoCompletoYRecorreLosPuntos)
{
    Corto v(sesion, servicios);
    v.show();
    Tramos(v, "3");
    // A repeat count of 2, so the fields typed next also fill section 2.
    v.Text8->setText("2");
    Escribir(v.Text4, "250");
    Escribir(v.Text5, "30");
    Escribir(v.Text7, "480");
    // Size, length and voltage alone do not complete a section; the selector waits for the supply
    // kind.
    EXPECT_FALSE(v.VScroll1->isVisible());
    // Having left a field of the section, the repeat count is no longer offered.
    EXPECT_FALSE(v.Text8->isEnabled());
    Elegir(v, 0);
    // The selector appears as soon as the kind is chosen.
    EXPECT_TRUE(v.VScroll1->isVisible());

    // Section 2 holds the copy made by the repeat count. Being filled already, it shows the count
    // as 1 and does not offer it.
    v.VScroll1->setValue(2);
    EXPECT_EQ(Txt(v.Frame1->title()), "Tramo #2");
    EXPECT_EQ(Txt(v.Text4->text()), "250");
    EXPECT_EQ(Txt(v.Text5->text()), "30");
    EXPECT_EQ(Txt(v.Text7->text()), "480");
    EXPECT_EQ(Txt(v.Combo1->currentText()), "3 fases");
    EXPECT_EQ(Txt(v.Text8->text()), "1");
    EXPECT_TRUE(v.VScroll1->isVisible());
    EXPECT_FALSE(v.Text8->isEnabled());

    // Section 3 was beyond the repeat count, so it is empty: no selector, and the repeat count is
    // offered again.
    v.VScroll1->setValue(3);
    EXPECT_EQ(Txt(v.Text4->text()), "");
    EXPECT_FALSE(v.VScroll1->isVisible());
    EXPECT_TRUE(v.Text8->isEnabled());
    LlenarTramo(v);

    v.VScroll1->setValue(0);
    EXPECT_EQ(Txt(v.Frame1->title()), "Tramo #0");
    // The transformer's page shows only its title and the selector.
    EXPECT_EQ(Visibles(v), (std::vector<std::string>{"Label10", "VScroll1"}));
    EXPECT_EQ(Txt(v.Label10->text()), "Transformador");
    EXPECT_TRUE(v.Label10->font().bold());

    // Solved from point 0, every section is computed and the selector shows
    // each one's current without computing again.
    Transformador(v);
    v.Command1->click();
    EXPECT_TRUE(Avisos().empty());
    EXPECT_TRUE(v.Corto_View0->isVisible());
    // The result box shows the integer part of 12028.1306.
    EXPECT_EQ(Txt(v.Corto_View1->text()), "12028");
    EXPECT_FALSE(v.PBar1->isVisible());
    // The progress bar runs to the number of sections, ends full at 3 and is hidden once the
    // calculation is done.
    EXPECT_EQ(v.PBar1->maximum(), 3);
    EXPECT_EQ(v.PBar1->value(), 3);
    v.VScroll1->setValue(1);
    // Moving the selector shows section 1's stored current, 9136.8687 truncated.
    EXPECT_EQ(Txt(v.Corto_View1->text()), "9136");
    v.VScroll1->setValue(3);
    EXPECT_GT(v.Cadena().Corrientes()[3].Crudo(), 0);
    // A section changed after the calculation shows no current of the old data.
    Escribir(v.Text5, "40");
    // Changing the distance clears this section's current, so the box shows 0, not the old figure.
    EXPECT_EQ(Txt(v.Corto_View1->text()), "0");
}

TEST_F(VentanaCorto, LaCantidadDeRepeticionesLlenaLosTramosSiguientes)
{
    Corto v(sesion, servicios);
    v.show();
    Tramos(v, "3");
    v.Text8->setText("3");
    EXPECT_EQ(Txt(v.Text8->text()), "3");
    // Set without leaving the box: with a repeat count of 3, the size still reaches all three
    // sections.
    v.Text4->setText("1/0");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(v.Cadena().Fila(i).Calibre, "1/0") << i;

    for (const char* malo : {"4", "0", "abc", "1,5"}) {
        // Each value that cannot be a repeat count of sections is replaced by 1.
        v.Text8->setText(QString::fromUtf8(malo));
        EXPECT_EQ(Txt(v.Text8->text()), "1") << malo;
    }
    v.Text4->setText("2/0");
    // With the count back at 1, only section 1 takes the new size.
    EXPECT_EQ(v.Cadena().Fila(1).Calibre, "2/0");
    EXPECT_EQ(v.Cadena().Fila(2).Calibre, "1/0");

    Escribir(v.Text5, "10");
    Escribir(v.Text7, "240");
    Elegir(v, 1);
    v.VScroll1->setValue(3);
    // From section 3, the last one, a count of 2 would reach past the chain, so it falls back to
    // 1.
    v.Text8->setText("2");
    EXPECT_EQ(Txt(v.Text8->text()), "1");
}

TEST_F(VentanaCorto, ElMotorYSuDeshacer)
{
    Corto v(sesion, servicios);
    v.show();
    Tramos(v, "4");
    // Repeat count 4, so the filled section is copied into all four.
    v.Text8->setText("4");
    LlenarTramo(v);
    v.VScroll1->setValue(2);

    // Section 2 becomes a motor. The selector's range stops at 2, the length label turns into the
    // current label, only the motor's fields stay visible and the toggle turns green.
    v.Label11->click();
    EXPECT_EQ(v.VScroll1->maximum(), 2);
    EXPECT_EQ(Txt(v.Label5->text()), "Corriente Nominal (A):");
    EXPECT_EQ(Visibles(v), (std::vector<std::string>{"Label5", "Text5", "Label11"}));
    EXPECT_TRUE(v.Label11->styleSheet().contains("rgb(0, 128, 0)"));
    EXPECT_EQ(Txt(v.Text5->text()), "");
    // Section 1 is untouched by the motor.
    EXPECT_EQ(v.Cadena().Fila(1).Calibre, "250");
    Escribir(v.Text5, "50");
    // The motor's current is all it needs to count as complete, so the selector returns.
    EXPECT_TRUE(v.VScroll1->isVisible());

    Transformador(v);
    v.Command1->click();
    EXPECT_TRUE(Avisos().empty());
    // 4 × 50 A = 200 A at the motor's point.
    EXPECT_EQ(Txt(v.Corto_View1->text()), "200");
    // The bar counts only the two points up to the motor.
    EXPECT_EQ(v.PBar1->maximum(), 2);

    // Back to a cable: the chain is what it was before the motor.
    v.Label11->click();
    // Undoing the motor brings back all four sections with the values they held before.
    EXPECT_EQ(v.VScroll1->maximum(), 4);
    EXPECT_EQ(Txt(v.Label5->text()), "Distancia (m):");
    EXPECT_TRUE(v.Label11->styleSheet().contains("rgb(192, 192, 192)"));
    EXPECT_EQ(Visibles(v), (std::vector<std::string>{"Label9", "Text8", "Label4", "Text4", "Label5", "Text5", "Label7",
                                                     "Text7", "Label8", "Combo1", "Label11", "VScroll1"}));
    EXPECT_EQ(Txt(v.Text4->text()), "250");
    EXPECT_EQ(Txt(v.Text5->text()), "30");
    EXPECT_EQ(Txt(v.Combo1->currentText()), "3 fases");
    EXPECT_EQ(v.Cadena().Fila(4).Calibre, "250");
    // Its current belonged to the motor.
    EXPECT_EQ(Txt(v.Corto_View1->text()), "0");
    v.Command1->click();
    EXPECT_TRUE(Avisos().empty());
    // Five currents: point 0 and one for each of the four sections.
    EXPECT_EQ(v.Cadena().Corrientes().size(), 5u);
    EXPECT_GT(v.Cadena().Corrientes()[4].Crudo(), 0);
}

TEST_F(VentanaCorto, CadaCampoRechazaLoQueNoEsSuyo)
{
    Corto v(sesion, servicios);
    v.show();
    Tramos(v, "1");
    struct Caso {
        QLineEdit* caja;
        const char* malo;
        const char* aviso;
    };
    const Caso casos[] = {
        {v.Text1, "abc", "El valor introducido para la potencia del transformador es incoherente, favor corregirlo para continuar."},
        {v.Text2, "4,8", "El valor introducido para el voltaje del transformador es incoherente, favor corregirlo para continuar."},
        {v.Text3, "5%", "El valor introducido para la impedancia del transformador es incoherente, favor corregirlo para continuar."},
        {v.Text4, "abc", "El valor introducido para tipo de cable es incoherente, favor corregirlo para continuar."},
        {v.Text4, "5/0", "El valor introducido para tipo de cable es incoherente, favor corregirlo para continuar."},
        {v.Text5, "diez", "El valor introducido para la distanicia es incoherente, favor corregirlo para continuar."},
        {v.Text7, "120V", "El valor introducido para el voltaje es incoherente, favor corregirlo para continuar."},
        {v.Combo1->lineEdit(), "3 FASES",
         "El tipo de alimentación descrito no esta entre los disponibles, favor corregirlo para continuar."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.malo);
        // Each bad value is typed, then the box is left, which is when it is checked.
        c.caja->setText(QString::fromUtf8(c.malo));
        SalirConTabulador(c.caja);
        EXPECT_EQ(Avisos(), (std::vector<std::string>{c.aviso}));
        // After the warning, the field is emptied.
        EXPECT_EQ(Txt(c.caja->text()), "");
    }
    // Emptied fields are emptied in the section too; a kind typed in capitals
    // never reached it.
    EXPECT_EQ(v.Cadena().Fila(1), TramoCorto{});

    for (const char* bueno : {"1/0", "250", "4/0", "12"}) {
        // Both aught and plain sizes are kept as typed.
        Escribir(v.Text4, bueno);
        EXPECT_EQ(Txt(v.Text4->text()), bueno);
    }
    // A negative distance is not refused when the field is left; only the calculation refuses it.
    Escribir(v.Text5, "-3");
    // A number in exponent form is accepted as a power.
    Escribir(v.Text1, "1e6");
    v.Combo1->lineEdit()->setText("1 fase (L-L)");
    SalirConTabulador(v.Combo1->lineEdit());
    // A kind typed exactly as the list spells it is stored.
    EXPECT_EQ(v.Cadena().Fila(1).Alimentacion, "1 fase (L-L)");
    // Empty fields are not refused when left.
    Escribir(v.Text2, "");
    EXPECT_TRUE(Avisos().empty());
}

TEST_F(VentanaCorto, VolverALaVentanaNoEligeUnTipoDeAlimentacion)
{
    Corto v(sesion, servicios);
    v.show();
    Tramos(v, "1");
    Escribir(v.Text4, "250");
    Escribir(v.Text5, "30");
    Escribir(v.Text7, "480");
    // The window becomes active again (a warning closed, say), in either
    // language: the kind box stays empty, so the section stays incomplete.
    for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles, Idioma::Espanol}) {
        sesion.Idioma = idioma;
        // Form_Activate is what runs when the window becomes active again.
        v.Form_Activate();
        EXPECT_EQ(Txt(v.Combo1->currentText()), "");
        EXPECT_EQ(v.Cadena().Fila(1).Alimentacion, "");
        // With no kind, the section stays incomplete and the selector stays hidden.
        EXPECT_FALSE(v.VScroll1->isVisible());
    }
    // Nor does it change a kind chosen.
    Elegir(v, 1);
    v.Form_Activate();
    EXPECT_EQ(Txt(v.Combo1->currentText()), "1 fase (L-L)");
    EXPECT_EQ(v.Cadena().Fila(1).Alimentacion, "1 fase (L-L)");
    // A chosen kind survives reactivation, and the section stays complete.
    EXPECT_TRUE(v.VScroll1->isVisible());
}

TEST_F(VentanaCorto, ResolverComprueba)
{
    Corto v(sesion, servicios);
    v.show();
    // Missing transformer data: the first warning, nothing shown changes.
    Escribir(v.Text1, "500000");
    Escribir(v.Text2, "480");
    v.Command1->click();
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Aún no están entrados todos los datos necesarios, favor introducirlos "
                                                  "para continuar."}));
    // With the impedance missing, nothing was computed, so the result stays hidden.
    EXPECT_FALSE(v.Corto_View1->isVisible());

    Escribir(v.Text3, "5");
    v.Command1->click();
    EXPECT_TRUE(Avisos().empty());
    EXPECT_TRUE(v.Corto_View1->isVisible());
    // The transformer alone gives 12028, as in the core tests.
    EXPECT_EQ(Txt(v.Corto_View1->text()), "12028");
    v.Text3->setText("");
    v.Command1->click();
    Avisos();
    // After a result has been shown, a missing-data warning leaves it visible.
    EXPECT_TRUE(v.Corto_View1->isVisible());

    // Data that are not all defined: the second warning, the result hidden.
    Escribir(v.Text3, "5");
    Tramos(v, "2");
    LlenarTramo(v);
    // Section 2 is still empty, so the chain is incomplete.
    v.Command1->click();
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Aún no están todos los datos necesarios definidos.  Favor terminar de "
                                                  "definirlos para poder ejecutar los cálculos."}));
    // This time the warning hides the result, the figures and the bar.
    EXPECT_FALSE(v.Corto_View0->isVisible());
    EXPECT_FALSE(v.Corto_View1->isVisible());
    EXPECT_FALSE(v.PBar1->isVisible());

    // Values no formula can take are refused with the place named.
    v.VScroll1->setValue(2);
    LlenarTramo(v);
    Escribir(v.Text7, "0");
    v.Command1->click();
    // The refusal names section 2 and repeats the value as typed.
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"El voltaje del tramo #2 debe ser mayor que cero: 0"}));
    Escribir(v.Text7, "480");
    // 1000 passes the size check when the field is left; only the table lookup in the calculation
    // refuses it.
    Escribir(v.Text4, "1000");
    v.Command1->click();
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"El calibre 1000 del tramo #2 está fuera de la tabla de constantes de "
                                                  "los conductores (de 12 AWG a 750 Kcmil)."}));
    // A refused calculation leaves the result hidden.
    EXPECT_FALSE(v.Corto_View1->isVisible());
}

TEST_F(VentanaCorto, EnIngles)
{
    sesion.Idioma = Idioma::Ingles;
    Corto v(sesion, servicios);
    v.show();
    EXPECT_EQ(Txt(v.windowTitle()), "Short-Circuit Current");
    EXPECT_EQ(Txt(v.Command1->text()), "&Solve");
    EXPECT_EQ(Txt(v.Combo1->itemText(0)), "3 phases");
    Tramos(v, "1");
    EXPECT_EQ(Txt(v.Frame1->title()), "Section #1");
    EXPECT_EQ(Txt(v.Label5->text()), "Distance (m):");
    // The kind chosen in English is the same kind.
    Elegir(v, 2);
    // The section stores the kind in its Spanish text whatever the language shown.
    EXPECT_EQ(v.Cadena().Fila(1).Alimentacion, "1 fase (L-N)");
    v.Label11->click();
    EXPECT_EQ(Txt(v.Label5->text()), "Rated Current (A):");
    // A negative current passes the field and is refused only when Resolver is pressed.
    Escribir(v.Text5, "-1");
    Transformador(v);
    v.Command1->click();
    // Exactly one box, with both its text and its title in English.
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "The rated current of the motor of section #1 cannot be negative: -1");
    EXPECT_EQ(mensajes.mostradas[0].titulo, "WARNING! . . . ");
}

TEST_F(VentanaCorto, ElComandoDelMenuPrincipalLaAbreSinCadenaCadaVez)
{
    // Registers how the main window's command builds the dialog, so cortosCALL opens a Corto tied
    // to this fixture's session.
    RegistrarVentana(Ventana::Cortos, [this](QWidget* padre) -> QDialog* { return new Corto(sesion, servicios, padre); });
    QWidget principal;
    int abiertas = 0;
    // The first opening fills a chain and leaves through Salir.
    prueba::AlAbrirse<Corto>([&](Corto& v) {
        ++abiertas;
        Tramos(v, "2");
        LlenarTramo(v);
        v.Command2->click();
    });
    cortosCALL(&principal, &mensajes);
    // The second opening must show a new window: no sections, an empty count and no frame.
    prueba::AlAbrirse<Corto>([&](Corto& v) {
        ++abiertas;
        EXPECT_EQ(v.Cadena().N(), 0);
        EXPECT_EQ(Txt(v.Text6->text()), "");
        EXPECT_FALSE(v.Frame1->isVisible());
        v.reject();
    });
    cortosCALL(&principal, &mensajes);
    EXPECT_EQ(abiertas, 2);
    EXPECT_TRUE(mensajes.mostradas.empty());
    // The registration is removed and the windows forgotten, so later tests do not open this
    // dialog.
    RegistrarVentana(Ventana::Cortos, nullptr);
    OlvidarVentanas();
}

} // namespace
} // namespace trazel::ui
