#pragma once
#include "kit/ui/junta_ventana.h"
#include <QDialog>
#include <QString>

#include <filesystem>

class QFrame;
class QLabel;
class QPushButton;

namespace trazel {
struct Sesion;
namespace plataforma {
struct Servicios;
}
} // namespace trazel

namespace trazel::ui {

// The about box `propaganda`: what the program is, the maker's link, the
// installed revision (the last write of the program's own executable) and
// the way to the update. Plays the start-up sound each time it becomes
// active, whatever the sound setting says.
class propaganda : public QDialog {
    Q_OBJECT
public:
    // `ejecutable`: the file whose date is the revision; empty: the running
    // program itself.
    propaganda(const Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr,
               std::filesystem::path ejecutable = {});

    QLabel* Label1;
    QLabel* Label2;       // the maker's web address (a link)
    QLabel* Image1;       // the program's picture (a link too)
    QLabel* RevisionDel;  // "Trazel V1.0c del:    " and the date
    QLabel* Label4;       // a line about the maker
    QPushButton* Command3;  // "Actualizar..."
    QPushButton* Command1;  // "&OK"
    QFrame* Line1;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void Form_Activate();
    void AbrirFabricante();
    void Command3_Click();
    void CerrarSonido();

    const Sesion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
    const std::filesystem::path ejecutable_;
};

} // namespace trazel::ui
