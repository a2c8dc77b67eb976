#include "residence/balanceo.h"

#include "common/error.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace trazel {
namespace {

// The appliances are split into two halves; every group is the union of a
// group of the first half and a group of the second. Each half lists its
// group sums once, sorted, so 40 appliances cost two lists of 2^20 sums
// instead of 2^40 groups. Sums that many groups share (whole watts, equal
// appliances) collapse into one entry, which keeps the lists short in the
// ordinary case.
struct Parcial {
    int64_t suma;       // ten-thousandths of a watt
    uint32_t mascara;   // bit i: entry i of the half is in the group
};

// Past this a list no longer fits comfortably in memory (16 bytes a sum).
// Two halves of 22 appliances stay within it whatever the powers.
constexpr std::size_t kMaxParciales = std::size_t{1} << 22;
constexpr int kMaxAparatos = 64;  // two halves of 32-bit masks

// Which of two groups of equal distance wins: the larger one, then the one
// holding the later entries. Comparing masks as binary numbers is exactly
// that second rule: the highest entry in which two groups of the same size
// differ belongs to the larger mask.
template <class M>
bool GanaEmpate(M a, M b)
{
    int ta = std::popcount(a), tb = std::popcount(b);
    return ta != tb ? ta > tb : a > b;
}

[[noreturn]] void Demasiados()
{
    throw Error("Hay demasiados aparatos de menor voltaje con potencias distintas "
                "para repartirlos entre las barras");
}

// Merges `base` with `anadir` shifted by one appliance of power `p`; one entry
// per sum, keeping the group that wins ties. A group keeps its rank among
// groups of equal sum when the same appliance is added to all of them (the
// appliance is above every entry already in the lists), so keeping only the
// winner per sum loses nothing. `excluida` is a group never to be formed
// (0: none).
void Fusionar(const std::vector<Parcial>& base, const std::vector<Parcial>& anadir, int64_t p,
              uint32_t bit, uint32_t excluida, std::vector<Parcial>& salida)
{
    salida.clear();
    // Callers reserve the room once: growing 16 MB lists step by step costs
    // more in fresh pages than the merge itself.
    salida.reserve(std::min(base.size() + anadir.size(), kMaxParciales));
    std::size_t i = 0, j = 0;
    while (i < base.size() || j < anadir.size()) {
        Parcial e;
        if (j == anadir.size() || (i < base.size() && base[i].suma <= anadir[j].suma + p)) {
            e = base[i++];
        } else {
            e = {anadir[j].suma + p, anadir[j].mascara | bit};
            ++j;
            if (e.mascara == excluida) continue;
        }
        if (!salida.empty() && salida.back().suma == e.suma) {
            if (GanaEmpate(e.mascara, salida.back().mascara)) salida.back().mascara = e.mascara;
        } else {
            if (salida.size() == kMaxParciales) Demasiados();
            salida.push_back(e);
        }
    }
}

class Avance {
public:
    explicit Avance(const std::function<void(double)>& f) : f_(f) {}
    // The bars only need to move visibly; a call per sum would cost more
    // than the search.
    void operator()(double x)
    {
        if (!f_) return;
        if (x >= 1.0 || x - ultimo_ >= 0.02) {
            ultimo_ = std::min(x, 1.0);
            f_(ultimo_);
        }
    }

private:
    const std::function<void(double)>& f_;
    double ultimo_ = -1.0;
};

struct Mejor {
    bool hay = false;
    int64_t distancia = 0;  // |2T - S|: twice the distance to half the load, exact
    uint64_t mascara = 0;
};

struct Mitades {
    const std::vector<int64_t>& p;
    int hIzq;  // entries 0..hIzq-1 in the first half, the rest in the second
    int64_t total;
    Avance& avance;
    int hechos = 0;
    // The merge buffer of the first half serves the second: its pages are
    // already mapped, and fresh pages are most of the cost of a large list.
    std::vector<Parcial> auxiliar = {};

    int hDer() const { return static_cast<int>(p.size()) - hIzq; }

    void PasoGeneracion()
    {
        ++hechos;
        avance(0.5 * hechos / static_cast<double>(p.size()));
    }

    static std::size_t Tope(int h) { return std::min(std::size_t{1} << h, kMaxParciales); }

    // Every group of one half, one entry per sum.
    std::vector<Parcial> Todas(int desde, int h)
    {
        std::vector<Parcial> a, b = std::move(auxiliar);
        a.reserve(Tope(h));
        b.reserve(Tope(h));
        a.push_back({0, 0});
        for (int i = 0; i < h; ++i) {
            Fusionar(a, a, p[desde + i], uint32_t{1} << i, 0, b);
            a.swap(b);
            PasoGeneracion();
        }
        auxiliar = std::move(b);
        return a;
    }

