/*
 * Runs the building calculation. It checks the boxes, runs the dwelling calculation once for one
 * apartment, sums the appliance demand per tower and per building, then sizes the floor feeders,
 * the tower and building feeders, the grounding electrode conductor, the common-use circuit and
 * the tower feeders. CalculoB holds the state of one run, and Ejecutar calls the steps in the
 * order their data needs: voltages and resistances come from the apartment step, and the tower
 * feeder's current and neutral area feed the per-tower feeders. Warnings travel as a thrown Error
 * or ApartamentoParado, and CalculoEdificio turns them into ResultadoEdificio::Aviso.
 */
#include "building/motor_edificio.h"

#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "residence/caida_tension.h"
#include "common/unidades.h"
#include "residence/circuitos.h"
#include "residence/entrada_casa.h"
#include "common/traduccion.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

namespace trazel {

namespace {

// The floor selector of the windows cannot go further either.
constexpr double kMaxPisos = 32767;
// Upper bounds on parallel sets and on the panels a feeder may be split among; past them the
// search stops with a warning.
constexpr int kMaxSets = 100000;
constexpr int kMaxPaneles = 100000;

// The apartment's own calculation stopped: its warning stops the building's.
struct ApartamentoParado {
    // Held as a shared pointer, so the apartment's own warning object passes into the building
    // result as it is.
    std::shared_ptr<const Error> aviso;
};

// What a sizing loop of a three-phase or level feeder ends with.
struct Dimensionado {
    EleccionConductor Fase;
    EleccionConductor Neutro;
    // Sets is the set count tried; ConductoresPorFase multiplies it by the sets each conductor
    // choice itself asks for.
    int Sets = 0;
    int ConductoresPorFase = 0;
    int Tuberia = 0;             // row of the conduit fill table
    double AreaNeutroTierra = 0; // in²
};

class CalculoB {
public:
    // tb_ refers to the tables inside the entry, so the entry must outlive this object, as the
    // progress callback must too.
    CalculoB(const EntradaEdificio& e, const ProgresoEdificio& p) : in_(e), progreso_(p), tb_(e.Tablas)
    {
        // Without a translator, each key shows as its own text.
        if (in_.Traducir) t_ = in_.Traducir;
        else t_ = [](Clave k) { return std::string(k.Texto()); };
    }

