#include "residence/registro_casa.h"

#include "residence/aparato.h"
#include "residence/diseno_casa.h"
#include "residence/expansion.h"

namespace trazel {

TipoDiseno TipoDisenoConAparatos(std::function<void(LectorLineas& archivo, Idioma idioma)> comprobar)
{
    TipoDiseno tipo;
    tipo.Comprobar = std::move(comprobar);
    // The building's appliance list holds the residence's seven files and
    // four more: emptying the longer list leaves no unit of either kind.
    tipo.VaciarRegistros = [](const std::filesystem::path& programa) {
        VaciarAparatos(programa, ListaAparatos::Edificio);
    };
    tipo.EmpezarNuevo = [](const std::filesystem::path& programa) {
        EscribirPorcentajeExpansion(programa, Valor("0"));
    };
    return tipo;
}

void RegistrarDisenoCasa()
{
    RegistrarTipoDiseno(kTipoCasa, TipoDisenoConAparatos([](LectorLineas& archivo, Idioma idioma) {
                            LeerDisenoCasa(archivo, idioma);
                        }));
}

} // namespace trazel
