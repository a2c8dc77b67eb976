#pragma once
// The words of a PDF file with their boxes, as a reader sees them on paper:
// poppler's `pdftotext -bbox-layout` extracts them, in points from the top
// left corner of each page. Window tests use it to check that what was
// printed lies on the paper, not only that the right lines were sent.
#include "platform/qt/impresora_qt.h"

#include <QAbstractButton>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace trazel::prueba {

// Printing to a PDF file of the given paper, as the print dialog does.
inline plataforma::qt::ImpresoraQt::Eleccion PapelPdf(const std::filesystem::path& archivo,
                                                      QPageSize::PageSizeId papel)
{
    return [archivo, papel](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(archivo.string()));
        p.setPageSize(QPageSize(papel));
        return true;
    };
}

// Prints as the window does when `boton` is clicked, on a PDF file of the
// given paper put in the services' printer slot `enUso`, whose own printer
// comes back after. The printable area in points.
inline QRectF ImprimirEnPdf(plataforma::IImpresora*& enUso, QAbstractButton* boton,
                            const std::filesystem::path& archivo, QPageSize::PageSizeId papel)
{
    std::filesystem::remove(archivo);
    plataforma::qt::ImpresoraQt papelPdf(PapelPdf(archivo, papel));
    plataforma::IImpresora* antes = enUso;
    enUso = &papelPdf;
    boton->click();
    enUso = antes;
    return papelPdf.Impresora().pageLayout().paintRect(QPageLayout::Point);
}

struct PalabraPdf {
    std::string texto;
    QRectF caja;  // points
};

struct PaginaPdf {
    QSizeF tamano;  // points
    std::vector<PalabraPdf> palabras;
    // The words in reading order: lines from top to bottom, each left to right.
    std::vector<std::string> Texto() const;
};

inline std::vector<PaginaPdf> LeerPdf(const std::filesystem::path& pdf, std::string* error)
{
    QProcess p;
    p.start("pdftotext", {"-bbox-layout", QString::fromStdString(pdf.string()), "-"});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = "pdftotext (poppler-utils) failed: " + p.errorString().toStdString() +
                 p.readAllStandardError().toStdString();
        return {};
    }
    std::vector<PaginaPdf> paginas;
    QXmlStreamReader x(p.readAllStandardOutput());
    const auto num = [&](const char* nombre) { return x.attributes().value(nombre).toDouble(); };
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == QLatin1String("page")) {
            paginas.push_back({QSizeF(num("width"), num("height")), {}});
        } else if (x.name() == QLatin1String("word") && !paginas.empty()) {
            const QRectF caja(QPointF(num("xMin"), num("yMin")), QPointF(num("xMax"), num("yMax")));
            paginas.back().palabras.push_back({x.readElementText().toStdString(), caja});
        }
    }
    if (x.hasError())
        *error = "pdftotext output unreadable: " + x.errorString().toStdString();
    return paginas;
}

// Words of one printed line share their top and bottom; rounding to a tenth
// of a point groups them.
inline std::vector<std::vector<PalabraPdf>> LineasPdf(const PaginaPdf& pagina)
{
    std::vector<PalabraPdf> w = pagina.palabras;
    const auto fila = [](const PalabraPdf& p) { return std::lround(p.caja.top() * 10); };
    std::stable_sort(w.begin(), w.end(), [&](const PalabraPdf& a, const PalabraPdf& b) {
        return fila(a) != fila(b) ? fila(a) < fila(b) : a.caja.left() < b.caja.left();
    });
    std::vector<std::vector<PalabraPdf>> lineas;
    for (const PalabraPdf& p : w) {
        if (lineas.empty() || fila(lineas.back().front()) != fila(p))
            lineas.emplace_back();
        lineas.back().push_back(p);
    }
    return lineas;
}

inline std::vector<std::string> PaginaPdf::Texto() const
{
    std::vector<std::string> t;
    for (const auto& l : LineasPdf(*this))
        for (const PalabraPdf& p : l)
            t.push_back(p.texto);
    return t;
}

// The words of a text, split at blanks and tabs.
inline std::vector<std::string> Palabras(const std::string& texto)
{
    std::vector<std::string> w;
    std::string actual;
    for (char c : texto) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!actual.empty()) w.push_back(actual);
            actual.clear();
        } else {
            actual += c;
        }
    }
    if (!actual.empty()) w.push_back(actual);
    return w;
}

} // namespace trazel::prueba
