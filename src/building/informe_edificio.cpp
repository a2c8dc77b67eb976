#include "building/informe_edificio.h"

#include "common/fabricante.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"

namespace trazel {

std::vector<std::string> LeerDescripcionEdificio(const std::filesystem::path& programa)
{
    LectorLineas l(RutaReal(programa, archivos::kXxTmp));
    std::vector<std::string> r;
    for (int i = 0; i < 11; ++i) {
        if (l.Fin()) throw ErrorArchivo(l.Nombre(), "La descripción del edificio está incompleta");
        r.push_back(LeerLinea(l).Texto());
    }
    return r;
}

std::vector<LineaInforme> ConstruirInformeEdificio(const EntradaInformeEdificio& e, const TraductorMensajes& T)
{
    std::vector<LineaInforme> r;
    auto linea = [&](std::string t) { r.push_back(LineaInforme{{std::move(t)}}); };
    auto valor = [&](std::string t) { linea("\t" + std::move(t)); };
    auto d = [&](std::size_t n) { return n <= e.descripcion.size() ? e.descripcion[n - 1] : std::string(); };
    const VistaEdificio& v = e.vista;

    linea(T("DISEÑO DE LA INSTALACIÓN ELÉCTRICA DE UN EDIFICIO:"));
    linea("");
    linea(T("DESCRIPCIÓN DEL EDIFICIO:"));
    linea(T(" Alimentación con voltajes de: ") + e.voltajePrimario + "/" + e.voltajeSecundario + " V.");
    valor(d(3) + T(" Torre(s) de ") + d(4) + T(" piso(s), con ") + d(5) + T(" apartamento(s) por piso."));
    valor(T("Carga de Uso Común: ") + d(10) + " W");
    valor(T("Perdidas Permisibles: ") + d(11) + " %");
    if (d(2) != "0") valor(T("Se considera que el edificio va a crecer en un futuro en un ") + d(2) + " %");
    linea(T("DESCRIPCIÓN DE LOS APARTAMENTOS:"));
    valor(T("Area de cada Apartamento: ") + d(8) + " m^2");
    valor(T("Altura de cada Apartamento: ") + d(7) + " m");
    valor(T("Cantidad de salidas deseadas para carga general en cada apartamento: ") + TextoNumero(e.salidas.Double()));
    linea("");
    linea("");
    linea(T("RESULTADOS DE CALCULOS:"));
    linea(T("ALIMENTACION DE TORRE  #") + std::to_string(e.torre) + ":");
    valor(T("Corriente: ") + v.CorrienteTorre);
    valor(T("Conductor (c/Canalización): ") + v.ConductorTorre);
    valor(T("Canalización: ") + v.TuberiaTorre);
    valor(T("Protección: ") + v.ProteccionTorre);
    linea(T("NEUTRAL DE CADA TORRE:"));
    valor(T("Corriente: ") + v.CorrienteNeutroTorre);
    valor(T("Conductor (c/Canalización): ") + v.NeutroTorre);
    if (!v.TierraTorre[0].empty()) {
        linea(v.TierraTorre[0]);
        valor(v.TierraTorre[1]);
    }
    linea(T("PANEL RECOMENDADO DE CADA TORRE:"));
    valor(v.PanelTorre[0] + " " + v.PanelTorre[1] + " " + v.PanelTorre[2] + " " + v.PanelTorre[3]);
    valor(v.DescripcionPanelTorre);
    linea(T("ALIMENTADOR DEL EDIFICIO:"));
    valor(T("Corriente: ") + v.CorrienteEdificio);
    valor(T("Conductor (c/Canalización): ") + v.ConductorEdificio);
    valor(T("Tubería: ") + v.TuberiaEdificio);
    valor(T("Protección: ") + v.ProteccionEdificio);
    linea(T("NEUTRAL  DEL EDIFICIO:"));
    valor(T("Corriente: ") + v.CorrienteNeutroEdificio);
    valor(T("Conductor (c/Canalización): ") + v.NeutroEdificio);
    if (!v.TierraEdificio[0].empty()) {
        linea(v.TierraEdificio[0]);
        valor(v.TierraEdificio[1]);
    }
    linea(T("PANEL RECOMENDADO DEL EDIFICIO:"));
    valor(v.PanelEdificio[0] + " " + v.PanelEdificio[1] + " " + v.PanelEdificio[2] + " " + v.PanelEdificio[3]);
    valor(v.DescripcionPanelEdificio);
    linea(T("PUESTA A TIERRA:"));
    valor(v.Electrodo);
    linea(T("CARGA DE USO COMÚN:"));
    valor(v.ConductorUsoComun);
    valor(v.ProteccionUsoComun);
    linea("");
    linea("");
    linea(T(fabricante::kPieInformeEdificio));
    return r;
}

} // namespace trazel
