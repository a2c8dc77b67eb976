/*
 * Builds the about dialog, which shows the program's description, the maker's web address and
 * picture (both clickable), the revision date and an update button. The constructor creates the
 * controls, then connects them, then loads their values, in that order. Mouse releases on the
 * address label and the picture are caught by the event filter and open the web address through
 * the process service. The start-up sound plays each time junta_ reports an activation, and it is
 * closed when the dialog loses activation while still visible or when it is hidden. The session
 * and services are held by reference, so they must outlive the dialog.
 */
#include "platform/qt/texto_qt.h"
#include "shell/ui/acerca.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "platform/plataforma.h"
#include "platform/procesos.h"
#include "platform/qt/activacion.h"
#include "platform/sonido.h"
#include "common/fabricante.h"
#include "shell/info_archivo.h"
#include "platform/reg_settings.h"
#include "shell/sesion.h"
#include "shell/ui/llamadas.h"
#include "common/ui/traduccion_ventana.h"
#include "kit/ui/fecha_revision.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace trazel::ui {

namespace {

// The program's picture: a panel of breakers, drawn rather than shipped.
QPixmap Dibujo()
{
    // On the 64x64 picture the three breakers start at x = 10, 26 and 42 and are 11 wide, so the
    // last one ends at 53, leaving a margin on each side.
    QPixmap p(64, 64);
    p.fill(QColor(20, 40, 90));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(240, 200, 40), 2));
    for (int i = 0; i < 3; ++i) {
        const int x = 10 + i * 16;
        g.drawRect(x, 14, 11, 36);
        g.drawLine(x + 5, 22, x + 5, 34);
    }
    return p;
}

} // namespace

// junta_ reads sesion_.Idioma, which works because sesion_ is declared, and so initialized, before
// junta_.
propaganda::propaganda(const Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent,
                       std::filesystem::path ejecutable)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_), ejecutable_(std::move(ejecutable))
{
    // Connections need the controls to exist, and CargarValores appends to RevisionDel's text,
    // which CrearControles sets.
    CrearControles();
    ConectarControles();
    CargarValores();
}

void propaganda::CrearControles()
{
    setObjectName("propaganda");
    setWindowTitle(Q(Clave("Trazel V1.0")));
    setModal(true);

    Label1 = new QLabel(Q(Clave(
                            "Trazel V1.0 es una aplicación diseñada para calcular los distintos parámetros necesarios "
                            "para el Diseño de Instalaciones Eléctricas tanto en Residencias como en Edificios.   Para "
                            "más información visite:")),
                        this);
    Label1->setWordWrap(true);
    // The address is plain label text; clicks on it are handled in eventFilter, not through a
    // rich-text link.
    Label2 = new QLabel(Q(fabricante::kDireccionWeb.Texto()), this);
    Label2->setCursor(Qt::PointingHandCursor);
    QFont subrayada = Label2->font();
    subrayada.setUnderline(true);
    Label2->setFont(subrayada);
    Label2->setStyleSheet("color: blue");
    Image1 = new QLabel(this);
    Image1->setPixmap(Dibujo());
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(Q(fabricante::kVisiteWeb.Texto()));
    RevisionDel = new QLabel(Q(Clave("Trazel V1.0b")), this);
    Label4 = new QLabel(Q(fabricante::kLinea.Texto()), this);
    Command3 = new QPushButton(Q(Clave("Actualizar...")), this);
    Command3->setToolTip(Q(Clave("Presione aquí para actulizar via WEB...")));
    // Without auto-default, Enter goes to OK, the default button, rather than to the update
    // button.
    Command3->setAutoDefault(false);
    Command1 = new QPushButton(Q(Clave("&OK")), this);
    Command1->setToolTip(Q(Clave("Presione para regresar al menú principal")));
    Command1->setDefault(true);
    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Label1->setObjectName("Label1");
    Label2->setObjectName("Label2");
    Image1->setObjectName("Image1");
    RevisionDel->setObjectName("RevisionDel");
    Label4->setObjectName("Label4");
    Command3->setObjectName("Command3");
    Command1->setObjectName("Command1");
    Line1->setObjectName("Line1");

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Image1, 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    textos->addWidget(Label1);
    textos->addWidget(Label2);
    // Stretch 1 gives the text column all the spare width beside the picture.
    arriba->addLayout(textos, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Command3);
    botones->addStretch();
    botones->addWidget(Command1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(Line1);
    todo->addWidget(RevisionDel);
    todo->addWidget(Label4);
    todo->addLayout(botones);
    resize(460, 260);
}

void propaganda::ConectarControles()
{
    // These filters route the label's and the picture's mouse events to eventFilter.
    Label2->installEventFilter(this);
    Image1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command3, &QPushButton::clicked, this, &propaganda::Command3_Click);
    junta_.AlActivarse([this] { Form_Activate(); });
}

void propaganda::CargarValores()
{
    // Translation runs before the date is appended, so the revision line builds on the label's
    // text as it stands after translation.
    TraducirVentana(this, sesion_.Idioma);

    // The revision is the date of the program actually running: the file
    // the settings' folder names may be another copy, or none at all.
    std::filesystem::path ejecutable = ejecutable_;
    // The path falls back in turn: the constructor argument, then the running application's file
    // path, then RutaEjecutable.
    if (ejecutable.empty()) ejecutable = QCoreApplication::applicationFilePath().toStdString();
    if (ejecutable.empty()) ejecutable = RutaEjecutable();
    CFileInfo info(servicios_.infoShell);
    info.FullPathName(ejecutable);
    // The line ends up as the label's text, the translated " del:    " and the file's modification
    // date formatted for the current language.
    RevisionDel->setText(RevisionDel->text() +
                         QString::fromStdString(junta_.T(Clave(" del:    "))) +
                         TextoFechaRevision(info.ModifyTime(), junta_.IdiomaActual()));
}

void propaganda::Form_Activate()
{
    // With no sound service, activation plays nothing.
    if (auto* s = servicios_.sonido)
        s->Reproducir(RutaReal(sesion_.RutaPrograma, archivos::kSonidoInicio));
}

void propaganda::CerrarSonido()
{
    if (auto* s = servicios_.sonido) s->Cerrar();
}

void propaganda::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    // Losing activation while still shown stops the sound; hiding is handled in hideEvent.
    if (evento->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) CerrarSonido();
}

void propaganda::hideEvent(QHideEvent* evento)
{
    CerrarSonido();
    QDialog::hideEvent(evento);
}

bool propaganda::eventFilter(QObject* objeto, QEvent* evento)
{
    // Returning true consumes the release, so the click ends here once the address has been
    // opened.
    if ((objeto == Label2 || objeto == Image1) && evento->type() == QEvent::MouseButtonRelease) {
        AbrirFabricante();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void propaganda::AbrirFabricante()
{
    // With no process service, a click on the address or the picture does nothing.
    if (auto* p = servicios_.procesos) p->AbrirDireccion(std::string(fabricante::kDireccionWeb.Texto()));
}

// The update window opens with this dialog as its parent.
void propaganda::Command3_Click() { MostrarVentana(Ventana::Actualizando, this, servicios_.mensajes); }


} // namespace trazel::ui
