#include "residence/motor_vivienda.h"

#include "residence/expansion.h"

#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "common/unidades.h"
#include "residence/balanceo.h"
#include "residence/caida_tension.h"
#include "residence/circuitos.h"
#include "residence/entrada_casa.h"
#include "common/traduccion.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace trazel {

// ---------------------------------------------------------------------------
// The calculation.

namespace {

// The largest value a four-decimal fixed-point number holds, rounded down.
constexpr double kMaximoFijo = 9e14;

// Conduit sets beyond which the feeder is taken as impossible to lay.
constexpr int kMaxSetsTuberia = 100000;
// Panels beyond which the catalogue is taken as unable to serve the dwelling.
constexpr int kMaxPaneles = 100000;

class Calculo {
public:
    Calculo(const EntradaVivienda& e, const ProgresoVivienda& p) : in_(e), progreso_(p), tb_(e.Tablas)
    {
        if (in_.Traducir) t_ = in_.Traducir;
        else t_ = [](Clave k) { return std::string(k.Texto()); };
    }

    ResultadoVivienda Ejecutar()
    {
        Validar();
        LeerEntradasVivienda();
        SepararAparatos120V();
        RepartirEnBarras();
        CircuitosAparatos();
        CargaGeneral();
        CircuitosGenerales();
        DimensionarAlimentador();
        SeleccionPanel();
        if (in_.Variante == VarianteVivienda::Residencia) {
            PuestaATierra();
        } else {
            res_.Texto("Morva");
            res_.Texto("Morva");
        }
        r_.Resuelto = res_.Bytes();
        r_.CabTierra = cab_.Bytes();
        ComprobarResultadosLegibles({r_.Resuelto, r_.CabTierra});
        r_.Detalle = d_;
        r_.NumAparatos = d_.NumAparatos;
        return std::move(r_);
    }

private:
    std::string T(Clave clave) const { return t_(clave); }

    // Stops with the warning `clave` and its data; it is translated where it
    // is shown.
    [[noreturn]] void Parar(Clave clave, std::vector<std::string> datos = {}) const
    {
        throw Error(clave, CitasLineas(std::move(datos)));
    }

    // ---- checks made before anything is computed ----

    double Voltaje(const std::string& texto) const
    {
        auto v = LeerNumero(texto);
        if (!v) Parar(Clave("El voltaje de alimentación no es un número: \"%1\""), {texto});
        if (!(*v > 0)) Parar(Clave("El voltaje de alimentación debe ser mayor que cero: %1"), {texto});
        return *v;
    }

    void NoNegativo(double v, Clave que) const
    {
        if (!std::isfinite(v) || v < 0) Parar(que, {TextoNumero(v)});
    }

    // A count of circuits: half a circuit would be added to the general
    // circuits and printed as such, and no panel has half a space for it.
    void Entero(double v, Clave que) const
    {
        if (v != std::floor(v)) Parar(que, {TextoNumero(v)});
    }

