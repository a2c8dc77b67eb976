/*
 * Defines TraducirVentana, whose body here leaves the window unchanged.
 */
#include "shell/ui/traduccion_ventana.h"

namespace trazel::ui {

void TraducirVentana(QWidget*, Idioma) {}

} // namespace trazel::ui
