#pragma once
#include "common/fijo.h"
#include "common/linea.h"
#include "config/factores.h"
#include "common/traduccion.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace trazel {

// The record of the running program, owned by its main and passed to each
// window it builds. Start-up fills the configuration part; the design windows
// and the main window use the hand-over flags to tell each other what
// happened while one of them was hidden.
struct Sesion {
    // Configuration and environment.
    std::filesystem::path RutaPrograma;          // program folder, absolute
    trazel::Idioma Idioma = trazel::Idioma::Espanol;
    trazel::ConjuntoFactores Factores = trazel::ConjuntoFactores::Nec96();

    // Design hand-over.
    int ModoEdificio = 2;                        // 0 residence, 1 building, 2 none chosen yet
    std::string ArchivoActual;                   // design file in use; empty when none
    std::string LineaComando;                    // command-line text not yet acted upon
    std::string ArchivoComando;                  // design file taken from the command line
    int AbriendoArchivo = 0;                     // 1: a design file waits to be read
    int DisenoNuevo = 0;                         // 1: reset the design inputs on next activation
    Fijo LimpiarLista;                           // 1: empty the appliance list on next activation
    int AparatosCerrados = 0;                    // 1: rebuild the appliance list on next activation
    int NumAparatos = 0;                         // appliance records of the current design
    int SinDatosGuardar = 0;                     // 1: the design window was left with an empty list
    int NumeroAparato = 0;                       // page of the appliance dialog

    // The design file being opened, while AbriendoArchivo is 1: read whole
    // and checked before anything changed, positioned after its two header
    // lines. The design window of its kind reads the rest and resets it.
    std::optional<LectorLineas> ArchivoDisenoAbierto;

    // Whether the main window's save commands are enabled: "&Guardar Diseño"
    // (save to the design file in use) and "Guardar Diseño &Como..." (save
    // under a chosen name). They belong to the design state, not to the menu.
    bool GuardarHabilitado = false;
    bool GuardarComoHabilitado = false;
    // Characters of the design that Windows-1252 cannot hold and that the
    // last snapshot wrote as "?": the design window that writes the snapshot
    // sets it, saving tells the user.
    int CaracteresPerdidosInstantanea = 0;

    // Design data passed between the windows of one design.
    std::string TextoVoltajePrimario;
    std::string TextoVoltajeSecundario;
    long AreaPies2 = 0;                          // square feet, whole
    Fijo AreaM2;                                 // the area as entered, square metres (0: only AreaPies2 known)
    Fijo SalidasCargaGeneral;
    Fijo CargaGeneralVA;
    std::string DescTablaConductores;
    std::string DescTablaTierra;
    std::string TipoTuberia;
    Fijo PisosPorTorre;
    Fijo NumTorres = Fijo::DesdeCrudo(Fijo::kEscala);
    // Per floor of a tower, from 1 to PisosPorTorre (0 unused): the feeder
    // conductor text and the conduit text. Filled by the building calculation.
    std::vector<std::array<std::string, 2>> AlimPisos;

    // Entering a table from the NEC text: the viewer's command line as last
    // read from its file, the table being entered (0 none, 1 to 5) and the
    // step of the unwanted-character questions (0 when no entry runs).
    std::string NecLoc;
    int TablaEditada = 0;
    int NumCaracteres = 0;
};

} // namespace trazel
