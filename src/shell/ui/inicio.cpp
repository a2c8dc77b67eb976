#include "shell/ui/inicio.h"

#include "platform/procesos.h"
#include "platform/qt/region_qt.h"
#include "platform/qt/texto_qt.h"
#include "common/ui/traduccion_ventana.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>

namespace trazel::ui {

namespace {
// The program's name and its maker's, read the same in both languages.
constexpr const char* kFirma = "Trazel V1.0 \u2014 Morva Tessand";

// The splash picture, drawn rather than shipped: a panel of breakers under
// the program's name.
QPixmap DibujoInicio()
{
    QPixmap p(360, 120);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fondo(0, 0, 0, 120);
    fondo.setColorAt(0, QColor(20, 40, 90));
    fondo.setColorAt(1, QColor(10, 20, 45));
    g.fillRect(p.rect(), fondo);
    g.setPen(QPen(QColor(240, 200, 40), 3));
    for (int i = 0; i < 6; ++i) {
        const int x = 200 + i * 24;
        g.drawRect(x, 28, 16, 64);
        g.drawLine(x + 8, 40, x + 8, 60);
    }
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setPointSize(26);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(14, 0, 190, 120), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Trazel"));
    return p;
}
} // namespace

inicio::inicio(EntornoArranque& entorno, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint), e_(entorno)
{
    CrearControles();
    ConectarControles();
}

void inicio::CrearControles()
{
    setObjectName("inicio");
    setModal(true);

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setPixmap(DibujoInicio());

    Label1 = new QLabel(Q(Clave("Diseño de Instalaciones ")), this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(Q(Clave("Eléctricas en Casas y Edificios.")), this);
    Label2->setObjectName("Label2");
    QFont titulo = Label1->font();
    titulo.setPointSize(titulo.pointSize() + 6);
    titulo.setBold(true);
    Label1->setFont(titulo);
    Label2->setFont(titulo);
    Label3 = new QLabel(QString::fromUtf8(kFirma), this);
    Label3->setObjectName("Label3");

    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(12, 12, 12, 12);
    capas->setSpacing(8);
    capas->addWidget(Picture1, 0, Qt::AlignHCenter);
    capas->addWidget(Label1, 0, Qt::AlignHCenter);
    capas->addWidget(Label2, 0, Qt::AlignHCenter);
    capas->addWidget(Label3, 0, Qt::AlignRight);
    for (QLabel* l : {Label1, Label2, Label3}) l->setAutoFillBackground(true);

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setSingleShot(true);
}

void inicio::ConectarControles() { connect(timer_, &QTimer::timeout, this, &inicio::Timer1_Timer); }

bool inicio::Cargar()
{
    TraducirVentana(this, e_.sesion->Idioma);
    if (!CargarInicio(e_)) return false;
    // Switched on only once the lock-file question is answered, so it can
    // never fire under that question.
    timer_->setInterval(IntervaloTimer);
    timer_->start();
    return true;
}

int inicio::exec()
{
    // QDialog::exec() starts its loop only after show(); a timer tick handled
    // in between would hide the splash with nobody left to end that loop, and
    // start-up would wait for ever. Our own loop checks first.
    bool terminado = false;
    QEventLoop espera;
    const auto conexion = connect(this, &QDialog::finished, &espera, [&] {
        terminado = true;
        espera.quit();
    });
    setWindowModality(Qt::ApplicationModal);
    show();
    if (!terminado && isVisible()) espera.exec(QEventLoop::DialogExec);
    disconnect(conexion);
    return result();
}

void inicio::GlassifyForm(QWidget* frm) { plataforma::qt::AjustarRegionAControles(frm); }

void inicio::closeEvent(QCloseEvent* evento)
{
    if (timer_->isActive()) evento->ignore();
    else QDialog::closeEvent(evento);
}

void inicio::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    GlassifyForm(this);
}

void inicio::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    GlassifyForm(this);
}

void inicio::Timer1_Timer()
{
    timer_->stop();
    DescargarInicio(e_);
    accept();
}

} // namespace trazel::ui
