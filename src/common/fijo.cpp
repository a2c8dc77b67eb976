/*
 * Turns doubles and decimal texts into counts of ten-thousandths, and adds and subtracts them,
 * throwing Error on overflow. DesdeTexto reads the text with LeerNumero and passes the double to
 * DesdeDouble, so text is rounded the same way a double is.
 */
#include "common/fijo.h"

#include "common/error.h"
#include "common/numero.h"

#include <charconv>
#include <cmath>
#include <string>
#include <limits>

namespace trazel {

Fijo Fijo::DesdeDouble(double v)
{
    if (!std::isfinite(v)) throw Error(Clave("Valor no numérico en un número de punto fijo"));
    // Work on the value's 15 significant decimal digits, exactly: 0.7 must
    // become 7000 ten-thousandths and 0.00005 a tie, not whatever their
    // binary neighbours round to.
    char buf[64];
    // Fourteen digits after the point give 15 significant digits. For example, 0.7 becomes
    // "7.00000000000000e-01".
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    std::string s(buf, r.ptr);
    auto e = s.find('e');
    int64_t digitos = 0;
    // Reads the 15 digits as one integer. It stays below 10^15, so it fits in int64_t.
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') digitos = digitos * 10 + (s[i] - '0');
    int exponente = std::stoi(s.substr(e + 1));
    // For 0.7 the exponent is -1, which gives -11. The divisor is then 10^11, and 700000000000000
    // / 10^11 = 7000 with no remainder.
    int desplazamiento = exponente - 14 + 4;  // value * 10^4 = digitos * 10^desplazamiento
    int64_t resultado;
    if (desplazamiento >= 0) {
        resultado = digitos;
        for (int i = 0; i < desplazamiento; ++i)
            if (__builtin_mul_overflow(resultado, int64_t{10}, &resultado))
                throw Error(Clave("Desbordamiento en un número de punto fijo"));
    } else if (desplazamiento < -16) {
        // With a shift below -16, the value is under half a ten-thousandth, so it rounds to 0.
        // This branch also keeps the divisor from passing 10^16.
        resultado = 0;
    } else {
        int64_t divisor = 1;
        for (int i = 0; i < -desplazamiento; ++i) divisor *= 10;
        resultado = digitos / divisor;
        int64_t resto = digitos % divisor;
        // Ties go to the even neighbour. For 0.00005, the quotient is 0 and the remainder exactly
        // half, so the result stays 0. For 0.00015, the quotient 1 is odd and becomes 2.
        if (resto * 2 > divisor || (resto * 2 == divisor && resultado % 2 != 0)) ++resultado;
    }
    // The magnitude is rounded first and the sign applied after, so -0.00015 gives -2
    // ten-thousandths.
    return DesdeCrudo(v < 0 ? -resultado : resultado);
}

std::optional<Fijo> Fijo::DesdeTexto(std::string_view t)
{
    auto n = LeerNumero(t);
    if (!n) return std::nullopt;
    return DesdeDouble(*n);
}

Fijo Fijo::operator+(Fijo o) const
{
    int64_t r;
    if (__builtin_add_overflow(crudo_, o.crudo_, &r)) throw Error(Clave("Desbordamiento en un número de punto fijo"));
    return DesdeCrudo(r);
}

Fijo Fijo::operator-(Fijo o) const
{
    int64_t r;
    if (__builtin_sub_overflow(crudo_, o.crudo_, &r)) throw Error(Clave("Desbordamiento en un número de punto fijo"));
    return DesdeCrudo(r);
}

} // namespace trazel