    void Validar()
    {
        vPrimario_ = Voltaje(in_.TextoVoltajePrimario);
        vSecundario_ = Voltaje(in_.TextoVoltajeSecundario);
        NoNegativo(in_.AreaM2, Clave("El área no puede ser negativa: %1"));
        NoNegativo(in_.Salidas, Clave("El número de salidas no puede ser negativo: %1"));
        // Both are kept with four decimals in 64 bits.
        if (in_.AreaM2 > kMaximoFijo) Parar(Clave("El área es demasiado grande: %1"), {TextoNumero(in_.AreaM2)});
        if (in_.Salidas > kMaximoFijo)
            Parar(Clave("El número de salidas es demasiado grande: %1"), {TextoNumero(in_.Salidas)});
        NoNegativo(in_.PorcentajeExpansion, Clave("El porcentaje de expansión no puede ser negativo: %1"));
        noMetalica_ = TuberiaNoMetalica(in_.TipoTuberia);

        const ConjuntoFactores& f = in_.Factores;
        if (!f.BalanceoLimitado.EsNumero())
            Parar(Clave("La opción de economizar del juego de factores no es un número: %1"),
                  {f.BalanceoLimitado.Linea()});
        economizar_ = f.BalanceoLimitado.Economizar();
        if (!(f.ampgeneral.Double() > 0))
            Parar(Clave("La capacidad de los circuitos generales debe ser mayor que cero: %1"),
                  {TextoNumero(f.ampgeneral.Double())});
        NoNegativo(f.demprom.Double(), Clave("La carga de alumbrado por pie cuadrado no puede ser negativa: %1"));
        NoNegativo(f.ncocina.Double(), Clave("El número de circuitos de cocina no puede ser negativo: %1"));
        Entero(f.ncocina.Double(), Clave("El número de circuitos de cocina debe ser un número entero: %1"));
        NoNegativo(f.capcocina.Double(), Clave("La carga de los circuitos de cocina no puede ser negativa: %1"));
        NoNegativo(f.nlavanderia.Double(), Clave("El número de circuitos de lavandería no puede ser negativo: %1"));
        Entero(f.nlavanderia.Double(), Clave("El número de circuitos de lavandería debe ser un número entero: %1"));
        NoNegativo(f.caplavanderia.Double(),
                   Clave("La carga de los circuitos de lavandería no puede ser negativa: %1"));

        for (size_t k = 0; k < in_.Aparatos.size(); ++k) {
            const RegistroAparato& a = in_.Aparatos[k];
            // "[Ningún Aparato]" stands for a design without special
            // appliances and holds 0 everywhere, its voltage included.
            for (double v : {a.potencia, a.voltaje, a.amperio, a.motramal, a.motprin, a.futil})
                if (!std::isfinite(v) || v < 0)
                    Parar(Clave("Un aparato tiene un valor negativo (aparato %1: %2)"),
                          {std::to_string(k + 1), a.tipo});
            // Each value finite is not enough: the demanded power, the branch
            // current and the neutral load are products that may still
            // overflow, and every one of them is summed in fixed point.
            for (double v : {a.potencia * a.motprin, a.amperio * a.motramal, a.potencia * a.motprin * a.futil})
                if (!std::isfinite(v) || v > kMaximoFijo)
                    Parar(Clave("Un aparato tiene un valor demasiado grande (aparato %1: %2)"),
                          {std::to_string(k + 1), a.tipo});
        }

        if (tb_.Calibres.empty() || tb_.Calibres.size() != tb_.Ampacidades.size() ||
            !tb_.Ampacidades.back().EsNumero() || !(tb_.Ampacidades.back().Numero() > 0))
            Parar(Clave("La tabla de conductores está dañada: la última fila no tiene una ampacidad mayor que cero"));
        for (size_t i = 0; i < tb_.Calibres.size(); ++i)
            if (tb_.Ampacidades[i].EsNumero() && !CalibreLegible(tb_.Calibres[i]))
                Parar(Clave("La tabla de conductores tiene un calibre ilegible: %1"), {tb_.Calibres[i].Texto()});
        if (tb_.CapacidadesBreaker.empty()) Parar(Clave("La tabla de breakers no tiene capacidades"));
        if (tb_.TablaCargaGeneral.empty()) Parar(Clave("La tabla de carga general no tiene bloques"));
        for (size_t i = 0; i + 1 < tb_.TablaCargaGeneral.size(); ++i)
            if (!tb_.TablaCargaGeneral[i].bloque.EsNumero())
                Parar(Clave("La tabla de carga general tiene un bloque que no es un número: %1"),
                      {tb_.TablaCargaGeneral[i].bloque.Texto()});
        bool monofasico = false;
        for (size_t k = 0; k < tb_.PanelesCatalogo.size(); ++k) {
            const PanelCatalogo& p = tb_.PanelesCatalogo[k];
            if (!p.fases.EsNumero() || !p.espacios.EsNumero() || !p.amperios.EsNumero())
                Parar(Clave("El catálogo de paneles está dañado: el registro %1 no tiene números en fases, espacios o "
                            "barra"),
                      {std::to_string(k + 1)});
            if (p.fases.Numero() == 1) monofasico = true;
        }
        if (!monofasico) Parar(Clave("El catálogo de paneles no tiene ningún panel monofásico (de 1 fase)."));
        for (const FilaTierra& f : tb_.TablaTierra)
            if (!CalibreLegible(f.inferior) || !CalibreLegible(f.superior) || !CalibreLegible(f.calibre))
                Parar(Clave("La tabla de puesta a tierra tiene un calibre ilegible"));
    }

