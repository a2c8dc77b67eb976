#include "shell/ui/leng.h"
#include "platform/qt/activacion.h"
#include "platform/qt/texto_qt.h"
#include "platform/qt/idioma_qt.h"

#include "platform/advertencia.h"
#include "common/numero.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "platform/reg_settings.h"
#include "shell/sesion.h"
#include "common/ui/traduccion_ventana.h"
#include "kit/ui/junta_ventana.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace trazel::ui {

namespace {

// A speech bubble holding the language's two letters: a picture of "this
// line speaks that language" that no flag stands for.
QPixmap BurbujaIdioma(const QString& letras, const QColor& color, qreal escala)
{
    const QSizeF tamano(44, 36);
    QPixmap p((tamano * escala).toSize());
    p.setDevicePixelRatio(escala);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath burbuja;
    burbuja.addRoundedRect(QRectF(1, 1, 42, 26), 7, 7);
    QPainterPath cola;
    cola.moveTo(9, 25);
    cola.lineTo(7, 35);
    cola.lineTo(19, 25);
    cola.closeSubpath();
    burbuja = burbuja.united(cola);
    g.setPen(QPen(color.darker(140), 1.5));
    g.setBrush(color);
    g.drawPath(burbuja);
    QFont letra = g.font();
    letra.setBold(true);
    letra.setPixelSize(15);
    g.setFont(letra);
    g.setPen(Qt::white);
    g.drawText(QRectF(1, 1, 42, 26), Qt::AlignCenter, letras);
    return p;
}

} // namespace

leng::leng(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void leng::CrearControles()
{
    setObjectName("leng");
    setWindowTitle(Q(Clave("Trazel V1.0")));
    // Never translated: "Select a language:" must read so in both languages.
    setProperty("trazelNoTraducir", true);

    Label1 = new QLabel(Q(Clave("Select a language:")), this);
    Label2 = new QLabel(Q(Clave("Seleccione un lenguaje:")), this);
    Frame1 = new QGroupBox(this);
    Op2 = new QRadioButton(Q(Clave("Español")), Frame1);
    Op1 = new QRadioButton(Q(Clave("English")), Frame1);
    Command1 = new QPushButton(Q(Clave("&OK")), this);
    Label1->setObjectName("Label1");
    Label2->setObjectName("Label2");
    Frame1->setObjectName("Frame1");
    Op1->setObjectName("Op1");
    Op2->setObjectName("Op2");
    Command1->setObjectName("Command1");
    Command1->setDefault(true);

    auto* opciones = new QVBoxLayout(Frame1);
    opciones->addWidget(Op2);
    opciones->addWidget(Op1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Command1);
    const qreal escala = devicePixelRatioF();
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(BurbujaIdioma(QStringLiteral("EN"), QColor(0x2f, 0x6d, 0xb5), escala));
    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setPixmap(BurbujaIdioma(QStringLiteral("ES"), QColor(0xc2, 0x4e, 0x1c), escala));
    auto* lineas = new QGridLayout;
    lineas->addWidget(Image1, 0, 0);
    lineas->addWidget(Label1, 0, 1);
    lineas->addWidget(Image2, 1, 0);
    lineas->addWidget(Label2, 1, 1);
    lineas->setColumnStretch(1, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(lineas);
    todo->addWidget(Frame1);
    todo->addLayout(botones);
}

void leng::ConectarControles()
{
    connect(Command1, &QPushButton::clicked, this, &leng::Command1_Click);
    // The dialog opens nothing of its own, so being shown is its only activation.
    junta_.AlActivarse([this] { Form_Activate(); }, plataforma::qt::Activacion::Cuando::AlMostrarse);
}

void leng::CargarValores()
{
    // Until a language is stored, the one in use is the choice: OK must keep it.
    (sesion_.Idioma == Idioma::Ingles ? Op1 : Op2)->setChecked(true);
}


void leng::Form_Activate()
{
    auto n = LeerNumero(CRegSettings::DelPrograma(servicios_.ajustes).GetSetting("Setup", "Lenguaje", ""));
    if (!n)
        return;  // a value that is not a number leaves the choice as it is
    if (*n == 2)
        Op1->setChecked(true);
    else
        Op2->setChecked(true);
}

void leng::Command1_Click()
{
    sesion_.Idioma = Op1->isChecked() ? Idioma::Ingles : Idioma::Espanol;
    accept();
}

void CambiarIdioma(QWidget* ventana, Sesion& sesion, const plataforma::Servicios& servicios)
{
    // The window answers in the language it was last shown in, so the
    // warning comes out in the language being left.
    const Idioma anterior = IdiomaVentana(ventana, sesion.Idioma);
    {
        leng dialogo(sesion, servicios, ventana);
        dialogo.exec();
    }

    CRegSettings reg = CRegSettings::DelPrograma(servicios.ajustes);
    // A stored value that is missing or not a number gives no language to
    // compare with; the language in use before the dialog stands for it.
    const Idioma guardado = IdiomaDeAjuste(reg.GetSetting("Setup", "Lenguaje", "")).value_or(anterior);
    if (guardado != sesion.Idioma) {
        Advertir(servicios.mensajes,
                 TraducirCorrecto(
                     Clave("Si en este momento está en medio de un diseño se recomienda reiniciar el Trazel V1.0."),
                     anterior),
                 anterior);
    }
    reg.SaveSetting("Setup", "Lenguaje", TextoIdioma(sesion.Idioma));
    TraducirVentana(ventana, sesion.Idioma);
    plataforma::qt::IdiomaQt(sesion.Idioma == Idioma::Espanol);
    CopiarAyudaIdioma(sesion.RutaPrograma, sesion.Idioma);
}

CambioIdioma::CambioIdioma(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios)
{
}

int CambioIdioma::exec()
{
    CambiarIdioma(parentWidget(), sesion_, servicios_);
    return Accepted;
}

} // namespace trazel::ui
