/*
 * Turns the residence window's boxes into values and texts. Outlets and area are each derived from
 * the other through the fugen and demprom factors, refusing a zero divisor, a result that is not
 * finite and an area beyond the square-foot limit. Completar joins either direction into one
 * CargaGeneral, so CargaGeneralDeArea and CargaGeneralDeSalidas refuse in the same cases. The
 * other functions build what the window shows: normalized voltages, the conduit kind, appliance
 * lines and details, and the expansion tooltip. Fixed pieces go through the Traductor, while
 * numbers and units are written as they are.
 */
#include "residence/entrada_casa.h"

#include "common/numero.h"
#include "residence/pagina_aparato.h"
#include "common/traduccion.h"

#include <cmath>

namespace trazel {
namespace {

// Beyond this a value no longer fits the four-decimal fixed point the
// reports and the calculation keep it in.
constexpr double kMaximoPies2 = 9e14;

// A number is floored and written in its file form, while a text cell comes back unchanged, so a
// damaged row still shows what it holds.
std::string NumeroRedondeado(const Valor& v)
{
    if (!v.EsNumero()) return v.Texto();
    return EscribirNumero(std::floor(v.Numero()));
}

// Flooring, not truncation: 2999.9 gives 2999 and -0.5 gives -1.
std::string Entero(double x) { return TextoNumero(std::floor(x)); }

} // namespace

// Example: with demprom 3 and fugen 180, 100 m² is about 1076.39 ft², so 1076.39 * 3 / 180 gives
// about 17.94 outlets, left unrounded for the caller.
std::optional<double> SalidasDeArea(double areaM2, const ConjuntoFactores& f)
{
    const double fugen = f.fugen.Double();
    if (fugen == 0) return std::nullopt;
    const double nn = M2APies2(areaM2) * f.demprom.Double() / fugen;
    // A huge area or factor can overflow to infinity, which must not reach the caller as a count.
    if (!std::isfinite(nn)) return std::nullopt;
    return nn;
}

// This is the inverse of SalidasDeArea: 17.94 outlets with demprom 3 and fugen 180 give about
// 1076.4 ft², or about 100 m².
std::optional<double> AreaDeSalidas(double salidas, const ConjuntoFactores& f)
{
    const double demprom = f.demprom.Double();
    if (demprom == 0) return std::nullopt;
    const double area = Pies2AM2(salidas / demprom * f.fugen.Double());
    if (!std::isfinite(area)) return std::nullopt;
    return area;
}

std::optional<int64_t> PiesCuadrados(double areaM2)
{
    const double pies = M2APies2(areaM2);
    // NaN and infinities fail isfinite before the limit is checked, and the limit keeps the
    // rounded value well inside int64_t.
    if (!std::isfinite(pies) || std::fabs(pies) > kMaximoPies2) return std::nullopt;
    // nearbyint rounds halves to even under the default rounding mode.
    return static_cast<int64_t>(std::nearbyint(pies));
}

namespace {

// It takes both halves already derived, so the area direction and the outlets direction both give
// nothing when either half is missing.
std::optional<CargaGeneral> Completar(std::optional<double> salidas, std::optional<double> areaM2)
{
    if (!salidas || !areaM2) return std::nullopt;
    // Square feet are checked before the fixed point, so an area beyond kMaximoPies2 is refused
    // even when its outlets would fit.
    const auto pies = PiesCuadrados(*areaM2);
    if (!pies) return std::nullopt;
    try {
        return CargaGeneral{*salidas, *areaM2, *pies, Fijo::DesdeDouble(*salidas)};
    } catch (const Error&) {
        // Too many outlets to keep: no value at all.
        return std::nullopt;
    }
}

} // namespace

std::optional<CargaGeneral> CargaGeneralDeArea(double areaM2, const ConjuntoFactores& f)
{
    return Completar(SalidasDeArea(areaM2, f), areaM2);
}

std::optional<CargaGeneral> CargaGeneralDeSalidas(double salidas, const ConjuntoFactores& f)
{
    return Completar(salidas, AreaDeSalidas(salidas, f));
}

std::optional<std::string> NormalizarVoltaje(std::string_view texto)
{
    auto n = LeerNumero(texto);
    if (!n || !std::isfinite(*n)) return std::nullopt;
    // Rewriting through TextoNumero makes equal voltages show the same text, whatever leading
    // zeros or trailing point were typed.
    return TextoNumero(*n);
}

std::string VoltajeDeDiseno(const std::string& texto) { return NormalizarVoltaje(texto).value_or(texto); }

std::optional<Clave> ClaveTuberia(std::string_view texto)
{
    // A text must match the Spanish key text or its English translation exactly, with no trimming
    // or case folding, so "metálica" is refused.
    for (Clave tipo : {Clave("Metálica"), Clave("No Metálica")})
        if (texto == tipo.Texto() || texto == TraducirCorrecto(tipo, Idioma::Ingles)) return tipo;
    return std::nullopt;
}

bool TuberiaNoMetalica(const std::string& texto)
{
    const std::optional<Clave> tipo = ClaveTuberia(texto);
    // Throwing, rather than returning false, keeps an unknown text from counting as metallic.
    if (!tipo)
        throw Error(Clave("El tipo de tubería no es \"Metálica\" ni \"No Metálica\": \"%1\""), {CitaLinea(texto)});
    return *tipo == Clave("No Metálica");
}

std::string LineaListaAparato(const FilaAparato& fila, const Traductor& t)
{
    // Cells missing from a short row read as empty text, so the line still forms with nothing in
    // their place.
    auto campo = [&](std::size_t k) { return k < fila.size() ? fila[k] : Valor(std::string()); };
    // The cells are taken in column order: 0 kind, 1 power, 2 voltage, 3 current.
    const std::string linea = campo(0).Texto() + t(Clave(" de ")) + NumeroRedondeado(campo(1)) + " W, " +
                              NumeroRedondeado(campo(2)) + " V, " + NumeroRedondeado(campo(3)) + " A";
    // The list shows what the files can hold.
    return NormalizarTexto(linea);
}

std::string DetallesAparatoInicio(const RegistroAparato& r, const Traductor& t)
{
    // Power, voltage and current are floored, the two safety factors are written as they are, and
    // the sentence is left open for the caller to end.
    return r.tipo + t(Clave(" de ")) + Entero(r.potencia) + t(Clave(" W, alimentado con ")) + Entero(r.voltaje) +
           t(Clave(" V y una corriente de ")) + Entero(r.amperio) + t(Clave(" A; con factores de seguridad de ")) +
           TextoNumero(r.motramal) + t(Clave(" para su circuito ramal y ")) + TextoNumero(r.motprin);
}

std::string DetallesAparato(const RegistroAparato& r, const Traductor& t)
{
    std::string s = DetallesAparatoInicio(r, t);
    // Only resistive kinds name a utilization factor; every other kind ends right after the feeder
    // factor.
    if (EsTipoResistivo(r.tipo))
        s += t(Clave(" para el alimentador principal y un factor de utilización de ")) + TextoNumero(r.futil) +
             t(Clave("."));
    else
        s += t(Clave(" para el alimentador principal."));
    return s;
}

// Any line that is not a number counts as no expansion, whatever its text.
bool HayExpansion(const Valor& porcentaje) { return porcentaje.EsNumero() && porcentaje.Numero() != 0; }

std::string AyudaExpansion(const Valor& porcentaje, const Traductor& t)
{
    if (!HayExpansion(porcentaje))
        return t(Clave("Seleccione para considerar futuro (actualmente no se está considerando)"));
    // The percentage text is inserted untranslated between translated pieces.
    return t(Clave("Seleccione para considerar futuro(actualmente ")) + porcentaje.Texto() + "%)";
}

} // namespace trazel
