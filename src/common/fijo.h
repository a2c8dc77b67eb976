#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trazel {

// A signed fixed-point number with four decimals, held as a count of
// ten-thousandths. Conversions round half to even; overflow is an Error.
class Fijo {
public:
    static constexpr int64_t kEscala = 10000;

    constexpr Fijo() = default;
    static constexpr Fijo DesdeCrudo(int64_t crudo) { Fijo f; f.crudo_ = crudo; return f; }
    static Fijo DesdeDouble(double v);
    // Parses a decimal text exactly (the number grammar of the line reader).
    static std::optional<Fijo> DesdeTexto(std::string_view t);

    constexpr int64_t Crudo() const { return crudo_; }
    double Double() const { return static_cast<double>(crudo_) / kEscala; }

    Fijo operator+(Fijo o) const;
    Fijo operator-(Fijo o) const;
    constexpr auto operator<=>(const Fijo&) const = default;

private:
    int64_t crudo_ = 0;
};

} // namespace trazel
