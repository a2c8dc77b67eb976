#pragma once

class QLabel;

namespace trazel::ui {

// Sets the small raised "2" of a unit into its caption: into the caption's
// first blank, which the caption leaves for it ("(m ):" reads m²), or right
// after its last letter when it has none ("W/pie" reads pie², the caption
// then keeping the room for it). The figure becomes a child of the caption
// and follows it wherever the layout or a translation moves it.
void PonerSuperindice(QLabel* leyenda, QLabel* cifra);

} // namespace trazel::ui