    // The groups of one half by size, up to `k`, one entry per sum and size.
    std::vector<std::vector<Parcial>> PorTamano(int desde, int h, int k, uint32_t excluida)
    {
        const int tope = std::min(h, k);
        std::vector<std::vector<Parcial>> listas(static_cast<std::size_t>(tope) + 1);
        std::vector<Parcial> tmp = std::move(auxiliar);
        tmp.reserve(Tope(h));
        listas[0] = {{0, 0}};
        for (int i = 0; i < h; ++i) {
            // Downwards, so size s-1 still lacks appliance i when size s takes it.
            for (int s = std::min(i + 1, tope); s >= 1; --s) {
                Fusionar(listas[s], listas[s - 1], p[desde + i], uint32_t{1} << i, excluida, tmp);
                listas[s].assign(tmp.begin(), tmp.end());
            }
            PasoGeneracion();
        }
        auxiliar = std::move(tmp);
        return listas;
    }

    // For each sum of the first half, only the two sums of the second half
    // that bracket the rest of the half load can be nearest; as the first
    // sum grows that point moves down, so one pointer sweeps the second list.
    void Combinar(const std::vector<Parcial>& izq, const std::vector<Parcial>& der, Mejor& mejor,
                  double avanceDesde, double avancePeso)
    {
        if (izq.empty() || der.empty()) return;
        std::ptrdiff_t j = static_cast<std::ptrdiff_t>(der.size()) - 1;
        for (std::size_t i = 0; i < izq.size(); ++i) {
            const Parcial& l = izq[i];
            while (j >= 0 && 2 * (l.suma + der[j].suma) > total) --j;
            for (std::ptrdiff_t c = j; c <= j + 1; ++c) {
                if (c < 0 || c >= static_cast<std::ptrdiff_t>(der.size())) continue;
                const Parcial& r = der[c];
                uint64_t mascara = (uint64_t{r.mascara} << hIzq) | l.mascara;
                if (mascara == 0) continue;  // no appliance at all is no group
                int64_t d = 2 * (l.suma + r.suma) - total;
                if (d < 0) d = -d;
                if (!mejor.hay || d < mejor.distancia
                    || (d == mejor.distancia && GanaEmpate(mascara, mejor.mascara))) {
                    mejor = {true, d, mascara};
                }
            }
            if ((i & 0xFFFF) == 0xFFFF)
                avance(avanceDesde + avancePeso * static_cast<double>(i) / izq.size());
        }
    }
};

} // namespace

ResultadoBalanceo BalanceoBarras(const std::vector<Fijo>& potencias, bool economizar,
                                 const std::function<void(double)>& progreso)
{
    const int n = static_cast<int>(potencias.size());
    ResultadoBalanceo res;
    if (n == 0) return res;
    if (n > kMaxAparatos)
        throw Error("Hay más de " + std::to_string(kMaxAparatos)
                    + " aparatos de menor voltaje para repartir entre las barras ("
                    + std::to_string(n) + ")");

    std::vector<int64_t> p;
    p.reserve(potencias.size());
    int64_t total = 0;
    for (const Fijo& f : potencias) {
        if (f.Crudo() < 0)
            throw Error("Un aparato de menor voltaje tiene potencia negativa");
        if (__builtin_add_overflow(total, f.Crudo(), &total))
            throw Error("La suma de las potencias de los aparatos de menor voltaje es demasiado grande");
        p.push_back(f.Crudo());
    }
    // Distances are measured as |2T - S| so that half the load never needs a
    // fraction of a ten-thousandth.
    if (total > std::numeric_limits<int64_t>::max() / 2)
        throw Error("La suma de las potencias de los aparatos de menor voltaje es demasiado grande");

    Avance avance(progreso);
    avance(0.0);

    // The first half is the larger one, so the groups that economizing leaves
    // out (the first entry, or the first two) lie wholly inside it.
    Mitades m{p, (n + 1) / 2, total, avance};
    const int hIzq = m.hIzq, hDer = m.hDer();
    Mejor mejor;

    if (!economizar) {
        auto izq = m.Todas(0, hIzq);
        auto der = m.Todas(hIzq, hDer);
        m.Combinar(izq, der, mejor, 0.5, 0.5);
    } else {
        // About half the appliances, n/2 rounded up.
        const int k = (n + 1) / 2;
        // With one or two appliances per bar group the search never forms
        // the group of the first k entries; a single appliance is its own group.
        uint32_t excluida = (n >= 2 && k <= 2) ? (uint32_t{1} << k) - 1 : 0;
        auto izq = m.PorTamano(0, hIzq, k, excluida);
        auto der = m.PorTamano(hIzq, hDer, k, 0);
        std::size_t totalIzq = 0;
        for (const auto& l : izq) totalIzq += l.size();
        std::size_t hechosIzq = 0;
        for (int s = std::max(0, k - hDer); s <= std::min(hIzq, k); ++s) {
            double desde = 0.5 + 0.5 * static_cast<double>(hechosIzq) / totalIzq;
            double peso = 0.5 * static_cast<double>(izq[s].size()) / totalIzq;
            m.Combinar(izq[s], der[k - s], mejor, desde, peso);
            hechosIzq += izq[s].size();
        }
    }

    // Some group always exists: every mode keeps at least one.
    for (int i = 0; i < n; ++i) {
        if (mejor.mascara >> i & 1)
            res.barra1.push_back(i);
        else
            res.barra2.push_back(i);
    }
    res.barra2Vacia = res.barra2.empty();
    avance(1.0);
    return res;
}

} // namespace trazel
