/*
 * Paints a Dibujo on any QPainter at a given number of device units per twip. Fuentes turns the
 * drawing's point sizes into fonts for the painter's device. It also hands DisponerTextoEnCaja
 * width and height measures in twips, so text is laid out with the same metrics it is painted
 * with. PintarDibujo makes two passes over the trazos. The first finds one size per text group,
 * and the second draws each shape and text.
 */
#include "platform/qt/dibujo_qt.h"

#include "platform/qt/texto_qt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <map>

namespace trazel::plataforma::qt {
namespace {

// A point is 20 twips.
constexpr double kTwipsPorPunto = 20;
// Captions shrink to fit their boxes, but not below what can still be read
// on paper.
constexpr double kPuntosMinimos = 5;
// Strokes are one screen pixel wide: 15 twips at 96 dots per inch.
constexpr double kTwipsTrazo = 15;

// Sizes of the drawing's fonts on one device at one scale.
class Fuentes {
public:
    // Without a device the resolution is taken as 96; with one it is at least 1, so Fuente never
    // divides by zero.
    Fuentes(const QPainter& p, double unidadesPorTwip)
        : dispositivo_(p.device()), escala_(unidadesPorTwip),
          dpi_(dispositivo_ ? std::max(1, dispositivo_->logicalDpiY()) : 96)
    {
    }

    // A size in the drawing's points becomes the device's own point size,
    // so that the text keeps its place whatever the scale.
    QFont Fuente(double puntos, bool negrita) const
    {
        QFont f(QStringLiteral("MS Sans Serif"));
        // Drawing points to device points. Example: 10 points at k = 1/15 on a 96 dpi device gives
        // 10 × 20 × 1/15 × 72 / 96 = 10. At k = 2/15 the same text gets 20. The floor keeps the
        // size positive.
        f.setPointSizeF(std::max(0.01, puntos * kTwipsPorPunto * escala_ * 72.0 / dpi_));
        f.setBold(negrita);
        return f;
    }

    QFontMetricsF Metricas(const QFont& f) const
    {
        return dispositivo_ ? QFontMetricsF(f, dispositivo_) : QFontMetricsF(f);
    }

    MedidasFuente Medidas(bool negrita) const
    {
        return {[this, negrita](std::string_view t, double puntos) {
                    // Qt measures in device units, and dividing by the scale gives the layout
                    // twips back.
                    return Metricas(Fuente(puntos, negrita)).horizontalAdvance(Q(t)) / escala_;
                },
                [this, negrita](double puntos) { return Metricas(Fuente(puntos, negrita)).height() / escala_; }};
    }

private:
    QPaintDevice* dispositivo_;
    double escala_;
    int dpi_;
};

} // namespace

void PintarDibujo(QPainter& p, const Dibujo& d, double k)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QPen pluma(Qt::black);
    // At least one device unit wide. At k = 1/15 the 15-twip stroke is exactly 1 unit.
    const double grueso = std::max(1.0, kTwipsTrazo * k);
    pluma.setWidthF(grueso);
    p.setPen(pluma);
    p.setBrush(Qt::NoBrush);
    const Fuentes fuentes(p, k);
    const auto punto = [k](const PuntoDibujo& q) { return QPointF(q.x * k, q.y * k); };
    const auto disponer = [&fuentes](const TrazoDibujo& t, double puntos) {
        return DisponerTextoEnCaja(t.texto, t.ancho, t.alto, puntos, kPuntosMinimos, fuentes.Medidas(t.negrita));
    };
    // Texts sharing a nonzero grupo are all set at the smallest size any of them fits at, so they
    // match. For example, fitted sizes of 10 and 8 in group 3 set both at 8. Group 0 means no
    // group.
    std::map<int, double> tamanoGrupo;
    for (const TrazoDibujo& t : d.trazos) {
        if (t.tipo != TrazoDibujo::Tipo::Texto || t.grupo == 0)
            continue;
        const double puntos = disponer(t, t.puntosFuente).puntos;
        auto [it, nuevo] = tamanoGrupo.emplace(t.grupo, puntos);
        if (!nuevo) it->second = std::min(it->second, puntos);
    }
    for (const TrazoDibujo& t : d.trazos) {
        const QRectF caja(t.x * k, t.y * k, t.ancho * k, t.alto * k);
        switch (t.tipo) {
        case TrazoDibujo::Tipo::Linea:
            if (t.puntos.size() == 2) p.drawLine(punto(t.puntos[0]), punto(t.puntos[1]));
            break;
        case TrazoDibujo::Tipo::Rectangulo:
            // The stroke inside the box, so a frame on the drawing's edge is whole.
            p.drawRect(caja.adjusted(grueso / 2, grueso / 2, -grueso / 2, -grueso / 2));
            break;
        case TrazoDibujo::Tipo::Elipse:
            p.drawEllipse(caja);
            break;
        case TrazoDibujo::Tipo::Poligono: {
            QPolygonF poligono;
            for (const PuntoDibujo& q : t.puntos) poligono << punto(q);
            // Polygons are filled black, and the brush goes back to none so the other shapes stay
            // outlines.
            p.setBrush(Qt::black);
            p.drawPolygon(poligono);
            p.setBrush(Qt::NoBrush);
            break;
        }
        case TrazoDibujo::Tipo::Texto: {
            const auto grupo = tamanoGrupo.find(t.grupo);
            const TextoEnCaja texto =
                disponer(t, grupo == tamanoGrupo.end() ? t.puntosFuente : std::min(t.puntosFuente, grupo->second));
            const QFont f = fuentes.Fuente(texto.puntos, t.negrita);
            const QFontMetricsF m = fuentes.Metricas(f);
            p.setFont(f);
            for (size_t i = 0; i < texto.lineas.size(); ++i) {
                const QString linea = Q(texto.lineas[i]);
                double x = caja.left();
                // Centering moves the line right by half the space it leaves in its box.
                if (t.centrado) x += (caja.width() - m.horizontalAdvance(linea)) / 2;
                // drawText places text by its baseline: the box top, plus i line heights converted
                // from twips, plus the font's ascent.
                p.drawText(QPointF(x, caja.top() + i * texto.altoLinea * k + m.ascent()), linea);
            }
            break;
        }
        }
    }
    // Undoes the pen, brush, font and hints set here, so the caller's painter state comes back.
    p.restore();
}

} // namespace trazel::plataforma::qt
