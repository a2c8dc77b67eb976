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
    cajas.TextoVoltajePrimario = VoltajeDeDiseno(diseno.TextoVoltajePrimario);
    cajas.TextoVoltajeSecundario = VoltajeDeDiseno(diseno.TextoVoltajeSecundario);
    const ConjuntoFactores factores = FactoresCaso(sistema);

    // Opened as the building window opens a design, captured as it captures.
    CarpetaTrabajo trabajo;
    AplicarDisenoEdificio(trabajo.Ruta(), diseno);
    EntradaEdificio e =
        CapturarEntradaEdificio(trabajo.Ruta(), cajas, factores, idioma,
                                [&](const char* relativo) { return LineasTablaCaso(sistema, relativo); });
    // A warning about a size the resistance table cannot give names the file
    // it was read from.
    e.ArchivoResistencias = RutaTablaCaso(sistema, archivos::kResistencias);
    return e;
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
        // Only the header is split here: the reader of the kind splits the
        // whole file, and a file of millions of lines is split once.
        LectorLineas cabecera = LectorLineas::Primeras(opciones.Diseno, 2);
        edificio = LeerCabeceraDiseno(cabecera).tipo == kTipoEdificio;
    } catch (const Error& e) {
        return {kCasoAviso, TraducirError(e, opciones.Lengua)};
    }
    // Otherwise a residence, or a file the residence reader refuses with its
    // own message.
    return edificio ? EjecutarCasoEdificio(opciones) : EjecutarCaso(opciones);
}

} // namespace trazel
