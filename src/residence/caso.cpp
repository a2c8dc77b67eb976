#include "residence/caso.h"

#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/prefijar.h"
#include "config/tablas_integradas.h"
#include "config/tablas_motor.h"
#include "residence/entrada_casa.h"

#include <random>
#include <system_error>

namespace trazel {

CarpetaTrabajo::CarpetaTrabajo()
{
    std::random_device azar;
    const auto base = std::filesystem::temp_directory_path();
    do {
        ruta_ = base / ("trazel-case-" + std::to_string(azar()) + std::to_string(azar()));
    } while (std::filesystem::exists(ruta_));
    std::error_code ec;
    std::filesystem::create_directories(RutaReal(ruta_, archivos::kTmp), ec);
    if (ec) throw ErrorArchivo(ruta_.string(), Clave("No se puede crear la carpeta"));
}

CarpetaTrabajo::~CarpetaTrabajo()
{
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);  // a leftover in the temporary folder harms nothing
}

std::optional<OpcionesCaso> LeerArgumentosCaso(const std::vector<std::string>& argumentos)
{
    OpcionesCaso o;
    std::vector<std::string> posicionales;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (a == "--sistema" || a == "--lang") {
            if (i + 1 >= argumentos.size()) return std::nullopt;
            const std::string& valor = argumentos[++i];
            if (a == "--sistema") {
                if (valor.empty()) return std::nullopt;
                o.Sistema = valor;
            } else if (valor == "1") {
                o.Lengua = Idioma::Espanol;
            } else if (valor == "2") {
                o.Lengua = Idioma::Ingles;
            } else {
                return std::nullopt;
            }
        } else if (a.size() > 1 && a[0] == '-') {
            return std::nullopt;
        } else {
            posicionales.push_back(a);
        }
    }
    if (posicionales.size() != 2 || posicionales[0].empty() || posicionales[1].empty()) return std::nullopt;
    o.Diseno = posicionales[0];
    o.Salida = posicionales[1];
    return o;
}

