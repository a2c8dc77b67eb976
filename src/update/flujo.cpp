#include "update/flujo.h"

#include "platform/advertencia.h"
#include "common/archivo.h"
#include "common/borrado.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "platform/descarga.h"
#include "platform/mensajes.h"
#include "platform/procesos.h"
#include "shell/arranque.h"
#include "shell/info_archivo.h"
#include "update/instalacion.h"
#include "update/partes.h"

namespace trazel::actualizacion {

namespace fs = std::filesystem;

namespace {

// A guide is a few lines per file; anything near this size is not one.
constexpr std::uintmax_t kTamanoMaximoGuia = 4u << 20;
// An Ed25519 signature is 64 bytes; room for a few, and nothing like a file.
constexpr std::uintmax_t kTamanoMaximoFirma = 4096;

constexpr Clave kAvisoConexion = Clave("Favor revisar conección a Internet.");
constexpr Clave kSinDireccion =
    Clave("No hay una dirección de actualización configurada: se pone en el valor \"http\" de la sección "
          "[Software\\Morva Tessand\\Trazel\\URL] del archivo de ajustes Trazel.ini.");
constexpr Clave kAvisoHttps = Clave(
    "Solo se usan direcciones https: la dirección de actualización, o una a la que esta redirige, no es https.");
constexpr Clave kNoVerificados =
    Clave("No se pudieron verificar los archivos publicados de la actualización; no se instaló nada.");

// A plain file (not a link) with at least one byte.
bool ArchivoConDatos(const fs::path& ruta)
{
    std::error_code ec;
    if (fs::symlink_status(ruta, ec).type() != fs::file_type::regular) return false;
    return fs::file_size(ruta, ec) > 0 && !ec;
}

bool Existe(const fs::path& ruta)
{
    std::error_code ec;
    return fs::symlink_status(ruta, ec).type() != fs::file_type::not_found && !ec;
}

} // namespace

FlujoActualizacion::FlujoActualizacion(EntornoActualizacion entorno, IVista& vista)
    : e_(std::move(entorno)), vista_(vista)
{
}

FlujoActualizacion::~FlujoActualizacion()
{
    // A fetch still running must not call back into a flow that is gone.
    if (bajando_ && e_.descarga) e_.descarga->Cancelar();
}

fs::path FlujoActualizacion::CarpetaDescargas() const { return RutaReal(e_.programa, archivos::kCarpetaActualizacion); }

std::string FlujoActualizacion::T(Clave clave) const { return TraducirCorrecto(clave, e_.idioma); }

void FlujoActualizacion::Terminar(Fin fin)
{
    if (bajando_ && e_.descarga) e_.descarga->Cancelar();
    bajando_ = false;
    reintentar_ = nullptr;
    fin_ = fin;
    paso_ = Paso::Terminado;
    vista_.Cerrar();
}

void FlujoActualizacion::BorrandoAct()
{
    const fs::path carpeta = CarpetaDescargas();
    // The first failure ends it; a folder that is a link is not emptied at all.
    const Vaciado v = VaciarCarpetaPropia(carpeta, {}, true);
    if (v.rechazada || !v.fallidos.empty()) return;
    std::error_code ec;
    fs::remove(carpeta, ec);
}

void FlujoActualizacion::Form_Activate()
{
    if (iniciado_) return;
    iniciado_ = true;
    BuscarGuia();
}

void FlujoActualizacion::BuscarGuia()
{
    paso_ = Paso::Guia;
    vista_.Botones(true, "", "");
    vista_.Texto(T(Clave("Buscando edición disponible...")));
    // Only https. No address at all is a setting never made; any other is
    // one the user can correct, and is told so. Either way there is nothing
    // to fetch, so nothing is made for it.
    if (e_.direccionBase.empty()) {
        FalloConexion("no address", kSinDireccion);
        return;
    }
    if (e_.direccionBase.rfind("https://", 0) != 0) {
        FalloConexion("the address is not https: \"" + e_.direccionBase + "\"", kAvisoHttps);
        return;
    }
    // Everything below deletes files: only inside a real program folder.
    if (!CarpetaProgramaAceptable(e_.programa)) {
        Rechazar("program folder not acceptable: " + e_.programa.string());
        return;
    }
    // Downloads land in the program folder itself: through a link they would
    // be written, and on a discard deleted, in a folder that may be anybody's.
    const TipoEntrada descargas = TipoSinSeguir(CarpetaDescargas());
    if (descargas == TipoEntrada::Enlace || descargas == TipoEntrada::Otro) {
        motivo_ = "the download folder is not a folder of the program's own: " + CarpetaDescargas().string();
        vista_.Botones(false, "", "");
        Advertir(e_.mensajes,
                 TraducirMensaje(Clave("No se puede actualizar Trazel V1.0: la carpeta de descargas %1 %2, y el "
                                       "programa solo descarga y borra en carpetas propias."),
                                 e_.idioma, {CarpetaDescargas().string(), T(MotivoNoPropia(descargas))}),
                 e_.idioma);
        Terminar(Fin::Rechazo);
        return;
    }
    std::error_code ec;
    fs::create_directories(CarpetaDescargas(), ec);
    // The guide and its signature are always fetched anew: a kept guide would
    // announce an edition that may no longer be the published one.
    fs::remove(CarpetaDescargas() / kGuia, ec);
    fs::remove(CarpetaDescargas() / kFirmaGuia, ec);
    Bajar(kGuia, kTamanoMaximoGuia,
          [this] { Bajar(kFirmaGuia, kTamanoMaximoFirma, [this] { RevisarGuia(); }); });
}

void FlujoActualizacion::Bajar(const std::string& archivo, std::uint64_t tamanoMaximo,
                               std::function<void()> siguiente)
{
    const fs::path destino = CarpetaDescargas() / archivo;
    std::error_code ec;
    if (Existe(destino) && !ArchivoConDatos(destino)) fs::remove(destino, ec);
    if (ArchivoConDatos(destino)) {
        siguiente();
        return;
    }
    if (!e_.descarga) {
        FalloConexion("no download service", kAvisoConexion);
        return;
    }
    vista_.Botones(true, "", "");
    bajando_ = true;
    reintentar_ = [this, archivo, tamanoMaximo, siguiente] { Bajar(archivo, tamanoMaximo, siguiente); };
    e_.descarga->Descargar(e_.direccionBase + archivo, destino, tamanoMaximo,
                           [this, destino, siguiente](const plataforma::ResultadoDescarga& r) {
                               bajando_ = false;
                               reintentar_ = nullptr;
                               if (!r.bien) {
                                   switch (r.causa) {
                                   case plataforma::CausaDescarga::NoHttps:
                                       FalloConexion(r.motivo, kAvisoHttps);
                                       break;
                                   // Larger than any true file of its kind: not what was signed.
                                   case plataforma::CausaDescarga::DemasiadoGrande:
                                       Rechazar(r.motivo + ": " + destino.filename().string(), {destino},
                                                kNoVerificados);
                                       break;
                                   case plataforma::CausaDescarga::Otra:
                                       FalloConexion(r.motivo, kAvisoConexion);
                                       break;
                                   }
                                   return;
                               }
                               if (!ArchivoConDatos(destino)) {
                                   std::error_code ec2;
                                   fs::remove(destino, ec2);
                                   FalloConexion("empty file: " + destino.filename().string(), kAvisoConexion);
                                   return;
                               }
                               siguiente();
                           });
}

void FlujoActualizacion::FalloConexion(const std::string& motivo, Clave aviso)
{
    motivo_ = motivo;
    paso_ = Paso::AvisoConexion;
    vista_.Texto(T(aviso));
    vista_.Botones(false, "&OK", "");
}

void FlujoActualizacion::Rechazar(const std::string& motivo, const std::vector<fs::path>& borrar, Clave mensaje)
{
    motivo_ = motivo;
    std::error_code ec;
    for (const auto& r : borrar) fs::remove(r, ec);
    vista_.Botones(false, "", "");
    Advertir(e_.mensajes, T(mensaje), e_.idioma);
    Terminar(Fin::Rechazo);
}

void FlujoActualizacion::RevisarGuia()
{
    const fs::path ruta = CarpetaDescargas() / kGuia;
    const fs::path rutaFirma = CarpetaDescargas() / kFirmaGuia;
    std::error_code ec;
    if (fs::file_size(ruta, ec) > kTamanoMaximoGuia || ec || fs::file_size(rutaFirma, ec) > kTamanoMaximoFirma ||
        ec) {
        Rechazar("guide or signature too large", {ruta, rutaFirma}, kNoVerificados);
        return;
    }
    std::string bytes, firma;
    try {
        bytes = LeerBytes(ruta);
        firma = LeerBytes(rutaFirma);
    } catch (const Error& x) {
        Rechazar(x.what(), {ruta, rutaFirma});
        return;
    }
    // Nothing of the guide is used before its signature checks out.
    if (!FirmaValida(bytes, firma, e_.clavesPem)) {
        Rechazar("the guide's signature is not valid", {ruta, rutaFirma}, kNoVerificados);
        return;
    }
    try {
        guia_ = LeerGuia(bytes);
    } catch (const Error& x) {
        Rechazar(x.what(), {ruta, rutaFirma});
        return;
    }
    Decidir();
}

void FlujoActualizacion::Decidir()
{
    vista_.Progreso(guia_->NumeroPartes + 1, 0);
    CFileInfo info;
    info.FullPathName(e_.ejecutable);
    // Both revisions go through their text, as the guide's did: the same
    // date must compare equal however many digits its fraction has.
    const double instalada = LeerNumero(TextoNumero(info.ModifyTime())).value_or(0);
    vista_.Texto("");
    // The caption names the revision on offer, the guide's.
    vista_.Titulo(T(Clave("Revisión disponible: ")) + vista_.TextoFecha(guia_->RevisionDisponible));
    if (guia_->RevisionDisponible <= instalada)
        PreguntarConBotones(Paso::Pregunta1,
                            Clave("No es necesario Actualizar el Trazel V1.0. ¿Aún desea actulizarlo?"));
    else
        PreguntarConBotones(Paso::Pregunta2, Clave("Si se continua con la actualización los datos no guardados de la "
                                                   "presente sesion se perderan. ¿Aún desea continuar?"));
}

void FlujoActualizacion::PreguntarConBotones(Paso pregunta, Clave clave)
{
    paso_ = pregunta;
    vista_.Texto(T(clave));
    vista_.Botones(false, T(Clave("&Si")), T(Clave("&No")));
}

void FlujoActualizacion::si_Click()
{
    switch (paso_) {
    case Paso::Pregunta1:
        PreguntarConBotones(Paso::Pregunta2, Clave("Si se continua con la actualización los datos no guardados de la "
                                                   "presente sesion se perderan. ¿Aún desea continuar?"));
        break;
    case Paso::Pregunta2: Copiar(); break;
    case Paso::AvisoConexion: Terminar(Fin::FalloConexion); break;
    default: break;
    }
}

void FlujoActualizacion::no_Click()
{
    if (paso_ != Paso::Pregunta1 && paso_ != Paso::Pregunta2) return;
    vista_.Texto("");
    BorrandoAct();
    Terminar(Fin::Rechazada);
}

void FlujoActualizacion::Cancel1_Click()
{
    if (paso_ != Paso::Guia && paso_ != Paso::Copiando) return;
    // The fetch stops now, not when it would have ended.
    std::function<void()> reintentar = reintentar_;
    if (bajando_ && e_.descarga) e_.descarga->Cancelar();
    bajando_ = false;
    reintentar_ = nullptr;
    CancelActualizacion();
    if (fin_ == Fin::EnCurso && reintentar) reintentar();
}

void FlujoActualizacion::CancelActualizacion()
{
    const auto r = e_.mensajes ? e_.mensajes->Mostrar(T(Clave("¿Desear proximamente reanudar esta actualización?")),
                                                      plataforma::Botones::SiNoCancelar, plataforma::Icono::Exclamacion,
                                                      T(Clave("¡CANCELAR ACTUALIZACIÓN!...")))
                               : plataforma::Respuesta::Si;
    if (r == plataforma::Respuesta::Si) {
        Terminar(Fin::CanceladaReanudar);
    } else if (r == plataforma::Respuesta::No) {
        BorrandoAct();
        Terminar(Fin::CanceladaDescartar);
    }
    // Cancel, or the box closed: the update goes on.
}

bool FlujoActualizacion::CerrarPedido()
{
    switch (paso_) {
    case Paso::Terminado: return true;
    case Paso::Inicio: Terminar(Fin::CanceladaReanudar); return false;
    case Paso::Guia:
    case Paso::Copiando: Cancel1_Click(); return false;
    case Paso::Pregunta1:
    case Paso::Pregunta2: no_Click(); return false;
    case Paso::AvisoConexion: si_Click(); return false;
    }
    return false;
}

void FlujoActualizacion::Copiar()
{
    paso_ = Paso::Copiando;
    vista_.Botones(true, "", "");
    vista_.Texto(T(Clave("Copiando archivos desde internet...")));
    indice_ = 0;
    SiguienteArchivo();
}

void FlujoActualizacion::SiguienteArchivo()
{
    const GuiaActualizacion& g = *guia_;
    const int total = g.NumeroPartes + 1;
    while (indice_ < total) {
        const auto i = static_cast<std::size_t>(indice_);
        const fs::path destino = CarpetaDescargas() / g.Archivos[i];
        const Hash esperado = g.Hashes[i];
        // A file kept from an earlier run counts only when it is the one
        // the guide lists; otherwise it is fetched again, once.
        if (ArchivoConDatos(destino)) {
            if (Sha256Archivo(destino) == esperado) {
                vista_.Progreso(total, ++indice_);
                continue;
            }
            std::error_code ec;
            fs::remove(destino, ec);
        }
        Bajar(g.Archivos[i], kTamanoMaximo, [this, destino, esperado, total] {
            if (Sha256Archivo(destino) != esperado) {
                Rechazar("the file does not match the guide: " + destino.filename().string(), {destino},
                         kNoVerificados);
                return;
            }
            vista_.Progreso(total, ++indice_);
            SiguienteArchivo();
        });
        return;
    }
    UnirEIniciar();
}

void FlujoActualizacion::UnirEIniciar()
{
    const GuiaActualizacion& g = *guia_;
    vista_.Botones(false, "", "");
    const fs::path carpeta = CarpetaDescargas();
    // Joined beside the downloads first: a name with "~" cannot be a listed one.
    const fs::path unido = carpeta / (g.NombrePrograma + ".unido~");
    if (!UnirPartes(carpeta / (g.NombrePrograma + ".tpl"), false, unido)) {
        Rechazar("the parts could not be joined", {unido});
        return;
    }
    if (Sha256Archivo(unido) != g.HashPrograma) {
        Rechazar("the joined program does not match the guide", {unido}, kNoVerificados);
        return;
    }

    // Every check passed. The new edition takes the installed program's
    // place before anything of the session is given up: when it cannot, the
    // program runs on as it was, and the verified program waits where it is
    // for the user to install it by hand.
    const fs::path instalado = ProgramaInstalado(e_.ejecutable);
    if (auto fallo = ReemplazarPrograma(unido, instalado)) {
        motivo_ = fallo->motivo;
        std::error_code ec;
        fs::permissions(unido, fs::perms::owner_all, fs::perm_options::add, ec);
        const std::string aviso =
            fallo->estorbo.empty()
                ? TraducirMensaje(Clave("No se pudo reemplazar el programa instalado %1: no se pudo escribir en su "
                                        "carpeta. No se reemplazó ni se inició nada; el programa verificado quedó "
                                        "en %2."),
                                  e_.idioma, {instalado.string(), unido.string()})
                : TraducirMensaje(Clave("No se pudo reemplazar el programa instalado %1: junto a él, %2 es una "
                                        "carpeta u otra cosa que no es un archivo y ocupa un nombre que la "
                                        "actualización necesita; el programa no la borra. No se reemplazó ni se "
                                        "inició nada; el programa verificado quedó en %3."),
                                  e_.idioma, {instalado.string(), fallo->estorbo.string(), unido.string()});
        Advertir(e_.mensajes, aviso, e_.idioma);
        Terminar(Fin::SinInstalar);
        return;
    }
    std::error_code ec;
    fs::remove(unido, ec);

    // Only now are the session's scratch files and the lock file given up.
    VaciarTmp(e_.programa);
    fs::remove(RutaReal(e_.programa, archivos::kBloqueo), ec);
    // The installed path itself is started, its name handed over whole.
    const long long id = e_.procesos ? e_.procesos->LanzarPrograma(instalado, {}) : 0;
    if (id == 0) {
        motivo_ = "the new edition could not be started: " + instalado.string();
        // An edition that does not start is not left installed.
        RestaurarProgramaAnterior(instalado);
        Advertir(e_.mensajes,
                 T(Clave("Ha ocurrido un error crítico durante la actualización favor intentar nuevamente.")),
                 e_.idioma);
        // The session is gone already: the program cannot go on without it.
        if (e_.procesos) e_.procesos->Terminar(1);
        Terminar(Fin::FalloInicio);
        return;
    }
    // The new edition runs from the installed path: what was fetched to make
    // it is of no more use.
    BorrandoAct();
    e_.procesos->Terminar(0);
    Terminar(Fin::ProgramaIniciado);
}

} // namespace trazel::actualizacion
