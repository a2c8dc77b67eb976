#include "residence/ui/aparatos.h"

#include "common/ui/al_confirmar.h"
#include "platform/qt/activacion.h"

#include "platform/qt/texto_qt.h"

#include "common/error.h"
#include "common/numero.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "residence/aparato.h"
#include "residence/pagina_aparato.h"
#include "residence/ui/cajas_aparato.h"
#include "residence/ui/num_combo.h"
#include "shell/sesion.h"
#include "common/ui/traduccion_ventana.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trazel::ui {
namespace {

std::string Factor(Fijo f) { return TextoNumero(f.Double()); }

} // namespace

aparatos::aparatos(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void aparatos::CrearControles()
{
    setObjectName("aparatos");
    setWindowTitle("Aparatos");
    setModal(true);

    auto etiqueta = [this](const char* nombre, const char* texto) {
        auto* l = new QLabel(QString::fromUtf8(texto), this);
        l->setObjectName(nombre);
        return l;
    };
    auto numero = [this](const char* nombre, const char* ayuda) {
        auto* c = new NumCombo(this);
        c->setObjectName(nombre);
        c->setToolTip(QString::fromUtf8(ayuda));
        return c;
    };

    Label6 = etiqueta("Label6", "Aparato Nº");
    Label7 = etiqueta("Label7", "1");
    descipcion = etiqueta("descipcion", "Descripción:");
    descripcion = new QComboBox(this);
    descripcion->setObjectName(QString::fromUtf8("descripción"));
    descripcion->setEditable(true);
    descripcion->setInsertPolicy(QComboBox::NoInsert);
    descripcion->setToolTip(QString::fromUtf8("Seleccione o escriba la descripción"));
    for (const char* clave : kTiposAparato) descripcion->addItem(QString::fromUtf8(clave));
    descripcion->setEditText(QString());
    Label2 = etiqueta("Label2", "Cantidad:");
    cantidad = numero("cantidad", "Cantidad de aparatos de este tipo");
    Label3 = etiqueta("Label3", "Potencia (W):");
    potencia = numero("potencia", "Potencia consumida");
    Label4 = etiqueta("Label4", "Voltaje (V):");
    voltaje = new QComboBox(this);
    voltaje->setObjectName("voltaje");
    voltaje->setEditable(true);
    voltaje->setInsertPolicy(QComboBox::NoInsert);
    voltaje->setToolTip(QString::fromUtf8("Seleccione voltaje de alimentación"));
    Label5 = etiqueta("Label5", "Corriente (A):");
    corriente = numero("corriente", "Corriente exigiada");
    Label1 = etiqueta("Label1", "Factores de Protección:");
    Label8 = etiqueta("Label8", "- Circuito Ramal:");
    motramal2 = numero("motramal2", "Factor de seguridad para circuito ramal");
    Label9 = etiqueta("Label9", "- Alimentador Principal:");
    motprin2 = numero("motprin2", "Factor de seguridad para alimentador");
    Label10 = etiqueta("Label10", "Factor de Utilización:");
    futil2 = numero("futil2", "Factor de utilización (aparatos resistivos)");
    Command1 = new QPushButton("&Salir...", this);
    Command1->setObjectName("Command1");
    Command1->setToolTip(QString::fromUtf8("Botón para continuar"));
    // Enter commits a box; it must never store or leave the page by itself.
    Command1->setAutoDefault(false);
    futil2->hide();
    Label10->hide();

    auto* pagina = new QHBoxLayout;
    pagina->addWidget(Label6);
    pagina->addWidget(Label7);
    pagina->addStretch();
    auto* datos = new QGridLayout;
    int fila = 0;
    for (auto [l, w] : {std::pair<QWidget*, QWidget*>{descipcion, descripcion}, {Label2, cantidad}, {Label3, potencia},
                        {Label4, voltaje}, {Label5, corriente}}) {
        datos->addWidget(l, fila, 0);
        datos->addWidget(w, fila, 1);
        ++fila;
    }
    datos->addWidget(Label1, fila++, 0, 1, 2);
    for (auto [l, w] : {std::pair<QWidget*, QWidget*>{Label8, motramal2}, {Label9, motprin2}, {Label10, futil2}}) {
        datos->addWidget(l, fila, 0);
        datos->addWidget(w, fila, 1);
        ++fila;
    }
    datos->setColumnStretch(1, 1);
    auto* boton = new QHBoxLayout;
    boton->addStretch();
    boton->addWidget(Command1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(pagina);
    todo->addLayout(datos);
    todo->addLayout(boton);
}

void aparatos::ConectarControles()
{
    AlConfirmar(voltaje, [this] { voltaje_LostFocus(); });
    connect(descripcion, &QComboBox::editTextChanged, this, &aparatos::descripcion_Change);
    connect(potencia, &QLineEdit::textChanged, this, &aparatos::Leyenda);
    connect(corriente, &QLineEdit::textChanged, this, &aparatos::Leyenda);
    connect(voltaje, &QComboBox::editTextChanged, this, &aparatos::Leyenda);
    connect(cantidad, &NumCombo::Confirmado, this, [this] {
        ValidarCantidad(cantidad, "El valor introducido como la CANTIDAD de aparatos es incoherente, favor corregirlo para continuar.");
    });
    connect(potencia, &NumCombo::Confirmado, this, [this] {
        ValidarCantidad(potencia, "El valor introducido como la POTENCIA del aparatos es incoherente, favor corregirlo para continuar.");
    });
    connect(corriente, &NumCombo::Confirmado, this, [this] {
        ValidarCantidad(corriente, "El valor introducido como la CORRIENTE del aparatos es incoherente, favor corregirlo para continuar.");
    });
    connect(motramal2, &NumCombo::Confirmado, this, [this] {
        ValidarFactor(motramal2, "El valor introducido como el FACTOR DE PROTECCIÓN PARA EL CIRCUITO RAMAL  del aparato es incoherente, favor corregirlo para y continuar.");
    });
    connect(motprin2, &NumCombo::Confirmado, this, [this] {
        ValidarFactor(motprin2, "El valor introducido como el FACTOR DE PROTECCIÓN PARA EL ALIMENTADOR PRINCIPAL del aparato es incoherente, favor corregirlo para y continuar.");
    });
    connect(futil2, &NumCombo::Confirmado, this, [this] {
        ValidarFactor(futil2, "El valor introducido como el FACTOR DE UTILIZACIÓN del aparato es incoherente, favor corregirlo para y continuar.");
    });
    connect(Command1, &QPushButton::clicked, this, &aparatos::Command1_Click);

    // Being shown is this dialog's activation. Its warnings closing are not:
    // on the first page that would empty everything the user had typed.
    plataforma::qt::Activacion::Instancia().Observar(
        this, [this] { aparatos_activate(); }, plataforma::qt::Activacion::Cuando::AlMostrarse);
}

void aparatos::CargarValores()
{
    TraducirVentana(this, sesion_.Idioma);
}

std::string aparatos::T(const char* clave) const { return TraducirCorrectoVentana(this, clave); }


void aparatos::LlenarVoltajes() { LlenarVoltajesAparato(voltaje, sesion_); }

void aparatos::FactoresGenerales()
{
    const ConjuntoFactores& f = sesion_.Factores;
    motramal2->PonerTexto(Factor(f.fsramalgen));
    motprin2->PonerTexto(Factor(f.fsalimgen));
}

void aparatos::aparatos_activate()
{
    LlenarVoltajes();
    if (sesion_.NumeroAparato == 1) {
        descripcion->setEditText(QString());
        cantidad->PonerTexto("");
        potencia->PonerTexto("");
        corriente->PonerTexto("");
        LlenarVoltajes();
        FactoresGenerales();
        futil2->PonerTexto("1");
    }
    Label7->setText(Q(std::to_string(sesion_.NumeroAparato)));
    Leyenda();
}

void aparatos::descripcion_Change()
{
    const std::string tipo = S(descripcion->currentText());
    const FactoresTipo f = FactoresDeTipo(tipo, sesion_.Factores);
    motramal2->PonerTexto(Factor(f.motramal));
    motprin2->PonerTexto(Factor(f.motprin));
    futil2->PonerTexto(Factor(f.futil));
    futil2->setVisible(f.futilVisible);
    Label10->setVisible(f.futilVisible);
    if (f.ninguno) {
        cantidad->PonerTexto("");
        potencia->PonerTexto("0");
        corriente->PonerTexto("0");
        LlenarVoltajes();
        voltaje->setEditText("0");
    } else {
        cantidad->PonerTexto("");
        potencia->PonerTexto("");
        corriente->PonerTexto("");
        LlenarVoltajes();
    }
}

void aparatos::Leyenda() { Command1->setText(Q(T(LeyendaAparato(potencia, voltaje, corriente)))); }

void aparatos::Aviso(const char* clave)
{
    AdvertirVentana(this, servicios_.mensajes, T(clave));
}

void aparatos::ValidarCantidad(NumCombo* caja, const char* clave)
{
    ValidarCantidadAparato(caja, [this, clave] { Aviso(clave); });
}

void aparatos::ValidarFactor(NumCombo* caja, const char* clave)
{
    ValidarFactorAparato(caja, [this, clave] { Aviso(clave); });
}

void aparatos::voltaje_LostFocus()
{
    const std::string t = S(voltaje->currentText().trimmed());
    if (t.empty() || LeerNumero(t)) return;
    avisando_ = true;
    Aviso("El valor introducido para el VOLTAJE DE ALIMENTACIÓN para este aparato es incoherente, favor corregirlo para continuar.");
    avisando_ = false;
    LlenarVoltajes();
}

void aparatos::EmpezarPagina()
{
    descripcion->setEditText(QString());
    cantidad->PonerTexto("");
    potencia->PonerTexto("");
    corriente->PonerTexto("");
    LlenarVoltajes();
    FactoresGenerales();
}

void aparatos::Command1_Click()
{
    PaginaAparato p;
    p.tipo = S(descripcion->currentText());
    p.cantidad = cantidad->Texto();
    p.potencia = potencia->Texto();
    p.voltaje = S(voltaje->currentText());
    p.corriente = corriente->Texto();
    p.motramal = motramal2->Texto();
    p.motprin = motprin2->Texto();
    p.futil = futil2->Texto();

    if (PaginaParaSalir(p)) {
        accept();
        return;
    }

    const auto unidades = UnidadesDePagina(p);
    if (!unidades) {
        Aviso("Ha ocurrido un error en los calculos utilizando los valores que usted ha introducido, favor corregirlos para continuar.");
        EmpezarPagina();
        aparatos_activate();
        return;
    }
    try {
        AgregarAparato(sesion_.RutaPrograma, unidades->registro, unidades->veces);
    } catch (const Error& e) {
        AdvertirVentana(this, servicios_.mensajes,
                        TraducirError(e, IdiomaDeVentana(this).value_or(sesion_.Idioma)));
        return;
    }
    sesion_.NumAparatos += unidades->veces;

    EmpezarPagina();
    futil2->hide();
    Label10->hide();
    futil2->PonerTexto("1");
    sesion_.NumeroAparato += 1;
    Label7->setText(Q(std::to_string(sesion_.NumeroAparato)));
}

void aparatos::done(int resultado)
{
    sesion_.AparatosCerrados = true;
    QDialog::done(resultado);
}

} // namespace trazel::ui
