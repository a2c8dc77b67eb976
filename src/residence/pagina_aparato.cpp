/*
 * Turns one typed page of the appliance dialog into something storable. FactoresDeTipo gives the
 * factors a chosen kind starts with, PaginaParaSalir decides from the three electrical boxes
 * whether the page means "leave", and UnidadesDePagina reads every box, derives the missing
 * quantity and counts the whole units. The local helpers treat a box holding only spaces or tabs
 * as empty and turn any non-finite reading into "not a number", so the arithmetic below only ever
 * sees finite values.
 */
#include "residence/pagina_aparato.h"

#include "common/numero.h"

#include <cmath>

namespace trazel {
namespace {

// One in fixed point: the raw value equal to the scale. It is the default utilization factor for
// kinds that do not use one.
constexpr Fijo kUno = Fijo::DesdeCrudo(Fijo::kEscala);

// Only spaces and tabs are trimmed; a line break counts as content, so a box holding just a
// newline is not empty.
std::string_view SinBlancos(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

bool Vacia(std::string_view t) { return SinBlancos(t).empty(); }

std::optional<double> Numero(std::string_view t)
{
    auto n = LeerNumero(t);
    // An infinite or NaN reading is refused like unreadable text, so the divisions and products
    // below start from finite numbers.
    if (!n || !std::isfinite(*n)) return std::nullopt;
    return n;
}

// The kind as the files keep it: one line, whatever was pasted into the box.
std::string UnaLinea(std::string t)
{
    // Each CR and each LF becomes one space, so "A\r\nB" is stored as "A  B" with two spaces.
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    return t;
}

} // namespace

FactoresTipo FactoresDeTipo(std::string_view tipo, const ConjuntoFactores& f)
{
    // Checks run in order and later ones override: the general factors first, then the resistive
    // kinds, then the disposal's own motor factors. "[Ningún Aparato]" comes last, so it zeroes
    // everything whatever matched before.
    FactoresTipo r{f.fsramalgen, f.fsalimgen, kUno, false, false};
    if (EsTipoResistivo(tipo)) {
        r.futil = f.futil;
        r.motramal = f.framal;
        r.motprin = f.falim;
        r.futilVisible = true;
    }
    if (EsTipoAparato(tipo, Clave("Triturador de Basura"))) {
        r.motramal = f.motramal;
        r.motprin = f.motprincipal;
    }
    if (EsTipoAparato(tipo, Clave("[Ningún Aparato]"))) {
        r.motramal = r.motprin = r.futil = Fijo();
        r.futilVisible = false;
        r.ninguno = true;
    }
    return r;
}

bool PaginaParaSalir(const PaginaAparato& p)
{
    // The booleans add as 0 or 1. With only the power typed, two boxes are empty, so the page
    // leaves.
    return Vacia(p.potencia) + Vacia(p.voltaje) + Vacia(p.corriente) >= 2;
}

std::optional<UnidadesPagina> UnidadesDePagina(const PaginaAparato& p)
{
    if (PaginaParaSalir(p)) return std::nullopt;
    const bool sinP = Vacia(p.potencia), sinV = Vacia(p.voltaje), sinI = Vacia(p.corriente);
    std::optional<double> P, V, I;
    // A box that is not empty must parse, or the whole page fails; the assignment inside the test
    // fills the optional only for boxes that hold text.
    if (!sinP && !(P = Numero(p.potencia))) return std::nullopt;
    if (!sinV && !(V = Numero(p.voltaje))) return std::nullopt;
    if (!sinI && !(I = Numero(p.corriente))) return std::nullopt;

    double potencia, voltaje, corriente;
    // The typed power must still parse but is ignored: V=120 and I=10 give 1200 W even if the box
    // said 1500.
    if (!sinP && !sinV && !sinI) {
        // The current and voltage the user gave decide; the power follows.
        voltaje = *V;
        corriente = *I;
        potencia = corriente * voltaje;
    } else if (sinP) {
        voltaje = *V;
        corriente = *I;
        potencia = voltaje * corriente;
    } else if (sinV) {
        // A zero divisor fails the page. Otherwise P=1200 and I=10 give V=120.
        if (*I == 0) return std::nullopt;
        potencia = *P;
        corriente = *I;
        voltaje = potencia / corriente;
    } else {
        if (*V == 0) return std::nullopt;
        potencia = *P;
        voltaje = *V;
        corriente = potencia / voltaje;
    }
    // Products or quotients of large finite inputs can still overflow to infinity, which is caught
    // here.
    if (!std::isfinite(potencia) || !std::isfinite(voltaje) || !std::isfinite(corriente)) return std::nullopt;

    double cantidad = 1;
    if (!Vacia(p.cantidad)) {
        auto q = Numero(p.cantidad);
        if (!q) return std::nullopt;
        cantidad = *q;
    }
    // Flooring happens before the limit check: 1000.9 becomes 1000 and passes, 2.7 stores 2 units,
    // and 0.5 or a negative quantity stores none.
    const double enteras = std::floor(cantidad);
    if (enteras > kMaximoUnidadesPagina) return std::nullopt;

    auto factor = [](std::string_view t) { return Numero(t); };
    // The factor boxes get no default for empty; each must read as a number or nothing is stored.
    auto fr = factor(p.motramal), fp = factor(p.motprin), fu = factor(p.futil);
    if (!fr || !fp || !fu) return std::nullopt;

    UnidadesPagina u;
    u.registro.tipo = UnaLinea(p.tipo);
    u.registro.potencia = potencia;
    u.registro.voltaje = voltaje;
    u.registro.amperio = corriente;
    u.registro.motramal = *fr;
    u.registro.motprin = *fp;
    u.registro.futil = *fu;
    // A result with zero units is still returned, so the caller advances the page without
    // appending anything.
    u.veces = enteras < 1 ? 0 : static_cast<int>(enteras);
    return u;
}

} // namespace trazel
