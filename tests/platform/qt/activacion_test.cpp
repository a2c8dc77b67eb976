#include "platform/qt/activacion.h"
#include "platform/qt/mensajes_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace trazel::plataforma::qt {
namespace {

void Procesar()
{
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Closes the modal window on screen as soon as the modal display starts.
void CerrarModalEnCuanto()
{
    QTimer::singleShot(0, [] {
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
}

// Answers OK to the program's message box as soon as it is on screen.
void AceptarAvisoEnCuanto()
{
    QTimer::singleShot(0, [] {
        if (QWidget* m = QApplication::activeModalWidget()) static_cast<QMessageBox*>(m)->button(QMessageBox::Ok)->click();
    });
}

// A dialog of the program opened over `padre` and closed by the user at once.
void AbrirYCerrarDialogo(QWidget* padre)
{
    QDialog dialogo(padre);
    CerrarModalEnCuanto();
    dialogo.exec();
}

// A window whose activations are counted.
struct VentanaContada {
    QWidget ventana;
    int activaciones = 0;
    explicit VentanaContada(Activacion::Cuando cuando = Activacion::Cuando::AlActivarse)
    {
        Activacion::Instancia().Observar(&ventana, [this] { ++activaciones; }, cuando);
    }
    void Mostrar()
    {
        ventana.show();
        Procesar();
    }
};

TEST(Activacion, AlMostrarseYAlCerrarseUnModalQueAbrio)
{
    VentanaContada v;
    v.Mostrar();
    EXPECT_EQ(v.activaciones, 1);

    AbrirYCerrarDialogo(&v.ventana);
    // Queued: the window's own code after the modal display runs first.
    EXPECT_EQ(v.activaciones, 1);
    Procesar();
    EXPECT_EQ(v.activaciones, 2);

    // A message box of the program, even without a parent.
    v.ventana.activateWindow();
    MensajesQt mensajes;
    AceptarAvisoEnCuanto();
    mensajes.Mostrar("hola");
    Procesar();
    EXPECT_EQ(v.activaciones, 3);
}

// The system's own dialogs (choosing a file, a printer) are the user's errand
// through the window, not a return to it: closing one leaves the window as
// the user set it.
TEST(Activacion, LosDialogosDelSistemaNoActivanAlCerrarse)
{
    VentanaContada v;
    QWidget& ventana = v.ventana;
    v.Mostrar();
    ASSERT_EQ(v.activaciones, 1);

    {
        QFileDialog archivo(&ventana);
        archivo.setOption(QFileDialog::DontUseNativeDialog);
        CerrarModalEnCuanto();
        archivo.exec();
    }
    Procesar();
    EXPECT_EQ(v.activaciones, 1);
    {
        QPrinter impresora;
        QPrintDialog impresion(&impresora, &ventana);
        CerrarModalEnCuanto();
        impresion.exec();
    }
    Procesar();
    EXPECT_EQ(v.activaciones, 1);

    // A window of the program after them still is one.
    AbrirYCerrarDialogo(&ventana);
    Procesar();
    EXPECT_EQ(v.activaciones, 2);
}

TEST(Activacion, SoloAlMostrarseCorreEnElMismoShowYNoAlCerrarseSusModales)
{
    VentanaContada v(Activacion::Cuando::AlMostrarse);

    // At once: the window is filled before anything can look at it.
    v.ventana.show();
    EXPECT_EQ(v.activaciones, 1);

    AbrirYCerrarDialogo(&v.ventana);
    Procesar();
    EXPECT_EQ(v.activaciones, 1);

    // Each new showing is one.
    v.ventana.hide();
    v.Mostrar();
    EXPECT_EQ(v.activaciones, 2);
}

TEST(Activacion, OtrasAplicacionesYVentanasNoModalesNoActivan)
{
    VentanaContada v;
    QWidget& ventana = v.ventana;
    v.Mostrar();
    ASSERT_EQ(v.activaciones, 1);

    // Coming back from another application.
    QEvent desactiva(QEvent::WindowDeactivate), activa(QEvent::WindowActivate);
    QApplication::sendEvent(&ventana, &desactiva);
    QApplication::sendEvent(&ventana, &activa);
    // A non-modal window opened and closed beside it.
    QWidget otra(&ventana, Qt::Window);
    otra.show();
    Procesar();
    otra.hide();
    Procesar();
    EXPECT_EQ(v.activaciones, 1);

    // A hidden window is not activated by a dialog closing late.
    Activacion::Instancia().Olvidar(&ventana);
    v.Mostrar();
    EXPECT_EQ(v.activaciones, 1);
}

TEST(Activacion, UnModalObservadoSeActivaAlMostrarseYSuAbridorAlCerrarse)
{
    QWidget principal;
    QDialog casas(&principal);
    std::vector<std::string> orden;
    Activacion::Instancia().Observar(&principal, [&] { orden.push_back("main"); });
    Activacion::Instancia().Observar(&casas, [&] {
        orden.push_back("casas");
        casas.hide();  // the user leaves the design window: hidden, not destroyed
    });
    principal.show();
    Procesar();
    casas.exec();
    Procesar();
    EXPECT_EQ(orden, (std::vector<std::string>{"main", "casas", "main"}));
}

TEST(Activacion, UnAvisoDadoAlActivarseNoVuelveAActivar)
{
    QWidget ventana;
    MensajesQt mensajes;
    int activaciones = 0;
    Activacion::Instancia().Observar(&ventana, [&] {
        ++activaciones;
        AceptarAvisoEnCuanto();
        mensajes.Mostrar("aviso");
    });
    ventana.show();
    Procesar();
    Procesar();
    EXPECT_EQ(activaciones, 1);

    // A dialog opened from the activation still counts when it closes.
    int conDialogo = 0;
    QWidget otra;
    Activacion::Instancia().Observar(&otra, [&] {
        if (++conDialogo == 1) AbrirYCerrarDialogo(&otra);
    });
    otra.show();
    Procesar();
    Procesar();
    EXPECT_EQ(conDialogo, 2);
}


// A control's warning (a value refused as a box is left) is shown outside
// the window's activation; its close must not activate the window, whose
// activation would undo the correction. A plain box's close still does.
TEST(Activacion, UnAvisoSinActivarNoActivaAlCerrarse)
{
    VentanaContada v;
    MensajesQt mensajes;
    v.Mostrar();
    ASSERT_EQ(v.activaciones, 1);

    AceptarAvisoEnCuanto();
    Activacion::Instancia().SinActivar(&v.ventana, [&] { mensajes.Mostrar("aviso"); });
    Procesar();
    EXPECT_EQ(v.activaciones, 1);

    AceptarAvisoEnCuanto();
    mensajes.Mostrar("aviso");
    Procesar();
    EXPECT_EQ(v.activaciones, 2);
}

} // namespace
} // namespace trazel::plataforma::qt
