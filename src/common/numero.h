#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace trazel {

// A line reads as a number exactly when it is: blanks, an optional sign,
// digits with at most one point (at least one digit), an optional exponent,
// blanks. The point is the decimal separator whatever the user's locale.
std::optional<double> LeerNumero(std::string_view texto);

// The file form of a number: a blank or "-", the digits with no "0" before the
// point, a blank after (one half is " .5 "). At most 15 significant digits,
// positional from 1E-04 to below 1E+15, "9.99E+15" form outside. Whatever it
// writes of a finite value, LeerNumero reads: the digits are rounded, except
// next to the largest double, where rounding up would pass it and they are
// cut toward zero ("1.79769313486231E+308").
std::string EscribirNumero(double valor);

// The shortest decimal text of a number, as shown to the user and joined into
// texts: no blanks, a "0" before the point of a value below 1 ("0.041", "1.5",
// "-0.5", "9.99E+15"), same 15-digit rule as the file form.
std::string TextoNumero(double valor);

} // namespace trazel
