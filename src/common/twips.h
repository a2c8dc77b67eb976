#pragma once
#include <cmath>

namespace trazel {

// Sizes the program draws or lays out by measure (grid columns, the
// single-line diagram, printed pages) are kept in twips, 1/1440 inch, and
// become device units only here, at the resolution of the device they land on.
inline constexpr int kTwipsPorPulgada = 1440;

inline double TwipsAUnidades(double twips, double puntosPorPulgada)
{
    return twips * puntosPorPulgada / kTwipsPorPulgada;
}

inline int TwipsAPixeles(double twips, double puntosPorPulgada)
{
    return static_cast<int>(std::lround(TwipsAUnidades(twips, puntosPorPulgada)));
}

} // namespace trazel
