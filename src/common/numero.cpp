#include "common/numero.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

namespace trazel {
namespace {

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// The largest 15-digit decimal not above `magnitud`, as a double: what a
// magnitude whose rounded 15 digits lie above the largest double is written as.
double HaciaCero15(double magnitud)
{
    // Exactly 15 digits, "d.dddddddddddddde+XXX"; rounding up made it too
    // large, so taking one from its last digit gives the digits cut short.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitud, std::chars_format::scientific, 14);
    std::string s(buf, r.ptr);
    for (std::size_t i = s.find('e'); i-- > 0;) {
        if (s[i] == '.') continue;
        if (s[i] != '0') { --s[i]; break; }
        s[i] = '9';
    }
    double cortado = 0;
    std::from_chars(s.data(), s.data() + s.size(), cortado);
    return cortado;
}

// Digits of |valor| rounded to 15 significant digits, e.g. "0.5", "14.425", "9.99E+15".
// Every finite value's digits read back: the few values next to the largest
// double, whose digits would round up past it, are cut toward zero instead.
std::string Digitos15(double valor)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::general, 15);
    double leido = 0;
    if (std::isfinite(valor) && std::from_chars(buf, r.ptr, leido).ec == std::errc::result_out_of_range)
        r = std::to_chars(buf, buf + sizeof buf, HaciaCero15(std::fabs(valor)), std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    auto e = s.find('e');
    if (e != std::string::npos) {
        // The old number output writes the exponent with an upper-case E and at
        // least two digits, which to_chars already gives.
        s[e] = 'E';
    }
    return s;
}

} // namespace

std::optional<double> LeerNumero(std::string_view t)
{
    size_t i = 0, n = t.size();
    while (i < n && t[i] == ' ') ++i;
    size_t fin = n;
    while (fin > i && t[fin - 1] == ' ') --fin;
    if (i == fin) return std::nullopt;

    std::string limpio;
    size_t k = i;
    if (t[k] == '+' || t[k] == '-') {
        if (t[k] == '-') limpio.push_back('-');
        ++k;
    }
    int digitos = 0, puntos = 0;
    while (k < fin && (EsDigito(t[k]) || t[k] == '.')) {
        if (t[k] == '.') ++puntos; else ++digitos;
        limpio.push_back(t[k]);
        ++k;
    }
    if (digitos == 0 || puntos > 1) return std::nullopt;
    if (k < fin) {
        if (t[k] != 'E' && t[k] != 'e') return std::nullopt;
        limpio.push_back('e');
        ++k;
        if (k < fin && (t[k] == '+' || t[k] == '-')) limpio.push_back(t[k++]);
        int exp = 0;
        while (k < fin && EsDigito(t[k])) { limpio.push_back(t[k++]); ++exp; }
        if (exp == 0 || k != fin) return std::nullopt;
    }
    double v = 0;
    const char* b = limpio.data();
    const char* e = b + limpio.size();
    auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e) return std::nullopt;
    return v;
}

std::string EscribirNumero(double valor)
{
    std::string d = Digitos15(valor);
    if (d.size() > 1 && d[0] == '0' && d[1] == '.') d.erase(0, 1);
    bool negativo = std::signbit(valor) && valor != 0.0;
    return (negativo ? "-" : " ") + d + " ";
}

std::string TextoNumero(double valor)
{
    bool negativo = std::signbit(valor) && valor != 0.0;
    return (negativo ? "-" : "") + Digitos15(valor);
}

} // namespace trazel
