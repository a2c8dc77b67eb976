/*
 * Registers the building design kind, whose reader hands each design file and the language in use
 * to LeerDisenoEdificio.
 */
#include "building/registro_edificio.h"

#include "building/diseno_edificio.h"
#include "residence/registro_casa.h"

namespace trazel {

void RegistrarDisenoEdificio()
{
    RegistrarTipoDiseno(kTipoEdificio, TipoDisenoConAparatos([](LectorLineas& archivo, Idioma idioma) {
                            LeerDisenoEdificio(archivo, idioma);
                        }));
}

} // namespace trazel
