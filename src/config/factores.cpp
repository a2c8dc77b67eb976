/*
 * Builds design-factor sets, either from the NEC 1996 values or from a fifteen-line preset file.
 * The file holds the economize line, then one line for each factor. The economize line is parsed
 * into a number once, when OpcionEconomizar is built.
 */
#include "config/factores.h"

#include "common/error.h"
#include "common/linea.h"
#include "common/numero.h"

namespace trazel {

OpcionEconomizar::OpcionEconomizar(bool economizar) : OpcionEconomizar(economizar ? "1" : "0") {}

// numero_ is built from linea_, which works only because linea_ is declared before numero_ in the
// class.
OpcionEconomizar::OpcionEconomizar(std::string linea) : linea_(std::move(linea)), numero_(LeerNumero(linea_)) {}

ConjuntoFactores ConjuntoFactores::Nec96()
{
    // DesdeCrudo takes ten-thousandths, so 3'0000 is 3, 1'2500 is 1.25 and 7000 is 0.7.
    auto f = [](int64_t diezmilesimas) { return Fijo::DesdeCrudo(diezmilesimas); };
    ConjuntoFactores c;
    c.BalanceoLimitado = OpcionEconomizar(false);
    c.demprom = f(3'0000);
    c.ampgeneral = f(20'0000);
    c.ncocina = f(2'0000);
    c.capcocina = f(1500'0000);
    c.nlavanderia = f(1'0000);
    c.caplavanderia = f(1500'0000);
    c.framal = f(1'0000);
    c.falim = f(1'0000);
    c.futil = f(7000);
    c.motramal = f(1'2500);
    c.motprincipal = f(1'2500);
    c.fsramalgen = f(1'0000);
    c.fsalimgen = f(1'0000);
    c.fugen = f(150'0000);
    return c;
}

ConjuntoFactores LeerPreset(const std::filesystem::path& archivo)
{
    const std::string nombre = archivo.string();
    LectorLineas lector(archivo);  // throws ErrorArchivo naming the file
    // A file shorter than fifteen lines is refused before any line is read; lines after the
    // fifteenth are ignored.
    if (lector.Total() < 15)
        throw ErrorArchivo(nombre, Clave("El archivo de factores de diseño tiene menos de quince líneas"));

    ConjuntoFactores c;
    // A line holding the number 1 written with blanks around it still means
    // "1", and is written back so.
    c.BalanceoLimitado = OpcionEconomizar(LeerLinea(lector).Texto());

    Fijo* factores[] = {&c.demprom,     &c.ampgeneral,    &c.ncocina,   &c.capcocina,
                        &c.nlavanderia, &c.caplavanderia, &c.framal,    &c.falim,
                        &c.futil,       &c.motramal,      &c.motprincipal, &c.fsramalgen,
                        &c.fsalimgen,   &c.fugen};
    int linea = 2;
    for (Fijo* f : factores) {
        Valor v = LeerLinea(lector);
        if (!v.EsNumero())
            throw ErrorArchivo(nombre, Clave("La línea %1 del archivo de factores de diseño no es un número"),
                               {std::to_string(linea)});
        try {
            *f = Fijo::DesdeDouble(v.Numero());
        } catch (const Error&) {
            // Fijo::DesdeDouble throws Error for a value it cannot hold; this becomes an
            // ErrorArchivo naming the file and the line.
            throw ErrorArchivo(nombre, Clave("La línea %1 del archivo de factores de diseño está fuera de rango"),
                               {std::to_string(linea)});
        }
        ++linea;
    }
    return c;
}

} // namespace trazel
