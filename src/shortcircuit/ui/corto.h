#pragma once
#include "kit/ui/junta_ventana.h"
#include "common/clave.h"
#include "shortcircuit/cadena.h"

#include <QDialog>

#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;

namespace trazel {
struct Sesion;
namespace plataforma {
struct Servicios;
}
} // namespace trazel

namespace trazel::ui {

class NumCombo;

// The short-circuit calculator: the transformer, the number of sections
// after it and, section by section through the selector, each one's cable,
// length, voltage and supply kind (or a motor), and the current at the point
// shown. Built for each showing: closing it keeps nothing, so every opening
// starts with no chain.
class Corto : public QDialog {
    Q_OBJECT
public:
    Corto(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);
    ~Corto() override;

    // The transformer.
    QLabel* Label1;
    NumCombo* Text1;  // power, VA
    QLabel* Label2;
    NumCombo* Text2;  // line-to-line voltage, V
    QLabel* Label3;
    NumCombo* Text3;  // impedance, %
    QLabel* Label6;
    NumCombo* Text6;  // sections after the transformer

    // The section shown ("Tramo #p").
    QGroupBox* Frame1;
    QLabel* Label9;
    QLineEdit* Text8;  // repeat count
    QLabel* Label4;
    NumCombo* Text4;  // conductor size
    QLabel* Label5;   // "Distancia (m):", for a motor "Corriente Nominal (A):"
    NumCombo* Text5;  // length, m; a motor's rated current, A
    QLabel* Label7;
    NumCombo* Text7;  // voltage, V
    QLabel* Label8;
    QComboBox* Combo1;     // supply kind
    QPushButton* Label11;  // the motor toggle: grey a cable section, green a motor
    QLabel* Label10;       // "Transformador", at point 0
    QScrollBar* VScroll1;  // the point shown, 0 to the last section

    // The result and the commands.
    QLabel* Corto_View0;
    NumCombo* Corto_View1;  // whole amperes at the point shown
    QProgressBar* PBar1;
    QPushButton* Command1;  // "&Resolver"
    QPushButton* Command2;  // "&Salir"

    // The chain as the window holds it.
    const CadenaCorto& Cadena() const { return cadena_; }
    // What becoming active does (the platform's activation calls it).
    void Form_Activate();

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void Text6_Change();
    void VScroll1_Change(int posicion);
    void Campo_Change(CampoTramo campo, const QString& texto);
    void Combo1_Change(const QString& texto);
    void Text8_Change(const QString& texto);
    void Label11_Click();
    void Transformador_Change();
    void Transformador_LostFocus(NumCombo* caja, Clave aviso);
    void Campo_LostFocus(NumCombo* caja, bool valido, Clave aviso);
    void Combo1_LostFocus();
    void Command1_Click();

    // Puts the chain's state on the controls; `cargar` also fills the
    // section's fields from its row (a point shown anew, not while typing).
    void Mostrar(bool cargar);
    void PonerTiposAlimentacion();
    // The supply kind (as stored) of a text of the list; "" for another text.
    std::string TipoDeTexto(const QString& texto) const;

    Sesion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
    CadenaCorto cadena_;
    QString cantidadAceptada_;
};

} // namespace trazel::ui
