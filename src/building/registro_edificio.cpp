#include "building/registro_edificio.h"

#include "building/diseno_edificio.h"
#include "residence/aparato.h"
#include "residence/expansion.h"
#include "shell/tipos_diseno.h"

namespace trazel {

void RegistrarDisenoEdificio()
{
    TipoDiseno edificio;
    edificio.Comprobar = [](LectorLineas& archivo, Idioma idioma) { LeerDisenoEdificio(archivo, idioma); };
    edificio.VaciarRegistros = [](const std::filesystem::path& programa) {
        VaciarAparatos(programa, ListaAparatos::Edificio);
    };
    edificio.EmpezarNuevo = [](const std::filesystem::path& programa) {
        EscribirPorcentajeExpansion(programa, Valor("0"));
    };
    RegistrarTipoDiseno(kTipoEdificio, std::move(edificio));
}

} // namespace trazel
