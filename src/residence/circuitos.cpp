#include "residence/circuitos.h"

#include "common/linea.h"
#include "common/numero.h"
#include "config/tablas_motor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace trazel {

ErrorCorriente::ErrorCorriente(double amperios)
    : Error(Clave("La corriente de %1 A es demasiado grande para los conductores de la tabla de ampacidades."),
            {TextoNumero(amperios)}),
      amperios_(amperios)
{
}

ErrorProteccion::ErrorProteccion(double breakerAmperios)
    : Error(Clave("Ningún conductor de la tabla de ampacidades queda protegido por un interruptor de %1 A."),
            {TextoNumero(breakerAmperios)}),
      breakerAmperios_(breakerAmperios)
{
}

namespace {

// Valid for the sizes of the conductor and equipment-ground tables: "1/0" is
// the one size a parallel run may not use.
bool EsUnoCero(const Valor& calibre) { return !calibre.EsNumero() && calibre.Texto() == "1/0"; }

// Copper equipment grounding conductors by the rating of the protection ahead
// of the equipment (NEC 1996 Table 250-95).
struct TablaTierraEquipos {
    std::vector<Valor> calibres;
    std::vector<Valor> capacidades;
    TablaTierraEquipos()
    {
        const char* filas[21][2] = {{"15", "14"},    {"20", "12"},    {"30", "10"},    {"40", "10"},
                                    {"60", "10"},    {"100", "8"},    {"200", "6"},    {"300", "4"},
                                    {"400", "3"},    {"500", "2"},    {"600", "1"},    {"800", "1/0"},
                                    {"1000", "2/0"}, {"1200", "3/0"}, {"1600", "4/0"}, {"2000", "250"},
                                    {"2500", "350"}, {"3000", "400"}, {"4000", "500"}, {"5000", "700"},
                                    {"6000", "800"}};
        // Read as any table line is, so "14" is the number 14 and "1/0" a text.
        std::string texto;
        for (auto& f : filas) texto += std::string(f[1]) + "\n" + f[0] + "\n";
        LectorLineas l = LectorLineas::DesdeTexto(texto);
        while (!l.Fin()) {
            calibres.push_back(LeerLinea(l));
            capacidades.push_back(LeerLinea(l));
        }
    }
};

// Area at 40 % fill, square inches (NEC Chapter 9 Table 4): rigid PVC
// schedule 40 for non-metallic conduit, rigid metal conduit otherwise.
constexpr const char* kTamanos[kTamanosTuberia] = {"1/2", "3/4",   "1", "1 1/4", "1 1/2", "2",
                                                   "2 1/2", "3", "3 1/2", "4",   "5"};
constexpr double kAreaNoMetalica[kTamanosTuberia] = {0.114, 0.203, 0.333, 0.581, 0.794, 1.316,
                                                     1.878, 2.907, 3.895, 5.022, 7.904};
constexpr double kAreaMetalica[kTamanosTuberia] = {0.125, 0.22,  0.355, 0.61,  0.829, 1.363,
                                                   1.946, 3,     4.004, 5.153, 8.085};

} // namespace

namespace {

// Undo the share, add a set, share again: the same steps (and the same
// rounding) each time, so a share landing exactly on the last ampacity takes
// one set more.
void OtroSetEnParalelo(EleccionConductor& e, double corriente)
{
    if (e.NumeroSets >= kMaxSetsParalelo) throw ErrorCorriente(corriente);
    e.CorrientePorSet = e.CorrientePorSet * e.NumeroSets;
    e.NumeroSets = e.NumeroSets + 1;
    e.CorrientePorSet = e.CorrientePorSet / e.NumeroSets;
}

// The first row, in table order, with a numeric ampacity not below the
// current of one conductor and, when given, protected by the breaker. "1/0"
// is passed over when the phase has conductors in parallel.
void BuscarFila(EleccionConductor& e, int setsFijados, std::optional<double> breaker,
                const std::vector<Valor>& calibres, const std::vector<Valor>& ampacidades,
                const std::vector<double>& capacidades)
{
    const long long porFase = static_cast<long long>(e.NumeroSets) * setsFijados;
    e.Calibre = Valor(0.0);
    e.Fila = -1;
    for (size_t i = 0; i < calibres.size() && i < ampacidades.size(); ++i) {
        if (!ampacidades[i].EsNumero()) continue;
        if (ampacidades[i].Numero() < e.CorrientePorSet) continue;
        if (porFase != 1 && EsUnoCero(calibres[i])) continue;
        if (breaker && !ProtegeConductor(*breaker, calibres[i], ampacidades[i].Numero(), porFase, capacidades))
            continue;
        e.Calibre = calibres[i];
        e.Fila = static_cast<int>(i);
        return;
    }
}

// The small sizes whose breaker NEC 1996 240-3 caps whatever their ampacity:
// the breaker above which each one is never protected.
std::optional<double> TopePequenos(const Valor& calibre)
{
    if (!calibre.EsNumero()) return std::nullopt;
    const double n = calibre.Numero();
    if (n == 14) return 15.0;
    if (n == 12) return 20.0;
    if (n == 10) return 30.0;
    return std::nullopt;
}

// Whether some row could still be protected with enough conductors in
// parallel: any row with an ampacity, except "1/0" (more conductors make a
// parallel run) and the small sizes the breaker exceeds the cap of.
bool AlgunaFilaProtegible(double breaker, const std::vector<Valor>& calibres, const std::vector<Valor>& ampacidades)
{
    for (size_t i = 0; i < calibres.size() && i < ampacidades.size(); ++i) {
        if (!ampacidades[i].EsNumero() || !(ampacidades[i].Numero() > 0)) continue;
        if (EsUnoCero(calibres[i])) continue;
        const std::optional<double> tope = TopePequenos(calibres[i]);
        if (tope && breaker > *tope) continue;
        return true;
    }
    return false;
}

} // namespace

