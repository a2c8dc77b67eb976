/*
 * Computes a shaped window's visible region from its outer and client sizes: the frame as up to
 * four bands, plus each visible direct control moved from client to window coordinates.
 */
#include "platform/region.h"

#include <array>
#include <string_view>

namespace trazel::plataforma {

std::optional<RegionVentana> CalcularRegion(bool minimizada, int anchoExterior, int altoExterior,
                                            int anchoInterior, int altoInterior,
                                            const std::vector<ControlEnVentana>& controles)
{
    if (minimizada) return std::nullopt;
    RegionVentana r;
    // The left and right borders are taken as equal, and the title height as what remains above
    // the client after one bottom border; outer 208×230 with client 200×200 gives borde 4 and
    // titulo 26.
    const int borde = (anchoExterior - anchoInterior) / 2;
    const int titulo = altoExterior - borde - altoInterior;

    // The frame as the bands around the client rectangle; empty bands (a
    // window without frame) are left out.
    const Rectangulo bandas[] = {
        {0, 0, anchoExterior, titulo},                                            // title bar and top border
        {0, titulo + altoInterior, anchoExterior, altoExterior - titulo - altoInterior},  // bottom border
        {0, titulo, borde, altoInterior},                                         // left border
        {borde + anchoInterior, titulo, anchoExterior - borde - anchoInterior, altoInterior},  // right border
    };
    for (const auto& b : bandas)
        if (b.ancho > 0 && b.alto > 0) r.marco.push_back(b);

    // Controls with these names are skipped whatever their size.
    static constexpr std::array<std::string_view, 4> kInvisibles = {"Timer1", "MMControl1", "IvFileDictionary1",
                                                                    "IvTranslator1"};
    for (const auto& c : controles) {
        if (!c.directo) continue;
        bool invisible = false;
        for (auto n : kInvisibles) invisible = invisible || c.nombre == n;
        // Zero or negative sizes are also skipped, so a collapsed control adds no rectangle.
        if (invisible || c.area.ancho <= 0 || c.area.alto <= 0) continue;
        r.controles.push_back({c.area.x + borde, c.area.y + titulo, c.area.ancho, c.area.alto});
    }
    return r;
}

} // namespace trazel::plataforma
