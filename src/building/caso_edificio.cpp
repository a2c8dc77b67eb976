#include "building/caso_edificio.h"

#include "common/archivo.h"
#include "common/cp1252.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "config/tablas_integradas.h"
#include "residence/entrada_casa.h"

namespace trazel {

EntradaEdificio EntradaCasoEdificio(const RegistroDisenoEdificio& diseno,
                                    const std::optional<std::filesystem::path>& sistema, Idioma idioma)
{
    RegistroDisenoEdificio cajas = diseno;
    // What the voltage boxes hold once the window has taken the text; a text
    // that is no number is left for the calculation to refuse.
    cajas.TextoVoltajePrimario = NormalizarVoltaje(diseno.TextoVoltajePrimario).value_or(diseno.TextoVoltajePrimario);
    cajas.TextoVoltajeSecundario =
        NormalizarVoltaje(diseno.TextoVoltajeSecundario).value_or(diseno.TextoVoltajeSecundario);
    const ConjuntoFactores factores = FactoresCaso(sistema);

    // Opened as the building window opens a design, captured as it captures.
    CarpetaTrabajo trabajo;
    AplicarDisenoEdificio(trabajo.Ruta(), diseno);
    return CapturarEntradaEdificio(trabajo.Ruta(), cajas, factores, idioma,
                                   [&](const char* relativo) { return LineasTablaCaso(sistema, relativo); });
}

SalidaCaso EjecutarCasoEdificio(const OpcionesCaso& opciones)
{
    return EjecutarCasoCon(
        opciones,
        [](const OpcionesCaso& o) {
            return CalculoEdificio(
                EntradaCasoEdificio(LeerArchivoDisenoEdificio(o.Diseno, o.Lengua), o.Sistema, o.Lengua));
        },
        [&](const ResultadoEdificio& r) {
            EscribirResultadoEdificio(opciones.Salida, r, DestinoEdificio::CarpetaDeCaso);
        });
}

SalidaCaso EjecutarCasoDiseno(const OpcionesCaso& opciones)
{
    bool edificio = false;
    try {
        // Only the opening is split here: the reader of the kind splits the
        // whole file, and a file of millions of lines is split once.
        const std::vector<std::string> inicio = PartirLineas(LeerBytes(opciones.Diseno), 2);
        if (inicio.size() == 2 && Cp1252AUtf8(inicio[0]) == kCabeceraDiseno) {
            const Valor tipo = ValorLeido(Cp1252AUtf8(inicio[1]));
            edificio = tipo.EsNumero() && tipo.Numero() == kDisenoEdificio;
        }
    } catch (const Error& e) {
        return {kCasoAviso, TraducirError(e, opciones.Lengua)};
    }
    // Otherwise a residence, or a file the residence reader refuses with its
    // own message.
    return edificio ? EjecutarCasoEdificio(opciones) : EjecutarCaso(opciones);
}

} // namespace trazel
