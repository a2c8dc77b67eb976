#pragma once
#include "kit/ui/junta_ventana.h"
#include "update/flujo.h"

#include <QDialog>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

namespace trazel {
struct Sesion;
namespace plataforma {
struct Servicios;
}
} // namespace trazel

namespace trazel::ui {

// The update window `Actualizando`: shows the steps of the update, asks its
// two questions with buttons of its own and shows the progress while the
// files are fetched. The update itself is FlujoActualizacion; the window only
// shows what it says and passes the clicks on.
class Actualizando : public QDialog, private actualizacion::IVista {
    Q_OBJECT
public:
    struct Opciones {
        // The publisher keys trusted; nothing: those built into the program.
        std::optional<std::string> clavesPem;
        // The file whose date is the installed revision; empty: the running program.
        std::filesystem::path ejecutable;
    };

    Actualizando(const Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr,
                 Opciones opciones = {});
    ~Actualizando() override;

    QLabel* Label1;
    QProgressBar* PBar1;
    QPushButton* Cancel1;
    QPushButton* si;
    QPushButton* no;

    const actualizacion::FlujoActualizacion& Flujo() const { return *flujo_; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void CrearControles();
    void ConectarControles();
    // The first translation, then the update itself, set up from the settings.
    void CargarValores();
    void Form_Activate();
    void Cancel1_Click();
    void si_Click();
    void no_Click();

    void Texto(const std::string& texto) override;
    void Titulo(const std::string& texto) override;
    void Botones(bool cancelar, const std::string& si, const std::string& no) override;
    void Progreso(int maximo, int valor) override;
    std::string TextoFecha(double fecha) override;
    void Cerrar() override;

    const Sesion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
    const Opciones opciones_;
    std::unique_ptr<actualizacion::FlujoActualizacion> flujo_;
    bool cerrando_ = false;
};

} // namespace trazel::ui
