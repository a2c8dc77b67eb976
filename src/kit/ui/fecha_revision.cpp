#include "kit/ui/fecha_revision.h"

#include "common/fecha.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace trazel::ui {

QString TextoFechaRevision(double fecha, Idioma idioma)
{
    const FechaHora f = FechaDeSerial(fecha);
    const QDate dia(f.anio, f.mes, f.dia);
    const QTime hora(f.hora, f.minuto, f.segundo);
    // A date amid Spanish text reads in Spanish whatever the system speaks;
    // a user whose locale speaks the program's language keeps its formats.
    const QLocale::Language lengua = idioma == Idioma::Ingles ? QLocale::English : QLocale::Spanish;
    const QLocale local = QLocale().language() == lengua ? QLocale() : QLocale(lengua);
    return local.toString(dia, QLocale::LongFormat) + " " + local.toString(hora, QLocale::LongFormat);
}

} // namespace trazel::ui
