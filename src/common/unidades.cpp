/*
 * Gives a conductor size's bare diameter in inches and its area in kcmil, reading sizes below 100
 * as AWG gauges.
 */
#include "common/unidades.h"

#include <cmath>

namespace trazel {

double DiametroDesnudo(double calibre)
{
    if (calibre < 100) return 0.28937007874 * std::pow(0.890667179075, calibre - 1);
    return std::sqrt(calibre / 1000);
}

double AreaKcmil(double calibre)
{
    if (calibre < 100) {
        const double d = DiametroDesnudo(calibre);
        return 1000 * (d * d);
    }
    return calibre;
}

} // namespace trazel