    // ---- The dwelling's own values: area, conduit, outlets, voltages ----
    void LeerEntradasVivienda()
    {
        r_.AreaM2 = Fijo::DesdeDouble(in_.AreaM2);
        r_.TipoTuberia = in_.TipoTuberia;
        r_.SalidasCargaGeneral = Fijo::DesdeDouble(in_.Salidas);
        const double pies2 = std::nearbyint(M2APies2(in_.AreaM2));
        r_.AreaPies2 = static_cast<int64_t>(pies2);
        r_.TextoVoltajePrimario = in_.TextoVoltajePrimario;
        r_.TextoVoltajeSecundario = in_.TextoVoltajeSecundario;
        r_.DescTablaConductores = tb_.DescTablaConductores;
        r_.DescTablaBreakers = tb_.DescTablaBreakers;
        Progreso(0);
    }

    // ---- The 120 V appliances, set apart for the bus balancing ----
    void SepararAparatos120V()
    {
        const auto& a = in_.Aparatos;
        d_.NumAparatos = static_cast<int>(a.size());
        const double vmed = (vPrimario_ + vSecundario_) / 2;
        for (size_t k = 0; k < a.size(); ++k) {
            if (a[k].voltaje < vmed) {
                d_.Lista120V.push_back(static_cast<int>(k));
                // The list travels through a scratch file in number form, so the
                // balancing sees each power as that form reads back.
                const double p = a[k].potencia * a[k].motprin;
                const auto leida = LeerNumero(EscribirNumero(p));
                if (!leida) Parar(Clave("Un aparato tiene un valor demasiado grande (aparato %1: %2)"),
                                  {std::to_string(k + 1), a[k].tipo});
                potencias120V_.push_back(Fijo::DesdeDouble(*leida));
            } else {
                // Fed between the two bus bars: at the 3-wire voltage, or at any
                // voltage the 2-wire supply alone cannot give.
                d_.ListaDosPolos.push_back(static_cast<int>(k));
            }
        }
    }

    // ---- The 120 V appliances shared between the two bus bars ----
    void RepartirEnBarras()
    {
        if (d_.Lista120V.empty()) return;
        const ResultadoBalanceo b = BalanceoBarras(potencias120V_, economizar_, [this](double f) { Progreso(f); });
        for (int i : b.barra1) d_.ListaBarra1.push_back(d_.Lista120V.at(i));
        if (!b.barra2Vacia)
            for (int i : b.barra2) d_.ListaBarra2.push_back(d_.Lista120V.at(i));
        Progreso(1);
    }

    void Progreso(double f)
    {
        if (!progreso_) return;
        f = std::clamp(f, 0.0, 1.0);
        progreso_(std::min(1.0, 2 * f), std::max(0.0, 2 * f - 1));
    }

    // ---- Each appliance's branch circuit: breaker and conductor ----
    double Circuito(const char* clave, int k, Clave polos)
    {
        const RegistroAparato& a = in_.Aparatos[k];
        const double potencia = a.potencia * a.motprin;
        const double id = a.amperio * a.motramal;
        const std::optional<double> breaker = ElegirBreaker(id, tb_.CapacidadesBreaker);
        const EleccionConductor c = Conductor(id, 1, breaker);
        res_.Texto(clave);
        res_.Texto(a.tipo);
        res_.Numero(potencia);
        res_.Numero(id);
        res_.Numero(c.NumeroSets);
        res_.Texto(TextoProteccion(breaker, polos, t_));
        res_.Texto(TextoCalibre(c.Calibre));
        return potencia;
    }

