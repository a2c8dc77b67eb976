/*
 * Implements CadenaCorto, the state behind the short-circuit window: rows of typed section text,
 * the shown point p, the repeat count and one stored current per point. Each point's current is
 * computed from the one before it. So every edit clears the currents from the first point it
 * changes onward. CambiarCantidad rebuilds everything. MostrarPunto, CambiarCampo,
 * CambiarRepeticiones and AlternarMotor then act on the shown point. Entrada hands rows 1 to M to
 * the calculation.
 */
#include "shortcircuit/cadena.h"

#include "common/numero.h"

#include <algorithm>
#include <cmath>

namespace trazel {
namespace {

// A count typed in a box: a whole number read with the point, or nothing.
std::optional<long> Entero(std::string_view texto)
{
    // The 1e9 bound keeps the cast to long in range even where long has 32 bits. "2.5" gives
    // nothing here, while "-3" comes back as -3 for the caller to refuse.
    const auto n = LeerNumero(texto);
    if (!n || *n != std::floor(*n) || std::fabs(*n) > 1e9) return std::nullopt;
    return static_cast<long>(*n);
}

bool Completo(const TramoCorto& t)
{
    // The motor flag plays no part here; SelectorVisible judges a motor row by its rated current
    // instead.
    return !t.Calibre.empty() && !t.Longitud.empty() && !t.Voltaje.empty() && !t.Alimentacion.empty();
}

std::string& Celda(TramoCorto& t, CampoTramo campo)
{
    switch (campo) {
    case CampoTramo::Calibre: return t.Calibre;
    case CampoTramo::Longitud: return t.Longitud;
    case CampoTramo::Voltaje: return t.Voltaje;
    case CampoTramo::Alimentacion: break;
    }
    // The return after the switch also serves any value outside the enumeration, so every path
    // yields a reference into the row.
    return t.Alimentacion;
}

} // namespace

// One row and one current for point 0, so Fila(0), M() and CorrienteMostrada work before any count
// is typed.
CadenaCorto::CadenaCorto() : filas_(1), corrientes_(1) {}

std::optional<std::string> CadenaCorto::CambiarCantidad(std::string_view texto)
{
    // A box holding only blanks counts as 0, the same as an empty one.
    const bool vacio = texto.find_first_not_of(' ') == std::string_view::npos;
    const auto n = vacio ? std::optional<long>(0) : Entero(texto);
    if (!n || *n < 0 || *n > kMaxTramos) return std::nullopt;
    repeticionesHabilitadas_ = true;
    n_ = static_cast<int>(*n);
    // Row 0 plus N rows. The motor copies are dropped as well, since they describe rows of the
    // chain just replaced.
    filas_.assign(static_cast<size_t>(n_) + 1, TramoCorto{});
    corrientes_.assign(static_cast<size_t>(n_) + 1, Fijo{});
    antesDelMotor_.clear();
    p_ = 0;
    c_ = 1;
    // With N = 0 the point stays at 0 and M() is 0.
    if (n_ >= 1) MostrarPunto(1);
    return vacio ? std::string("0") : std::string(texto);
}

void CadenaCorto::MostrarPunto(int p)
{
    // Clamped so a stale selector value cannot index past the rows.
    p_ = std::clamp(p, 0, M());
    if (p_ == 0) return;
    c_ = 1;
    // An incomplete section may still be repeated into the next ones.
    repeticionesHabilitadas_ = !Completo(filas_[static_cast<size_t>(p_)]);
}

void CadenaCorto::CambiarCampo(CampoTramo campo, std::string_view texto)
{
    if (p_ == 0) return;
    if (campo == CampoTramo::Alimentacion && !FactorAlimentacion(texto)) return;
    int primera = -1;
    // Example: p = 2, c = 3 and M = 3 write rows 2 and 3 only. A row already holding the text is
    // skipped, so if row 2 matches, currents are cleared from point 3 on.
    for (int r = p_; r <= std::min(p_ + c_ - 1, M()); ++r) {
        std::string& celda = Celda(filas_[static_cast<size_t>(r)], campo);
        if (celda == texto) continue;
        celda = std::string(texto);
        if (primera < 0) primera = r;
    }
    // A current computed from the old value would be shown for the new one.
    if (primera >= 0) Invalidar(primera);
}

std::string CadenaCorto::CambiarRepeticiones(std::string_view texto)
{
    const auto c = Entero(texto);
    // A count below 1 would leave what the user types in no section at all.
    if (!c || *c < 1 || p_ + *c - 1 > M()) {
        c_ = 1;
        return "1";
    }
    // Example: with p = 3 and M = 5, "3" is kept (rows 3 to 5), but "4" would reach row 6 and
    // turns back into "1".
    c_ = static_cast<int>(*c);
    return std::string(texto);
}

void CadenaCorto::AlternarMotor()
{
    if (p_ == 0) return;
    c_ = 1;
    const auto p = static_cast<size_t>(p_);
    if (!filas_[p].Motor) {
        // The saved rows begin with this row itself, so turning it back restores its size, length
        // and voltage too.
        antesDelMotor_[p_] = std::vector<TramoCorto>(filas_.begin() + static_cast<std::ptrdiff_t>(p), filas_.end());
        filas_.resize(p + 1);
        TramoCorto& t = filas_[p];
        // The supply kind stays; the rows after this one are cut off, so M becomes p.
        t.Calibre.clear();
        t.Longitud.clear();
        t.Voltaje.clear();
        t.Motor = true;
    } else {
        // The motor row goes, since the saved copy already begins with this row as it was.
        filas_.resize(p);
        if (auto it = antesDelMotor_.find(p_); it != antesDelMotor_.end()) {
            filas_.insert(filas_.end(), it->second.begin(), it->second.end());
            antesDelMotor_.erase(it);
        } else {
            // Without a saved copy the section comes back empty.
            filas_.emplace_back();
        }
        // The rows given back end at a later motor or at section N.
        if (!filas_.back().Motor) filas_.resize(static_cast<size_t>(n_) + 1);
    }
    // Point p's current and every later one no longer match the rows.
    Invalidar(p_);
    // MostrarPunto puts c back to 1 and decides again whether the repeat count is offered.
    MostrarPunto(p_);
}

void CadenaCorto::PonerCorrientes(const std::vector<Fijo>& corrientes)
{
    // A result ends at the first motor, so it can be shorter than the stored list; the loop copies
    // only as many as both hold.
    for (size_t i = 0; i < corrientes.size() && i < corrientes_.size(); ++i) corrientes_[i] = corrientes[i];
}

bool CadenaCorto::SelectorVisible() const
{
    // Point 0 is reached only through the selector, which stays.
    if (p_ == 0) return n_ >= 1;
    const TramoCorto& t = filas_[static_cast<size_t>(p_)];
    return t.Motor ? !t.Longitud.empty() : Completo(t);
}

EntradaCorto CadenaCorto::Entrada(std::string potencia, std::string voltaje, std::string impedancia) const
{
    EntradaCorto e{std::move(potencia), std::move(voltaje), std::move(impedancia), {}};
    // Row 0 is skipped: Tramos[0] is section 1.
    e.Tramos.assign(filas_.begin() + 1, filas_.end());
    return e;
}

void CadenaCorto::Invalidar(int desde)
{
    // A negative start is treated as 0.
    for (size_t i = static_cast<size_t>(std::max(desde, 0)); i < corrientes_.size(); ++i) corrientes_[i] = Fijo{};
}

} // namespace trazel
