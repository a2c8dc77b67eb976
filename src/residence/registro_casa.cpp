#include "residence/registro_casa.h"

#include "residence/aparato.h"
#include "residence/diseno_casa.h"
#include "residence/expansion.h"
#include "shell/tipos_diseno.h"

namespace trazel {

void RegistrarDisenoCasa()
{
    TipoDiseno casa;
    casa.Comprobar = [](LectorLineas& archivo, Idioma idioma) { LeerDisenoCasa(archivo, idioma); };
    // The building's appliance list holds the residence's seven files and
    // four more: emptying the longer list leaves no unit of either kind.
    casa.VaciarRegistros = [](const std::filesystem::path& programa) {
        VaciarAparatos(programa, ListaAparatos::Edificio);
    };
    casa.EmpezarNuevo = [](const std::filesystem::path& programa) {
        EscribirPorcentajeExpansion(programa, Valor("0"));
    };
    RegistrarTipoDiseno(kTipoCasa, std::move(casa));
}

} // namespace trazel
