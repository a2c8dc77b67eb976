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
//
// Sums and masks are kept in separate arrays (12 bytes a group, not 16 with
// padding) and lists grow in place: at 2^20 groups, mapping fresh memory
// costs more than the arithmetic, so every byte and every copy counts.
struct Lista {
    std::vector<int64_t> suma;       // ten-thousandths of a watt, increasing
    std::vector<uint32_t> mascara;   // bit i: entry i of the half is in the group

    std::size_t size() const { return suma.size(); }
    bool empty() const { return suma.empty(); }
    void Reservar(std::size_t n)
    {
        suma.reserve(n);
        mascara.reserve(n);
    }
};

// Past this a list no longer fits comfortably in memory. Two halves of 22
// appliances stay within it whatever the powers.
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
    throw Error(Clave("Hay demasiados aparatos de menor voltaje con potencias distintas "
                      "para repartirlos entre las barras"));
}

// Adds to `destino` the groups of `fuente` with one more appliance (power
// `p`, mask bit `bit`), keeping one entry per sum: the group that wins ties.
// A group keeps its rank among groups of equal sum when the same appliance
// is added to all of them (the appliance is above every entry already in the
// lists), so keeping only the winner per sum loses nothing. `excluida` is a
// group never to be formed (0: none). `fuente` may be `destino` itself.
//
// The merge runs from the largest sum down into the grown list, so it needs
// no second buffer: the next slot written always lies above every entry
// still to be read, even when both inputs are the same list.
void AnadirAparato(Lista& destino, const Lista& fuente, int64_t p, uint32_t bit, uint32_t excluida)
{
    const std::ptrdiff_t a = static_cast<std::ptrdiff_t>(destino.size());
    const std::ptrdiff_t b = static_cast<std::ptrdiff_t>(fuente.size());
    destino.suma.resize(a + b);
    destino.mascara.resize(a + b);
    int64_t* ds = destino.suma.data();
    uint32_t* dm = destino.mascara.data();
    const int64_t* fs = fuente.suma.data();
    const uint32_t* fm = fuente.mascara.data();

    std::ptrdiff_t i = a - 1, j = b - 1, w = a + b;  // slots w.. are written
    while (i >= 0 || j >= 0) {
        int64_t s;
        uint32_t m;
        if (j < 0 || (i >= 0 && ds[i] > fs[j] + p)) {
            s = ds[i];
            m = dm[i];
            --i;
        } else {
            s = fs[j] + p;
            m = fm[j] | bit;
            --j;
            if (m == excluida) continue;
        }
        if (w < a + b && ds[w] == s) {
            if (GanaEmpate(m, dm[w])) dm[w] = m;
        } else {
            --w;
            ds[w] = s;
            dm[w] = m;
        }
    }
    const std::ptrdiff_t n = a + b - w;
    if (static_cast<std::size_t>(n) > kMaxParciales) Demasiados();
    if (w > 0) {
        std::copy(ds + w, ds + a + b, ds);
        std::copy(dm + w, dm + a + b, dm);
    }
    destino.suma.resize(n);
    destino.mascara.resize(n);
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

    int hDer() const { return static_cast<int>(p.size()) - hIzq; }

    void PasoGeneracion()
    {
        ++hechos;
        avance(0.5 * hechos / static_cast<double>(p.size()));
    }

    // Room for every group of h appliances, so a list never moves while it
    // grows, up to 2^20 (40 appliances); longer lists grow as needed.
    static std::size_t Tope(int h) { return std::size_t{1} << std::min(h, 20); }

    // Every group of one half, one entry per sum.
    Lista Todas(int desde, int h)
    {
        Lista a;
        a.Reservar(Tope(h));
        a.suma.push_back(0);
        a.mascara.push_back(0);
        for (int i = 0; i < h; ++i) {
            AnadirAparato(a, a, p[desde + i], uint32_t{1} << i, 0);
            PasoGeneracion();
        }
        return a;
    }

    // The groups of one half by size, up to `k`, one entry per sum and size.
    std::vector<Lista> PorTamano(int desde, int h, int k, uint32_t excluida)
    {
        const int tope = std::min(h, k);
        std::vector<Lista> listas(static_cast<std::size_t>(tope) + 1);
        // Each size holds at most C(h, s) groups: reserved like Tope.
        double combinaciones = 1;
        for (int s = 0; s <= tope; ++s) {
            if (s > 0) combinaciones = combinaciones * (h - s + 1) / s;
            listas[s].Reservar(static_cast<std::size_t>(std::min(combinaciones, double(Tope(h)))));
        }
        listas[0].suma.push_back(0);
        listas[0].mascara.push_back(0);
        for (int i = 0; i < h; ++i) {
            // Downwards, so size s-1 still lacks appliance i when size s takes it.
            for (int s = std::min(i + 1, tope); s >= 1; --s)
                AnadirAparato(listas[s], listas[s - 1], p[desde + i], uint32_t{1} << i, excluida);
            PasoGeneracion();
        }
        return listas;
    }

    // For each sum of the first half, only the two sums of the second half
    // that bracket the rest of the half load can be nearest; as the first
    // sum grows that point moves down, so one pointer sweeps the second list.
    void Combinar(const Lista& izq, const Lista& der, Mejor& mejor,
                  double avanceDesde, double avancePeso)
    {
        if (izq.empty() || der.empty()) return;
        const int64_t* ds = der.suma.data();
        const std::ptrdiff_t nd = static_cast<std::ptrdiff_t>(der.size());
        std::ptrdiff_t j = nd - 1;
        for (std::size_t i = 0; i < izq.size(); ++i) {
            const int64_t ls = izq.suma[i];
            while (j >= 0 && 2 * (ls + ds[j]) > total) --j;
            for (std::ptrdiff_t c = std::max<std::ptrdiff_t>(j, 0); c <= j + 1 && c < nd; ++c) {
                uint64_t mascara = (uint64_t{der.mascara[c]} << hIzq) | izq.mascara[i];
                if (mascara == 0) continue;  // no appliance at all is no group
                int64_t d = 2 * (ls + ds[c]) - total;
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
        throw Error(Clave("Hay más de %1 aparatos de menor voltaje para repartir entre las barras (%2)"),
                    {std::to_string(kMaxAparatos), std::to_string(n)});

    std::vector<int64_t> p;
    p.reserve(potencias.size());
    int64_t total = 0;
    for (const Fijo& f : potencias) {
        if (f.Crudo() < 0)
            throw Error(Clave("Un aparato de menor voltaje tiene potencia negativa"));
        if (__builtin_add_overflow(total, f.Crudo(), &total))
            throw Error(Clave("La suma de las potencias de los aparatos de menor voltaje es demasiado grande"));
        p.push_back(f.Crudo());
    }
    // Distances are measured as |2T - S| so that half the load never needs a
    // fraction of a ten-thousandth.
    if (total > std::numeric_limits<int64_t>::max() / 2)
        throw Error(Clave("La suma de las potencias de los aparatos de menor voltaje es demasiado grande"));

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
        // About half the appliances: floor(n/2 + 0.6) is n/2 rounded up.
        const int k = (n + 1) / 2;
        // The economized search numbers its groups in base n upward from the
        // number whose k digits are all 1. With k of 1 or 2 every arrangement
        // of the first k entries lies below that start, so that group is never
        // tried (from k = 3 every group has an arrangement above it). A single
        // appliance is the exception: it is its own group.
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
