#include "residence/ui/area_salidas.h"

#include "residence/entrada_casa.h"
#include "kit/ui/num_combo.h"
#include "shell/sesion.h"

namespace trazel::ui {
namespace {

void Guardar(const CargaGeneral& carga, EntradasCasa& entradas)
{
    entradas.SalidasCargaGeneral = carga.SalidasFijas;
    entradas.AreaPies2 = static_cast<long>(carga.Pies2);
}

} // namespace

void ConfirmarArea(NumCombo* area, NumCombo* nn, const ConjuntoFactores& factores, EntradasCasa& entradas,
                   const std::function<void()>& avisar)
{
    if (area->Vacio()) return;
    const auto valor = area->Valor();
    const auto carga = valor ? CargaGeneralDeArea(*valor, factores) : std::nullopt;
    if (!carga) {
        avisar();
        area->PonerTexto("");
        nn->PonerTexto("");
        return;
    }
    nn->PonerValor(carga->Salidas);
    Guardar(*carga, entradas);
}

void ConfirmarSalidas(NumCombo* area, NumCombo* nn, const ConjuntoFactores& factores, EntradasCasa& entradas,
                      const std::function<void()>& avisar)
{
    if (nn->Vacio()) return;
    const auto valor = nn->Valor();
    const auto carga = valor ? CargaGeneralDeSalidas(*valor, factores) : std::nullopt;
    if (!carga) {
        avisar();
        nn->PonerTexto("");
        area->PonerTexto("");
        return;
    }
    area->PonerValor(carga->AreaM2);
    Guardar(*carga, entradas);
}

} // namespace trazel::ui
