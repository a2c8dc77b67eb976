#pragma once

namespace trazel {

// A date as the program keeps it: days since 30 December 1899, the fraction
// being the time of day, to the second.
struct FechaHora {
    int anio = 1899, mes = 12, dia = 30;
    int hora = 0, minuto = 0, segundo = 0;
};
FechaHora FechaDeSerial(double fecha);
double SerialDeFecha(const FechaHora& f);

} // namespace trazel
