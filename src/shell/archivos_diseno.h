#pragma once
#include "common/error.h"
#include "common/linea.h"
#include "platform/dialogos.h"
#include "shell/sesion.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trazel {

namespace plataforma {
class IMensajes;
}

// The filter list of the design-file dialogs; the second entry, the design
// files, is the one preselected. "*" rather than "*.*": on this system a
// file name need not have a dot.
std::vector<plataforma::FiltroArchivo> FiltrosDiseno();
inline constexpr int kFiltroDisenoPreseleccionado = 1;

// True when the design file and the snapshot hold the same values: the same
// number of lines (empty ones count), and line by line two numbers equal as
// numbers (" .7 " is 0.70), two texts equal character for character, a
// number never equal to a text. A file that cannot be read is taken as
// changed, so the user is asked rather than losing the design.
bool DisenoSinCambios(const std::filesystem::path& archivo, const std::filesystem::path& instantanea);
// The design file in use against the snapshot of the session's program folder.
bool DisenoSinCambios(const Sesion& sesion);

// Copies the snapshot byte for byte over `destino`, through a temporary file
// beside it, so a failure leaves the old design file whole. Throws
// ErrorArchivo naming the file that failed.
void CopiarInstantanea(const std::filesystem::path& programa, const std::filesystem::path& destino);

// The message refusing a design saved into the program folder's own "tmp"
// (whose scratch files come and go with every design) or "sistema" (its
// tables), with "%1" for the folder; nullopt for any other folder.
std::optional<Clave> CarpetaDelPrograma(const std::filesystem::path& programa, const std::filesystem::path& destino);

// What the check of a design file found. A valid file comes with its lines,
// positioned after the two header lines, for the design window to read.
struct ComprobacionDiseno {
    enum class Estado {
        Valido,
        NoExiste,  // no such file
        Ajeno,     // first line not "Trazel V1.0" exactly, or a kind other than 0 or 1
        Danado,    // unreadable, or a residence body that does not hold together
    };
    Estado estado = Estado::NoExiste;
    ModoDiseno tipo = ModoDiseno::Casa;   // residence or building (Valido)
    std::optional<LectorLineas> lector;   // Valido
    std::optional<Error> fallo;           // Danado: why (without the file, which the caller names)
};

// Reads and checks a whole design file before anything is changed. The body
// of a kind that registered its check is read to its end (see tipos_diseno.h);
// any other body is left to its design window.
ComprobacionDiseno ComprobarArchivoDiseno(const std::filesystem::path& ruta, Idioma idioma);

// The main window's design-file commands over the session, the message boxes
// and the file dialogs. The window calls them from its menu and refreshes its
// caption and save commands afterwards.
class ComandosDiseno {
public:
    ComandosDiseno(Sesion& sesion, plataforma::IMensajes& mensajes, plataforma::IDialogosArchivo& dialogos);

    // Whether the design window of a kind can be shown, and showing it
    // modally (returns when the user leaves it). Unset: no design window.
    std::function<bool(ModoDiseno tipo)> disponible;
    std::function<void(ModoDiseno tipo)> mostrar;

    enum class Resultado { Seguir, Cancelar };

    // The question before the design in tmp is left behind: none when the
    // design file in use already holds it or there is nothing to save;
    // otherwise Yes/No/Cancel. Yes saves under a chosen name; a cancelled
    // dialog or a save that failed counts as Cancel, so no answer loses the
    // design without the user saying so.
    Resultado PreguntaGuardar();

    // "&Abrir...": the question, the open dialog, the file checked whole, the
    // design window of its kind. Anything short of a good design file changes
    // nothing.
    void abrir();
    // The design file named on the command line, tried once, with no question.
    void AbrirLineaComando();
    // Opens a chosen path as "&Abrir..." does after its dialog.
    void AbrirRuta(const std::string& ruta);

    // "&Guardar Diseño": the snapshot over the design file in use.
    bool Guardar0();
    // "Guardar Diseño &Como...": the snapshot under a chosen name, which
    // becomes the design file in use.
    bool guardar1();

    // "&Nuevo": the question (Cancel keeps the design), then a new design.
    bool nuevo();

    // Before a design window of another kind starts a new design: the
    // question when a design is in tmp. False: stay with the current design.
    bool AntesDeCambiarTipo(ModoDiseno tipo);

private:
    std::string T(Clave clave) const;
    void Advertir(const std::string& texto);
    bool GuardarEn(const std::string& destino);

    Sesion& s_;
    plataforma::IMensajes& m_;
    plataforma::IDialogosArchivo& d_;
};

} // namespace trazel