    void CircuitosAparatos()
    {
        for (int k : d_.ListaBarra1) d_.SumaBarra1 = d_.SumaBarra1 + Circuito("e1", k, Clave("A, 1 Polo"));
        for (int k : d_.ListaBarra2) d_.SumaBarra2 = d_.SumaBarra2 + Circuito("e2", k, Clave("A, 1 Polo"));
        for (int k : d_.ListaDosPolos) d_.SumaDosPolos = d_.SumaDosPolos + Circuito("e3", k, Clave("A, 2 Polos"));
    }

    // A phase conductor is chosen after its breaker, which must protect it; a
    // neutral (no breaker of its own) passes none.
    EleccionConductor Conductor(double corriente, int setsFijados, std::optional<double> breaker) const
    {
        if (!std::isfinite(corriente)) throw ErrorCorriente(corriente);
        return ElegirConductorProtegido(corriente, setsFijados, breaker, tb_.Calibres, tb_.Ampacidades,
                                        tb_.CapacidadesBreaker);
    }

    // ---- The general load and its demand ----
    void CargaGeneral()
    {
        const ConjuntoFactores& f = in_.Factores;
        res_.Texto("carga general");
        pies2_ = M2APies2(in_.AreaM2);
        const double g = pies2_ * f.demprom.Double() + f.ncocina.Double() * f.capcocina.Double() +
                         f.nlavanderia.Double() * f.caplavanderia.Double();
        if (!std::isfinite(g) || g > kMaximoFijo)
            Parar(Clave("La carga general es demasiado grande: %1 VA"), {TextoNumero(g)});
        r_.CargaGeneralVA = Fijo::DesdeDouble(g);
        d_.DemandaGeneral = DemandaPorBloques(g, tb_.TablaCargaGeneral);
        res_.Numero(d_.DemandaGeneral);
    }

    // ---- The general circuits (lighting, kitchen, laundry) and their reserve ----
    void CircuitosGenerales()
    {
        const ConjuntoFactores& f = in_.Factores;
        // The lower supply voltage by value: as texts "99" would pass for
        // higher than "120".
        if (vPrimario_ > vSecundario_) {
            d_.VoltajeBajo = vSecundario_;
            d_.VoltajeAlto = vPrimario_;
        } else {
            d_.VoltajeBajo = vPrimario_;
            d_.VoltajeAlto = vSecundario_;
        }
        const double x = pies2_ * f.demprom.Double() / d_.VoltajeBajo / f.ampgeneral.Double();
        const double ng = std::ceil(x) + f.ncocina.Double() + f.nlavanderia.Double();
        if (!(std::ceil(x) < 1e9) || !(ng < 1e9)) Parar(Clave("El número de circuitos generales es demasiado grande"));
        d_.CircuitosAlumbrado = static_cast<int>(std::ceil(x));
        ng_ = ng;
        d_.CircuitosGenerales = static_cast<int>(std::ceil(ng));
        res_.Numero(ng);
        const double reserva = std::ceil(ng * in_.PorcentajeExpansion / 100 / 2);
        if (!(reserva < 1e9))
            Parar(Clave("El porcentaje de expansión es demasiado grande: %1"), {TextoNumero(in_.PorcentajeExpansion)});
        d_.CircuitosReserva = static_cast<int>(reserva);
        const double amp = f.ampgeneral.Double();
        res_.Numero(amp);
        // A general circuit is built to its rating: NEC 210-3 allows 15, 20,
        // 30, 40 or 50 A for circuits of several outlets, and a breaker above
        // the rating would leave its 15 and 20 A receptacles unprotected.
        const std::optional<double> breaker = ElegirBreakerGeneral(amp, tb_.CapacidadesBreaker);
        const EleccionConductor c = Conductor(amp, 1, breaker);
        res_.Numero(c.NumeroSets);
        res_.Texto(TextoProteccion(breaker, Clave("A, 1 Polo"), t_));
        res_.Texto(TextoCalibre(c.Calibre));
    }

