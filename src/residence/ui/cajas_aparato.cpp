/*
 * Shared controls and wiring for an appliance page. CrearControlesAparato makes the labelled
 * boxes, and FilaNumeroAparato and PonerFilasAparato lay them out. ConectarCajasAparato attaches
 * the validation rules and the caption refresh, calling back into the owning dialog for kind
 * changes, captions and warnings. PaginaDeCajas copies the boxes' text into a PaginaAparato for
 * the rules in pagina_aparato. LlenarVoltajesAparato and LeyendaAparato are also used from inside
 * those callbacks.
 */
#include "residence/ui/cajas_aparato.h"

#include "common/numero.h"
#include "common/ui/al_confirmar.h"
#include "platform/qt/texto_qt.h"
#include "residence/pagina_aparato.h"
#include "residence/ui/ventana_diseno.h"
#include "kit/ui/controles.h"
#include "kit/ui/num_combo.h"
#include "shell/sesion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace trazel::ui {

void LlenarVoltajesAparato(QComboBox* voltaje, const Sesion& sesion)
{
    voltaje->clear();
    // The list is a blank entry followed by the session's primary and secondary voltages. The edit
    // text is then blanked, so no voltage starts chosen.
    voltaje->addItem(QString());
    voltaje->addItem(Q(sesion.TextoVoltajePrimario));
    voltaje->addItem(Q(sesion.TextoVoltajeSecundario));
    voltaje->setEditText(QString());
}

Clave LeyendaAparato(const NumCombo* potencia, const QComboBox* voltaje, const NumCombo* corriente)
{
    // Only the three boxes PaginaParaSalir looks at are copied; the rest of the page stays empty.
    PaginaAparato p;
    p.potencia = potencia->Texto();
    p.voltaje = S(voltaje->currentText());
    p.corriente = corriente->Texto();
    return PaginaParaSalir(p) ? Clave("&Salir...") : Clave("&Siguiente...");
}

void ValidarCantidadAparato(NumCombo* caja, const std::function<void()>& avisar)
{
    // An empty box is allowed; text that gives no value is warned about and cleared.
    if (caja->Vacio() || caja->Valor()) return;
    avisar();
    caja->PonerTexto("");
}

void ValidarFactorAparato(NumCombo* caja, const std::function<void()>& avisar)
{
    // Unlike the quantity rule, there is no exception for empty here: any box without a value is
    // warned about and reset to 1.
    if (caja->Valor()) return;
    avisar();
    caja->PonerTexto("1");
}

ControlesAparato CrearControlesAparato(QWidget* dialogo)
{
    ControlesAparato c;
    c.Label6 = Etiqueta(dialogo, "Label6", Clave("Aparato Nº"));
    c.Label7 = Etiqueta(dialogo, "Label7", Clave("1"));
    c.descipcion = Etiqueta(dialogo, "descipcion", Clave("Descripción:"));
    c.descripcion = ComboEditable(dialogo, "descripción", "", Clave("Seleccione o escriba la descripción"));
    // The kinds appear in the order of kTiposAparato, and the blanked edit text leaves no kind
    // chosen.
    for (Clave clave : kTiposAparato) c.descripcion->addItem(Q(clave));
    c.descripcion->setEditText(QString());
    LimitarTextosDiseno({c.descripcion->lineEdit()});
    c.Label2 = Etiqueta(dialogo, "Label2", Clave("Cantidad:"));
    c.cantidad = CajaNumero(dialogo, "cantidad", Clave("Cantidad de aparatos de este tipo"));
    c.Label3 = Etiqueta(dialogo, "Label3", Clave("Potencia (W):"));
    c.potencia = CajaNumero(dialogo, "potencia", Clave("Potencia consumida"));
    c.Label4 = Etiqueta(dialogo, "Label4", Clave("Voltaje (V):"));
    c.voltaje = ComboEditable(dialogo, "voltaje", "", Clave("Seleccione voltaje de alimentación"));
    c.Label5 = Etiqueta(dialogo, "Label5", Clave("Corriente (A):"));
    c.corriente = CajaNumero(dialogo, "corriente", Clave("Corriente exigiada"));
    c.Label1 = Etiqueta(dialogo, "Label1", Clave("Factores de Protección:"));
    c.Label8 = Etiqueta(dialogo, "Label8", Clave("- Circuito Ramal:"));
    c.motramal2 = CajaNumero(dialogo, "motramal2", Clave("Factor de seguridad para circuito ramal"));
    c.Label9 = Etiqueta(dialogo, "Label9", Clave("- Alimentador Principal:"));
    c.motprin2 = CajaNumero(dialogo, "motprin2", Clave("Factor de seguridad para alimentador"));
    c.Label10 = Etiqueta(dialogo, "Label10", Clave("Factor de Utilización:"));
    c.futil2 = CajaNumero(dialogo, "futil2", Clave("Factor de utilización (aparatos resistivos)"));
    return c;
}

