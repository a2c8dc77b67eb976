#pragma once
#include "common/fijo.h"

#include <filesystem>
#include <string>

namespace trazel {

// The design factors of the active preset. Line order in a preset file is the
// member order below (BalanceoLimitado first).
struct ConjuntoFactores {
    std::string BalanceoLimitado = "0";  // "1" limits the bus-balancing search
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
