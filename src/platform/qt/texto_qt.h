#pragma once
#include <QString>

#include <string>
#include <string_view>

namespace trazel {

// The program keeps its texts in UTF-8 std::string; Qt wants QString.
inline QString Q(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}
inline std::string S(const QString& texto) { return texto.toStdString(); }

} // namespace trazel
