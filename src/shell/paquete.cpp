#include "shell/paquete.h"

#include "platform/advertencia.h"
#include "common/error.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/prefijar.h"
#include "config/tablas_motor.h"
#include "platform/mensajes.h"
#include "common/traduccion.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace trazel {

namespace {

// The bare name of a program constant ("\sistema\Conductor.amp" -> "Conductor.amp").
// Packages made where names do not depend on case may spell a table
// differently; the program's own spelling is the one its readers open.
std::string NombreCanonico(const std::string& nombre)
{
    for (const char* c : {archivos::kConductores, archivos::kCargaGeneral, archivos::kBreakers, archivos::kPaneles,
                          archivos::kTierra, archivos::kDemandaSecadoras, archivos::kResistencias, archivos::kVisorNec,
                          archivos::kPresetNec96, archivos::kPresetPersonal, archivos::kPresetActivo}) {
        const std::string propio = NombreFinal(c);
        if (MismoNombreSinMayusculas(propio, nombre)) return propio;
    }
    return nombre;
}

bool NombreAceptable(const std::string& nombre)
{
    // A NUL would cut the name short where the system opens it: the file
    // written would not be the one the package names.
    return !nombre.empty() && nombre != "." && nombre != ".." && nombre.find('/') == std::string::npos &&
           nombre.find('\\') == std::string::npos && nombre.find('\0') == std::string::npos;
}

constexpr Clave kTablaDelPaquete("%1 del paquete %2");

// A table of a package that the calculations could misread. The table is
// not yet in "sistema", so the fault names it inside the package the user
// chose, the only place it is.
class ErrorTablaPaquete : public ErrorArchivo {
public:
    ErrorTablaPaquete(const ErrorArchivo& falla, const std::string& tabla, const std::string& paquete)
        : ErrorArchivo(Rellenar(kTablaDelPaquete.Texto(), {tabla, paquete}), Clave(falla.clave()), falla.datos()),
          tabla_(tabla), paquete_(paquete)
    {
    }
    std::string Traducido(const Traductor& traducir) const override
    {
        return MotivoTraducido(traducir) + ": " + Rellenar(traducir(kTablaDelPaquete), {tabla_, paquete_});
    }

private:
    std::string tabla_;
    std::string paquete_;
};

// A table the calculations could misread refuses the whole package before
// any file changes; `paquete` names where it came from.
void ComprobarTablas(const std::vector<RegistroPaquete>& registros, const std::optional<std::string>& paquete)
{
    for (const auto& r : registros) {
        std::vector<std::string> lineas;
        for (const auto& v : r.lineas) lineas.push_back(v.Texto());
        try {
            ComprobarTabla((std::string(archivos::kSistema) + "\\" + NombreCanonico(r.nombre)).c_str(), lineas);
        } catch (const ErrorArchivo& x) {
            if (!paquete) throw;
            throw ErrorTablaPaquete(x, r.nombre, *paquete);
        }
    }
}

} // namespace

const std::string& MarcaPaquete()
{
    // Bytes 7E FD CF 5F FE DC A2 32 D6 B5 of Windows-1252.
    static const std::string marca = "~\xC3\xBD\xC3\x8F_\xC3\xBE\xC3\x9C\xC2\xA2" "2\xC3\x96\xC2\xB5";
    return marca;
}

EscritorLineas LineasPaquete(const fs::path& programa)
{
    const fs::path sistema = RutaReal(programa, archivos::kSistema);
    std::vector<fs::path> archivosSistema;
    std::error_code ec;
    for (fs::directory_iterator it(sistema, ec), fin; !ec && it != fin; it.increment(ec)) {
        std::error_code ec2;
        const std::string nombre = it->path().filename().string();
        // Folders and hidden files are not part of the configuration.
        if (it->is_regular_file(ec2) && !nombre.empty() && nombre[0] != '.') archivosSistema.push_back(it->path());
    }
    std::sort(archivosSistema.begin(), archivosSistema.end());
    EscritorLineas e;
    for (const auto& ruta : archivosSistema) {
        e.Texto(MarcaPaquete());
        e.Texto(ruta.filename().string());
        LectorLineas lector(ruta);
        while (!lector.Fin()) EscribirComoLeido(e, LeerLinea(lector));
    }
    return e;
}

std::vector<RegistroPaquete> LeerPaquete(const fs::path& ruta)
{
    LectorLineas lector(ruta);
    if (lector.Fin() || lector.SiguienteTexto() != MarcaPaquete())
        throw ErrorArchivo(ruta.string(), Clave("El archivo no es un paquete de configuración de Trazel V1.0"));
    std::vector<RegistroPaquete> registros;
    while (!lector.Fin()) {
        RegistroPaquete r;
        r.nombre = lector.SiguienteTexto();
        if (!NombreAceptable(r.nombre))
            throw ErrorArchivo(ruta.string(),
                               Clave("El paquete nombra un archivo que no puede ser de la carpeta sistema: \"%1\""),
                               {CitaLinea(r.nombre)});
        while (!lector.Fin()) {
            Valor v = LeerLinea(lector);
            if (!v.EsNumero() && v.Texto() == MarcaPaquete()) break;
            r.lineas.push_back(std::move(v));
        }
        registros.push_back(std::move(r));
    }
    ComprobarTablas(registros, ruta.string());
    return registros;
}

