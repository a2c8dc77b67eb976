#include "kit/ui/fecha_revision.h"

#include "common/fecha.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace trazel::ui {

QString TextoFechaRevision(double fecha)
{
    const FechaHora f = FechaDeSerial(fecha);
    const QDate dia(f.anio, f.mes, f.dia);
    const QTime hora(f.hora, f.minuto, f.segundo);
    const QLocale local;  // the user's, unless the program chose another
    return local.toString(dia, QLocale::LongFormat) + " " + local.toString(hora, QLocale::LongFormat);
}

} // namespace trazel::ui
