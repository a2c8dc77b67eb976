#pragma once
#include "common/fijo.h"

#include <filesystem>
#include <optional>
#include <string>

namespace trazel {

// The economize option, line 1 of a preset: the number 1 limits the
// bus-balancing search, 0 does not. The line is read once, when the option is
// made from it; the calculation and the design-factor window ask the answers,
// never the text again. The line is kept only to be written back as it was
// read, and, when it is not a number, to be named by the calculation, which
// refuses to run on it (a preset is a file the user may edit).
class OpcionEconomizar {
public:
    OpcionEconomizar() : OpcionEconomizar(false) {}
    // The design-factor window's button: "1" pressed, "0" released.
    explicit OpcionEconomizar(bool economizar);
    // A line of a preset as the line reader gives it (a number in its
    // shortest text), or the same text from elsewhere.
    OpcionEconomizar(std::string linea);
    OpcionEconomizar(const char* linea) : OpcionEconomizar(std::string(linea)) {}

    bool EsNumero() const { return numero_.has_value(); }
    // The line is the number 1.
    bool Economizar() const { return numero_ == 1.0; }
    // The line is the number 0. Only then does the window release its button:
    // any other number leaves it as it was.
    bool Desactivada() const { return numero_ == 0.0; }
    const std::string& Linea() const { return linea_; }

    bool operator==(const OpcionEconomizar&) const = default;

private:
    std::string linea_;
    std::optional<double> numero_;
};

// The design factors of the active preset. Line order in a preset file is the
// member order below (BalanceoLimitado first).
struct ConjuntoFactores {
    OpcionEconomizar BalanceoLimitado;  // "0": the full bus-balancing search
    Fijo demprom;        // general lighting load, W per square foot
    Fijo ampgeneral;     // rating of the general-purpose circuits, A
    Fijo ncocina;        // number of kitchen circuits
    Fijo capcocina;      // load of each kitchen circuit, W
    Fijo nlavanderia;    // number of laundry circuits
    Fijo caplavanderia;  // load of each laundry circuit, W
    Fijo framal;         // branch-circuit factor of resistive appliances
    Fijo falim;          // main-feeder factor of resistive appliances
    Fijo futil;          // utilization factor of resistive appliances
    Fijo motramal;       // branch-circuit factor of the motor appliance
    Fijo motprincipal;   // main-feeder factor of the motor appliance
    Fijo fsramalgen;     // branch-circuit factor of the other appliances
    Fijo fsalimgen;      // main-feeder factor of the other appliances
    Fijo fugen;          // load per general-load outlet, W

    // The NEC 1996 values.
    static ConjuntoFactores Nec96();
    bool operator==(const ConjuntoFactores&) const = default;
};

// Reads a preset file (fifteen lines). Throws ErrorArchivo naming the file
// when it is missing, short, or a factor line is not a number.
ConjuntoFactores LeerPreset(const std::filesystem::path& archivo);

} // namespace trazel
