/*
 * Checks and derives what the building window and its appliance dialog take from their boxes: the
 * tower count, the three tower counts kept in line with one another, tower distances moved between
 * metres and feet, and the default demand factors of an appliance kind. AjustarCuentas works only
 * on its own copy of CuentasTorre, through lambdas that hold references to its three fields.
 * FactoresDeTipoEdificio reads the dryer table through FactorDemandaSecadoras twice, once for one
 * tower and once for the whole building. In the two functions that read or convert, a thrown Error
 * is caught and comes back as an empty optional.
 */
#include "building/campos_edificio.h"

#include "building/diseno_edificio.h"
#include "common/error.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "residence/entrada_casa.h"

#include <cmath>

namespace trazel {

std::optional<int> TorresAceptadas(std::optional<double> valor)
{
    // NaN and infinities fail isfinite, and a value such as 2.5 differs from its floor and is
    // refused, so only whole values such as 3.0 reach the range check.
    if (!valor || !std::isfinite(*valor) || *valor != std::floor(*valor)) return std::nullopt;
    // Example: 0 and 32768 give nothing, while 1 and 32767 come back as int; the cast below stays
    // in range because the value is whole and within these bounds.
    if (*valor < 1 || *valor > kTorresMaximas) return std::nullopt;
    return static_cast<int>(*valor);
}

// Negative whole numbers pass too: only non-finite values, fractions and 0 are refused, so -4 is
// accepted and 4.5 is not.
bool CuentaAceptada(double valor) { return std::isfinite(valor) && valor == std::floor(valor) && valor != 0; }

namespace {

// The whole part of a quotient, or nothing when the divisor is 0.
std::optional<double> Cociente(std::optional<double> a, std::optional<double> b)
{
    // An empty box on either side also gives nothing, so a caller cannot tell it apart from a zero
    // divisor.
    if (!a || !b || *b == 0) return std::nullopt;
    // floor, not truncation: with negative counts, -7 / 2 gives -4.
    return std::floor(*a / *b);
}

} // namespace

CuentasTorre AjustarCuentas(CajaCuenta dejada, CuentasTorre c, bool rechazada)
{
    auto& pisos = c.pisos;
    auto& porPiso = c.porPiso;
    auto& porTorre = c.porTorre;
    // Each lambda writes through references into the local copy `c`, so every change shows in the
    // returned value.
    auto producto = [&] { porTorre = *pisos * *porPiso; };
    // Quotient cases: `subir` raises a whole part of 0 to 1.
    auto aPorPiso = [&](bool subir) {
        // Example: 25 per tower over 10 floors gives floor(2.5) = 2 per floor; 5 over 10 gives 0,
        // which stays 0 unless `subir` raises it to 1.
        auto q = Cociente(porTorre, pisos);
        if (!q) return false;
        porPiso = (subir && *q == 0) ? 1 : *q;
        return true;
    };
    auto aPisos = [&](bool subir) {
        auto q = Cociente(porTorre, porPiso);
        if (!q) return false;
        pisos = (subir && *q == 0) ? 1 : *q;
        return true;
    };

    switch (dejada) {
    case CajaCuenta::PorPiso:
        // A refused apartments-per-floor box is emptied, then refilled from the other two when
        // both exist, so the product case below can run.
        if (rechazada) {
            porPiso.reset();
            if (pisos && porTorre) aPorPiso(false);
        }
        // Leaving apartments per floor: floors × per floor gives per tower; else per tower / per
        // floor gives floors, raised to at least 1; else per tower / floors gives per floor.
        if (pisos && porPiso) producto();
        else if (porTorre && porPiso) aPisos(true);
        else if (pisos && porTorre) aPorPiso(false);
        break;
    case CajaCuenta::Pisos:
        // A refused floors box is only emptied; floors then come back from per tower and per floor
        // in the last branch, whose quotient is not raised.
        if (rechazada) pisos.reset();
        if (pisos && porPiso) producto();
        else if (pisos && porTorre) aPorPiso(true);
        else if (porTorre && porPiso) aPisos(false);
        break;
    case CajaCuenta::PorTorre:
        if (rechazada) {
            // After per tower is emptied, the product refills it when floors and per floor exist,
            // and the first branch below then recomputes per floor from it.
            porTorre.reset();
            if (pisos && porPiso) producto();
        }
        // Leaving per tower: per floor is derived first, so 25 per tower with 10 floors sets per
        // floor to 2, and the product 20 no longer equals 25.
        if (pisos && porTorre) aPorPiso(false);
        else if (porTorre && porPiso) aPisos(true);
        else if (pisos && porPiso) producto();
        break;
    }
    return c;
}

std::optional<Fijo> DistanciaPies(double metros)
{
    // NaN and infinities are refused before any conversion.
    if (!std::isfinite(metros)) return std::nullopt;
    try {
        // Any Error thrown inside, by the unit conversion or by DesdeDouble, becomes nothing here.
        return Fijo::DesdeDouble(MetrosAPies(metros));
    } catch (const Error&) {
        return std::nullopt;
    }
}

double DistanciaMetros(Fijo pies)
{
    // Four decimals, as typed: 12.5 m stored as 41.0105 ft shows 12.5 again,
    // not 12.5000004.
    return std::round(PiesAMetros(pies.Double()) * 1e4) / 1e4;
}

std::optional<double> FactorDemandaSecadoras(const std::filesystem::path& programa, double n)
{
    // `elegido` keeps the last matching row, because a later match overwrites it; `ultimo` keeps
    // the factor of the last row whose factor is a number and is used when no row matches.
    std::optional<double> elegido, ultimo;
    try {
        LectorLineas tabla(RutaReal(programa, archivos::kDemandaSecadoras));
        while (!tabla.Fin()) {
            const Valor clave = LeerLinea(tabla);
            if (tabla.Fin()) break;  // a key without its factor
            const Valor factor = LeerLinea(tabla);
            // A row whose factor is not a number is skipped whole, key included, and does not
            // count as the last row.
            if (!factor.EsNumero()) continue;
            ultimo = factor.Numero();
            bool coincide = false;
            if (clave.EsNumero()) {
                coincide = n == clave.Numero();
            } else {
                const std::string t = clave.Texto();
                // Only the first hyphen splits the range: "5-10" gives 5 and 10 and matches n from
                // 5 to 10 inclusive; a text key without a hyphen never matches.
                const auto guion = t.find('-');
                if (guion != std::string::npos) {
                    auto a = LeerNumero(t.substr(0, guion));
                    auto b = LeerNumero(t.substr(guion + 1));
                    coincide = a && b && *a <= n && n <= *b;
                }
            }
            if (coincide) elegido = factor.Numero();
        }
    } catch (const Error&) {
        return std::nullopt;
    }
    // An empty table, or one with no numeric factor, leaves both empty, so nothing is returned.
    return elegido ? elegido : ultimo;
}

FactoresTipoEdificio FactoresDeTipoEdificio(std::string_view tipo, const ConjuntoFactores& f,
                                            const std::filesystem::path& programa, double aptosTorre, double torres)
{
    FactoresTipoEdificio r;
    r.base = FactoresDeTipo(tipo, f);
    if (r.base.ninguno) {
        // When the base factors are marked `ninguno`, both demand factors become 0 and both flags
        // are set.
        r.demandaTorre = r.demandaEdificio = 0;
        r.torreNec = r.edificioNec = true;
    } else if (EsTipoAparato(tipo, Clave("Acondicionador de Aire"))) {
        r.demandaTorre = r.demandaEdificio = 100;
        r.torreNec = r.edificioNec = true;
    } else if (EsTipoAparato(tipo, Clave("Secadora de Ropa"))) {
        // The dryer count for one tower is aptosTorre, and for the building it is aptosTorre ×
        // torres: 12 per tower and 3 towers look up 36. A table that cannot be read keeps the
        // default 75 with its flag false.
        if (auto t = FactorDemandaSecadoras(programa, aptosTorre)) {
            r.demandaTorre = *t;
            r.torreNec = true;
        }
        if (auto e = FactorDemandaSecadoras(programa, aptosTorre * torres)) {
            r.demandaEdificio = *e;
            r.edificioNec = true;
        }
    }
    return r;
}

std::string DetallesAparatoEdificio(const RegistroAparatoEdificio& r, const Traductor& t)
{
    const RegistroAparato& a = r.Aparato;
    std::string s = DetallesAparatoInicio(a, t);
    if (EsTipoResistivo(a.tipo))
        s += t(Clave(" para el alimentador principal y un factor de utilización de ")) + TextoNumero(a.futil) +
             t(Clave(" (Factor de demanda/torre: "));
    else
        s += t(Clave(" para el alimentador principal (Factor de demanda/torre: "));
    // fedif follows the per-tower label and fedif_t the building label; only resistive kinds also
    // show the utilization factor before them.
    return s + TextoNumero(r.fedif) + t(Clave("%, Factor de demanda (Edif.): ")) + TextoNumero(r.fedif_t) +
           t(Clave("%)."));
}

} // namespace trazel
