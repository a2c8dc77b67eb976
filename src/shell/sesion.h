#pragma once
#include "common/fijo.h"
#include "common/linea.h"
#include "config/sesion_configuracion.h"
#include "shell/tipos_diseno.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace trazel {

// What the main window leaves for the design window to do when it next
// becomes active. One request at a time, except that emptying the list goes
// along with two others, and those pairs are values of their own: a new
// design always empties the list, and a design file opened after a new design
// (or a change of kind) was asked for, before any design window acted on it,
// takes the place of the new design's inputs, but the emptied list still
// stands should the file not be read after all.
enum class AccionPendiente {
    Ninguna,
    VaciarLista,               // empty the appliance list
    DisenoNuevo,               // inputs back to a new design's, list emptied
    AbrirArchivo,              // read the design file held in ArchivoDisenoAbierto
    AbrirArchivoYVaciarLista,  // the same; the list emptied unless the file is read
};

// The state of the design in hand and the hand-over between the main window
// and the design windows: what each asks of the other while one of them is
// hidden.
struct EstadoDiseno {
    ModoDiseno ModoEdificio = ModoDiseno::Ninguno;  // residence, building, or none chosen yet
    std::string ArchivoActual;                   // design file in use; empty when none
    std::string LineaComando;                    // command-line text not yet acted upon
    std::string ArchivoComando;                  // design file taken from the command line
    AccionPendiente Pendiente = AccionPendiente::Ninguna;
    // Not a request but a fact about the design window's list: the appliance
    // files may hold what the list does not show (a dialog wrote them, or the
    // main window had its turn), so the next activation reads the list again
    // from them. Emptying the list does not settle it, and it is set beside
    // any request, which is why it stands apart from Pendiente.
    bool AparatosCerrados = false;
    int NumAparatos = 0;                         // appliance records of the current design
    // Not a request either: how the design window was last left, with an
    // empty list (nothing to save) or not. Saving reads it.
    bool SinDatosGuardar = false;
    int NumeroAparato = 0;                       // page of the appliance dialog

    // A design file is being opened: from its hand-over until the end of the
    // activation of the design window that reads it (or of the main window's,
    // should that window never show). It stays set while the file is read, so
    // the dialogs its reading opens know where their values come from.
    bool AbriendoArchivo() const
    {
        return Pendiente == AccionPendiente::AbrirArchivo || Pendiente == AccionPendiente::AbrirArchivoYVaciarLista;
    }
    // The design window empties its list on its next activation.
    bool ListaPorVaciar() const
    {
        return Pendiente == AccionPendiente::VaciarLista || Pendiente == AccionPendiente::DisenoNuevo ||
               Pendiente == AccionPendiente::AbrirArchivoYVaciarLista;
    }
    // Asks for the list to be emptied, beside whatever else is asked.
    void PedirVaciarLista()
    {
        if (Pendiente == AccionPendiente::Ninguna) Pendiente = AccionPendiente::VaciarLista;
        else if (Pendiente == AccionPendiente::AbrirArchivo) Pendiente = AccionPendiente::AbrirArchivoYVaciarLista;
    }
    // The list is no longer to be emptied: it was, or something fills it. A
    // new design keeps emptying it.
    void NoVaciarLista()
    {
        if (Pendiente == AccionPendiente::VaciarLista) Pendiente = AccionPendiente::Ninguna;
        else if (Pendiente == AccionPendiente::AbrirArchivoYVaciarLista) Pendiente = AccionPendiente::AbrirArchivo;
    }
    // A design file hands over: its inputs take the place of a new design's,
    // and an emptying of the list asked for stays asked.
    void PedirAbrirArchivo()
    {
        Pendiente = ListaPorVaciar() ? AccionPendiente::AbrirArchivoYVaciarLista : AccionPendiente::AbrirArchivo;
    }
    // The opening of a design file is over, read or not; the rest of what was
    // asked stays.
    void TerminarApertura()
    {
        if (Pendiente == AccionPendiente::AbrirArchivo) Pendiente = AccionPendiente::Ninguna;
        else if (Pendiente == AccionPendiente::AbrirArchivoYVaciarLista) Pendiente = AccionPendiente::VaciarLista;
    }

    // The design file being opened, while AbriendoArchivo() holds: read whole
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
};

// The residence's inputs and results the windows of one design pass along.
struct EntradasCasa {
    std::string TextoVoltajePrimario;
    std::string TextoVoltajeSecundario;
    long AreaPies2 = 0;                          // square feet, whole
    Fijo AreaM2;                                 // the area as entered, square metres (0: only AreaPies2 known)
    Fijo SalidasCargaGeneral;
    Fijo CargaGeneralVA;
    std::string DescTablaConductores;
    std::string DescTablaTierra;
    std::string TipoTuberia;
};

// The building's inputs and results.
struct EntradasEdificio {
    Fijo PisosPorTorre;
    Fijo AptosPorPiso;
    Fijo TotalAptosTorre;                        // apartments per tower as entered
    Fijo NumTorres = Fijo::DesdeCrudo(Fijo::kEscala);
    // Distance of every tower to the main panel, feet; index t is tower t
    // (index 0 unused). Lives here so it survives leaving the building window.
    std::vector<Fijo> DistanciaTorres = std::vector<Fijo>(2);
    // Defaults of the building appliance dialog's apartment counts: floors
    // times apartments per floor, and towers times apartments per tower.
    Fijo AptosPorTorre;
    Fijo AptosEdificio;
    // The last accepted demand factors of the building appliance dialog, %.
    Fijo FactorDemandaTorre;
    Fijo FactorDemandaEdificio;
    // Per floor of a tower, from 1 to PisosPorTorre (0 unused): the feeder
    // conductor text and the conduit text. Filled by the building calculation.
    std::vector<std::array<std::string, 2>> AlimPisos;
    // The same per tower, from 1 to NumTorres.
    std::vector<std::array<std::string, 2>> AlimTorres;
};

// The record of the running program, owned by its main and passed to each
// window it builds. A function that needs only one part takes that part.
struct Sesion : SesionConfiguracion, EstadoDiseno, EntradasCasa, EntradasEdificio {};

} // namespace trazel
