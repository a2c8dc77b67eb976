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

CabeceraDiseno LeerCabeceraDiseno(LectorLineas& archivo)
{
    CabeceraDiseno c;
    // Compared exactly, case included: anything else is not one of our designs.
    c.deTrazel = !archivo.Fin() && archivo.SiguienteTexto() == kCabeceraDiseno;
    if (!c.deTrazel || archivo.Fin()) return c;
    c.conTipo = true;
    const Valor tipo = LeerLinea(archivo);
    for (ModoDiseno m : {kTipoCasa, kTipoEdificio})
        if (tipo.EsNumero() && tipo.Numero() == NumeroModo(m)) c.tipo = m;
    return c;
}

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
