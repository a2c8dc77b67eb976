/*
 * Implements the point-to-point short-circuit method. A chain's typed text is checked in two
 * passes, and then the points are walked, each current computed from the stored current of the
 * point before. Sizes pass through SinBlancos, LeerNumero and GaugeCero into kcmil, and
 * ConstanteConductor maps kcmil onto the constants table, interpolating between entries. Failures
 * are thrown as ErrorCorto, whose class tells the window how to react. LeerCadenaCorto builds the
 * same EntradaCorto from a check tool's tab-separated lines, and AmperiosEnteros and
 * TextoCorriente turn stored fixed-point currents into figures.
 */
#include "shortcircuit/corto.h"

#include "common/linea.h"
#include "common/numero.h"
#include "common/unidades.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace trazel {
namespace {

struct ConstanteTabla {
    const char* calibre;
    double c;
};

// Conductor constants C of the method, 12 AWG to 750 kcmil, by ascending size.
constexpr std::array<ConstanteTabla, 20> kConstantes{{
    {"12", 617},     {"10", 982},     {"8", 1230},     {"6", 1940},     {"4", 3060},
    {"3", 3860},     {"2", 4760},     {"1", 5880},     {"1/0", 7190},   {"2/0", 8700},
    {"3/0", 10400},  {"4/0", 12300},  {"250", 13500},  {"300", 14800},  {"350", 16200},
    {"400", 16500},  {"450", 17300},  {"500", 18100},  {"600", 18900},  {"750", 20200},
}};

std::string_view SinBlancos(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// "1/0" is one gauge thicker than 1 AWG, "4/0" four: gauges 0 to -3.
std::optional<int> GaugeCero(std::string_view t)
{
    // Example: "1/0" gives 1 − 1 = 0 and "4/0" gives 1 − 4 = −3; "5/0" or "1/00" give nothing.
    if (t.size() == 3 && t[1] == '/' && t[2] == '0' && t[0] >= '1' && t[0] <= '4') return 1 - (t[0] - '0');
    return std::nullopt;
}

std::string Texto(std::string_view t) { return std::string(SinBlancos(t)); }

// Every presence failure ends here, so all of them show the one DatosIncompletos warning with no
// point named.
[[noreturn]] void Incompleto() { throw ErrorCorto(ErrorCorto::Clase::DatosIncompletos, kDatosIncompletosCorto); }

[[noreturn]] void Rechazar(Clave clave, std::vector<std::string> datos, int punto)
{
    throw ErrorCorto(ErrorCorto::Clase::Rechazado, clave, datos, punto);
}

Fijo Guardar(double corriente, int punto)
{
    // Beyond what four decimals in 64 bits can hold the figure means nothing
    // for a breaker anyway; say so rather than store a wrapped number.
    if (std::isfinite(corriente) && std::fabs(corriente) < 9.0e14) return Fijo::DesdeDouble(corriente);
    throw ErrorCorto(ErrorCorto::Clase::Rechazado,
                     Clave("La corriente de corto circuito en el punto %1 es demasiado grande para calcularla."),
                     {std::to_string(punto)}, punto);
}

} // namespace

std::optional<double> FactorAlimentacion(std::string_view tipo)
{
    // Compared exactly with the untranslated names, so callers pass the kind as the chain stores
    // it, not as the list shows it.
    if (tipo == kTresFases) return std::sqrt(3.0);
    if (tipo == kFaseLineaLinea) return 2.0;
    if (tipo == kFaseLineaNeutro) return 3.0;
    return std::nullopt;
}

bool CalibreValido(std::string_view calibre)
{
    const std::string_view t = SinBlancos(calibre);
    // Any number passes whatever its value; whether the table covers it is left to
    // ConstanteConductor.
    return LeerNumero(t).has_value() || GaugeCero(t).has_value();
}

std::optional<double> KcmilCalibre(std::string_view calibre)
{
    const std::string_view t = SinBlancos(calibre);
    if (auto n = LeerNumero(t)) return AreaKcmil(*n);
    if (auto g = GaugeCero(t)) return AreaKcmil(*g);
    return std::nullopt;
}

std::optional<double> ConstanteConductor(std::string_view calibre)
{
    const auto x = KcmilCalibre(calibre);
    if (!x || !std::isfinite(*x)) return std::nullopt;
    // x0 holds the kcmil of the previous table entry. Starting it at the first entry refuses any
    // size smaller than 12 AWG at once.
    double x0 = *KcmilCalibre(kConstantes[0].calibre);
    if (*x < x0) return std::nullopt;
    for (size_t j = 0; j < kConstantes.size(); ++j) {
        const double xj = *KcmilCalibre(kConstantes[j].calibre);
        if (*x == xj) return kConstantes[j].c;
        // Never taken at j = 0, since x is at least x0 there, so j − 1 is always an entry.
        // Example: 275 kcmil between 250 (13500) and 300 (14800) gives 13500 + 1300 × 25 / 50 =
        // 14150.
        if (*x < xj) {
            const double c0 = kConstantes[j - 1].c;
            return c0 + (kConstantes[j].c - c0) * (*x - x0) / (xj - x0);
        }
        x0 = xj;
    }
    // Past 750 kcmil the loop ends without a match.
    return std::nullopt;
}

ResultadoCorto CalculoCorto(const EntradaCorto& entrada, const ProgresoCorto& progreso)
{
    using Clase = ErrorCorto::Clase;
    const std::string p = Texto(entrada.Potencia), v = Texto(entrada.Voltaje), z = Texto(entrada.Impedancia);
    // Only emptiness is checked here; this class leaves any shown result on screen.
    if (p.empty() || v.empty() || z.empty()) throw ErrorCorto(Clase::FaltanDatos, kFaltanDatosCorto);

    // Everything the formulas read must be there before anything is computed.
    const auto potencia = LeerNumero(p), voltaje = LeerNumero(v), impedancia = LeerNumero(z);
    if (!potencia || !voltaje || !impedancia) Incompleto();
    // Both passes stop at the first motor, which needs only its rated current; rows after it are
    // never read.
    for (const TramoCorto& t : entrada.Tramos) {
        if (t.Motor) {
            if (!LeerNumero(t.Longitud)) Incompleto();
            break;
        }
        if (!CalibreValido(t.Calibre) || !LeerNumero(t.Longitud) || !LeerNumero(t.Voltaje) ||
                   !FactorAlimentacion(t.Alimentacion)) {
            Incompleto();
        }
    }

    // Values that would divide by zero or make no physical sense.
    if (!(*potencia > 0)) Rechazar(Clave("La potencia del transformador debe ser mayor que cero: %1"), {p}, 0);
    if (!(*voltaje > 0)) Rechazar(Clave("El voltaje del transformador debe ser mayor que cero: %1"), {v}, 0);
    if (!(*impedancia > 0)) Rechazar(Clave("La impedancia del transformador debe ser mayor que cero: %1"), {z}, 0);
    for (size_t i = 0; i < entrada.Tramos.size(); ++i) {
        const TramoCorto& t = entrada.Tramos[i];
        const int punto = static_cast<int>(i) + 1;
        const std::string n = std::to_string(punto);
        if (t.Motor) {
            // The first pass has made sure each LeerNumero here yields a value before it is
            // dereferenced.
            if (*LeerNumero(t.Longitud) < 0)
                Rechazar(Clave("La corriente nominal del motor del tramo #%1 no puede ser negativa: %2"),
                         {n, Texto(t.Longitud)}, punto);
            // Nothing after a motor belongs to the chain.
            break;
        }
        if (*LeerNumero(t.Longitud) < 0)
            Rechazar(Clave("La distancia del tramo #%1 no puede ser negativa: %2"), {n, Texto(t.Longitud)}, punto);
        if (!(*LeerNumero(t.Voltaje) > 0))
            Rechazar(Clave("El voltaje del tramo #%1 debe ser mayor que cero: %2"), {n, Texto(t.Voltaje)}, punto);
        if (!ConstanteConductor(t.Calibre))
            Rechazar(Clave("El calibre %2 del tramo #%1 está fuera de la tabla de constantes de los conductores (de 12 "
                           "AWG a 750 Kcmil)."),
                     {n, Texto(t.Calibre)}, punto);
    }

    // ultimo counts every row given, rows after a motor included.
    const int ultimo = static_cast<int>(entrada.Tramos.size());
    ResultadoCorto r;
    if (progreso) progreso(0, ultimo);
    // P divided by V, by √3, times 100, divided by Z: the order of the method.
    r.Corrientes.push_back(Guardar(100 * (*potencia / *voltaje / std::sqrt(3.0)) / *impedancia, 0));
    for (int i = 1; i <= ultimo; ++i) {
        if (progreso) progreso(i, ultimo);
        const TramoCorto& t = entrada.Tramos[static_cast<size_t>(i - 1)];
        if (t.Motor) {
            // The motor feeds the fault by itself: its contribution alone.
            r.Corrientes.push_back(Guardar(4 * *LeerNumero(t.Longitud), i));
            break;
        }
        // Read back from the stored value, so each point builds on the four-decimal figure kept
        // for the point before, not on a more precise double.
        const double anterior = r.Corrientes.back().Double();
        const double c = *ConstanteConductor(t.Calibre);
        const double k = *FactorAlimentacion(t.Alimentacion);
        // The length goes from metres to feet for the method's constants; f = 0.5, for instance,
        // lowers the current to two thirds of the previous one.
        const double f = MetrosAPies(*LeerNumero(t.Longitud)) * k * anterior / c / *LeerNumero(t.Voltaje);
        r.Corrientes.push_back(Guardar(anterior / (1 + f), i));
    }
    return r;
}

int64_t AmperiosEnteros(Fijo corriente)
{
    const int64_t c = corriente.Crudo();
    const int64_t e = c / Fijo::kEscala;
    // Integer division truncates toward zero, so a negative remainder means the floor lies one
    // lower: −1.5 A gives −2, while 1.5 A gives 1.
    return (c % Fijo::kEscala < 0) ? e - 1 : e;
}

std::string TextoCorriente(Fijo corriente)
{
    const int64_t c = corriente.Crudo();
    // Negated as unsigned so even the most negative value has a defined magnitude.
    const uint64_t a = c < 0 ? 0 - static_cast<uint64_t>(c) : static_cast<uint64_t>(c);
    char decimales[8];
    // Zero-padded to four digits, so a remainder of 5 prints as "0005".
    std::snprintf(decimales, sizeof decimales, "%04u", static_cast<unsigned>(a % Fijo::kEscala));
    return (c < 0 ? "-" : "") + std::to_string(a / Fijo::kEscala) + "." + decimales;
}

namespace {

std::vector<std::string> Campos(const std::string& linea)
{
    std::vector<std::string> campos;
    size_t desde = 0;
    for (;;) {
        const size_t tab = linea.find('\t', desde);
        // Every tab splits and empty fields are kept: "a\t\tb" gives three fields and an empty
        // line one empty field.
        campos.push_back(linea.substr(desde, tab == std::string::npos ? std::string::npos : tab - desde));
        if (tab == std::string::npos) return campos;
        desde = tab + 1;
    }
}

} // namespace

EntradaCorto LeerCadenaCorto(const std::vector<std::string>& lineas, const std::string& nombre)
{
    // Blank lines at the end (an editor's last line end) are not sections.
    size_t total = lineas.size();
    while (total > 0 && SinBlancos(lineas[total - 1]).empty()) --total;
    if (total == 0) throw ErrorArchivo(nombre, Clave("El archivo está vacío"));
    EntradaCorto e;
    // The transformer's fields are stored untrimmed; CalculoCorto trims and checks them.
    const auto primera = Campos(lineas[0]);
    if (primera.size() != 3)
        throw ErrorArchivo(
            nombre,
            Clave("La línea %1 debe tener tres valores separados por tabuladores: potencia, voltaje e impedancia"),
            {"1"});
    e.Potencia = primera[0];
    e.Voltaje = primera[1];
    e.Impedancia = primera[2];
    for (size_t i = 1; i < total; ++i) {
        const auto c = Campos(lineas[i]);
        const std::string n = std::to_string(i + 1);
        if (c.size() != 5)
            throw ErrorArchivo(nombre,
                               Clave("La línea %1 debe tener cinco valores separados por tabuladores: calibre, "
                                     "distancia, voltaje, tipo de alimentación y motor"),
                               {n});
        const std::string_view motor = SinBlancos(c[4]);
        // Only the motor flag is trimmed and checked here; the other fields are left for
        // CalculoCorto.
        if (motor != "0" && motor != "1")
            throw ErrorArchivo(nombre, Clave("El indicador de motor de la línea %1 debe ser 0 o 1: \"%2\""), {n, CitaLinea(c[4])});
        e.Tramos.push_back({c[0], c[1], c[2], c[3], motor == "1"});
    }
    return e;
}

} // namespace trazel
