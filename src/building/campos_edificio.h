#pragma once
#include "common/unidades.h"
#include "common/error.h"
#include "common/fijo.h"
#include "common/unidades.h"
#include "config/factores.h"
#include "residence/pagina_aparato.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What the building window and its appliance dialog work out from their
// boxes, kept apart from the windows so each rule can be checked alone.
namespace trazel {

// The tower selector is a 16-bit scroll bar: no more towers than it can show.
inline constexpr int kTorresMaximas = 32767;

// The tower count a box may hold: a whole number from 1 to kTorresMaximas.
// Nothing for anything else, an empty box included.
std::optional<int> TorresAceptadas(std::optional<double> valor);

// Floors per tower, apartments per floor and apartments per tower: a whole
// number other than 0.
bool CuentaAceptada(double valor);

// The three counts of a tower as the boxes hold them (nothing: the box is
// empty or holds no number).
struct CuentasTorre {
    std::optional<double> pisos;     // npiso
    std::optional<double> porPiso;   // axpiso
    std::optional<double> porTorre;  // tapart
    bool operator==(const CuentasTorre&) const = default;
};
enum class CajaCuenta { Pisos, PorPiso, PorTorre };

// Brings the three counts into line after the user left one of them:
// `rechazada` says its own value was refused (it is then emptied first, and
// for apartments per floor and per tower the other two give it back when
// they can). Then the first case of the box's order that has its two values
// derives the third: a product, or the whole part of a quotient (raised to 1
// in the second case only). A quotient by 0 is never taken.
CuentasTorre AjustarCuentas(CajaCuenta dejada, CuentasTorre c, bool rechazada);

// A tower distance as stored (feet, four decimals) from the metres typed,
// and back for the box (metres to four decimals). Nothing when the feet do not fit a fixed-point value.
std::optional<Fijo> DistanciaPies(double metros);
double DistanciaMetros(Fijo pies);

// The demand factor, in percent, of the dryer table "\sistema\f_dem_1.bak"
// for n dryers: the last row whose key (a count, or a range "a-b") holds n,
// else the last row's factor. Nothing when the table cannot be read or has
// no usable row, so the caller keeps its general default.
std::optional<double> FactorDemandaSecadoras(const std::filesystem::path& programa, double n);

// The defaults a building appliance page takes when its kind changes: those
// of a dwelling's page, and the two demand factors (per tower, for the whole
// building) with whether they follow the NEC rule for the kind (the green
// marks) or are the general 75 %.
struct FactoresTipoEdificio {
    FactoresTipo base;
    double demandaTorre = 75;
    double demandaEdificio = 75;
    bool torreNec = false;
    bool edificioNec = false;
};
// aptosTorre and torres give the dryer counts: one tower, and the building.
FactoresTipoEdificio FactoresDeTipoEdificio(std::string_view tipo, const ConjuntoFactores& f,
                                            const std::filesystem::path& programa, double aptosTorre, double torres);

// The details of a building appliance as the window tells them: those of a
// dwelling's appliance and its two demand factors, every fixed piece in the
// language of `traducir`.
struct RegistroAparatoEdificio;
std::string DetallesAparatoEdificio(const RegistroAparatoEdificio& r, const Traductor& traducir);

} // namespace trazel