namespace {

// An entry of a folder by name, the case of the letters aside; with
// `soloArchivos`, regular files only.
std::optional<std::filesystem::path> BuscarEntrada(const std::filesystem::path& carpeta, std::string_view nombre,
                                                   bool soloArchivos)
{
    std::error_code ec;
    auto sirve = [&](const std::filesystem::path& p) {
        return soloArchivos ? std::filesystem::is_regular_file(p, ec)
                            : std::filesystem::exists(std::filesystem::symlink_status(p, ec));
    };
    auto exacto = carpeta / std::string(nombre);
    if (sirve(exacto)) return exacto;
    for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        if (MismoNombreSinMayusculas(it->path().filename().string(), nombre) && sirve(it->path())) return it->path();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> BuscarEnCarpeta(const std::filesystem::path& carpeta, std::string_view nombre)
{
    return BuscarEntrada(carpeta, nombre, true);
}

std::vector<std::string> LineasTablaCaso(const std::optional<std::filesystem::path>& sistema, const char* relativo)
{
    // Whatever stands under the table's name is the table, as in the
    // program's own sistema folder: a folder or a file that cannot be read
    // is refused, never replaced by the built-in table.
    if (sistema) {
        if (auto ruta = BuscarEntrada(*sistema, NombreFinal(relativo), false)) return LeerLineasTabla(*ruta, relativo);
    }
    return LineasIntegradas(relativo);
}

std::string RutaTablaCaso(const std::optional<std::filesystem::path>& sistema, const std::string& relativo)
{
    const std::string carpeta = std::string(archivos::kSistema) + "\\";
    if (!sistema || relativo.compare(0, carpeta.size(), carpeta) != 0) return relativo;
    const auto ruta = BuscarEntrada(*sistema, NombreFinal(relativo), false);
    return ruta ? ruta->string() : relativo;
}

std::string MensajeCaso(const Error& e, const OpcionesCaso& opciones)
{
    // The readers name a table by its relative name, which the runs of the
    // program and of trazel-case share; only here is it known which file
    // that was.
    if (const auto* x = dynamic_cast<const ErrorArchivo*>(&e)) {
        const std::string ruta = RutaTablaCaso(opciones.Sistema, x->ruta());
        if (ruta != x->ruta())
            return TraducirError(ErrorArchivo(ruta, Clave(x->clave()), x->datos()), opciones.Lengua);
    }
    return TraducirError(e, opciones.Lengua);
}

ConjuntoFactores FactoresCaso(const std::optional<std::filesystem::path>& sistema)
{
    if (!sistema) return ConjuntoFactores::Nec96();

    // The presets and the pointer go into a program folder of the run's own,
    // as the program holds them after start-up, and are read there by
    // start-up's own reader of the active preset.
    CarpetaTrabajo trabajo;
    const std::filesystem::path& programa = trabajo.Ruta();
    std::error_code ec;
    std::filesystem::create_directories(RutaReal(programa, archivos::kSistema), ec);
    if (ec) throw ErrorArchivo(RutaReal(programa, archivos::kSistema).string(), Clave("No se puede crear la carpeta"));
    EscribirPresetNec96(programa);
    const auto personal = BuscarEnCarpeta(*sistema, NombreFinal(archivos::kPresetPersonal));
    if (personal)
        EscribirBytesAtomico(RutaPreset(programa, PresetElegido::Personal), LeerBytes(*personal));
    const auto puntero = BuscarEnCarpeta(*sistema, NombreFinal(archivos::kPresetActivo));
    if (puntero) {
        // Copied as it is: the reader takes a line naming a preset of the
        // "sistema" of another machine as one naming the same preset here.
        LectorLineas lector(*puntero);
        EscritorLineas e;
        e.Texto(lector.Fin() ? std::string() : lector.SiguienteTexto());
        EscribirAtomico(RutaReal(programa, archivos::kPresetActivo), e);
    }

    PresetLeido leido = LeerPresetActivo(programa);
    if (leido.fallo) {
        // Start-up would warn and go on with NEC 1996; a case meant other
        // factors, so the run is refused, naming the case's own file.
        const ErrorArchivo& x = *leido.fallo;
        std::string ruta = x.ruta();
        if (ruta == RutaReal(programa, archivos::kPresetActivo).string() && puntero)
            ruta = puntero->string();
        else if (ruta == RutaPreset(programa, PresetElegido::Personal).string())
            ruta = personal ? personal->string() : (*sistema / NombreFinal(archivos::kPresetPersonal)).string();
        throw ErrorArchivo(ruta, Clave(x.clave()), x.datos());
    }
    return leido.factores;
}

EntradaVivienda EntradaCaso(const RegistroDisenoCasa& diseno, const std::optional<std::filesystem::path>& sistema,
                            Idioma idioma)
{
    CajasVivienda cajas;
    if (!diseno.Area.EsNumero())
        throw Error(Clave("El área del diseño no es un número: \"%1\""), {CitaLinea(diseno.Area.Texto())});
    cajas.AreaM2 = diseno.Area.Numero();
    if (diseno.Salidas.EsNumero()) cajas.Salidas = diseno.Salidas.Numero();
    else if (!diseno.Salidas.Texto().empty())
        throw Error(Clave("Las salidas del diseño no son un número: \"%1\""), {CitaLinea(diseno.Salidas.Texto())});
    cajas.TextoVoltajePrimario = VoltajeDeDiseno(diseno.TextoVoltajePrimario);
    cajas.TextoVoltajeSecundario = VoltajeDeDiseno(diseno.TextoVoltajeSecundario);
    cajas.TipoTuberia = diseno.TipoTuberia;
    const ConjuntoFactores factores = FactoresCaso(sistema);

    // The design goes into a tmp folder of its own the way the residence
    // window puts an opened design there, and the input is captured from it
    // as the window captures it.
    CarpetaTrabajo trabajo;
    AplicarDisenoCasa(trabajo.Ruta(), diseno);
    return CapturarEntradaVivienda(trabajo.Ruta(), cajas, factores, idioma,
                                   [&](const char* relativo) { return LineasTablaCaso(sistema, relativo); });
}

SalidaCaso EjecutarCaso(const OpcionesCaso& opciones)
{
    return EjecutarCasoCon(
        opciones,
        [](const OpcionesCaso& o) {
            return CalculoVivienda(EntradaCaso(LeerArchivoDisenoCasa(o.Diseno, o.Lengua), o.Sistema, o.Lengua));
        },
        [&](const ResultadoVivienda& r) {
            EscribirResultadoVivienda(opciones.Salida / NombreFinal(archivos::kResuelto),
                                      opciones.Salida / NombreFinal(archivos::kCabTierra), r);
        });
}

} // namespace trazel
