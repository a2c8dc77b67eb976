/*
 * The modal dialog where special appliances are entered one kind per page. The constructor builds
 * the controls through the shared helpers of cajas_aparato, wires them and translates the window.
 * Showing the dialog runs aparatos_activate. The button either leaves, when the page lacks two
 * electrical values, or turns the page into records with UnidadesDePagina and appends them with
 * AgregarAparato. It then updates the session's counters and starts a fresh page. The session
 * fields NumAparatos, NumeroAparato and AparatosCerrados form the contract with the window that
 * opens the dialog.
 */
#include "residence/ui/aparatos.h"

#include "platform/qt/activacion.h"

#include "platform/qt/texto_qt.h"

#include "common/error.h"
#include "common/numero.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "residence/aparato.h"
#include "residence/pagina_aparato.h"
#include "residence/ui/cajas_aparato.h"
#include "kit/ui/controles.h"
#include "kit/ui/num_combo.h"
#include "shell/sesion.h"
#include "common/ui/traduccion_ventana.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trazel::ui {
namespace {

// Factors are shown as their plain decimal value.
std::string Factor(Fijo f) { return TextoNumero(f.Double()); }

} // namespace

aparatos::aparatos(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    // The controls must exist before anything is connected, and translation runs last over the
    // finished window.
    CrearControles();
    ConectarControles();
    CargarValores();
}

void aparatos::CrearControles()
{
    setObjectName("aparatos");
    setWindowTitle(Q(Clave("Aparatos")));
    setModal(true);

    const ControlesAparato c = CrearControlesAparato(this);
    Label6 = c.Label6;
    Label7 = c.Label7;
    descipcion = c.descipcion;
    descripcion = c.descripcion;
    Label2 = c.Label2;
    cantidad = c.cantidad;
    Label3 = c.Label3;
    potencia = c.potencia;
    Label4 = c.Label4;
    voltaje = c.voltaje;
    Label5 = c.Label5;
    corriente = c.corriente;
    Label1 = c.Label1;
    Label8 = c.Label8;
    motramal2 = c.motramal2;
    Label9 = c.Label9;
    motprin2 = c.motprin2;
    Label10 = c.Label10;
    futil2 = c.futil2;
    Command1 = Boton(this, "Command1", Clave("&Salir..."), Clave("Botón para continuar"));
    // The utilization row stays hidden until a resistive kind is chosen.
    futil2->hide();
    Label10->hide();

    auto* datos = new QGridLayout;
    int fila = PonerFilasAparato(datos, c);
    datos->addWidget(Label1, fila++, 0, 1, 2);
    // The three factor rows go below the "Factores de Protección" heading, which spans both
    // columns.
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
    todo->addLayout(FilaNumeroAparato(c));
    todo->addLayout(datos);
    todo->addLayout(boton);
}

void aparatos::ConectarControles()
{
    ConectarCajasAparato(
        this, Cajas(), sesion_, [this] { descripcion_Change(); }, [this] { Leyenda(); },
        [this](Clave clave) { junta_.Advertir(clave); });
    connect(Command1, &QPushButton::clicked, this, &aparatos::Command1_Click);

    // Being shown is this dialog's activation. Its warnings closing are not:
    // on the first page that would empty everything the user had typed.
    junta_.AlActivarse([this] { aparatos_activate(); }, plataforma::qt::Activacion::Cuando::AlMostrarse);
}

void aparatos::CargarValores()
{
    TraducirVentana(this, sesion_.Idioma);
}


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
    // Only page 1 is emptied on showing, and its utilization is reset to 1; later pages keep their
    // state between showings.
    if (sesion_.NumeroAparato == 1) {
        EmpezarPagina();
        futil2->PonerTexto("1");
    }
    Label7->setText(Q(std::to_string(sesion_.NumeroAparato)));
    Leyenda();
}

void aparatos::descripcion_Change()
{
    const std::string tipo = S(descripcion->currentText());
    // This runs on every edit of the kind text, so typing a kind clears the quantity, power and
    // current boxes each time.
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
        // Refilling the voltage list blanks its text, so the "0" must be set after the refill.
        LlenarVoltajes();
        voltaje->setEditText("0");
    } else {
        cantidad->PonerTexto("");
        potencia->PonerTexto("");
        corriente->PonerTexto("");
        LlenarVoltajes();
    }
}

// The caption flips between "Salir" and "Siguiente" using the same test the button applies when
// clicked.
void aparatos::Leyenda() { Command1->setText(Q(junta_.T(LeyendaAparato(potencia, voltaje, corriente)))); }

void aparatos::EmpezarPagina()
{
    descripcion->setEditText(QString());
    cantidad->PonerTexto("");
    potencia->PonerTexto("");
    corriente->PonerTexto("");
    LlenarVoltajes();
    // The general factors are applied last, so a new page starts with them whatever the cleared
    // kind produced.
    FactoresGenerales();
}

void aparatos::Command1_Click()
{
    const PaginaAparato p = PaginaDeCajas(Cajas());

    // Leaving discards whatever else is on the page.
    if (PaginaParaSalir(p)) {
        accept();
        return;
    }

    const auto unidades = UnidadesDePagina(p);
    // The page is emptied and the activation rerun; on page 1 that also restores the utilization
    // factor to 1.
    if (!unidades) {
        junta_.Advertir(Clave("Ha ocurrido un error en los calculos utilizando los valores que usted ha introducido, favor "
                    "corregirlos para continuar."));
        EmpezarPagina();
        aparatos_activate();
        return;
    }
    // If storing fails, the page stays as typed and neither counter moves, so the user can retry.
    try {
        AgregarAparato(sesion_.RutaPrograma, unidades->registro, unidades->veces);
    } catch (const Error& e) {
        junta_.Advertir(junta_.TextoError(e));
        return;
    }
    // The count adds `veces`, which is 0 for a quantity below 1.
    sesion_.NumAparatos += unidades->veces;

    EmpezarPagina();
    futil2->hide();
    Label10->hide();
    futil2->PonerTexto("1");
    // The page number advances even when no unit was stored.
    sesion_.NumeroAparato += 1;
    Label7->setText(Q(std::to_string(sesion_.NumeroAparato)));
}

void aparatos::done(int resultado)
{
    // The flag is set before the base call, so Esc, the window's close button and accept all mark
    // the list as closed.
    sesion_.AparatosCerrados = true;
    QDialog::done(resultado);
}

} // namespace trazel::ui
