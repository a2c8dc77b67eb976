#include "shell/tipos_diseno.h"

#include "common/archivo.h"
#include "common/error.h"

#include <map>
#include <string>

namespace trazel {

namespace {
std::map<ModoDiseno, TipoDiseno>& Tipos()
{
    static std::map<ModoDiseno, TipoDiseno> tipos;
    return tipos;
}

std::string LineaDelTipo(ModoDiseno tipo) { return std::to_string(NumeroModo(tipo)); }
} // namespace

void EscribirCabeceraDiseno(EscritorLineas& e, ModoDiseno tipo)
{
    e.Texto(kCabeceraDiseno);
    e.Texto(LineaDelTipo(tipo));
}

CabeceraDiseno LeerCabeceraDiseno(LectorLineas& archivo)
{
    CabeceraDiseno c;
    // Compared exactly, case included: anything else is not one of our designs.
    c.deTrazel = !archivo.Fin() && archivo.SiguienteTexto() == kCabeceraDiseno;
    if (!c.deTrazel || archivo.Fin()) return c;
    c.conTipo = true;
    // Compared as text, not as a number: "2", "0.5" or "-1" must not open as
    // a kind, and each kind stands for a different file body. The number
    // output's form, a blank either side, is the program's too.
    const std::string linea = archivo.SiguienteTexto();
    for (ModoDiseno m : {kTipoCasa, kTipoEdificio}) {
        const std::string numero = LineaDelTipo(m);
        if (linea == numero || linea == " " + numero + " ") c.tipo = m;
    }
    if (!c.tipo)
        throw ErrorArchivo(archivo.Nombre(), Clave("La línea %1 (el tipo de diseño) no es \"0\" ni \"1\": \"%2\""),
                           {std::to_string(archivo.Posicion()), CitaLinea(linea)});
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
