#pragma once
#include "common/clave.h"
#include "config/factores.h"
#include "residence/aparato.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace trazel {

// The kinds the appliance dialog offers, as dictionary keys, in list order.
inline constexpr std::array<Clave, 10> kTiposAparato = {
    Clave("Refrigerador"),         Clave("Lavadora de Ropa"),   Clave("Secadora de Ropa"),
    Clave("Estufa Eléctrica"),     Clave("Horno"),              Clave("Acondicionador de Aire"),
    Clave("Calentador de Agua"),   Clave("Lavaplatos"),         Clave("Triturador de Basura"),
    Clave("[Ningún Aparato]")};

// The factors a page starts with when its kind is chosen or typed.
struct FactoresTipo {
    Fijo motramal;              // branch-circuit protection
    Fijo motprin;               // main-feeder protection
    Fijo futil;                 // utilization
    bool futilVisible = false;  // only the resistive kinds use it
    bool ninguno = false;       // "[Ningún Aparato]": every number of the page is 0
};
FactoresTipo FactoresDeTipo(std::string_view tipo, const ConjuntoFactores& f);

// The boxes of one page as typed.
struct PaginaAparato {
    std::string tipo;
    std::string cantidad;
    std::string potencia;
    std::string voltaje;
    std::string corriente;
    std::string motramal;
    std::string motprin;
    std::string futil;
};

// With two or more of power, voltage and current empty the page cannot give
// an appliance: the dialog's button then leaves instead of storing.
bool PaginaParaSalir(const PaginaAparato& p);

// More identical units than one page stores: a typing slip of a few zeros
// would otherwise fill the disk and make every later calculation crawl.
inline constexpr int kMaximoUnidadesPagina = 1000;

// What storing a page appends: one record, that many times.
struct UnidadesPagina {
    RegistroAparato registro;
    int veces = 0;
};

// Works out the record of a page: with power, voltage and current all given
// the power becomes current x voltage; with one of them empty it is derived
// from the other two. An empty quantity is 1; a fractional one counts its
// whole units, below 1 none. Nothing when a box that must be a number is
// not one, a division by zero or a value too large for a number would
// result, or the quantity is above kMaximoUnidadesPagina: then nothing of the
// page may be stored.
std::optional<UnidadesPagina> UnidadesDePagina(const PaginaAparato& p);

} // namespace trazel
