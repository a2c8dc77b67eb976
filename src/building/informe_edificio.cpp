/*
 * Builds the printed building report as a list of lines, from the building description read from
 * tmp and the texts the results window shows. LeerDescripcionEdificio supplies the description
 * first; ConstruirInformeEdificio then picks its fields by 1-based position and adds the results
 * as a fixed sequence of sections. Every fixed label passes through the translator T, while values
 * from the description and the view are printed as they are.
 */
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
    // Exactly eleven lines are read and any further lines are ignored; a file that ends sooner
    // throws before anything is returned.
    for (int i = 0; i < 11; ++i) {
        if (l.Fin()) throw ErrorArchivo(l.Nombre(), Clave("La descripción del edificio está incompleta"));
        r.push_back(LeerLinea(l).Texto());
    }
    return r;
}

std::vector<LineaInforme> ConstruirInformeEdificio(const EntradaInformeEdificio& e, const Traductor& T)
{
    std::vector<LineaInforme> r;
    // linea adds a plain line, titulo a heading (second field true), and valor a tab-indented
    // value line.
    auto linea = [&](std::string t) { r.push_back(LineaInforme{{std::move(t)}}); };
    auto titulo = [&](std::string t) { r.push_back(LineaInforme{{std::move(t)}, true}); };
    auto valor = [&](std::string t) { linea("\t" + std::move(t)); };
    // A 1-based index into the description; a position past its end gives an empty text instead of
    // throwing, so d(11) on a ten-line description gives "".
    auto d = [&](std::size_t n) { return n <= e.descripcion.size() ? e.descripcion[n - 1] : std::string(); };
    const VistaEdificio& v = e.vista;

    titulo(T(Clave("DISEÑO DE LA INSTALACIÓN ELÉCTRICA DE UN EDIFICIO:")));
    linea("");
    titulo(T(Clave("DESCRIPCIÓN DEL EDIFICIO:")));
    // The voltages come from the entry, not from the description, and are joined as
    // primary/secondary.
    linea(T(Clave(" Alimentación con voltajes de: ")) + e.voltajePrimario + "/" + e.voltajeSecundario + " V.");
    // Positions 3, 4 and 5 are towers, floors per tower and apartments per floor, in the order
    // DescripcionEdificio writes them after "1" and the expansion.
    valor(d(3) + T(Clave(" Torre(s) de ")) + d(4) + T(Clave(" piso(s), con ")) + d(5) +
          T(Clave(" apartamento(s) por piso.")));
    valor(T(Clave("Carga de Uso Común: ")) + d(10) + " W");
    valor(T(Clave("Perdidas Permisibles: ")) + d(11) + " %");
    // Printed only when position 2, the expansion, is not the text "0".
    if (d(2) != "0") valor(T(Clave("Se considera que el edificio va a crecer en un futuro en un ")) + d(2) + " %");
    titulo(T(Clave("DESCRIPCIÓN DE LOS APARTAMENTOS:")));
    valor(T(Clave("Area de cada Apartamento: ")) + d(8) + " m^2");
    valor(T(Clave("Altura de cada Apartamento: ")) + d(7) + " m");
    // The outlets come from e.salidas, not from position 9 of the description, and are printed as
    // a number.
    valor(T(Clave("Cantidad de salidas deseadas para carga general en cada apartamento: ")) +
          TextoNumero(e.salidas.Double()));
    linea("");
    linea("");
    titulo(T(Clave("RESULTADOS DE CALCULOS:")));
    // The heading carries the number of the tower the window shows.
    titulo(T(Clave("ALIMENTACION DE TORRE  #")) + std::to_string(e.torre) + ":");
    valor(T(Clave("Corriente: ")) + v.CorrienteTorre);
    valor(T(Clave("Conductor (c/Canalización): ")) + v.ConductorTorre);
    valor(T(Clave("Canalización: ")) + v.TuberiaTorre);
    valor(T(Clave("Protección: ")) + v.ProteccionTorre);
    titulo(T(Clave("NEUTRAL DE CADA TORRE:")));
    valor(T(Clave("Corriente: ")) + v.CorrienteNeutroTorre);
    valor(T(Clave("Conductor (c/Canalización): ")) + v.NeutroTorre);
    // The grounding heading and its text are printed only when the view holds a heading for them.
    if (!v.TierraTorre[0].empty()) {
        titulo(v.TierraTorre[0]);
        valor(v.TierraTorre[1]);
    }
    titulo(T(Clave("PANEL RECOMENDADO DE CADA TORRE:")));
    // The four panel parts are joined with single spaces into one value line.
    valor(v.PanelTorre[0] + " " + v.PanelTorre[1] + " " + v.PanelTorre[2] + " " + v.PanelTorre[3]);
    valor(v.DescripcionPanelTorre);
    titulo(T(Clave("ALIMENTADOR DEL EDIFICIO:")));
    valor(T(Clave("Corriente: ")) + v.CorrienteEdificio);
    valor(T(Clave("Conductor (c/Canalización): ")) + v.ConductorEdificio);
    valor(T(Clave("Tubería: ")) + v.TuberiaEdificio);
    valor(T(Clave("Protección: ")) + v.ProteccionEdificio);
    titulo(T(Clave("NEUTRAL  DEL EDIFICIO:")));
    valor(T(Clave("Corriente: ")) + v.CorrienteNeutroEdificio);
    valor(T(Clave("Conductor (c/Canalización): ")) + v.NeutroEdificio);
    if (!v.TierraEdificio[0].empty()) {
        titulo(v.TierraEdificio[0]);
        valor(v.TierraEdificio[1]);
    }
    titulo(T(Clave("PANEL RECOMENDADO DEL EDIFICIO:")));
    valor(v.PanelEdificio[0] + " " + v.PanelEdificio[1] + " " + v.PanelEdificio[2] + " " + v.PanelEdificio[3]);
    valor(v.DescripcionPanelEdificio);
    titulo(T(Clave("PUESTA A TIERRA:")));
    valor(v.Electrodo);
    titulo(T(Clave("CARGA DE USO COMÚN:")));
    valor(v.ConductorUsoComun);
    valor(v.ProteccionUsoComun);
    linea("");
    linea("");
    // The footer closes every copy.
    r.push_back(LineaPie(T(fabricante::kPieInformeEdificio)));
    return r;
}

} // namespace trazel
