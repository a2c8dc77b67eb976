#pragma once
#include <string>

namespace trazel {

// One special-appliance unit: the same line number of the seven parallel
// appliance files of tmp (tipo, potencia, voltaje, amperio, motramal, motprin,
// futil).
struct RegistroAparato {
    std::string tipo;      // kind, in the language current when it was written
    double potencia = 0;   // W
    double voltaje = 0;    // V
    double amperio = 0;    // A
    double motramal = 0;   // protection (branch-circuit) factor
    double motprin = 0;    // main-feeder factor
    double futil = 0;      // utilization factor
    bool operator==(const RegistroAparato&) const = default;
};

} // namespace trazel
