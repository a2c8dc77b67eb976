/*
 * Keeps a design window's area and outlet boxes consistent. Both public entry points go through
 * one routine: it reads the box just confirmed, computes the general load from it, writes the
 * other figure into the partner box through a member pointer, and stores the outlets and square
 * feet in the entries.
 */
#include "residence/ui/area_salidas.h"

#include "residence/entrada_casa.h"
#include "kit/ui/num_combo.h"
#include "shell/sesion.h"

namespace trazel::ui {
namespace {

void Guardar(const CargaGeneral& carga, EntradasCasa& entradas)
{
    entradas.SalidasCargaGeneral = carga.SalidasFijas;
    // The cast truncates: 1234.7 square feet are kept as 1234.
    entradas.AreaPies2 = static_cast<long>(carga.Pies2);
}

// Either box may be typed in: the other follows from it, and a value the
// general load cannot take empties both.
using CalcularCarga = std::optional<CargaGeneral> (*)(double, const ConjuntoFactores&);

void Confirmar(NumCombo* escrita, NumCombo* otra, CalcularCarga calcular, double CargaGeneral::*mostrada,
               const ConjuntoFactores& factores, EntradasCasa& entradas, const std::function<void()>& avisar)
{
    // An empty box neither warns nor clears its partner, and the stored entries stay unchanged.
    if (escrita->Vacio()) return;
    const auto valor = escrita->Valor();
    // Unreadable text and a value the calculation rejects both take the same warning path.
    const auto carga = valor ? calcular(*valor, factores) : std::nullopt;
    if (!carga) {
        avisar();
        escrita->PonerTexto("");
        otra->PonerTexto("");
        return;
    }
    // The member pointer picks the partner's figure: the outlets when the area was typed, and the
    // area in square metres when the outlets were typed.
    otra->PonerValor((*carga).*mostrada);
    Guardar(*carga, entradas);
}

} // namespace

void ConfirmarArea(NumCombo* area, NumCombo* nn, const ConjuntoFactores& factores, EntradasCasa& entradas,
                   const std::function<void()>& avisar)
{
    Confirmar(area, nn, &CargaGeneralDeArea, &CargaGeneral::Salidas, factores, entradas, avisar);
}

void ConfirmarSalidas(NumCombo* area, NumCombo* nn, const ConjuntoFactores& factores, EntradasCasa& entradas,
                      const std::function<void()>& avisar)
{
    Confirmar(nn, area, &CargaGeneralDeSalidas, &CargaGeneral::AreaM2, factores, entradas, avisar);
}

} // namespace trazel::ui
