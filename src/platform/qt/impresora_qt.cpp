#include "platform/qt/impresora_qt.h"

#include "platform/qt/duena_qt.h"
#include "platform/qt/texto_qt.h"

#include "common/error.h"
#include "common/twips.h"
#include "platform/qt/dibujo_qt.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace trazel::plataforma::qt {
namespace {


// Reports have no font size of their own: the printer's usual 10 points.
constexpr int kPuntosFuente = 10;

} // namespace

ImpresoraQt::ImpresoraQt(Eleccion eleccion) : eleccion_(std::move(eleccion)) {}

ImpresoraQt::~ImpresoraQt() { Abortar(); }

QPrinter& ImpresoraQt::Impresora()
{
    if (!impresora_)
        impresora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *impresora_;
}

int ImpresoraQt::Dialogo()
{
    QPrinter& p = Impresora();
    p.setCopyCount(1);
    // The dialog offers the file the user chose last, not the name of its
    // last extra copy.
    if (!archivoPdf_.isEmpty())
        p.setOutputFileName(archivoPdf_);
    bool aceptado = false;
    if (eleccion_) {
        aceptado = eleccion_(p);
    } else {
        QPrintDialog dialogo(&p, DuenaDeCaja());
        dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialogo.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
        aceptado = dialogo.exec() == QDialog::Accepted;
    }
    if (!aceptado)
        return 0;
    // The copies are printed one by one, each its own document.
    const int copias = std::max(1, p.copyCount());
    p.setCopyCount(1);
    archivoPdf_ = p.outputFormat() == QPrinter::PdfFormat ? p.outputFileName() : QString();
    documento_ = 0;
    return copias;
}

void ImpresoraQt::Empezar(const std::string& titulo)
{
    Abortar();
    QPrinter& p = Impresora();
    ++documento_;
    if (!archivoPdf_.isEmpty()) {
        QString nombre = archivoPdf_;
        if (documento_ > 1) {
            const QFileInfo f(archivoPdf_);
            const QString ext = f.suffix().isEmpty() ? QStringLiteral("pdf") : f.suffix();
            nombre = f.path() + '/' + f.completeBaseName() + '-' + QString::number(documento_) + '.' + ext;
        }
        p.setOutputFileName(nombre);
    }
    p.setDocName(Q(titulo));
    // What the printer or the dialog asked for, widened where it is narrower
    // than a paper printer can print.
    const QMarginsF pedidos = p.pageLayout().margins(QPageLayout::Millimeter);
    p.setPageMargins(QMarginsF(MargenImpreso(pedidos.left()), MargenImpreso(pedidos.top()),
                               MargenImpreso(pedidos.right()), MargenImpreso(pedidos.bottom())),
                     QPageLayout::Millimeter);
    pintor_ = std::make_unique<QPainter>();
    if (!pintor_->begin(&p)) {
        pintor_.reset();
        throw Error(Clave("La impresora no pudo empezar el documento"));
    }
    pintor_->setFont(QFont(QString(), kPuntosFuente));
    paginaUsada_ = false;
    pendiente_.clear();
    filas_.clear();
}

void ImpresoraQt::Comprobar() const
{
    if (!pintor_)
        throw Error(Clave("La impresora no pudo empezar el documento"));
    if (impresora_->printerState() == QPrinter::Error)
        // The reason alone: the window says that printing failed.
        throw Error(Clave("La impresora %1 informó un error"), {impresora_->printerName().toStdString()});
}

void ImpresoraQt::NuevaPagina()
{
    if (!impresora_->newPage())
        throw Error(Clave("La impresora no pudo empezar una página nueva"));
    paginaUsada_ = false;
}

void ImpresoraQt::Fuente(const std::string& nombre)
{
    Comprobar();
    // A font the system lacks is replaced by the nearest it has.
    pintor_->setFont(QFont(Q(nombre), kPuntosFuente));
}

