#include "platform/qt/impresora_qt.h"

#include "platform/qt/texto_qt.h"

#include "common/error.h"
#include "common/twips.h"
#include "platform/renglones.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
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
        QWidget* padre = QApplication::activeModalWidget();
        if (!padre)
            padre = QApplication::activeWindow();
        QPrintDialog dialogo(&p, padre);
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
    pintor_ = std::make_unique<QPainter>();
    if (!pintor_->begin(&p)) {
        pintor_.reset();
        throw Error(Clave("La impresora no pudo empezar el documento"));
    }
    pintor_->setFont(QFont(QString(), kPuntosFuente));
    y_ = 0;
    paginaUsada_ = false;
    pendiente_.clear();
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
    y_ = 0;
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

void ImpresoraQt::Linea(std::string_view texto)
{
    Comprobar();
    const QByteArray linea = (pendiente_ + Q(texto)).toUtf8();
    pendiente_.clear();
    // Measured in the printer's own units, at its resolution: the tab stops
    // and the paper's width are in those units too.
    const QFontMetricsF m(pintor_->font(), impresora_.get());
    const double alto = m.lineSpacing();
    const auto medir = [&m](std::string_view t) { return m.horizontalAdvance(Q(t)); };
    // Tab stops every half inch, like a typewriter's.
    const double tabulacion = TwipsAUnidades(kTwipsPorPulgada / 2.0, impresora_->resolution());
    const auto filas = DisponerLinea(std::string_view(linea.constData(), static_cast<size_t>(linea.size())),
                                     impresora_->width(), tabulacion, medir);
    for (const Renglon& fila : filas) {
        if (paginaUsada_ && y_ + alto > impresora_->height())
            NuevaPagina();
        for (const TrozoRenglon& t : fila)
            pintor_->drawText(QPointF(t.x, y_ + m.ascent()), Q(t.texto));
        y_ += alto;
        paginaUsada_ = true;
    }
    Comprobar();
}

void ImpresoraQt::Imagen(const ImagenVentana& imagen)
{
    Comprobar();
    if (paginaUsada_)
        NuevaPagina();
    QImage q(imagen.ancho, imagen.alto, QImage::Format_ARGB32);
    for (int y = 0; y < imagen.alto; ++y) {
        auto* fila = reinterpret_cast<uint32_t*>(q.scanLine(y));
        for (int x = 0; x < imagen.ancho; ++x)
            fila[x] = imagen.pixeles[static_cast<size_t>(y) * imagen.ancho + x];
    }
    // As large as the printable area allows, its proportions kept.
    const double escala =
        std::min(impresora_->width() / double(imagen.ancho), impresora_->height() / double(imagen.alto));
    pintor_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    pintor_->drawImage(QRectF(0, 0, imagen.ancho * escala, imagen.alto * escala), q);
    paginaUsada_ = true;
    Comprobar();
}

void ImpresoraQt::Terminar()
{
    Comprobar();
    if (!pendiente_.isEmpty())
        Linea("");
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
}

} // namespace trazel::plataforma::qt
