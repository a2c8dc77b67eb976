#pragma once
#include "building/resultados_edificio.h"
#include "residence/unifilar.h"

#include <array>
#include <string>
#include <vector>

// The building's single-line diagram: supplier, main protection, building
// feeder, main panel, common-use load, tower feeder, the tower's protection
// and panel and the branches toward the apartments, as drawing elements in
// twips the window paints on screen or on paper.
namespace trazel {

inline constexpr int kAnchoUnifilarEdificio = 6135;
inline constexpr int kAltoUnifilarEdificio = 6450;
// The places of the window's own controls, in twips.
inline constexpr RectTwips kNavegadorUnifilarEdificio{465, 690, 1155, 165};      // HScroll1
inline constexpr RectTwips kBotonImprimirUnifilarEdificio{2745, 5850, 1320, 375};  // Command1
inline constexpr RectTwips kBotonOkUnifilarEdificio{4185, 5850, 1320, 375};        // Command2

// The diagram of a building of `torres` towers showing tower 1. With one
// tower the tower part is left out and the main panel feeds the apartments,
// its feeder labelled with that tower's texts.
ModeloUnifilar ConstruirUnifilarEdificio(const ResultadosEdificioLeidos& r, const TierraLeida& torre,
                                         const TierraLeida& edificio,
                                         const std::vector<std::array<std::string, 2>>& alimTorres, int torres,
                                         const Traductor& T);

// The tower selector moved to tower n: its caption, feeder and conduit.
void MostrarTorreUnifilar(ModeloUnifilar& m, int n, const std::vector<std::array<std::string, 2>>& alimTorres,
                          const Traductor& T);

} // namespace trazel
