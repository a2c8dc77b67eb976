#pragma once
#include "common/fijo.h"

#include <functional>
#include <vector>

namespace trazel {

// How the lower-voltage appliances are shared between the two bus bars of a
// single-phase three-wire panel. Positions are indexes into the list of
// powers that was balanced (0..n-1), in list order on both bars.
struct ResultadoBalanceo {
    std::vector<int> barra1;
    std::vector<int> barra2;
    bool barra2Vacia = true;  // every appliance went to bus bar #1
};

// Chooses the group of appliances for bus bar #1 whose demanded power lies
// closest to half the total; bus bar #2 takes the rest.
//
// Full search: every non-empty group. Economize (`economizar`): only groups
// of k = floor(n/2 + 0.6) appliances, never the group of the first k entries
// when k is 1 or 2 (with one appliance, that single appliance is the group).
// Among groups at the same distance the one with more appliances wins, then
// the one holding the later appliances (compared from the last entry down),
// so a tie is always settled the same way.
//
// Powers are non-negative fixed-point watts; the sums are exact. `progreso`,
// when given, receives a growing fraction from 0 to 1 a few dozen times.
// Throws Error for a negative power, for more than 64 appliances, or when
// the powers are so many distinct values that the search would not fit in
// memory (never below 45 appliances).
ResultadoBalanceo BalanceoBarras(const std::vector<Fijo>& potencias, bool economizar,
                                 const std::function<void(double)>& progreso = {});

} // namespace trazel