std::optional<ErrorArchivo> InstalarPaquete(const fs::path& programa, const std::vector<RegistroPaquete>& registros)
{
    const fs::path sistema = RutaReal(programa, archivos::kSistema);
    std::error_code ec;
    fs::create_directories(sistema, ec);
    const std::string puntero = NombreFinal(archivos::kPresetActivo);
    ComprobarTablas(registros, std::nullopt);
    std::vector<ArchivoNuevo> nuevos;
    std::optional<ErrorArchivo> fallo;
    for (const auto& r : registros) {
        const std::string nombre = NombreCanonico(r.nombre);
        EscritorLineas e;
        if (nombre == puntero) {
            // The preset it names must be one of this installation, there
            // once the package is in.
            const std::string linea = r.lineas.empty() ? std::string() : r.lineas.front().Texto();
            auto existe = [&](PresetElegido p) {
                const std::string preset = RutaPreset(programa, p).filename().string();
                for (const auto& otro : registros)
                    if (NombreCanonico(otro.nombre) == preset) return true;
                std::error_code ec2;
                return fs::is_regular_file(RutaPreset(programa, p), ec2);
            };
            if (auto reparacion = RepararPuntero(programa, linea, existe)) {
                e.Texto(reparacion->linea);
                fallo = reparacion->fallo;
                nuevos.push_back({sistema / nombre, e.Bytes()});
                continue;
            }
        }
        for (const auto& v : r.lineas) EscribirComoLeido(e, v);
        nuevos.push_back({sistema / nombre, e.Bytes()});
    }
    EscribirVariosAtomico(nuevos);
    return fallo;
}

std::vector<plataforma::FiltroArchivo> FiltrosPaquete()
{
    return {{"Todos los Archivos (*.*)", "*"}, {"Trazel V1.0 (*.SET)", "*.SET"}};
}

namespace {
void AdvertirPaquete(plataforma::IMensajes& m, const std::string& texto, Idioma idioma)
{
    trazel::Advertir(&m, texto, idioma);
}
} // namespace

void ExportarConfiguracion(const Sesion& s, plataforma::IMensajes& m, plataforma::IDialogosArchivo& d)
{
    const fs::path temporal = RutaReal(s.RutaPrograma, archivos::kPaqueteTemporal);
    try {
        // Assembled before the dialog: what the user names is a copy.
        Escribir(temporal, LineasPaquete(s.RutaPrograma));
    } catch (const Error& x) {
        AdvertirPaquete(m, TraducirError(x, s.Idioma), s.Idioma);
        return;
    }
    const std::string destino =
        d.Guardar(TraducirCorrecto(Clave("Guardar Configuración Actual..."), s.Idioma), FiltrosPaquete(), 1, {}, "SET");
    if (destino.empty()) return;
    try {
        EscribirBytesAtomico(fs::path(destino), LeerBytes(temporal));
    } catch (const Error& x) {
        AdvertirPaquete(m, TraducirError(x, s.Idioma), s.Idioma);
    }
}

void ImportarConfiguracion(Sesion& s, plataforma::IMensajes& m, plataforma::IDialogosArchivo& d)
{
    const std::string ruta =
        d.Abrir(TraducirCorrecto(Clave("Abrir Nueva Configuración..."), s.Idioma), FiltrosPaquete(), 1);
    if (ruta.empty()) return;
    std::error_code ec;
    if (!fs::exists(fs::path(ruta), ec)) {
        AdvertirPaquete(m,
                 TraducirCorrecto(Clave("El archivo "), s.Idioma) + ruta +
                     TraducirCorrecto(Clave(" no existe."), s.Idioma),
                 s.Idioma);
        return;
    }
    std::vector<RegistroPaquete> registros;
    try {
        // The whole package is read and checked before any table changes.
        registros = LeerPaquete(fs::path(ruta));
    } catch (const ErrorArchivo& x) {
        if (x.clave() == "El archivo no es un paquete de configuración de Trazel V1.0")
            AdvertirPaquete(m,
                     TraducirCorrecto(Clave("El archivo "), s.Idioma) + ruta +
                         TraducirCorrecto(Clave(" no puede ser abierto por Trazel V1.0."), s.Idioma),
                     s.Idioma);
        else
            AdvertirPaquete(m, TraducirError(x, s.Idioma), s.Idioma);
        return;
    }
    std::optional<ErrorArchivo> puntero;
    try {
        puntero = InstalarPaquete(s.RutaPrograma, registros);
    } catch (const Error& x) {
        AdvertirPaquete(m, TraducirError(x, s.Idioma), s.Idioma);
        return;
    }
    // The tables are read afresh by every calculation, but the design factors
    // live in the session: left alone, the next calculation would run on the
    // preset that is no longer active while the design-factor window shows
    // the new one.
    std::optional<ErrorArchivo> fallo = CargarFactoresActivos(s);
    if (puntero) fallo = puntero;
    if (fallo) AdvertirPaquete(m, AvisoPresetNoCargado(*fallo, s.Idioma), s.Idioma);
    m.Mostrar(TraducirMensaje(Clave("La configuración del paquete %1 está en vigor."), s.Idioma, {ruta}),
              plataforma::Botones::Aceptar, plataforma::Icono::Informacion);
}

} // namespace trazel