EleccionConductor ElegirConductor(double corriente, int setsFijados, const std::vector<Valor>& calibres,
                                  const std::vector<Valor>& ampacidades)
{
    return ElegirConductorProtegido(corriente, setsFijados, std::nullopt, calibres, ampacidades, {});
}

bool ProtegeConductor(double breakerAmperios, const Valor& calibre, double ampacidad, long long conductoresPorFase,
                      const std::vector<double>& capacidades)
{
    const std::optional<double> tope = TopePequenos(calibre);
    if (tope && breakerAmperios > *tope) return false;
    const double a = ampacidad * static_cast<double>(conductoresPorFase);
    if (!(a < breakerAmperios)) return true;
    // Above 800 A the breaker may not exceed the ampacity at all; below, only
    // the next standard rating above the ampacity may protect the conductor.
    if (breakerAmperios > 800) return false;
    for (double r : capacidades)
        if (a <= r && r < breakerAmperios) return false;
    return true;
}

EleccionConductor ElegirConductorProtegido(double corriente, int setsFijados, std::optional<double> breakerAmperios,
                                           const std::vector<Valor>& calibres, const std::vector<Valor>& ampacidades,
                                           const std::vector<double>& capacidades)
{
    EleccionConductor e;
    e.CorrientePorSet = corriente;
    const double amax = ampacidades.back().Numero();
    if (corriente > amax)
        while (!(e.CorrientePorSet < amax)) OtroSetEnParalelo(e, corriente);
    BuscarFila(e, setsFijados, breakerAmperios, calibres, ampacidades, capacidades);
    if (!breakerAmperios || e.Fila >= 0) return e;
    if (!AlgunaFilaProtegible(*breakerAmperios, calibres, ampacidades)) throw ErrorProteccion(*breakerAmperios);
    // A thicker row is not enough: the phase needs more conductors in
    // parallel before its breaker protects it.
    while (e.Fila < 0) {
        OtroSetEnParalelo(e, corriente);
        BuscarFila(e, setsFijados, breakerAmperios, calibres, ampacidades, capacidades);
    }
    return e;
}

std::optional<double> ElegirBreaker(double corriente, const std::vector<double>& capacidades)
{
    std::optional<double> elegida;
    for (double r : capacidades)
        if (r > corriente && (!elegida || r < *elegida)) elegida = r;
    return elegida;
}

std::optional<double> ElegirBreakerGeneral(double amperios, const std::vector<double>& capacidades)
{
    std::optional<double> elegida;
    for (double r : capacidades)
        if (r >= amperios && (!elegida || r < *elegida)) elegida = r;
    return elegida;
}

std::string TextoProteccion(std::optional<double> capacidad, Clave polos, const Traductor& t)
{
    if (!capacidad) return t(Clave("Sin Interruptor"));
    return t(Clave("BK de ")) + TextoNumero(*capacidad) + t(polos);
}

std::string UnidadCalibre(const Valor& calibre)
{
    return calibre.EsNumero() && calibre.Numero() > 100 ? " Kcmil" : " AWG";
}

std::string TextoCalibre(const Valor& calibre) { return calibre.Texto() + UnidadCalibre(calibre); }

bool CalibreLegible(const Valor& calibre)
{
    // Only the four sizes above 1 AWG are texts: "14*" starts with a digit
    // yet is no size, and read by its first character it would be 1/0.
    return calibre.EsNumero() || KcmilDeCalibre(calibre.Texto()).has_value();
}

double NumeroAWG(const Valor& calibre)
{
    if (calibre.EsNumero()) return calibre.Numero();
    if (!CalibreLegible(calibre))
        throw Error(Clave("El calibre \"%1\" no es un calibre AWG ni kcmil."), {CitaLinea(calibre.Texto())});
    // "1/0" is one gauge thicker than 1 AWG, "4/0" four: 0, -1, -2, -3.
    const int c = calibre.Texto()[0] - '0';
    return (c - 1) * -1.0;
}

double DiametroAislado(double n)
{
    if (n < 100) return 0.492 * std::pow(0.913559703776, n - 1);
    return 0.0666469939259 * std::pow(n, 0.439122252813);
}

double AreaAislado(double n)
{
    const double r = DiametroAislado(n) / 2;
    // Not the full value of pi: the conduit tables were fitted with this one.
    return 3.141592653359 * (r * r);
}

