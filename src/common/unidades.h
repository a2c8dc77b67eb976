#pragma once

// The units the NEC's tables and rules are written in and the units the user
// enters, with each conversion in one place. The constants are exact by
// definition of the foot.
namespace trazel {

// Metres in one foot.
inline constexpr double kMetrosPorPie = 0.3048;
// Square metres in one square foot.
inline constexpr double kM2PorPie2 = 0.09290304;

constexpr double PiesAMetros(double pies) { return pies * kMetrosPorPie; }
constexpr double MetrosAPies(double metros) { return metros / kMetrosPorPie; }
constexpr double Pies2AM2(double pies2) { return pies2 * kM2PorPie2; }
constexpr double M2APies2(double m2) { return m2 / kM2PorPie2; }

// Conductor sizes as one number: below 100 an AWG gauge (0 to -3 for "1/0"
// to "4/0"), from 100 up a size in kcmil.
//
// The bare conductor's diameter in inches: the AWG series (each gauge
// 0.890667 of the one before, 1 AWG 0.28937 in) or, in kcmil, the diameter
// of a solid round conductor of that area.
double DiametroDesnudo(double calibre);
// The conductor's area in kcmil (thousands of circular mils: the square of
// the diameter in mils, over 1000).
double AreaKcmil(double calibre);

} // namespace trazel
