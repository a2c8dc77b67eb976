#pragma once
#include <QIcon>
#include <QString>

namespace trazel::ui {

// One of the program's own icons, drawn from "data/iconos/<nombre>.svg" (a
// house "casa", an apartment building "edificio", a settings sheet
// "configurar", a lightning bolt "rayo", the program's own "trazel"). They
// share one style and one square size, so buttons that show them line up.
// Drawn here rather than through an image plugin, so they show wherever
// the program runs. An unknown name gives a null icon.
QIcon IconoPropio(const QString& nombre);

} // namespace trazel::ui