    // ---- The feeder: line and neutral currents, conductors, conduit, protection ----
    void DimensionarAlimentador()
    {
        const double vl = d_.VoltajeBajo, vh = d_.VoltajeAlto, dem = d_.DemandaGeneral;
        const double p = in_.PorcentajeExpansion;
        const double w2 = d_.SumaDosPolos;
        double h = 0;
        if (!d_.Lista120V.empty()) h = d_.SumaBarra1 >= d_.SumaBarra2 ? d_.SumaBarra1 : d_.SumaBarra2;

        res_.Texto("feeder");
        d_.CargaBarraMayorVA = h + w2 / 2 + dem / 2;
        res_.Numero(d_.CargaBarraMayorVA);
        // The expansion term takes the whole general demand over the lower
        // voltage, not the half that the base current takes.
        const double b = dem / vl / 2 + w2 / vh + h / vl;
        const double e = dem / vl + w2 / vh + h / vl;
        const double i = std::floor(b + p / 100 * e) + 1;
        d_.CorrienteAlimentador = i;
        res_.Numero(i);

        // The neutral carries only the resistive loads NEC 220-22 reduces.
        double wn = 0;
        for (const RegistroAparato& a : in_.Aparatos)
            if (EsTipoResistivo(a.tipo)) wn = wn + a.potencia * a.motprin * a.futil;
        const double bn = dem / vl / 2 + wn / vh + h / vl;
        const double en = dem / vl + wn / vh + h / vl;
        const double in = std::floor(bn + p / 100 * en) + 1;
        d_.CorrienteNeutral = in;
        if (!std::isfinite(i) || !std::isfinite(in)) Parar(Clave("La corriente del alimentador es demasiado grande"));

        const MaterialTuberia material = noMetalica_ ? MaterialTuberia::NoMetalica : MaterialTuberia::Metalica;
        const Clave polos = in_.Variante == VarianteVivienda::Apartamento ? Clave("A, 3 Polos") : Clave("A, 2 Polos");
        const std::optional<double> breaker = ElegirBreaker(i, tb_.CapacidadesBreaker);
        const std::string proteccion = TextoProteccion(breaker, polos, t_);

        EleccionConductor tierra;
        double areaTierra = 0;
        if (material == MaterialTuberia::NoMetalica) {
            // Sized on the whole feeder current: it does not shrink as sets
            // are added.
            tierra = ConductorTierraEquipos(i);
            areaTierra = tierra.NumeroSets * AreaDesnudo(NumeroAWG(tierra.Calibre));
        }
        // The thinnest conductors the table (and the breaker, once enough
        // sets share the phase) allow a phase and a lone neutral: once both
        // are reached, more sets cannot help.
        const int menorFase = Conductor(0, kMaxSetsTuberia, breaker).Fila;
        const int menorNeutro = Conductor(0, 1, std::nullopt).Fila;

        int s = 0;
        bool imprimir = false;
        int tamano = 0;
        for (;;) {
            double ac = 0;
            if (!imprimir) s = s + 1;
            if (s > kMaxSetsTuberia) SinTuberia(i);

            const EleccionConductor fase =
                in_.CaidaAlimentador
                    ? ElegirConductorConCaida(i, s, breaker, tb_.Calibres, tb_.Ampacidades, tb_.CapacidadesBreaker,
                                              *in_.CaidaAlimentador)
                    : Conductor(i / s, s, breaker);
            ac = ac + 2 * AreaAislado(NumeroAWG(fase.Calibre));
            const int total = fase.NumeroSets * s;
            if (imprimir) {
                res_.Numero(2);
                res_.Texto(proteccion);
                res_.Texto(TextoCalibre(fase.Calibre));
                res_.Texto("neutral");
                res_.Numero(in);
            }

            const EleccionConductor neutro = Conductor(in / total, 1, std::nullopt);
            ac = ac + neutro.NumeroSets * AreaAislado(NumeroAWG(neutro.Calibre));
            if (imprimir) {
                res_.Numero(neutro.NumeroSets);
                res_.Texto(TextoCalibre(neutro.Calibre));
            }

            ac = ac + areaTierra;
            if (imprimir) {
                res_.Texto("tuberia");
                res_.Texto(TextoTuberia(total, TamanoTuberia(tamano), t_));
                d_.SetsTuberia = s;
                d_.ConductoresPorFase = total;
                d_.CalibreAlimentador = fase.Calibre.Texto();
                d_.AreaNeutroTierra = neutro.NumeroSets * AreaAislado(NumeroAWG(neutro.Calibre)) + areaTierra;
                d_.ConduitNoMetalico = material == MaterialTuberia::NoMetalica;
                if (material == MaterialTuberia::NoMetalica) {
                    cab_.Texto(T(Clave("Cobre")));
                    cab_.Numero(tierra.NumeroSets);
                    cab_.Texto(TextoCalibre(tierra.Calibre));
                } else {
                    cab_.Texto("No Ground");
                }
                break;
            }
            if (auto t = AjusteTuberia(ac, material)) {
                tamano = *t;
                imprimir = true;
            } else if (s >= 2 && fase.NumeroSets == 1 && neutro.NumeroSets == 1 && fase.Fila == menorFase &&
                       neutro.Fila == menorNeutro) {
                // Both conductors are already as thin as the table (and the
                // breaker) allow; more sets leave every conduit as full as
                // this one.
                SinTuberia(i);
            }
        }
    }

