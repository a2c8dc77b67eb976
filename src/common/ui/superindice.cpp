#include "common/ui/superindice.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

namespace trazel::ui {
namespace {

class Superindice : public QObject {
public:
    Superindice(QLabel* leyenda, QLabel* cifra) : QObject(leyenda), leyenda_(leyenda), cifra_(cifra)
    {
        cifra_->setParent(leyenda_);
        cifra_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        leyenda_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        leyenda_->installEventFilter(this);
        Colocar();
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Paint:  // a translated caption is repainted before anything else tells
            Colocar();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Colocar()
    {
        const QString texto = leyenda_->text();
        const QFontMetrics fm(leyenda_->font());
        const qsizetype blanco = texto.indexOf(' ');
        cifra_->adjustSize();
        // Without a blank to stand in, the caption keeps the figure's room
        // after its letters, so the layout gives it.
        const int resto = blanco < 0 ? cifra_->width() : 0;
        if (leyenda_->contentsMargins() != QMargins(0, 0, resto, 0)) leyenda_->setContentsMargins(0, 0, resto, 0);
        const QRect r = leyenda_->contentsRect();
        const int x = r.left() + fm.horizontalAdvance(blanco < 0 ? texto : texto.left(blanco));
        // The figure's top a little above the caption's letters: raised, as
        // an exponent is written.
        const int arriba = r.top() + (r.height() - fm.height()) / 2 - fm.height() / 6;
        const QPoint lugar(x, arriba);
        if (cifra_->pos() != lugar) cifra_->move(lugar);
        cifra_->raise();
    }

    QLabel* leyenda_;
    QLabel* cifra_;
};

} // namespace

void PonerSuperindice(QLabel* leyenda, QLabel* cifra) { new Superindice(leyenda, cifra); }

} // namespace trazel::ui
