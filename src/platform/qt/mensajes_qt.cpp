#include "platform/qt/mensajes_qt.h"

#include "platform/qt/duena_qt.h"
#include "platform/qt/texto_qt.h"

#include "common/ui/ancho_titulo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>
#include <QInputDialog>
#include <QMessageBox>
#include <QWidget>

namespace trazel::plataforma::qt {

namespace {
// A path has no space to wrap at: the box grows to its limit and cuts it.
// A zero-width space after each folder separator, and within any run still
// too long to wrap (a long file name), lets it wrap in a box of normal
// width; the user reads the same text.
QString ConCortes(const QString& texto)
{
    constexpr QChar kCorte(0x200B);
    constexpr int kTramo = 30;
    QString r;
    int seguidos = 0;
    for (const QChar c : texto) {
        r += c;
        if (c.isSpace()) {
            seguidos = 0;
        } else if (c == QLatin1Char('/') || ++seguidos >= kTramo) {
            r += kCorte;
            seguidos = 0;
        }
    }
    return r;
}
} // namespace

Respuesta MensajesQt::Mostrar(const std::string& texto, Botones botones, Icono icono, const std::string& titulo)
{
    QMessageBox caja(DuenaDeCaja());
    caja.setWindowTitle(Q(titulo.empty() ? std::string(kTituloPrograma) : titulo));
    caja.setText(ConCortes(Q(texto)));
    switch (icono) {
    case Icono::Ninguno: caja.setIcon(QMessageBox::NoIcon); break;
    case Icono::Exclamacion: caja.setIcon(QMessageBox::Warning); break;
    case Icono::Informacion: caja.setIcon(QMessageBox::Information); break;
    case Icono::Pregunta: caja.setIcon(QMessageBox::Question); break;
    case Icono::Error: caja.setIcon(QMessageBox::Critical); break;
    }
    switch (botones) {
    case Botones::Aceptar:
        caja.setStandardButtons(QMessageBox::Ok);
        caja.setDefaultButton(QMessageBox::Ok);
        caja.setEscapeButton(QMessageBox::Ok);
        break;
    case Botones::SiNo:
        caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        caja.setDefaultButton(QMessageBox::Yes);
        caja.setEscapeButton(QMessageBox::No);
        break;
    case Botones::SiNoCancelar:
        caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        caja.setDefaultButton(QMessageBox::Yes);
        caja.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    if (textoBoton) {
        const std::pair<QMessageBox::StandardButton, Clave> claves[] = {{QMessageBox::Yes, Clave("&Si")},
                                                                        {QMessageBox::No, Clave("&No")},
                                                                        {QMessageBox::Cancel, Clave("&Cancelar")}};
        for (const auto& [boton, clave] : claves)
            if (QAbstractButton* b = caja.button(boton)) b->setText(Q(textoBoton(clave)));
    }
    // A short text must not leave the box too narrow for its title.
    if (auto* rejilla = qobject_cast<QGridLayout*>(caja.layout())) {
        const QMargins m = rejilla->contentsMargins();
        rejilla->addItem(new QSpacerItem(ui::AnchoParaTitulo(&caja) - m.left() - m.right(), 0, QSizePolicy::Minimum,
                                         QSizePolicy::Minimum),
                         rejilla->rowCount(), 0, 1, rejilla->columnCount());
    }
    switch (caja.exec()) {
    case QMessageBox::Yes: return Respuesta::Si;
    case QMessageBox::No: return Respuesta::No;
    case QMessageBox::Cancel: return Respuesta::Cancelar;
    default:
        // A box closed from its frame gives the cautious answer.
        return botones == Botones::Aceptar ? Respuesta::Aceptar
               : botones == Botones::SiNo  ? Respuesta::No
                                           : Respuesta::Cancelar;
    }
}

std::optional<std::string> MensajesQt::Entrada(const std::string& pregunta, const std::string& titulo, const std::string& propuesta)
{
    bool aceptada = false;
    QString r = QInputDialog::getText(DuenaDeCaja(), Q(titulo.empty() ? std::string(kTituloPrograma) : titulo), Q(pregunta),
                                      QLineEdit::Normal, Q(propuesta), &aceptada);
    if (!aceptada) return std::nullopt;
    return r.toStdString();
}

} // namespace trazel::plataforma::qt