    [[noreturn]] void SinTuberia(double corriente) const
    {
        Parar(Clave("Ninguna tubería de la tabla puede llevar los conductores del alimentador de %1 A."),
              {TextoNumero(corriente)});
    }

    // ---- The panel: spaces with the reserve and the expansion ----
    void SeleccionPanel()
    {
        const double n = d_.NumAparatos, r = d_.CircuitosReserva, p = in_.PorcentajeExpansion;
        // The general circuits (lighting, kitchen, laundry) need breakers of
        // their own too: one space each, in whole rows of two. Left out, a
        // house with two two-pole appliances and five general circuits would
        // get a 4-space panel that cannot hold its breakers.
        const double g = std::ceil(ng_ / 2);
        double t0;
        if (d_.Lista120V.empty()) {
            t0 = 2 * (n + r + g) * (1 + p / 100);
        } else {
            const double ua = std::max<double>(0, static_cast<double>(d_.ListaBarra1.size()) - 1);
            const double ub = d_.ListaBarra2.empty() ? 0 : static_cast<double>(d_.ListaBarra2.size()) - 1;
            t0 = 2 * (std::max(ua, ub) + (n - ua - ub) + r + g) * (1 + p / 100);
        }
        d_.EspaciosPanel = t0;
        const auto paneles = RepartirPaneles(t0, d_.CorrienteAlimentador, tb_.PanelesCatalogo, 1, kMaxPaneles);
        if (!paneles)
            Parar(Clave("Ningún panel monofásico del catálogo sirve para esta vivienda, ni repartiendo la carga "
                        "entre %1 paneles."),
                  {std::to_string(kMaxPaneles)});
        d_.NumPaneles = paneles->cuantos;
        d_.PanelElegido = static_cast<int>(paneles->panel);
        const PanelCatalogo& panel = tb_.PanelesCatalogo[paneles->panel];
        res_.Texto("panel");
        res_.Numero(paneles->cuantos);
        for (const Valor* v : {&panel.fases, &panel.espacios, &panel.amperios, &panel.descripcion})
            EscribirComoLeido(res_, *v);
    }

    // ---- The grounding electrode conductor ----
    void PuestaATierra()
    {
        res_.Texto("tierra");
        // The electrode conductor keeps its own reading of the feeder size:
        // the breaker's protection test does not enter it.
        const EleccionConductor c = Conductor(d_.CorrienteAlimentador, 1, std::nullopt);
        const double k = AreaKcmil(NumeroAWG(c.Calibre));
        r_.DescTablaTierra = tb_.DescTablaTierra;
        constexpr Clave electrodo = Clave(", Electrodo de cobre de 8' de largo y 1/2'' de diámetro.");
        std::string frase = T(Clave("Electrodo de cobre de 8' de largo y 1/2'' de diámetro."));
        for (const FilaTierra& f : tb_.TablaTierra) {
            const double inferior = AreaKcmil(NumeroAWG(f.inferior));
            const double superior = AreaKcmil(NumeroAWG(f.superior));
            if (inferior <= k && k <= superior) {
                if (c.NumeroSets == 1)
                    frase = T(Clave("1 Conductor de puesta a tierra # ")) + TextoCalibre(f.calibre) + T(electrodo);
                else
                    frase = std::to_string(c.NumeroSets) + T(Clave(" Conductores de puesta a tierra #")) +
                            TextoCalibre(f.calibre) + T(electrodo);
                break;
            }
        }
        res_.Texto(frase);
    }

