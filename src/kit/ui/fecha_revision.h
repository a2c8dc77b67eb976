#pragma once
#include "common/traduccion.h"

#include <QString>

namespace trazel::ui {

// The revision text in long date and time formats of the program's language
// `idioma` (the user's own formats when their locale speaks it); `fecha` is
// a date as the program keeps it (common/fecha.h).
QString TextoFechaRevision(double fecha, Idioma idioma);

} // namespace trazel::ui
