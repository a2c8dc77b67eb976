/*
 * Converts between civil dates and the serial the program keeps, whose day 0 is 30 December 1899
 * and whose fraction is the time of day. Each direction goes through a count of days from 1
 * January 1970, worked out in 400-year eras of 146097 days, and kDia0 moves that count to the
 * serial's origin. For a negative serial, the fraction's size is still the time of day.
 */
#include "common/fecha.h"

#include <cmath>

namespace trazel {

namespace {

// Days from 1 January 1970 of a civil date (proleptic Gregorian calendar).
long long DiasDesdeEpoca(int y, int m, int d)
{
    // January and February count as months 11 and 12 of the year before, so the leap day falls at
    // the end of the shifted year.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March: m = 3, d = 1 gives (153 * 0 + 2) / 5 + 0 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilDeDias(long long z, int& y, int& m, int& d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// The 1970-based day number of the serial's day 0. Subtracting it makes 30 December 1899 the
// serial 0.
const long long kDia0 = DiasDesdeEpoca(1899, 12, 30);

} // namespace

double SerialDeFecha(const FechaHora& f)
{
    const long long dias = DiasDesdeEpoca(f.anio, f.mes, f.dia) - kDia0;
    // Whole seconds only: 06:00:00 gives 21600 / 86400 = 0.25.
    const double fraccion = (f.hora * 3600 + f.minuto * 60 + f.segundo) / 86400.0;
    // Before the day 0 the fraction still counts forward within its day.
    return dias >= 0 ? dias + fraccion : dias - fraccion;
}

FechaHora FechaDeSerial(double fecha)
{
    FechaHora f;
    const double entero = std::trunc(fecha);
    // The time comes from the fraction's size, rounded to the second. For -1.25, entero is -1 and
    // segundos is 21600, which reads back as 29 December 1899, 06:00:00.
    long long segundos = std::llround(std::fabs(fecha - entero) * 86400.0);
    long long dias = static_cast<long long>(entero);
    if (segundos >= 86400) {  // a fraction that rounds up to the next day
        segundos -= 86400;
        dias += fecha < 0 ? -1 : 1;
    }
    CivilDeDias(dias + kDia0, f.anio, f.mes, f.dia);
    f.hora = static_cast<int>(segundos / 3600);
    f.minuto = static_cast<int>(segundos / 60 % 60);
    f.segundo = static_cast<int>(segundos % 60);
    return f;
}

} // namespace trazel
