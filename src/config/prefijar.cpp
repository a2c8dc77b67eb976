#include "config/prefijar.h"

#include "common/archivo.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "common/traduccion.h"
#include "config/tablas_integradas.h"

#include <utility>

namespace trazel {

namespace fs = std::filesystem;

namespace {

constexpr Clave kAvisoSeguridad =
    Clave("El valor introducido como FACTOR DE SEGURIDAD es incoherente, favor corregirlo para y continuar.");
constexpr Clave kAvisoUtilizacion =
    Clave("El valor introducido como FACTOR DE UTILIZACIÓN es incoherente, favor corregirlo para y continuar.");
constexpr Clave kAvisoCircuitos =
    Clave("El valor introducido como numero de circuitos es incoherente, favor corregirlo para y continuar.");

// The pointer is rewritten whole with a single line: the preset's full path.
void EscribirPuntero(const fs::path& programa, PresetElegido p)
{
    EscritorLineas e;
    e.Texto(RutaPreset(programa, p).string());
    EscribirAtomico(RutaReal(programa, archivos::kPresetActivo), e);
}

constexpr Clave kPunteroAjeno = Clave("El archivo no nombra el juego de factores activo");

} // namespace

const std::array<CajaFactor, 14>& CajasFactores()
{
    // Each box has its name, its default text and its warning, and several boxes share the same
    // warning. Entry i belongs to the factor FactoresEnOrden puts at i.
    static const std::array<CajaFactor, 14> cajas = {{
        {"demprom0", "3",
         Clave("El valor introducido como DEMANDA PROMEDIO es incoherente, favor corregirlo para y continuar.")},
        {"ampgeneral0", "20",
         Clave("El valor introducido como ampacidad es incoherente, favor corregirlo para y continuar.")},
        {"ncocina0", "2", kAvisoCircuitos},
        {"capcocina0", "1500",
         Clave("El valor introducido como la capacidad del circuitos es incoherente, favor corregirlo para y "
               "continuar.")},
        {"nlavanderia0", "1", kAvisoCircuitos},
        {"caplavanderia0", "1500",
         Clave("El valor introducido como capacidad de circuitos es incoherente, favor corregirlo para y continuar.")},
        {"framal0", "1", kAvisoSeguridad},
        {"falim0", "1", kAvisoSeguridad},
        {"futil0", ".7", kAvisoUtilizacion},
        {"motramal0", "1.25", kAvisoSeguridad},
        {"motprincipal0", "1.25",
         Clave("El valor introducido como FACTOR DE PROTECCIÓN PARA ALIMENTADOR PRINCIPAL es incoherente, favor "
               "corregirlo "
               "para y continuar.")},
        {"fsramalgen0", "1", kAvisoSeguridad},
        {"fsalimgen0", "1", kAvisoSeguridad},
        {"fugen0", "150", kAvisoUtilizacion},
    }};
    return cajas;
}

std::array<Fijo*, 14> FactoresEnOrden(ConjuntoFactores& c)
{
    // This order must match CajasFactores and LeerPreset's list. Factor i fills box i and preset
    // line i + 2.
    return {&c.demprom, &c.ampgeneral, &c.ncocina,      &c.capcocina,  &c.nlavanderia,
            &c.caplavanderia, &c.framal, &c.falim,      &c.futil,      &c.motramal,
            &c.motprincipal,  &c.fsramalgen, &c.fsalimgen, &c.fugen};
}

std::array<const Fijo*, 14> FactoresEnOrden(const ConjuntoFactores& c)
{
    // The non-const list is reused so the order is written only once; nothing is written through
    // these pointers.
    auto p = FactoresEnOrden(const_cast<ConjuntoFactores&>(c));
    std::array<const Fijo*, 14> r;
    for (size_t i = 0; i < p.size(); ++i) r[i] = p[i];
    return r;
}

std::optional<Fijo> ValorFactor(const std::string& texto)
{
    // Any size or sign is a design choice of the user's; only what the
    // factor cannot hold (beyond about 9.2E+14) is refused, or the preset
    // would be written and then fail to load at the next start.
    try {
        // DesdeTexto throws Error for text it cannot read or hold, and that is turned into
        // nullopt.
        return Fijo::DesdeTexto(texto);
    } catch (const Error&) {
        return std::nullopt;
    }
}

void EscribirPresetNec96(const fs::path& programa)
{
    EscritorLineas nec;
    // The NEC 1996 preset is rebuilt from the built-in lines, each one written as text.
    for (const auto& l : LineasIntegradas(archivos::kPresetNec96)) nec.Texto(l);
    EscribirAtomico(RutaReal(programa, archivos::kPresetNec96), nec);
}

fs::path RutaPreset(const fs::path& programa, PresetElegido p)
{
    // Any choice other than Nec96 maps to the personal preset.
    return RutaReal(programa, p == PresetElegido::Nec96 ? archivos::kPresetNec96 : archivos::kPresetPersonal);
}

std::optional<PresetElegido> PresetNombrado(const fs::path& programa, const std::string& linea)
{
    if (linea.empty()) return std::nullopt;
    // The first test is an exact match with either preset's path after lexical normalization.
    const fs::path nombrado = fs::path(linea).lexically_normal();
    for (PresetElegido p : {PresetElegido::Nec96, PresetElegido::Personal})
        if (nombrado == RutaPreset(programa, p).lexically_normal()) return p;
    // The pointer holds a full path, so it goes stale whenever the program
    // folder is moved, copied, renamed in "Path" or reached another way, and
    // on Windows it is written with its own separators and case. The preset
    // it meant is the one of the same name in the "sistema" of the folder
    // in use.
    const auto corte = linea.find_last_of("\\/");
    // A bare file name with no separator is refused. Otherwise the last folder before the file
    // must match the "sistema" folder's name, ignoring case, and the file name must match a
    // preset's file name the same way.
    if (corte == std::string::npos) return std::nullopt;
    const std::string carpeta = NombreFinal(std::string_view(linea).substr(0, corte));
    if (!MismoNombreSinMayusculas(carpeta, NombreFinal(archivos::kSistema))) return std::nullopt;
    const std::string nombre = linea.substr(corte + 1);
    for (PresetElegido p : {PresetElegido::Nec96, PresetElegido::Personal})
        if (MismoNombreSinMayusculas(nombre, RutaPreset(programa, p).filename().string())) return p;
    return std::nullopt;
}

std::optional<ReparacionPuntero> RepararPuntero(const fs::path& programa, const std::string& linea,
                                                const std::function<bool(PresetElegido)>& existe)
{
    const fs::path puntero = RutaReal(programa, archivos::kPresetActivo);
    const auto p = PresetNombrado(programa, linea);
    // A pointer that names a preset that exists needs no repair.
    if (p && existe(*p)) return std::nullopt;
    // The error names the missing preset when the pointer named one, or the pointer file itself
    // when it named none. In both cases the repair points back to NEC 1996.
    ErrorArchivo fallo =
        p ? ErrorArchivo(linea, Clave("No se puede abrir el archivo")) : ErrorArchivo(puntero.string(), kPunteroAjeno);
    return ReparacionPuntero{RutaPreset(programa, PresetElegido::Nec96).string(), std::move(fallo)};
}

PresetLeido LeerPresetActivo(const fs::path& programa)
{
    const fs::path puntero = RutaReal(programa, archivos::kPresetActivo);
    std::error_code ec;
    // A missing pointer is created, naming NEC 1996, before it is read. A failure writing it here
    // is outside the try block and reaches the caller.
    if (!fs::exists(puntero, ec)) EscribirPuntero(programa, PresetElegido::Nec96);

    PresetLeido r;
    try {
        LectorLineas lector(puntero);
        // An empty pointer file gives an empty line, which names no preset, so it is refused as a
        // foreign pointer.
        const std::string linea = lector.Fin() ? std::string() : lector.SiguienteTexto();
        auto elegido = PresetNombrado(programa, linea);
        if (!elegido) throw ErrorArchivo(puntero.string(), kPunteroAjeno);
        r.elegido = *elegido;
        r.factores = LeerPreset(RutaPreset(programa, r.elegido));
    } catch (const ErrorArchivo& x) {
        // NEC 1996 is always at hand, and the pointer goes back to it so the
        // next reader (the next start, the design-factor window) does not
        // fail the same way or, worse, find something else.
        r.fallo = x;
        r.elegido = PresetElegido::Nec96;
        r.factores = ConjuntoFactores::Nec96();
        EscribirPuntero(programa, PresetElegido::Nec96);
    }
    auto factores = FactoresEnOrden(std::as_const(r.factores));
    // The texts are the loaded four-decimal values in shortest form, whichever preset or fallback
    // gave them.
    for (size_t i = 0; i < factores.size(); ++i) r.textos[i] = TextoNumero(factores[i]->Double());
    return r;
}

std::optional<ErrorArchivo> CargarFactoresActivos(ConfiguracionSesion& sesion)
{
    // A failure writing the pointer, whether on creation or in the fallback, escapes
    // LeerPresetActivo. The session then still gets NEC 1996, and the error is returned.
    try {
        PresetLeido leido = LeerPresetActivo(sesion.RutaPrograma);
        sesion.Factores = leido.factores;
        // No error is returned when the named preset loaded.
        return leido.fallo;
    } catch (const ErrorArchivo& x) {
        sesion.Factores = ConjuntoFactores::Nec96();
        return x;
    }
}

std::string AvisoPresetNoCargado(const ErrorArchivo& fallo, Idioma idioma)
{
    // The reason is translated into the same language as the message; %1 is the file's path and %2
    // is that reason.
    const std::string motivo = fallo.MotivoTraducido([idioma](Clave c) { return TraducirCorrecto(c, idioma); });
    return TraducirMensaje(
        Clave("No se pudieron cargar los factores de diseño del archivo %1 (%2). Se usan los factores del NEC 1996."),
        idioma, {fallo.ruta(), motivo});
}

ConjuntoFactores RestaurarNec96(const fs::path& programa)
{
    // Only the pointer is rewritten here; the NEC 1996 preset file is left as it is.
    EscribirPuntero(programa, PresetElegido::Nec96);
    return ConjuntoFactores::Nec96();
}

ResultadoGuardar GuardarPersonal(const fs::path& programa, const OpcionEconomizar& balanceoLimitado,
                                 const std::array<std::string, 14>& textos)
{
    ResultadoGuardar r;
    r.factores.BalanceoLimitado = balanceoLimitado;
    auto factores = FactoresEnOrden(r.factores);
    EscritorLineas e;
    e.Texto(balanceoLimitado.Linea());
    for (size_t i = 0; i < textos.size(); ++i) {
        auto valor = ValorFactor(textos[i]);
        // The first box that cannot be read stops the save. Its index is returned and no file is
        // written, and r.factores is then only partly filled. For example, "abc" in box 8 gives
        // cajaInvalida 8.
        if (!valor) {
            r.cajaInvalida = static_cast<int>(i);
            return r;
        }
        *factores[i] = *valor;
        // The box's own number, not its four-decimal value: the preset keeps
        // what the user typed.
        e.NumeroOTexto(textos[i]);
    }
    // The preset is written before the pointer, so a failed preset write never leaves the pointer
    // naming a personal preset that was not written.
    EscribirAtomico(RutaPreset(programa, PresetElegido::Personal), e);
    EscribirPuntero(programa, PresetElegido::Personal);
    return r;
}

std::string LineaVisorNec(const fs::path& programa)
{
    const fs::path ruta = RutaReal(programa, archivos::kVisorNec);
    std::error_code ec;
    // A missing viewer file is created holding the default line.
    if (!fs::exists(ruta, ec)) {
        EscritorLineas e;
        e.Texto(kLineaVisorNecPredeterminada);
        EscribirAtomico(ruta, e);
    }
    LectorLineas lector(ruta);
    // An empty file gives an empty string.
    return lector.Fin() ? std::string() : lector.SiguienteTexto();
}

} // namespace trazel