QHBoxLayout* FilaNumeroAparato(const ControlesAparato& c)
{
    auto* fila = new QHBoxLayout;
    fila->addWidget(c.Label6);
    fila->addWidget(c.Label7);
    fila->addStretch();
    return fila;
}

int PonerFilasAparato(QGridLayout* rejilla, const ControlesAparato& c)
{
    int fila = 0;
    // There are five label/box rows; the returned next free row lets the caller append the factor
    // rows below them.
    for (auto [l, w] : {std::pair<QWidget*, QWidget*>{c.descipcion, c.descripcion}, {c.Label2, c.cantidad},
                        {c.Label3, c.potencia}, {c.Label4, c.voltaje}, {c.Label5, c.corriente}}) {
        rejilla->addWidget(l, fila, 0);
        rejilla->addWidget(w, fila, 1);
        ++fila;
    }
    return fila;
}

void ConectarCajasAparato(QWidget* dialogo, const CajasAparato& c, const Sesion& sesion,
                          const std::function<void()>& cambioTipo, const std::function<void()>& leyenda,
                          const std::function<void(Clave)>& avisar)
{
    QComboBox* voltaje = c.voltaje;
    // `sesion` is captured by reference, so the session must outlive the voltage box. Blank or
    // numeric text (after trimming) is accepted. Anything else is warned about, and refilling the
    // list also blanks the text.
    AlConfirmar(voltaje, [voltaje, &sesion, avisar] {
        const std::string t = S(voltaje->currentText().trimmed());
        if (t.empty() || LeerNumero(t)) return;
        avisar(Clave("El valor introducido para el VOLTAJE DE ALIMENTACIÓN para este aparato es incoherente, favor "
                     "corregirlo para continuar."));
        LlenarVoltajesAparato(voltaje, sesion);
    });
    // Every keystroke in the kind text counts as a kind change.
    QObject::connect(c.descripcion, &QComboBox::editTextChanged, dialogo, [cambioTipo] { cambioTipo(); });
    // Any change to power, current or voltage refreshes the button caption.
    QObject::connect(c.potencia, &QLineEdit::textChanged, dialogo, [leyenda] { leyenda(); });
    QObject::connect(c.corriente, &QLineEdit::textChanged, dialogo, [leyenda] { leyenda(); });
    QObject::connect(c.voltaje, &QComboBox::editTextChanged, dialogo, [leyenda] { leyenda(); });
    // The quantity rule (empty allowed) also covers the power and current boxes.
    const auto cantidad = [dialogo, avisar](NumCombo* caja, Clave clave) {
        QObject::connect(caja, &NumCombo::Confirmado, dialogo,
                         [caja, clave, avisar] { ValidarCantidadAparato(caja, [&] { avisar(clave); }); });
    };
    // The factor rule (a value is always required, otherwise 1) covers the three factor boxes.
    const auto factor = [dialogo, avisar](NumCombo* caja, Clave clave) {
        QObject::connect(caja, &NumCombo::Confirmado, dialogo,
                         [caja, clave, avisar] { ValidarFactorAparato(caja, [&] { avisar(clave); }); });
    };
    cantidad(
        c.cantidad,
        Clave("El valor introducido como la CANTIDAD de aparatos es incoherente, favor corregirlo para continuar."));
    cantidad(
        c.potencia,
        Clave("El valor introducido como la POTENCIA del aparatos es incoherente, favor corregirlo para continuar."));
    cantidad(
        c.corriente,
        Clave("El valor introducido como la CORRIENTE del aparatos es incoherente, favor corregirlo para continuar."));
    factor(c.motramal2, Clave("El valor introducido como el FACTOR DE PROTECCIÓN PARA EL CIRCUITO RAMAL  del aparato "
                              "es incoherente, favor corregirlo para y continuar."));
    factor(c.motprin2, Clave("El valor introducido como el FACTOR DE PROTECCIÓN PARA EL ALIMENTADOR PRINCIPAL del "
                             "aparato es incoherente, favor corregirlo para y continuar."));
    factor(c.futil2, Clave("El valor introducido como el FACTOR DE UTILIZACIÓN del aparato es incoherente, favor "
                           "corregirlo para y continuar."));
}

PaginaAparato PaginaDeCajas(const CajasAparato& c)
{
    PaginaAparato p;
    // An editable combo's current text is its edit text, so a typed kind or voltage is read as
    // typed.
    p.tipo = S(c.descripcion->currentText());
    p.cantidad = c.cantidad->Texto();
    p.potencia = c.potencia->Texto();
    p.voltaje = S(c.voltaje->currentText());
    p.corriente = c.corriente->Texto();
    p.motramal = c.motramal2->Texto();
    p.motprin = c.motprin2->Texto();
    p.futil = c.futil2->Texto();
    return p;
}

} // namespace trazel::ui
