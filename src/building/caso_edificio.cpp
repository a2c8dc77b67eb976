#include "building/caso_edificio.h"

#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "config/tablas_integradas.h"
#include "residence/entrada_casa.h"

namespace trazel {

namespace {

std::string NombreSolo(std::string_view ruta)
{
    auto corte = ruta.find_last_of("\\/");
    return std::string(corte == std::string_view::npos ? ruta : ruta.substr(corte + 1));
}

} // namespace

EntradaEdificio EntradaCasoEdificio(const RegistroDisenoEdificio& diseno,
                                    const std::optional<std::filesystem::path>& sistema, Idioma idioma)
{
    EntradaEdificio e = EntradaDeDiseno(diseno);
    // What the voltage boxes hold once the window has taken the text; a text
    // that is no number is left for the calculation to refuse.
    e.TextoVoltajePrimario = NormalizarVoltaje(diseno.TextoVoltajePrimario).value_or(diseno.TextoVoltajePrimario);
    e.TextoVoltajeSecundario =
        NormalizarVoltaje(diseno.TextoVoltajeSecundario).value_or(diseno.TextoVoltajeSecundario);
    e.Factores = FactoresCaso(sistema);
    auto lineas = [&](const char* relativo) { return LineasTablaCaso(sistema, relativo); };
    e.Tablas = CargarTablasMotorDe(lineas);
    e.Resistencias = LeerTablaResistencias(lineas(archivos::kResistencias));
    e.Traducir = [idioma](Clave clave) { return TraducirCorrecto(clave, idioma); };
    return e;
}

SalidaCaso EjecutarCasoEdificio(const OpcionesCaso& opciones)
{
    std::error_code ec;
    if (opciones.Sistema && !std::filesystem::is_directory(*opciones.Sistema, ec))
        return {kCasoUso,
                TraducirMensaje(Clave("No existe la carpeta %1"), opciones.Lengua, {opciones.Sistema->string()})};

    ResultadoEdificio r;
    try {
        auto diseno = LeerArchivoDisenoEdificio(opciones.Diseno, opciones.Lengua);
        r = CalculoEdificio(EntradaCasoEdificio(diseno, opciones.Sistema, opciones.Lengua));
    } catch (const Error& e) {
        return {kCasoAviso, TraducirError(e, opciones.Lengua)};
    }
    if (!r.Ok()) return {kCasoAviso, TraducirError(*r.Aviso, opciones.Lengua)};

    const std::pair<std::string, std::string> salida[] = {
        {NombreSolo(archivos::kResuelto), r.Apartamento.Resuelto},
        {NombreSolo(archivos::kCabTierra), r.Apartamento.CabTierra},
        {NombreSolo(archivos::kRespEdificio), r.RespEdificio},
        {NombreSolo(archivos::kCabTierraTorre), r.CabTierraTorre},
        {NombreSolo(archivos::kCabTierraEdificio), r.CabTierraEdificio},
        {NombreSolo(archivos::kXxTmp), r.Descripcion},
        {kAlimPisos, BytesAlimentadores(r.AlimPisos)},
        {kAlimTorres, BytesAlimentadores(r.AlimTorres)},
    };
    std::vector<std::filesystem::path> escritos;
    try {
        std::filesystem::create_directories(opciones.Salida, ec);
        if (ec) throw ErrorArchivo(opciones.Salida.string(), Clave("No se puede crear la carpeta"));
        for (const auto& [nombre, bytes] : salida) {
            EscribirBytesAtomico(opciones.Salida / nombre, bytes);
            escritos.push_back(opciones.Salida / nombre);
        }
    } catch (const Error& e) {
        // Some files without the others would pass for a finished run.
        for (const auto& p : escritos) std::filesystem::remove(p, ec);
        return {kCasoAviso, TraducirError(e, opciones.Lengua)};
    }
    return {};
}

SalidaCaso EjecutarCasoDiseno(const OpcionesCaso& opciones)
{
    try {
        LectorLineas archivo(opciones.Diseno);
        if (!archivo.Fin() && archivo.SiguienteTexto() == kCabeceraDiseno && !archivo.Fin()) {
            const Valor tipo = LeerLinea(archivo);
            if (tipo.EsNumero() && tipo.Numero() == kDisenoEdificio) return EjecutarCasoEdificio(opciones);
        }
    } catch (const Error& e) {
        return {kCasoAviso, TraducirError(e, opciones.Lengua)};
    }
    // A residence, or a file the residence reader refuses with its own message.
    return EjecutarCaso(opciones);
}

} // namespace trazel
