#pragma once
#include "common/clave.h"

#include <QString>

#include <string>
#include <string_view>

namespace trazel {

// The program keeps its texts in UTF-8 std::string; Qt wants QString.
inline QString Q(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}
// A key's own text, Spanish: what a caption is given when the window is built,
// so window translation finds it in the dictionary and shows the language.
inline QString Q(Clave clave) { return Q(clave.Texto()); }
inline std::string S(const QString& texto) { return texto.toStdString(); }

} // namespace trazel
