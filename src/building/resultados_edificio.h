#pragma once
#include "common/error.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What the building results window, its printed report and its diagram show,
// built from the files the building calculation left in tmp.
namespace trazel {

// The ten records of "\tmp\resp_edi.tm$" as the calculation wrote them, each
// value as its shortest text.
struct ResultadosEdificioLeidos {
    std::array<std::string, 4> FeederTorre;      // current, count, protection, size
    std::array<std::string, 3> NeutralTorre;     // current, count, size
    std::string TuberiaTorre;
    std::array<std::string, 5> PanelTorre;       // panels, phases, spaces, bus A, description
    std::array<std::string, 4> FeederEdificio;
    std::array<std::string, 3> NeutralEdificio;
    std::string TuberiaEdificio;
    std::array<std::string, 5> PanelEdificio;
    std::string Tierra;                          // grounding-electrode sentence
    std::array<std::string, 3> UsoComun;         // sets, protection, size
};
// Throws ErrorArchivo naming the file when it is missing, ends early or holds
// a text where a current or a count belongs.
ResultadosEdificioLeidos LeerResultadosEdificio(const std::filesystem::path& programa);

// One equipment-grounding file of the tower or the building: "No Ground", or
// material, count and size.
struct TierraLeida {
    bool ninguna = true;
    std::string material, cuantos, calibre;
};
TierraLeida LeerTierraEquipos(const std::filesystem::path& programa, const char* relativo);

// A current as the results show it: "150 A", or with an expansion e the
// current without it too, cut to a whole number: "150 A (120 A)". The
// expansion text is the line of "\tmp\expans.tm$"; "0" means none.
std::string TextoCorrienteEdificio(std::string_view corriente, std::string_view expansion);

// Count, phase, space and bus lines of a panel record.
std::array<std::string, 4> LineasPanel(const std::array<std::string, 5>& panel, const Traductor& T);

// Both grounding lines ("Tierra en c/Canalización:" and the conductor), empty
// for "No Ground".
std::array<std::string, 2> LineasTierra(const TierraLeida& t, const Traductor& T);

// Every value text of the results window, for one selected tower.
struct VistaEdificio {
    int torres = 1;
    // Tower frame.
    std::string CorrienteTorre, ConductorTorre, ProteccionTorre, TuberiaTorre, CorrienteNeutroTorre, NeutroTorre;
    std::array<std::string, 4> PanelTorre;
    std::string DescripcionPanelTorre;
    std::array<std::string, 2> TierraTorre;
    // Building frame.
    std::string CorrienteEdificio, ConductorEdificio, ProteccionEdificio, TuberiaEdificio, CorrienteNeutroEdificio,
        NeutroEdificio;
    std::array<std::string, 4> PanelEdificio;
    std::string DescripcionPanelEdificio;
    std::array<std::string, 2> TierraEdificio;
    std::string Electrodo;
    std::string ConductorUsoComun, ProteccionUsoComun;
};

// alimTorres: row t (1 to the tower count) holds tower t's conductor and
// conduit texts; row 0 is unused. A tower outside the rows shows empty texts.
VistaEdificio ConstruirVistaEdificio(const ResultadosEdificioLeidos& r, const TierraLeida& torre,
                                     const TierraLeida& edificio, std::string_view expansion,
                                     const std::vector<std::array<std::string, 2>>& alimTorres, int torres,
                                     const Traductor& T);

// The conductor and conduit texts of tower t, empty outside the rows.
std::array<std::string, 2> TextosTorre(const std::vector<std::array<std::string, 2>>& alimTorres, int t);

// The tower frame's caption for tower t.
std::string TituloTorre(int t, const Traductor& T);

} // namespace trazel