void ImpresoraQt::Pieza(std::string_view texto)
{
    Comprobar();
    pendiente_ += Q(texto);
}

void ImpresoraQt::Linea(std::string_view texto) { Disponer(texto, Clase::Linea); }

void ImpresoraQt::Titulo(std::string_view texto) { Disponer(texto, Clase::Titulo); }

void ImpresoraQt::Pie(std::string_view texto) { Disponer(texto, Clase::Pie); }

void ImpresoraQt::Disponer(std::string_view texto, Clase clase)
{
    Comprobar();
    const QByteArray linea = (pendiente_ + Q(texto)).toUtf8();
    pendiente_.clear();
    // Measured in the printer's own units, at its resolution: the tab stops
    // and the paper's width are in those units too.
    const QFontMetricsF m(pintor_->font(), impresora_.get());
    const auto medir = [&m](std::string_view t) { return m.horizontalAdvance(Q(t)); };
    // Tab stops every half inch, like a typewriter's.
    const double tabulacion = TwipsAUnidades(kTwipsPorPulgada / 2.0, impresora_->resolution());
    const std::string_view utf8(linea.constData(), static_cast<size_t>(linea.size()));
    const bool pie = clase == Clase::Pie;
    bool seguida = false;
    for (Renglon& r : pie ? DisponerPie(utf8, impresora_->width(), tabulacion, medir)
                          : DisponerLinea(utf8, impresora_->width(), tabulacion, medir)) {
        const bool vacia = r.empty();
        filas_.push_back(
            {std::move(r), pintor_->font(), {m.lineSpacing(), clase == Clase::Titulo, vacia, seguida, pie}});
        seguida = true;
    }
}

void ImpresoraQt::Vaciar()
{
    if (filas_.empty())
        return;
    std::vector<FilaPagina> medidas;
    for (const Fila& f : filas_) medidas.push_back(f.medida);
    // A drawing keeps its page to itself: text after it starts the next one.
    if (paginaUsada_)
        NuevaPagina();
    const std::vector<int> paginas = Paginar(medidas, impresora_->height());
    double y = 0;
    for (size_t i = 0; i < filas_.size(); ++i) {
        if (i > 0 && paginas[i] != paginas[i - 1]) {
            NuevaPagina();
            y = 0;
        }
        const Fila& f = filas_[i];
        pintor_->setFont(f.fuente);
        const double ascenso = QFontMetricsF(f.fuente, impresora_.get()).ascent();
        for (const TrozoRenglon& t : f.trozos)
            pintor_->drawText(QPointF(t.x, y + ascenso), Q(t.texto));
        y += f.medida.alto;
        paginaUsada_ = true;
    }
    filas_.clear();
    Comprobar();
}

void ImpresoraQt::Dibujar(const plataforma::Dibujo& dibujo)
{
    Comprobar();
    if (!pendiente_.isEmpty())
        Linea("");
    Vaciar();
    if (paginaUsada_)
        NuevaPagina();
    // As large as the printable area allows, its proportions kept.
    const double escala = EscalaParaCaber(dibujo.ancho, dibujo.alto, impresora_->width(), impresora_->height());
    PintarDibujo(*pintor_, dibujo, escala);
    paginaUsada_ = true;
    Comprobar();
}

void ImpresoraQt::Terminar()
{
    Comprobar();
    if (!pendiente_.isEmpty())
        Linea("");
    Vaciar();
    const bool ok = pintor_->end();
    pintor_.reset();
    if (!ok || impresora_->printerState() == QPrinter::Error)
        throw Error(Clave("La impresora no pudo terminar el documento"));
}

void ImpresoraQt::Abortar() noexcept
{
    if (!pintor_)
        return;
    impresora_->abort();
    if (pintor_->isActive())
        pintor_->end();
    pintor_.reset();
    pendiente_.clear();
    filas_.clear();
}

} // namespace trazel::plataforma::qt