    ResultadoEdificio Ejecutar()
    {
        // The order matters: Apartamento needs the checked counts and drop limit,
        // SumasTorreEdificio needs the apartment's bus lists, and the floor feeders need the
        // apartment's current. The tower feeder sets the values the building feeder and the tower
        // feeders use, and PuestaATierra needs the building current.
        LeerEntradasEdificio();
        Apartamento();
        SumasTorreEdificio();
        AlimentadoresPorNivel(false);
        // Three files are built line by line: the results, and the ground headers of the tower
        // feeder and of the building feeder.
        EscritorLineas resp, cabT, cabE;
        AlimentadorTorre(resp, cabT);
        AlimentadorEdificio(resp, cabE);
        PuestaATierra(resp);
        CircuitoUsoComun(resp);
        AlimentadoresPorNivel(true);
        DescripcionEdificio();
        r_.RespEdificio = resp.Bytes();
        r_.CabTierraTorre = cabT.Bytes();
        r_.CabTierraEdificio = cabE.Bytes();
        ComprobarResultadosLegibles({r_.RespEdificio, r_.CabTierraTorre, r_.CabTierraEdificio, r_.Descripcion});
        r_.Detalle = d_;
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

    // ---- inputs and their checks ----

    // A box that must hold a whole number from 1 up to `maximo`.
    double Cuenta(const Valor& v, double maximo, Clave que) const
    {
        // Example: with maximo 32767, "4" returns 4, while "0", "4.5", "40000", an empty box or
        // NaN stop with `que` and the box's text.
        if (!v.EsNumero() || v.Numero() != std::floor(v.Numero()) || v.Numero() < 1 || v.Numero() > maximo)
            Parar(que, {v.Texto()});
        return v.Numero();
    }

    double NoNegativo(const Valor& v, Clave que) const
    {
        // Zero is accepted; NaN and infinities stop like negative values.
        if (!v.EsNumero() || !std::isfinite(v.Numero()) || v.Numero() < 0) Parar(que, {v.Texto()});
        return v.Numero();
    }

    void LeerEntradasEdificio()
    {
        torres_ =
            Cuenta(in_.Torres, kMaxTorres, Clave("El número de torres debe ser un número entero de 1 en adelante: %1"));
        pisos_ = Cuenta(in_.PisosPorTorre, kMaxPisos,
                        Clave("El número de pisos por torre debe ser un número entero de 1 en adelante: %1"));
        // Apartments per floor is checked but not kept in a field; it only goes into the result's
        // AptosPorPiso.
        Cuenta(in_.AptosPorPiso, 1e9,
               Clave("El número de apartamentos por piso debe ser un número entero de 1 en adelante: %1"));
        aptosTorre_ =
            Cuenta(in_.AptosPorTorre, 1e9,
                   Clave("El número de apartamentos por torre debe ser un número entero de 1 en adelante: %1"));
        // Written as !(x > 0), so zero and negatives stop as well.
        if (!in_.Perdida.EsNumero() || !std::isfinite(in_.Perdida.Numero()) || !(in_.Perdida.Numero() > 0))
            Parar(Clave("La caída de tensión permitida debe ser mayor que cero: %1"), {in_.Perdida.Texto()});
        perdida_ = in_.Perdida.Numero();
        altura_ = NoNegativo(in_.AlturaPiso, Clave("La altura de piso no puede ser negativa ni faltar: %1"));
        comun_ = NoNegativo(in_.CargaComun, Clave("La carga de uso común no puede ser negativa ni faltar: %1"));
        if (!in_.Area.EsNumero()) Parar(Clave("El área del apartamento no es un número: \"%1\""), {in_.Area.Texto()});
        // An empty outlets box counts no outlet; a text in it is a typing error.
        if (!in_.Salidas.EsNumero() && !in_.Salidas.Texto().empty())
            Parar(Clave("Las salidas del diseño no son un número: \"%1\""), {in_.Salidas.Texto()});
        if (!in_.PorcentajeExpansion.EsNumero())
            Parar(Clave("El porcentaje de expansión no es un número: \"%1\""), {in_.PorcentajeExpansion.Texto()});
        expansion_ = in_.PorcentajeExpansion.Numero();
        noMetalica_ = TuberiaNoMetalica(in_.TipoTuberia);
        // One distance per tower is required: the tower feeders index the list by tower number,
        // and the tower feeder reads its first entry.
        if (in_.DistanciaTorresPies.size() != static_cast<size_t>(torres_))
            Parar(Clave("Hay %1 distancias de torre para %2 torres"),
                  {std::to_string(in_.DistanciaTorresPies.size()), TextoNumero(torres_)});
        for (size_t k = 0; k < in_.DistanciaTorresPies.size(); ++k) {
            const double d = in_.DistanciaTorresPies[k];
            if (!std::isfinite(d) || d < 0)
                Parar(Clave("La distancia de la torre %1 no puede ser negativa: %2"),
                      {std::to_string(k + 1), TextoNumero(d)});
        }
        for (size_t k = 0; k < in_.Aparatos.size(); ++k) {
            const RegistroAparatoEdificio& a = in_.Aparatos[k];
            for (double v : {a.fedif, a.fedif_t, a.n_torre, a.n_edif})
                if (!std::isfinite(v) || v < 0)
                    Parar(Clave("Un aparato tiene un valor negativo (aparato %1: %2)"),
                          {std::to_string(k + 1), a.Aparato.tipo});
        }
        r_.PisosPorTorre = Fijo::DesdeDouble(pisos_);
        r_.AptosPorPiso = Fijo::DesdeDouble(in_.AptosPorPiso.Numero());
        r_.TotalAptosTorre = Fijo::DesdeDouble(aptosTorre_);
        r_.NumTorres = Fijo::DesdeDouble(torres_);
        // Index 0 stays empty, because floors and towers are numbered from 1 and
        // BytesAlimentadores starts at 1.
        r_.AlimPisos.assign(static_cast<size_t>(pisos_) + 1, {});
        r_.AlimTorres.assign(static_cast<size_t>(torres_) + 1, {});
        r_.DescTablaResist = in_.Resistencias.DescTablaResist;
        // The progress denominator: one step for each floor feeder and each tower feeder.
        niveles_ = pisos_ + torres_;
    }

    // ---- the apartment ----

    void Apartamento()
    {
        material_ = noMetalica_ ? MaterialTuberia::NoMetalica : MaterialTuberia::Metalica;
        // Resistance of every row of the conductor table, once: every drop
        // test of the run looks its row up.
        const std::vector<PuntoResistencia> puntos = ConTablas([&] { return PuntosResistencia(in_.Resistencias, noMetalica_); });
        // Rows without a numeric ampacity or a readable size get NaN, which keeps the vector
        // aligned row for row with the size table.
        for (size_t i = 0; i < tb_.Calibres.size(); ++i) {
            double r = std::nan("");
            if (i < tb_.Ampacidades.size() && tb_.Ampacidades[i].EsNumero() && CalibreLegible(tb_.Calibres[i]))
                r = ResistenciaPorMil(AreaKcmil(NumeroAWG(tb_.Calibres[i])), puntos);
            resistencias_.push_back(r);
        }

        EntradaVivienda e;
        e.AreaM2 = in_.Area.Numero();
        e.Salidas = in_.Salidas.EsNumero() ? in_.Salidas.Numero() : 0;
        e.TextoVoltajePrimario = in_.TextoVoltajePrimario;
        e.TextoVoltajeSecundario = in_.TextoVoltajeSecundario;
        e.TipoTuberia = in_.TipoTuberia;
        for (const auto& a : in_.Aparatos) e.Aparatos.push_back(a.Aparato);
        e.Factores = in_.Factores;
        e.PorcentajeExpansion = expansion_;
        e.Tablas = in_.Tablas;
        e.Traducir = t_;
        e.Variante = VarianteVivienda::Apartamento;
        // The lower voltage by value, as the dwelling calculation takes it; a
        // voltage that is no number stops that calculation before any drop.
        const double v1 = LeerNumero(in_.TextoVoltajePrimario).value_or(0);
        const double v2 = LeerNumero(in_.TextoVoltajeSecundario).value_or(0);
        // The apartment feeder runs one floor's height, converted to feet: 3 m gives about 9.84
        // ft.
        e.CaidaAlimentador = Prueba(MetrosAPies(altura_), std::min(v1, v2),
                                    Clave("Ningún conductor de la tabla cumple la caída de tensión permitida en el "
                                    "alimentador del apartamento."), {});

        ProgresoVivienda p;
        if (progreso_)
            p = [this](double b1, double b2) { progreso_(std::clamp((b1 + b2) / 2, 0.0, 1.0), 0); };
        r_.Apartamento = CalculoVivienda(e, p);
        // A dwelling warning ends the building run, and CalculoEdificio makes it the result's
        // warning.
        if (!r_.Apartamento.Ok()) throw ApartamentoParado{r_.Apartamento.Aviso};
        const DetalleVivienda& d = r_.Apartamento.Detalle;
        // The lower and higher voltages of the apartment's result serve every later drop test and
        // current.
        vl_ = d.VoltajeBajo;
        vh_ = d.VoltajeAlto;
        r_.DescTablaTierra = tb_.DescTablaTierra;
        if (progreso_) progreso_(1, 0);
    }

    template <class F>
    auto ConTablas(F f) const -> decltype(f())
    {
        return f();
    }

    PruebaCaida Prueba(double pies, double voltajeBajo, Clave aviso, std::vector<std::string> datos) const
    {
        PruebaCaida p;
        p.LongitudPies = pies;
        // The allowed drop in volts: 3 % of 120 V gives 3.6 V.
        p.PermitidaVoltios = perdida_ * voltajeBajo / 100;
        p.ResistenciaFila = resistencias_;
        p.ArchivoResistencias = in_.ArchivoResistencias;
        p.Aviso = Error(aviso, datos);
        return p;
    }

    // ---- B2: appliance demand of one tower and of the building ----

    void SumasTorreEdificio()
    {
        const DetalleVivienda& d = r_.Apartamento.Detalle;
        const double t = aptosTorre_, n = torres_;
        auto sumar = [&](const std::vector<int>& lista, int cual) {
            for (int k : lista) {
                const RegistroAparatoEdificio& a = in_.Aparatos[k];
                const double p = a.Aparato.potencia;
                // Written as the apartment counts weigh them; up to rounding
                // p x fedif / 100 x n_torre and p x fedif_t / 100 x n_edif.
                d_.DemandaTorre[cual] = d_.DemandaTorre[cual] + p * t * a.fedif / 100 * (a.n_torre / t);
                d_.DemandaEdificio[cual] = d_.DemandaEdificio[cual] + p * t * n * a.fedif_t / 100 * (a.n_edif / t / n);
            }
        };
        // Slots 0, 1 and 2 are bus 1, bus 2 and the two-pole loads, filled from the apartment's
        // lists of unit indices.
        sumar(d.ListaBarra1, 0);
        sumar(d.ListaBarra2, 1);
        sumar(d.ListaDosPolos, 2);
        // With any 120 V load, the apartment's heavier bus, bus 1 on a tie, sets the demand the
        // neutral carries; otherwise both BarraMayor values are left untouched.
        if (!d.Lista120V.empty()) {
            const int mayor = d.SumaBarra1 >= d.SumaBarra2 ? 0 : 1;
            d_.DemandaTorreBarraMayor = d_.DemandaTorre[mayor];
            d_.DemandaEdificioBarraMayor = d_.DemandaEdificio[mayor];
        }
    }

    // ---- the sizing loop shared by the three-phase and level feeders ----

    // A conductor with a breaker of its own is one that breaker protects;
    // neutral and grounding conductors have none.
    EleccionConductor Conductor(double corriente, int setsFijados, std::optional<double> breaker) const
    {
        if (!std::isfinite(corriente)) Parar(Clave("La corriente del alimentador es demasiado grande"));
        return ConTablas([&] {
            return ElegirConductorProtegido(corriente, setsFijados, breaker, tb_.Calibres, tb_.Ampacidades,
                                            tb_.CapacidadesBreaker);
        });
    }

    [[noreturn]] void SinTuberia(double corriente) const
    {
        Parar(Clave("Ninguna tubería de la tabla puede llevar los conductores del alimentador de %1 A."),
              {TextoNumero(corriente)});
    }

    // Sets grow until one set's conductors fit a conduit of the fill table.
    // `fases` phase conductors per set; a neutral when `corrienteNeutro` is
    // given; `areaFija` in² more in every conduit (a grounding conductor, or
    // the neutral and ground that a level feeder's conduit also carries).
    Dimensionado Dimensionar(double corriente, std::optional<double> breaker, int fases, const PruebaCaida* caida,
                             std::optional<double> corrienteNeutro, double areaFija) const
    {
        if (!std::isfinite(corriente) || (corrienteNeutro && !std::isfinite(*corrienteNeutro)))
            Parar(Clave("La corriente del alimentador es demasiado grande"));
        // The thinnest conductors the table and the breaker allow a phase
        // shared by many sets, and a lone neutral.
        const int menorFase = Conductor(0, kMaxSets, breaker).Fila;
        const int menorNeutro = Conductor(0, 1, std::nullopt).Fila;
        Dimensionado r;
        for (int s = 1;; ++s) {
            // Past kMaxSets sets the search gives up with the no-conduit warning.
            if (s > kMaxSets) SinTuberia(corriente);
            r.Sets = s;
            // With a drop test the choice also accounts for the length; without one each set
            // carries an equal share, so 600 A over 3 sets is 200 A per set.
            r.Fase = caida ? ConTablas([&] {
                return ElegirConductorConCaida(corriente, s, breaker, tb_.Calibres, tb_.Ampacidades,
                                               tb_.CapacidadesBreaker, *caida);
            })
                           : Conductor(corriente / s, s, breaker);
            // Only one set's phase conductors count toward the fill, because each set runs in a
            // conduit of its own.
            double ac = fases * AreaAislado(NumeroAWG(r.Fase.Calibre));
            // Example: a choice asking for 2 sets with s = 3 gives 6 conductors per phase.
            r.ConductoresPorFase = r.Fase.NumeroSets * s;
            r.AreaNeutroTierra = areaFija;
            bool neutroMenor = true;
            if (corrienteNeutro) {
                // The neutral current is shared evenly over all conductors per phase: 300 A over 6
                // gives 50 A each.
                r.Neutro = Conductor(*corrienteNeutro / r.ConductoresPorFase, 1, std::nullopt);
                const double an = r.Neutro.NumeroSets * AreaAislado(NumeroAWG(r.Neutro.Calibre));
                r.AreaNeutroTierra = an + areaFija;
                // Records whether the neutral is already the thinnest single one, which the
                // give-up test below needs.
                neutroMenor = r.Neutro.NumeroSets == 1 && r.Neutro.Fila == menorNeutro;
            }
            ac = ac + r.AreaNeutroTierra;
            // The first s whose total area fits a conduit of the material ends the loop.
            if (auto t = AjusteTuberia(ac, material_)) {
                r.Tuberia = *t;
                return r;
            }
            // With the thinnest conductors of the table, more sets leave each
            // conduit as full as this one.
            if (s >= 2 && r.Fase.NumeroSets == 1 && r.Fase.Fila == menorFase && neutroMenor) SinTuberia(corriente);
        }
    }

    std::string Sufijo(bool traducido) const
    {
        // The untranslated form goes into the tower feeder's results file, the translated form
        // into the per-level rows.
        const Clave s = noMetalica_ ? Clave(" (No Metálica)") : Clave(" (Metálica)");
        return traducido ? T(s) : std::string(s.Texto());
    }

    // ---- B3: one feeder per floor, or per tower ----

    void AlimentadoresPorNivel(bool torres)
    {
        const DetalleVivienda& d = r_.Apartamento.Detalle;
        const int cuenta = static_cast<int>(torres ? torres_ : pisos_);
        // Floors use the apartment feeder's current and neutral/ground area; towers use those of
        // the tower feeder, which AlimentadorTorre sets.
        const double corriente = torres ? d_.CorrienteTorre : d.CorrienteAlimentador;
        const double extra = torres ? d_.AreaNeutroTierraTorre : d.AreaNeutroTierra;
        // Each level's feeder leaves the panel through the apartment's or the
        // tower's own breaker.
        const std::optional<double> breaker = ElegirBreaker(corriente, tb_.CapacidadesBreaker);
        // Floor feeders size two phase conductors, tower feeders three.
        const int fases = torres ? 3 : 2;
        std::vector<TextosAlimentador>& filas = torres ? r_.AlimTorres : r_.AlimPisos;
        const std::string prefijo = torres ? "3 # " : "2 # ";
        for (int k = 1; k <= cuenta; ++k) {
            // Floor k lies k floor heights up, so floor 4 at 3 m is 12 m, about 39.4 ft; tower k's
            // length is its stored distance.
            const double pies = torres ? in_.DistanciaTorresPies[k - 1] : MetrosAPies(k * altura_);
            const PruebaCaida caida =
                torres ? Prueba(pies, vl_,
                                Clave("Ningún conductor de la tabla cumple la caída de tensión permitida en el "
                                      "alimentador de la torre %1."),
                                {std::to_string(k)})
                       : Prueba(pies, vl_,
                                Clave("Ningún conductor de la tabla cumple la caída de tensión permitida en el "
                                      "alimentador del piso %1."),
                                {std::to_string(k)});
            // No neutral current is passed, because the neutral and ground are already in `extra`
            // as fixed area.
            const Dimensionado a = Dimensionar(corriente, breaker, fases, &caida, std::nullopt, extra);
            filas[k][0] = prefijo + TextoCalibre(a.Fase.Calibre);
            filas[k][1] =
                TextoTuberia(a.ConductoresPorFase, TamanoTuberia(a.Tuberia), t_) + T(Clave(" plg.")) + Sufijo(true);
            ++hechos_;
            // Progress goes from 0 to 1 over all floors and towers: 10 floors and 2 towers advance
            // 1/12 per feeder.
            if (progreso_) progreso_(1, hechos_ / niveles_);
        }
    }

    // ---- B5, B6: tower and building feeders ----

    double CargaGeneralApartamento() const
    {
        const ConjuntoFactores& f = in_.Factores;
        // The area is converted from m² to ft² and multiplied by the average demand, then ncocina
        // × capcocina and nlavanderia × caplavanderia are added.
        return M2APies2(in_.Area.Numero()) * f.demprom.Double() + f.ncocina.Double() * f.capcocina.Double() +
               f.nlavanderia.Double() * f.caplavanderia.Double();
    }

    double CargaNeutralEdificio(bool edificio) const
    {
        double w = 0;
        for (const RegistroAparatoEdificio& a : in_.Aparatos) {
            if (!EsTipoResistivo(a.Aparato.tipo)) continue;  // the loads NEC 220-22 reduces on the neutral
            const double f = edificio ? a.fedif_t : a.fedif;
            // Per tower, the factor is weighed by the tower's apartments; for the building, by all
            // of them, so 12 per tower and 3 towers give 36.
            const double k = edificio ? aptosTorre_ * torres_ : aptosTorre_;
            w = w + a.Aparato.potencia * a.Aparato.motprin * a.Aparato.futil * f / 100 * k;
        }
        return w;
    }

    // Adds the expansion percentage, truncates and adds 1: 100 A with 10 % gives floor(110) + 1 =
    // 111 A.
    double Redondeo(double i) const { return std::floor(i * (1 + expansion_ / 100)) + 1; }

    void Panel(EscritorLineas& resp, const char* clave, double espacios, double corriente) const
    {
        resp.Texto(clave);
        // A three-phase panel is chosen for the spaces and the current, splitting the load among
        // up to kMaxPaneles panels.
        const auto paneles = RepartirPaneles(espacios, corriente, tb_.PanelesCatalogo, 3, kMaxPaneles);
        if (!paneles)
            Parar(Clave("Ningún panel trifásico del catálogo sirve para este alimentador, ni repartiendo la carga "
                        "entre %1 paneles."),
                  {std::to_string(kMaxPaneles)});
        // Written after the key: the panel count, then the catalogue row's phases, spaces, amperes
        // and description as read.
        resp.Numero(paneles->cuantos);
        const PanelCatalogo& p = tb_.PanelesCatalogo[paneles->panel];
        for (const Valor* v : {&p.fases, &p.espacios, &p.amperios, &p.descripcion}) EscribirComoLeido(resp, *v);
    }

    // Equipment grounding conductor of a feeder in non-metallic conduit, and
    // its file; the metallic conduit is the ground itself.
    double TierraEquipos(double corriente, EscritorLineas& cab) const
    {
        if (!noMetalica_) {
            // In metallic conduit the file holds only this literal text and no area is added.
            cab.Texto("No Ground");
            return 0;
        }
        const EleccionConductor t = ConTablas([&] { return ConductorTierraEquipos(corriente); });
        cab.Texto(T(Clave("Cobre")));
        cab.Numero(t.NumeroSets);
        cab.Texto(TextoCalibre(t.Calibre));
        // The bare conductor area of every set counts toward the conduit fill.
        return t.NumeroSets * AreaDesnudo(NumeroAWG(t.Calibre));
    }

    void AlimentadorTorre(EscritorLineas& resp, EscritorLineas& cab)
    {
        // vh3 is the higher voltage times √3, the divisor for a three-phase current.
        const double t = aptosTorre_, vh3 = vh_ * std::sqrt(3.0);
        const double g = CargaGeneralApartamento();
        d_.CargaGeneralApartamento = g;
        resp.Texto("feeder/torre");
        // The general load of all of the tower's apartments, reduced by the blocks of the
        // general-load table.
        const double dt = DemandaPorBloques(g * t, tb_.TablaCargaGeneral);
        const double pt = dt + d_.DemandaTorre[0] + d_.DemandaTorre[1] + d_.DemandaTorre[2];
        // A tower's apartments fall on three phases: when their number is not
        // a multiple of three one phase carries more, up to one apartment.
        const double i = pt / vh3 + (pt / t) / vh3 * ((3 - t) + 3 * std::floor(t / 3)) / 3;
        const double it = Redondeo(i);
        d_.CorrienteTorre = it;
        resp.Numero(it);
        // Neutral: the general demand over three phases at the lower voltage, plus the resistive
        // loads of CargaNeutralEdificio at the higher three-phase voltage, plus the heavier bus's
        // demand.
        const double in = dt / vl_ / 3 + CargaNeutralEdificio(false) / vh_ / std::sqrt(3.0) +
                          d_.DemandaTorreBarraMayor / vl_ / 3;
        const double int_ = Redondeo(in);
        d_.CorrienteNeutralTorre = int_;

        const double areaTierra = TierraEquipos(it, cab);
        // The tower feeder's drop test uses tower 1's distance, which is why a distance per tower
        // was required.
        const PruebaCaida caida =
            Prueba(in_.DistanciaTorresPies.front(), vl_,
                   Clave("Ningún conductor de la tabla cumple la caída de tensión permitida en el "
                         "alimentador de la torre %1."),
                   {"1"});
        const std::optional<double> breaker = ElegirBreaker(it, tb_.CapacidadesBreaker);
        const Dimensionado a = Dimensionar(it, breaker, 3, &caida, int_, areaTierra);
        d_.AreaNeutroTierraTorre = a.AreaNeutroTierra;
        resp.Numero(1);
        resp.Texto(TextoProteccion(breaker, Clave("A, 3 Polos"), t_));
        resp.Texto(TextoCalibre(a.Fase.Calibre));
        resp.Texto("neutral/torre");
        resp.Numero(int_);
        resp.Numero(a.Neutro.NumeroSets);
        resp.Texto(TextoCalibre(a.Neutro.Calibre));
        resp.Texto("tuberia/torre");
        resp.Texto(TextoTuberia(a.ConductoresPorFase, TamanoTuberia(a.Tuberia), t_) + T(Clave(" plg.")) +
                   Sufijo(false));
        // Panel spaces are two per apartment grown by the expansion: 12 apartments and 10 % give
        // 26.4.
        Panel(resp, "panel/torre", 2 * t * (1 + expansion_ / 100), it);
    }

    void AlimentadorEdificio(EscritorLineas& resp, EscritorLineas& cab)
    {
        const double t = aptosTorre_, n = torres_, vh3 = vh_ * std::sqrt(3.0);
        resp.Texto("feeder/edificio");
        // The building's general load uses the apartment load stored by AlimentadorTorre, so that
        // step must run first.
        const double de = DemandaPorBloques(d_.CargaGeneralApartamento * t * n, tb_.TablaCargaGeneral);
        const double pe = de + d_.DemandaEdificio[0] + d_.DemandaEdificio[1] + d_.DemandaEdificio[2];
        // The common-use load adds its current at the lower voltage, halved: 2400 W at 120 V adds
        // 10 A.
        const double ie = Redondeo(pe / vh3 + comun_ / vl_ / 2);
        d_.CorrienteEdificio = ie;
        resp.Numero(ie);
        const double in = de / vl_ / 3 + CargaNeutralEdificio(true) / vh_ / std::sqrt(3.0) +
                          d_.DemandaEdificioBarraMayor / vl_ / 3 + comun_ / vl_ / 2;
        const double ine = Redondeo(in);
        d_.CorrienteNeutralEdificio = ine;

        const double areaTierra = TierraEquipos(ie, cab);
        const std::optional<double> breaker = ElegirBreaker(ie, tb_.CapacidadesBreaker);
        // No drop test here: the building feeder is sized by ampacity and conduit fill alone.
        const Dimensionado a = Dimensionar(ie, breaker, 3, nullptr, ine, areaTierra);
        resp.Numero(3);
        resp.Texto(TextoProteccion(breaker, Clave("A, 3 Polos"), t_));
        resp.Texto(TextoCalibre(a.Fase.Calibre));
        resp.Texto("neutral/edificio");
        resp.Numero(ine);
        resp.Numero(a.Neutro.NumeroSets);
        resp.Texto(TextoCalibre(a.Neutro.Calibre));
        resp.Texto("tuberia/Edif");
        resp.Texto(TextoTuberia(a.ConductoresPorFase, TamanoTuberia(a.Tuberia), t_));
        // Building panel spaces: two per tower grown by the expansion, plus one.
        Panel(resp, "panel/edificio", 2 * n * (1 + expansion_ / 100) + 1, ie);
    }

    // ---- grounding electrode conductor and common-use circuit ----

    // The parallel split of the ampacity choice, then the first row that
    // carries the share, "1/0" included: the electrode conductor follows the
    // size that carries the current, not a parallel run's rules.
    EleccionConductor ConductorSinSalto(double corriente) const
    {
        // NumeroSets and CorrientePorSet come from the ordinary choice; only the size and its row
        // are replaced below.
        EleccionConductor c = Conductor(corriente, 1, std::nullopt);
        for (size_t i = 0; i < tb_.Calibres.size() && i < tb_.Ampacidades.size(); ++i) {
            // Rows without a numeric ampacity, or below the per-set current, are passed over.
            if (!tb_.Ampacidades[i].EsNumero() || tb_.Ampacidades[i].Numero() < c.CorrientePorSet) continue;
            c.Calibre = tb_.Calibres[i];
            c.Fila = static_cast<int>(i);
            break;
        }
        return c;
    }

    void PuestaATierra(EscritorLineas& resp) const
    {
        resp.Texto("tierra");
        // Sized from the building feeder current that AlimentadorEdificio stored.
        const EleccionConductor c = ConductorSinSalto(d_.CorrienteEdificio);
        const double k = AreaKcmil(NumeroAWG(c.Calibre));
        constexpr Clave fin = Clave(", Puesta a tierra según conveniencias.");
        std::string frase = T(Clave("Puesta a tierra según conveniencias."));
        for (const FilaTierra& f : tb_.TablaTierra) {
            const double inferior = AreaKcmil(NumeroAWG(f.inferior));
            const double superior = AreaKcmil(NumeroAWG(f.superior));
            // The first grounding-table row whose size range, compared in kcmil, holds the
            // conductor sets the text; with none, the general sentence stays.
            if (inferior <= k && k <= superior) {
                if (c.NumeroSets == 1)
                    frase = T(Clave("1 Conductor de puesta a tierra # ")) + TextoCalibre(f.calibre) + T(fin);
                else
                    frase = std::to_string(c.NumeroSets) + T(Clave(" Conductores de puesta a tierra # ")) +
                            TextoCalibre(f.calibre) + T(fin);
                break;
            }
        }
        resp.Texto(frase);
    }

    void CircuitoUsoComun(EscritorLineas& resp)
    {
        resp.Texto("Uso Comun");
        // A single-phase current at the lower voltage: 2400 W at 120 V is 20 A.
        const double i = comun_ / vl_;
        d_.CorrienteUsoComun = i;
        const std::optional<double> breaker = ElegirBreaker(i, tb_.CapacidadesBreaker);
        const EleccionConductor c = Conductor(i, 1, breaker);
        resp.Numero(c.NumeroSets);
        resp.Texto(TextoProteccion(breaker, Clave("A, 2 Polos"), t_));
        resp.Texto(TextoCalibre(c.Calibre));
    }

    // ---- B9: the building's data for the printed report ----

    void DescripcionEdificio()
    {
        EscritorLineas e;
        // "1", then the expansion, the nine boxes as read and the two voltages: the layout that
        // the printed report reads back by position, 3 to 11 being the nine boxes.
        e.Texto("1");
        EscribirComoLeido(e, in_.PorcentajeExpansion);
        for (const Valor* v : {&in_.Torres, &in_.PisosPorTorre, &in_.AptosPorPiso, &in_.AptosPorTorre,
                               &in_.AlturaPiso, &in_.Area, &in_.Salidas, &in_.CargaComun, &in_.Perdida})
            EscribirComoLeido(e, *v);
        e.Texto(in_.TextoVoltajePrimario);
        e.Texto(in_.TextoVoltajeSecundario);
        r_.Descripcion = e.Bytes();
    }

    const EntradaEdificio& in_;
    const ProgresoEdificio& progreso_;
    const TablasMotor& tb_;
    Traductor t_;
    ResultadoEdificio r_;
    DetalleEdificio d_;
    // Checked values from LeerEntradasEdificio, read by every later step.
    double torres_ = 0, pisos_ = 0, aptosTorre_ = 0, perdida_ = 0, altura_ = 0, comun_ = 0, expansion_ = 0;
    // The lower and higher voltages, taken from the apartment's result.
    double vl_ = 0, vh_ = 0;
    double niveles_ = 1, hechos_ = 0;
    bool noMetalica_ = false;
    MaterialTuberia material_ = MaterialTuberia::Metalica;
    // One value per row of the size table as ResistenciaPorMil gives it, or NaN where the row has
    // no usable values.
    std::vector<double> resistencias_;
};

} // namespace

ResultadoEdificio CalculoEdificio(const EntradaEdificio& entrada, const ProgresoEdificio& progreso)
{
    ResultadoEdificio r;
    try {
        return CalculoB(entrada, progreso).Ejecutar();
    } catch (const ApartamentoParado& p) {
        r.Aviso = p.aviso;
    } catch (const ErrorArchivo& e) {
        r.Aviso = std::make_shared<ErrorArchivo>(e);  // keeps the file it names
    } catch (const Error& e) {
        r.Aviso = std::make_shared<Error>(e);
    } catch (const std::exception&) {
        // Whatever else goes wrong stops this calculation, never the program.
    }
    // Any other std::exception leaves Aviso empty, so a general warning is set; every caught
    // failure thus returns a result whose Aviso is set.
    if (!r.Aviso) r.Aviso = std::make_shared<Error>(Clave("El cálculo no pudo completarse."));
    return r;
}

void EscribirResultadoEdificio(const std::filesystem::path& carpeta, const ResultadoEdificio& r,
                               DestinoEdificio destino)
{
    // A result with a warning writes nothing, so the earlier files stay as they were.
    if (!r.Ok()) return;
    const std::pair<const char*, const std::string*> archivosSalida[] = {
        {archivos::kResuelto, &r.Apartamento.Resuelto},  {archivos::kCabTierra, &r.Apartamento.CabTierra},
        {archivos::kRespEdificio, &r.RespEdificio},      {archivos::kCabTierraTorre, &r.CabTierraTorre},
        {archivos::kCabTierraEdificio, &r.CabTierraEdificio}, {archivos::kXxTmp, &r.Descripcion},
    };
    const bool enTmp = destino == DestinoEdificio::TmpDelPrograma;
    std::vector<ArchivoNuevo> grupo;
    for (const auto& [relativo, bytes] : archivosSalida) {
        const std::filesystem::path ruta =
            enTmp ? RutaReal(carpeta, relativo) : carpeta / RutaReal({}, relativo).filename();
        grupo.push_back({ruta, *bytes});
    }
    if (!enTmp) {
        // The per-floor and per-tower feeder lists are written only into a case folder.
        grupo.push_back({carpeta / kAlimPisos, BytesAlimentadores(r.AlimPisos)});
        grupo.push_back({carpeta / kAlimTorres, BytesAlimentadores(r.AlimTorres)});
    }
    // New files beside old ones would read as one finished calculation.
    EscribirVariosAtomico(grupo);
}

void EscribirResultadoEdificio(const std::filesystem::path& programa, const ResultadoEdificio& r)
{
    EscribirResultadoEdificio(programa, r, DestinoEdificio::TmpDelPrograma);
}

std::string BytesAlimentadores(const std::vector<TextosAlimentador>& filas)
{
    EscritorLineas e;
    // Starts at 1 because index 0 is unused; each level gives two lines, conductor then conduit.
    for (size_t k = 1; k < filas.size(); ++k) {
        e.Texto(filas[k][0]);
        e.Texto(filas[k][1]);
    }
    return e.Bytes();
}

namespace {

// The boxes of a design record as the calculation takes them.
EntradaEdificio EntradaDeDiseno(const RegistroDisenoEdificio& d)
{
    EntradaEdificio e;
    e.Torres = d.Torres;
    e.PisosPorTorre = d.PisosPorTorre;
    e.AptosPorPiso = d.AptosPorPiso;
    e.AptosPorTorre = d.AptosPorTorre;
    e.AlturaPiso = d.AlturaPiso;
    e.Area = d.Area;
    e.Salidas = d.Salidas;
    e.CargaComun = d.CargaComun;
    e.Perdida = d.Perdida;
    e.TextoVoltajePrimario = d.TextoVoltajePrimario;
    e.TextoVoltajeSecundario = d.TextoVoltajeSecundario;
    e.TipoTuberia = d.TipoTuberia;
    for (const Fijo& f : d.DistanciaTorres) e.DistanciaTorresPies.push_back(f.Double());
    e.Aparatos = d.Aparatos;
    e.PorcentajeExpansion = d.PorcentajeExpansion;
    return e;
}

} // namespace

EntradaEdificio CapturarEntradaEdificio(const std::filesystem::path& programa, const RegistroDisenoEdificio& cajas,
                                        const ConjuntoFactores& factores, Idioma idioma, const FuenteTablas& tablas)
{
    // Only the units and the expansion come from tmp; every other box comes from `cajas`.
    RegistroDisenoEdificio d = cajas;
    CompletarDesdeTmp(programa, d);
    EntradaEdificio e = EntradaDeDiseno(d);
    e.Factores = factores;
    // Without a table source, the program folder's tables are read and their errors are reported
    // relative to that folder; with one, the errors pass through unchanged.
    const FuenteTablas fuente = tablas ? tablas : TablasDelPrograma(programa);
    try {
        e.Tablas = CargarTablasMotorDe(fuente);
        e.Resistencias = LeerTablaResistencias(fuente(archivos::kResistencias));
    } catch (const ErrorArchivo& x) {
        if (tablas) throw;
        throw EnCarpetaPrograma(x, programa);
    }
    // The resistance file is named by its path only when it came from the program folder.
    if (!tablas) e.ArchivoResistencias = RutaReal(programa, archivos::kResistencias).string();
    // The language is captured by value, so the translator does not depend on the caller's
    // variable.
    e.Traducir = [idioma](Clave clave) { return TraducirCorrecto(clave, idioma); };
    return e;
}

} // namespace trazel
