/*
 * Reads the results file and the equipment-grounding files that the building calculation left, and
 * formats their texts into the values of the building results window. Siguiente and Registro read
 * each record as a key line followed by value lines. LeerResultadosEdificio and LeerTierraEquipos
 * must run first. ConstruirVistaEdificio then combines their output with the expansion text and
 * the per-tower conductor texts, using the smaller formatters TextoCorrienteEdificio, LineasPanel,
 * LineasTierra and TextosTorre.
 */
#include "building/resultados_edificio.h"

#include "common/linea.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "residence/resultados_vista.h"

#include <cmath>

namespace trazel {

namespace {

std::string Siguiente(LectorLineas& l)
{
    // The end is checked before every read, so a short file throws an error that names the file
    // instead of reading past its end.
    if (l.Fin()) throw ErrorArchivo(l.Nombre(), Clave("El archivo de resultados del edificio está incompleto"));
    return LeerLinea(l).Texto();
}

template <std::size_t N>
void Registro(LectorLineas& l, std::array<std::string, N>& valores)
{
    // Each value gets its own line, so an array of N values consumes N + 1 lines.
    Siguiente(l);  // the key: the order of the records says which is which
    for (auto& v : valores) v = Siguiente(l);
}

void Registro(LectorLineas& l, std::string& valor)
{
    Siguiente(l);
    valor = Siguiente(l);
}

// A count shown "× 1": as a number in its shortest form.
std::string CuentaMostrada(const std::string& t) { return ValorLeido(t).Texto(); }

} // namespace

ResultadosEdificioLeidos LeerResultadosEdificio(const std::filesystem::path& programa)
{
    LectorLineas l(RutaReal(programa, archivos::kRespEdificio));
    ResultadosEdificioLeidos r;
    // These calls follow the file's record order. Reordering them would put each record's values
    // into the wrong field.
    Registro(l, r.FeederTorre);
    Registro(l, r.NeutralTorre);
    Registro(l, r.TuberiaTorre);
    Registro(l, r.PanelTorre);
    Registro(l, r.FeederEdificio);
    Registro(l, r.NeutralEdificio);
    Registro(l, r.TuberiaEdificio);
    Registro(l, r.PanelEdificio);
    Registro(l, r.Tierra);
    Registro(l, r.UsoComun);
    return r;
}

TierraLeida LeerTierraEquipos(const std::filesystem::path& programa, const char* relativo)
{
    LectorLineas l(RutaReal(programa, relativo));
    TierraLeida t;
    // An empty file returns the default, whose ninguna is true.
    if (l.Fin()) return t;
    t.material = LeerLinea(l).Texto();
    // Only the exact text "No Ground" means no grounding. In that case the count and size are not
    // read and ninguna stays true.
    if (t.material == "No Ground") return t;
    t.ninguna = false;
    t.cuantos = Siguiente(l);
    t.calibre = Siguiente(l);
    return t;
}

std::string TextoCorrienteEdificio(std::string_view corriente, std::string_view expansion)
{
    const std::string x = CuentaMostrada(std::string(corriente));
    const auto e = LeerNumero(expansion);
    const auto n = LeerNumero(corriente);
    // The plain current is shown when there is no expansion, when either text is not a number, or
    // when e is -100, which would divide by zero below.
    if (expansion == "0" || !e || !n || *e == -100) return x + " A";
    // This takes the expansion back out: 150 A with an expansion of 25 gives floor(150 / 1.25) =
    // 120, shown as "150 A (120 A)".
    return x + " A (" + TextoNumero(std::floor(*n / (1 + *e / 100))) + " A)";
}

std::array<std::string, 4> LineasPanel(const std::array<std::string, 5>& p, const Traductor& T)
{
    // Singular or plural wording is chosen by whether the count reads as one unit.
    auto uno = [](const std::string& t) { return EsUnaUnidad(ValorLeido(t)); };
    return {CuentaMostrada(p[0]) + (uno(p[0]) ? std::string(" Panel") : T(Clave(" Paneles"))),
            T(Clave("de ")) + CuentaMostrada(p[1]) + (uno(p[1]) ? T(Clave(" Fase")) : T(Clave(" Fases"))),
            T(Clave("con ")) + CuentaMostrada(p[2]) + (uno(p[2]) ? T(Clave(" Espacio")) : T(Clave(" Espacios"))),
            T(Clave("y Barra de ")) + CuentaMostrada(p[3]) + "A."};
}

std::array<std::string, 2> LineasTierra(const TierraLeida& t, const Traductor& T)
{
    if (t.ninguna) return {"", ""};
    return {T(Clave("Tierra en c/Canalización:")),
            T(Clave("Conductor: ")) + CuentaMostrada(t.cuantos) + " # " + t.calibre + " (" + t.material + ")"};
}

std::array<std::string, 2> TextosTorre(const std::vector<std::array<std::string, 2>>& alim, int t)
{
    // Rows are indexed directly by tower number, so t = 0, a negative t, or any t past the last
    // row gives two empty texts.
    if (t < 1 || static_cast<std::size_t>(t) >= alim.size()) return {"", ""};
    return alim[static_cast<std::size_t>(t)];
}

std::string TituloTorre(int t, const Traductor& T) { return T(Clave("Cada Torre(#")) + std::to_string(t) + ")..."; }

VistaEdificio ConstruirVistaEdificio(const ResultadosEdificioLeidos& r, const TierraLeida& torre,
                                     const TierraLeida& edificio, std::string_view expansion,
                                     const std::vector<std::array<std::string, 2>>& alim, int torres,
                                     const Traductor& T)
{
    VistaEdificio v;
    v.torres = torres;
    // The tower frame is filled from tower 1's conductor and conduit texts.
    const auto primera = TextosTorre(alim, 1);
    v.CorrienteTorre = TextoCorrienteEdificio(r.FeederTorre[0], expansion);
    v.ConductorTorre = primera[0];
    v.ProteccionTorre = r.FeederTorre[2];
    v.TuberiaTorre = primera[1];
    v.CorrienteNeutroTorre = TextoCorrienteEdificio(r.NeutralTorre[0], expansion);
    v.NeutroTorre = CuentaMostrada(r.NeutralTorre[1]) + " # " + r.NeutralTorre[2];
    v.PanelTorre = LineasPanel(r.PanelTorre, T);
    // The caption in the language in use, as the building's panel has it; the
    // catalogue's description as it stands.
    v.DescripcionPanelTorre = T(Clave("Descripción: ")) + r.PanelTorre[4];
    v.TierraTorre = LineasTierra(torre, T);

    v.CorrienteEdificio = TextoCorrienteEdificio(r.FeederEdificio[0], expansion);
    // The count comes from position 1 and the size from position 3; position 2 of the record is
    // the protection.
    v.ConductorEdificio = CuentaMostrada(r.FeederEdificio[1]) + " # " + r.FeederEdificio[3];
    v.ProteccionEdificio = r.FeederEdificio[2];
    v.TuberiaEdificio = r.TuberiaEdificio + T(Clave(" plg ")) +
                        (edificio.material == "No Ground" ? T(Clave("(Metálica).")) : T(Clave("(No Metálica).")));
    v.CorrienteNeutroEdificio = TextoCorrienteEdificio(r.NeutralEdificio[0], expansion);
    v.NeutroEdificio = CuentaMostrada(r.NeutralEdificio[1]) + " # " + r.NeutralEdificio[2];
    v.PanelEdificio = LineasPanel(r.PanelEdificio, T);
    v.DescripcionPanelEdificio = T(Clave("Descripción: ")) + r.PanelEdificio[4];
    v.TierraEdificio = LineasTierra(edificio, T);
    v.Electrodo = r.Tierra;
    v.ConductorUsoComun = T(Clave("Conductor: ")) + CuentaMostrada(r.UsoComun[0]) + " # " + r.UsoComun[2];
    v.ProteccionUsoComun = T(Clave("Protección: ")) + r.UsoComun[1];
    // One tower: the building is fed as that tower is.
    if (torres == 1) {
        // These overwrite the building values set above with tower 1's texts, so they must come
        // after those assignments.
        v.ConductorEdificio = primera[0];
        v.TuberiaEdificio = primera[1];
    }
    return v;
}

} // namespace trazel