    const EntradaVivienda& in_;
    const ProgresoVivienda& progreso_;
    const TablasMotor& tb_;
    Traductor t_;
    ResultadoVivienda r_;
    DetalleVivienda d_;
    EscritorLineas res_, cab_;
    double vPrimario_ = 0, vSecundario_ = 0;
    bool economizar_ = false;
    bool noMetalica_ = false;
    std::vector<Fijo> potencias120V_;
    double pies2_ = 0, ng_ = 0;
};

} // namespace

void ComprobarResultadosLegibles(std::initializer_list<std::string_view> archivos, unsigned long long limite)
{
    constexpr unsigned long long kMB = 1024 * 1024;
    for (std::string_view bytes : archivos)
        if (bytes.size() > limite)
            throw Error(Clave("Los resultados de este diseño ocuparían %1 MB, y el programa no abre archivos de más de "
                              "%2 MB: el diseño es demasiado grande."),
                        {std::to_string((bytes.size() + kMB - 1) / kMB), std::to_string(limite / kMB)});
}

ResultadoVivienda CalculoVivienda(const EntradaVivienda& entrada, const ProgresoVivienda& progreso)
{
    ResultadoVivienda r;
    try {
        return Calculo(entrada, progreso).Ejecutar();
    } catch (const ErrorArchivo& e) {
        r.Aviso = std::make_shared<ErrorArchivo>(e);  // keeps the file it names
    } catch (const Error& e) {
        r.Aviso = std::make_shared<Error>(e);
    } catch (const std::exception&) {
        // Whatever else goes wrong stops this calculation, never the program;
        // a library's own text ("std::bad_alloc") tells the user nothing.
        r.Aviso = std::make_shared<Error>(Clave("El cálculo no pudo completarse."));
    }
    return r;
}

EntradaVivienda CapturarEntradaVivienda(const std::filesystem::path& programa, const CajasVivienda& cajas,
                                        const ConjuntoFactores& factores, Idioma idioma, const FuenteTablas& tablas)
{
    EntradaVivienda entrada;
    entrada.AreaM2 = cajas.AreaM2;
    entrada.Salidas = cajas.Salidas;
    entrada.TextoVoltajePrimario = cajas.TextoVoltajePrimario;
    entrada.TextoVoltajeSecundario = cajas.TextoVoltajeSecundario;
    entrada.TipoTuberia = cajas.TipoTuberia;
    entrada.Factores = factores;
    entrada.Traducir = [idioma](Clave clave) { return TraducirCorrecto(clave, idioma); };
    entrada.Variante = VarianteVivienda::Residencia;
    entrada.Aparatos = LeerAparatos(programa);
    entrada.PorcentajeExpansion = PorcentajeExpansionNumero(programa);
    entrada.Tablas = tablas ? CargarTablasMotorDe(tablas) : CargarTablasMotor(programa);
    return entrada;
}

void EscribirResultadoVivienda(const std::filesystem::path& programa, const ResultadoVivienda& r)
{
    EscribirResultadoVivienda(RutaReal(programa, archivos::kResuelto), RutaReal(programa, archivos::kCabTierra), r);
}

void EscribirResultadoVivienda(const std::filesystem::path& resuelto, const std::filesystem::path& cabTierra,
                               const ResultadoVivienda& r)
{
    if (!r.Ok()) return;
    // A new results file beside an old grounding file would read as one
    // finished calculation: both go in together or neither does.
    EscribirVariosAtomico({{resuelto, r.Resuelto}, {cabTierra, r.CabTierra}});
}

} // namespace trazel
