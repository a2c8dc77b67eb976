#include "shell/tipos_diseno.h"

#include <map>

namespace trazel {

namespace {
std::map<ModoDiseno, TipoDiseno>& Tipos()
{
    static std::map<ModoDiseno, TipoDiseno> tipos;
    return tipos;
}
} // namespace

void RegistrarTipoDiseno(ModoDiseno tipo, TipoDiseno descripcion) { Tipos()[tipo] = std::move(descripcion); }

const TipoDiseno* TipoDisenoRegistrado(ModoDiseno tipo)
{
    auto it = Tipos().find(tipo);
    return it == Tipos().end() ? nullptr : &it->second;
}

void VaciarRegistrosDiseno(const std::filesystem::path& programa)
{
    for (const auto& [tipo, t] : Tipos())
        if (t.VaciarRegistros) t.VaciarRegistros(programa);
}

void EmpezarDisenoNuevo(const std::filesystem::path& programa)
{
    for (const auto& [tipo, t] : Tipos())
        if (t.EmpezarNuevo) t.EmpezarNuevo(programa);
}

} // namespace trazel
