#pragma once
// What the residence window tests share: the windows' test environment, and
// ways to act on the windows as a user does.
#include "common/error.h"
#include "common/nombres.h"
#include "residence/diseno_casa.h"
#include "shell/traspaso.h"
#include "support/core_test_support.h"
#include "support/ventanas_prueba.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace trazel::prueba {

inline void Procesar()
{
    for (int i = 0; i < 6; ++i) QApplication::processEvents();
}

// Runs what the user does in the modal window of type V as soon as it is on
// screen (the caller then opens it, or lets an activation open it). Waits a
// few turns of the event loop for it, since an activation is itself queued.
template <typename V>
void AlAbrirse(std::function<void(V&)> hacer, int intentos = 50)
{
    QTimer::singleShot(0, [hacer, intentos] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<V*>(w); v && v->isVisible() && v->isModal()) {
                hacer(*v);
                return;
            }
        if (intentos > 0) {
            AlAbrirse<V>(hacer, intentos - 1);
            return;
        }
        ADD_FAILURE() << "the window did not open";
    });
}


// The box gets the event of losing the focus to another control. Tests of
// what a box does when left prefer SalirConTabulador (support/foco.h), which
// moves the focus for real.
inline void SalirDe(QWidget* w)
{
    QFocusEvent evento(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &evento);
}

// Types a text over the box's text and presses Enter, which commits it.
inline void Confirmar(QLineEdit* caja, const QString& texto)
{
    caja->setText(texto);
    QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(caja, &pulsa);
}

// Types a text key by key into the control that has the focus, as a user does.
inline void Teclear(QWidget* control, const QString& texto)
{
    for (const QChar letra : texto) {
        QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letra));
        QApplication::sendEvent(control, &pulsa);
    }
}

class VentanasCasa : public ::testing::Test, public EntornoVentanas {
protected:
    explicit VentanasCasa(unsigned contenido = kCarpetas) : EntornoVentanas(contenido) {}

    std::filesystem::path Ruta(const char* relativo) const { return R(relativo); }
    std::string Archivo(const char* relativo) const { return Bytes(Ruta(relativo)); }
    void Poner(const char* relativo, const std::string& bytes) const { PonerBytes(Ruta(relativo), bytes); }
    bool Existe(const char* relativo) const { return std::filesystem::exists(Ruta(relativo)); }

    // The boxes shown so far, and forgetting them.
    std::vector<std::string> Textos() const
    {
        std::vector<std::string> t;
        for (const auto& c : mensajes.mostradas) t.push_back(c.texto);
        return t;
    }
};

// One unit as the user types it in an appliance dialog.
struct Unidad {
    const char* tipo;
    const char* cantidad;
    const char* potencia;
    const char* voltaje;
    const char* corriente;
};

// The tests of a design window: the built-in tables and no expansion yet.
class VentanasDiseno : public VentanasCasa {
protected:
    VentanasDiseno() : VentanasCasa(kTablas) { Poner(archivos::kExpansion, ConCrLf({"0"})); }
    ~VentanasDiseno() override
    {
        // Windows whose modal display a failed test left open.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isModal() && w->isVisible()) w->hide();
    }

    // The calculation and the design file take the two conduit kinds alone:
    // the conduit box of the design window `w` offers them and nothing typed,
    // so a design saved from it opens again, in either language. `mostrar`
    // shows the window as the main window does; `guardada` reads the conduit
    // kind of the design it saved, throwing Error when that does not open.
    template <typename V>
    void ComprobarCajaTuberia(V& w, const std::function<void()>& mostrar,
                              const std::function<std::string()>& guardada)
    {
        EXPECT_FALSE(w.Combo1->isEditable());
        ASSERT_EQ(w.Combo1->count(), 2);
        EXPECT_EQ(w.Combo1->itemText(0).toStdString(), "Metálica");
        EXPECT_EQ(w.Combo1->itemText(1).toStdString(), "No Metálica");
        EXPECT_EQ(w.Combo1->toolTip().toStdString(), "Seleccione el Tipo de Tubería");
        const struct {
            Idioma idioma;
            int elegida;  // -1: the box left as it is
            const char* tecleado;
            const char* mostrada;
            const char* guardada;
        } casos[] = {
            {Idioma::Espanol, -1, "PVC", "No Metálica", "No Metálica"},
            {Idioma::Espanol, 0, "", "Metálica", "Metálica"},
            {Idioma::Ingles, -1, "xyz", "Metallic", "Metálica"},  // the choice kept across the language change
            {Idioma::Ingles, 1, "", "NonMetallic", "No Metálica"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.guardada);
            sesion.Idioma = c.idioma;
            ActivacionPrincipal(sesion);
            mostrar();
            if (c.elegida >= 0) w.Combo1->setCurrentIndex(c.elegida);
            w.Combo1->setFocus();
            Teclear(w.Combo1, c.tecleado);
            EXPECT_EQ(w.Combo1->currentText().toStdString(), c.mostrada);
            w.Command2->click();
            try {
                EXPECT_EQ(guardada(), c.guardada);
            } catch (const Error& e) {
                ADD_FAILURE() << "the saved design does not open: " << e.what();
            }
        }
        sesion.Idioma = Idioma::Espanol;
    }

    // A box's text goes into the design file as it stands: none of `cajas`
    // takes more than a line of a design file may hold, however much is
    // pasted into it. Each is left as it was.
    static void ComprobarLargoDeCajas(std::initializer_list<QLineEdit*> cajas)
    {
        for (QLineEdit* caja : cajas) {
            const QWidget* nombrada = caja->objectName().isEmpty() ? caja->parentWidget() : caja;
            SCOPED_TRACE(nombrada->objectName().toStdString());
            const QSignalBlocker bloqueo(caja);
            const QString antes = caja->text();
            caja->clear();
            caja->insert(QString(static_cast<qsizetype>(kMaximoTextoDiseno) + 45, QLatin1Char('x')));
            EXPECT_EQ(static_cast<std::size_t>(caja->text().size()), kMaximoTextoDiseno);
            caja->setText(antes);
        }
    }

    // The user opens the appliance dialog D with `abrir`, does `antes`, adds
    // the units and leaves it from an empty page ("&Salir...").
    template <typename D>
    void AgregarUnidades(QPushButton* abrir, const std::vector<Unidad>& unidades, std::function<void(D&)> antes)
    {
        AlAbrirse<D>([unidades, antes](D& d) {
            if (antes) antes(d);
            for (const Unidad& u : unidades) {
                d.descripcion->setEditText(QString::fromUtf8(u.tipo));
                Confirmar(d.cantidad, u.cantidad);
                Confirmar(d.potencia, u.potencia);
                d.voltaje->setEditText(u.voltaje);
                Confirmar(d.corriente, u.corriente);
                d.Command1->click();
            }
            d.Command1->click();
        });
        abrir->click();
        Procesar();
    }
};

} // namespace trazel::prueba