double AreaDesnudo(double n)
{
    const double r = DiametroDesnudo(n) / 2;
    return 4.1599902718326325 * (r * r);
}


EleccionConductor ConductorTierraEquipos(double corriente)
{
    static const TablaTierraEquipos tabla;
    return ElegirConductor(corriente, 1, tabla.calibres, tabla.capacidades);
}

const char* TamanoTuberia(int fila) { return kTamanos[fila]; }

double AreaTuberia40(int fila, MaterialTuberia material)
{
    return material == MaterialTuberia::NoMetalica ? kAreaNoMetalica[fila] : kAreaMetalica[fila];
}

std::optional<int> AjusteTuberia(double ac, MaterialTuberia material)
{
    for (int i = 0; i < kTamanosTuberia; ++i)
        if (AreaTuberia40(i, material) > ac) return i;
    return std::nullopt;
}

std::string TextoTuberia(int conductos, std::string_view tamano, const Traductor& t)
{
    return std::to_string(conductos) + t(Clave(" tubería")) + (conductos != 1 ? "s" : "") + t(Clave(" de ")) +
           std::string(tamano);
}

std::optional<size_t> BuscarPanel(double espacios, double corriente, const std::vector<PanelCatalogo>& catalogo,
                                  double fases)
{
    std::optional<size_t> elegido;
    double menorEspacios = 1e20, menorAmperios = 1e20;
    for (size_t i = 0; i < catalogo.size(); ++i) {
        const PanelCatalogo& p = catalogo[i];
        const double f = p.fases.Numero(), e = p.espacios.Numero(), a = p.amperios.Numero();
        if (f == fases && e >= espacios && e < menorEspacios && a >= corriente && a < menorAmperios) {
            elegido = i;
            menorEspacios = e;
            menorAmperios = a;
        }
    }
    return elegido;
}

namespace {

// The first k of [desde, hasta] for which `cumple` holds, where it holds from
// some k on or nowhere; hasta + 1 when nowhere.
template <class Cumple>
long long PrimeroQueCumple(int desde, int hasta, Cumple cumple)
{
    long long bajo = desde, alto = static_cast<long long>(hasta) + 1;
    while (bajo < alto) {
        const long long medio = bajo + (alto - bajo) / 2;
        if (cumple(static_cast<int>(medio))) alto = medio;
        else bajo = medio + 1;
    }
    return bajo;
}

// The counts of [desde, hasta] for which `cumple` holds, as [first, last],
// for a test that holds from some count on when `crece` and up to some count
// otherwise.
template <class Cumple>
std::pair<long long, long long> Cuentas(int desde, int hasta, bool crece, Cumple cumple)
{
    if (crece) return {PrimeroQueCumple(desde, hasta, cumple), hasta};
    return {desde, PrimeroQueCumple(desde, hasta, [&](int k) { return !cumple(k); }) - 1};
}

} // namespace

std::optional<PanelesRepartidos> RepartirPaneles(double espacios, double corriente,
                                                 const std::vector<PanelCatalogo>& catalogo, double fases, int maximo)
{
    if (maximo < 1) return std::nullopt;
    if (const auto uno = BuscarPanel(espacios, corriente, catalogo, fases)) return PanelesRepartidos{1, *uno};
    // From two panels on, each panel's share of the spaces and of the current
    // moves one way as the count grows (down for a positive need, up for a
    // negative one), so the counts one panel serves form one run, found by
    // halving. The answer is the lowest count any panel serves.
    long long menor = static_cast<long long>(maximo) + 1;
    for (const PanelCatalogo& p : catalogo) {
        const double f = p.fases.Numero(), e = p.espacios.Numero(), a = p.amperios.Numero();
        if (f != fases || !(e < 1e20) || !(a < 1e20)) continue;
        const auto porEspacios = Cuentas(2, maximo, espacios >= 0, [&](int k) { return std::ceil(espacios / k) <= e; });
        const auto porCorriente = Cuentas(2, maximo, corriente >= 0, [&](int k) { return corriente / k <= a; });
        const long long desde = std::max(porEspacios.first, porCorriente.first);
        const long long hasta = std::min(porEspacios.second, porCorriente.second);
        if (desde <= hasta) menor = std::min(menor, desde);
    }
    if (menor > maximo) return std::nullopt;
    const int k = static_cast<int>(menor);
    const auto elegido = BuscarPanel(std::ceil(espacios / k), corriente / k, catalogo, fases);
    if (!elegido) return std::nullopt;
    return PanelesRepartidos{k, *elegido};
}

double DemandaPorBloques(double carga, const std::vector<BloqueCarga>& bloques)
{
    double d = 0, resto = carga;
    for (size_t i = 0; i < bloques.size(); ++i) {
        const double p = bloques[i].porcentaje;
        if (i + 1 == bloques.size()) {
            d = d + resto * p / 100;
            break;
        }
        const double b = bloques[i].bloque.Numero();
        if (resto - b <= 0) {
            d = d + resto * p / 100;
            break;
        }
        resto = resto - b;
        d = d + b * p / 100;
    }
    return d;
}

} // namespace trazel
