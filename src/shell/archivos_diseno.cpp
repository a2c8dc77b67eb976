/*
 * Carries out the main window's design-file commands: checking a file before it replaces anything,
 * copying the snapshot in tmp over a design file, and asking before the design in tmp is left
 * behind. ComprobarArchivoDiseno reads the header, plus the body on a copy for kinds that
 * registered a check, and reports one of four states. AbrirRuta acts only on Valido: it empties
 * the design's appliance files, then hands the positioned reader to the session. Every save goes
 * through GuardarEn. PreguntaGuardar compares the file in use with the snapshot to decide whether
 * to ask. The window sets disponible and mostrar; while disponible is unset, AbrirRuta opens no
 * file.
 */
#include "shell/archivos_diseno.h"

#include "platform/advertencia.h"
#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "platform/mensajes.h"
#include "common/traduccion.h"
#include "shell/traspaso.h"

#include <system_error>

namespace fs = std::filesystem;

namespace trazel {

std::vector<plataforma::FiltroArchivo> FiltrosDiseno()
{
    return {{"Todos los Archivos (*.*)", "*"}, {"Trazel V1.0 (*.tz1)", "*.tz1"}};
}

// The line counts are compared first, so one extra empty line at the end already means changed.
// The lines are then read in step until `a` ends, and `b` ends with it because the totals match.
bool DisenoSinCambios(const fs::path& archivo, const fs::path& instantanea)
{
    try {
        LectorLineas a(archivo);
        LectorLineas b(instantanea);
        if (a.Total() != b.Total()) return false;
        while (!a.Fin()) {
            // Valor compares numbers as numbers and texts as texts, and a
            // number never equals a text.
            if (!(LeerLinea(a) == LeerLinea(b))) return false;
        }
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool DisenoSinCambios(const Sesion& s)
{
    // A design that was never saved or opened from a file always counts as changed, so
    // PreguntaGuardar goes on to ask.
    if (s.ArchivoActual.empty()) return false;
    return DisenoSinCambios(fs::path(s.ArchivoActual), RutaReal(s.RutaPrograma, archivos::kInstantanea));
}

void CopiarInstantanea(const fs::path& programa, const fs::path& destino)
{
    // The whole snapshot is read before `destino` is touched, so a failed read throws with the old
    // design file unchanged.
    const std::string bytes = LeerBytes(RutaReal(programa, archivos::kInstantanea));
    EscribirBytesAtomico(destino, bytes);
}

std::optional<Clave> CarpetaDelPrograma(const fs::path& programa, const fs::path& destino)
{
    std::error_code ec;
    // Both calls share `ec`. When either fails, `carpeta` is empty and matches no folder, so the
    // check refuses nothing.
    const fs::path carpeta = fs::weakly_canonical(fs::absolute(destino, ec).parent_path(), ec);
    auto es = [&](const char* relativo) {
        std::error_code ec2;
        // Both sides are canonicalised, so a destination such as "programa/tmp/../tmp/x.tz1" still
        // resolves to the tmp folder and is refused.
        return !carpeta.empty() && carpeta == fs::weakly_canonical(RutaReal(programa, relativo), ec2);
    };
    if (es(archivos::kTmp))
        return Clave("El diseño no se guardó: la carpeta %1 es la carpeta de trabajo de Trazel V1.0, que guarda allí "
                     "sus archivos temporales. Elija otra carpeta.");
    if (es(archivos::kSistema))
        return Clave("El diseño no se guardó: la carpeta %1 es la carpeta de las tablas de Trazel V1.0. Elija otra "
                     "carpeta.");
    return std::nullopt;
}

ComprobacionDiseno ComprobarArchivoDiseno(const fs::path& ruta, Idioma idioma)
{
    ComprobacionDiseno c;
    std::error_code ec;
    // An empty path is reported as NoExiste. So is a failed exists() call, because `ec` is never
    // read.
    if (ruta.empty() || !fs::exists(ruta, ec)) {
        c.estado = ComprobacionDiseno::Estado::NoExiste;
        return c;
    }
    try {
        LectorLineas lector(ruta);
        const CabeceraDiseno cabecera = LeerCabeceraDiseno(lector);
        // Without a recognised kind the body is never looked at.
        if (!cabecera.tipo) {
            c.estado = ComprobacionDiseno::Estado::Ajeno;
            return c;
        }
        c.tipo = *cabecera.tipo;
        // A kind with no registered check is Valido on its header alone.
        if (const TipoDiseno* t = TipoDisenoRegistrado(c.tipo); t && t->Comprobar) {
            // Read the body on a copy: the window gets the file still
            // positioned after the header, as if nothing had read it.
            LectorLineas prueba = lector;
            t->Comprobar(prueba, idioma);
        }
        c.estado = ComprobacionDiseno::Estado::Valido;
        c.lector = std::move(lector);
    } catch (const ErrorArchivo& x) {
        c.estado = ComprobacionDiseno::Estado::Danado;
        // The reason alone: the message names the file itself.
        c.fallo = Error(Clave(x.clave()), x.datos());
    } catch (const Error& x) {
        c.estado = ComprobacionDiseno::Estado::Danado;
        c.fallo = x;
    }
    return c;
}

ComandosDiseno::ComandosDiseno(Sesion& sesion, plataforma::IMensajes& mensajes,
                               plataforma::IDialogosArchivo& dialogos)
    : s_(sesion), m_(mensajes), d_(dialogos)
{
}

// Each call translates into the session's current language, so a language change applies to the
// next message.
std::string ComandosDiseno::T(Clave clave) const { return TraducirCorrecto(clave, s_.Idioma); }

void ComandosDiseno::Advertir(const std::string& texto)
{
    trazel::Advertir(&m_, texto, s_.Idioma);
}

// The checks run in order: nothing to save, then a folder of the program's own, then the copy. The
// folder message shows the destination's parent as typed, not canonicalised.
bool ComandosDiseno::GuardarEn(const std::string& destino)
{
    if (!HayDisenoParaGuardar(s_)) {
        Advertir(T(Clave("No hay ningún diseño que guardar: entre en la ventana del diseño y agregue sus aparatos.")));
        return false;
    }
    if (auto carpeta = CarpetaDelPrograma(s_.RutaPrograma, fs::path(destino))) {
        Advertir(TraducirMensaje(*carpeta, s_.Idioma, {fs::path(destino).parent_path().string()}));
        return false;
    }
    try {
        CopiarInstantanea(s_.RutaPrograma, fs::path(destino));
    } catch (const ErrorArchivo& x) {
        const std::string motivo =
            x.MotivoTraducido([this](Clave clave) { return TraducirCorrecto(clave, s_.Idioma); });
        Advertir(
            TraducirMensaje(Clave("No se pudo guardar el diseño en el archivo %1: %2"), s_.Idioma, {destino, motivo}));
        return false;
    }
    // A save that replaced characters still returns true; the warning only informs.
    if (s_.CaracteresPerdidosInstantanea > 0)
        Advertir(TraducirMensaje(
            Clave(
                "El diseño se guardó, pero %1 caracteres que el archivo no puede contener se escribieron como \"?\"."),
            s_.Idioma, {std::to_string(s_.CaracteresPerdidosInstantanea)}));
    return true;
}

ComandosDiseno::Resultado ComandosDiseno::PreguntaGuardar()
{
    // The snapshot is compared only while Guardar is enabled. Otherwise the question depends on
    // Save As being enabled and on there being a design.
    if (s_.GuardarHabilitado && DisenoSinCambios(s_)) return Resultado::Seguir;
    if (!s_.GuardarComoHabilitado || !HayDisenoParaGuardar(s_)) return Resultado::Seguir;
    const auto r = m_.Mostrar(T(Clave("¿Desea guardar los datos del diseño actual en un archivo?")),
                              plataforma::Botones::SiNoCancelar, plataforma::Icono::Exclamacion);
    if (r == plataforma::Respuesta::No) return Resultado::Seguir;
    if (r != plataforma::Respuesta::Si) return Resultado::Cancelar;
    // The dialog starts at the file in use with the "tz1" extension. A save made here does not
    // change ArchivoActual, unlike guardar1.
    const std::string destino = d_.Guardar(T(Clave("Guardar diseño")), FiltrosDiseno(), kFiltroDisenoPreseleccionado,
                                           s_.ArchivoActual, "tz1");
    // The user asked to keep the design: a dialog closed without a name, or a
    // save that failed, must not let it go.
    if (destino.empty() || !GuardarEn(destino)) return Resultado::Cancelar;
    return Resultado::Seguir;
}

void ComandosDiseno::abrir()
{
    // Only Cancel stops here; No goes on to the open dialog without saving.
    if (PreguntaGuardar() == Resultado::Cancelar) return;
    const std::string ruta =
        d_.Abrir(T(Clave("Abrir diseño")), FiltrosDiseno(), kFiltroDisenoPreseleccionado, s_.ArchivoActual);
    if (ruta.empty()) return;
    AbrirRuta(ruta);
}

void ComandosDiseno::AbrirLineaComando()
{
    // The path moves to ArchivoComando and the command line is cleared before opening, so a
    // failure is not retried.
    s_.ArchivoComando = s_.LineaComando;
    s_.LineaComando.clear();
    AbrirRuta(s_.ArchivoComando);
}

void ComandosDiseno::AbrirRuta(const std::string& ruta)
{
    ComprobacionDiseno c = ComprobarArchivoDiseno(fs::path(ruta), s_.Idioma);
    using E = ComprobacionDiseno::Estado;
    // Each state other than Valido warns and returns before any session field is changed.
    switch (c.estado) {
    case E::NoExiste:
        Advertir(T(Clave("El archivo ")) + ruta + T(Clave(" no existe.")));
        return;
    case E::Ajeno:
        Advertir(T(Clave("El archivo ")) + ruta + T(Clave(" no puede ser abierto por Trazel V1.0.")));
        return;
    case E::Danado:
        Advertir(TraducirMensaje(Clave("El archivo %1 no se abrió: %2"), s_.Idioma,
                                 {ruta, TraducirError(*c.fallo, s_.Idioma)}));
        return;
    case E::Valido: break;
    }
    if (!disponible || !disponible(c.tipo)) {
        if (c.tipo == kTipoEdificio)
            Advertir(TraducirMensaje(
                Clave("Los diseños de edificios todavía no están disponibles: el archivo %1 no se abrió."), s_.Idioma,
                {ruta}));
        else
            Advertir(T(Clave("Esta parte de Trazel V1.0 todavía no está disponible.")));
        return;
    }
    // The file is good: from here on it replaces the design in tmp. The
    // appliance files go empty so no unit of the old design survives beside
    // the ones the window writes from the file.
    try {
        // If emptying fails, the session still holds the old design and the file is not opened.
        VaciarRegistrosDiseno(s_.RutaPrograma);
    } catch (const Error& x) {
        Advertir(TraducirError(x, s_.Idioma));
        return;
    }
    // Nothing may fail from here on. The opened file becomes the one in use and both save commands
    // are enabled.
    s_.ArchivoActual = ruta;
    s_.GuardarHabilitado = true;
    s_.GuardarComoHabilitado = true;
    s_.ModoEdificio = c.tipo;
    s_.NumAparatos = 0;
    // The counter is reset so a count left from the old design is not reported when the opened one
    // is saved.
    s_.CaracteresPerdidosInstantanea = 0;
    s_.ArchivoDisenoAbierto = std::move(c.lector);
    // The file brings its own inputs: a new design asked for earlier must not
    // wipe them after the window has read them.
    s_.PedirAbrirArchivo();
    // The window is shown last, once the session already holds the reader it reads from.
    if (mostrar) mostrar(c.tipo);
}

bool ComandosDiseno::Guardar0()
{
    // With no file in use, Guardar behaves as Save As.
    if (s_.ArchivoActual.empty()) return guardar1();
    return GuardarEn(s_.ArchivoActual);
}

bool ComandosDiseno::guardar1()
{
    const std::string destino = d_.Guardar(T(Clave("Guardar diseño")), FiltrosDiseno(), kFiltroDisenoPreseleccionado,
                                           s_.ArchivoActual, "tz1");
    // On a cancelled dialog or a failed copy, the file in use stays as it was.
    if (destino.empty()) return false;
    if (!GuardarEn(destino)) return false;
    // Only after a successful copy does the chosen name become the file in use.
    s_.ArchivoActual = destino;
    s_.GuardarHabilitado = true;
    s_.GuardarComoHabilitado = true;
    return true;
}

bool ComandosDiseno::nuevo()
{
    if (PreguntaGuardar() == Resultado::Cancelar) return false;
    try {
        // A NuevoDiseno failure is warned about, but the method still returns true: only Cancel at
        // the question returns false.
        NuevoDiseno(s_);
    } catch (const Error& x) {
        Advertir(TraducirError(x, s_.Idioma));
    }
    return true;
}

bool ComandosDiseno::AntesDeCambiarTipo(ModoDiseno tipo)
{
    // No question is asked when the change of kind keeps the design, or when no design kind is
    // set.
    if (!CambiaTipoDiseno(s_, tipo) || s_.ModoEdificio == kTipoNinguno) return true;
    return PreguntaGuardar() == Resultado::Seguir;
}

} // namespace trazel
