#pragma once
#include <QString>

namespace trazel::ui {

// The revision text in the user's long date and time formats; `fecha` is a
// date as the program keeps it (common/fecha.h).
QString TextoFechaRevision(double fecha);

} // namespace trazel::ui
