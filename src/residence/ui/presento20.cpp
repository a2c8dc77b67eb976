#include "residence/ui/presento20.h"

#include "shell/sesion.h"

namespace trazel::ui {

presento20::presento20(QWidget* parent) : presento20(SesionActual(), parent) {}

presento20::presento20(Sesion& sesion, QWidget* parent) : QDialog(parent), sesion_(sesion)
{
    setObjectName("presento20");
    setWindowTitle("Resultados:");
}

presento20::~presento20() = default;

void presento20::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
}

} // namespace trazel::ui
