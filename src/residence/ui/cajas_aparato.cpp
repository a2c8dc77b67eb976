#include "residence/ui/cajas_aparato.h"

#include "platform/qt/texto_qt.h"
#include "residence/pagina_aparato.h"
#include "residence/ui/num_combo.h"
#include "shell/sesion.h"

#include <QComboBox>

namespace trazel::ui {

void LlenarVoltajesAparato(QComboBox* voltaje, const Sesion& sesion)
{
    voltaje->clear();
    voltaje->addItem(QString());
    voltaje->addItem(Q(sesion.TextoVoltajePrimario));
    voltaje->addItem(Q(sesion.TextoVoltajeSecundario));
    voltaje->setEditText(QString());
}

const char* LeyendaAparato(const NumCombo* potencia, const QComboBox* voltaje, const NumCombo* corriente)
{
    PaginaAparato p;
    p.potencia = potencia->Texto();
    p.voltaje = S(voltaje->currentText());
    p.corriente = corriente->Texto();
    return PaginaParaSalir(p) ? "&Salir..." : "&Siguiente...";
}

void ValidarCantidadAparato(NumCombo* caja, const std::function<void()>& avisar)
{
    if (caja->Vacio() || caja->Valor()) return;
    avisar();
    caja->PonerTexto("");
}

void ValidarFactorAparato(NumCombo* caja, const std::function<void()>& avisar)
{
    if (caja->Valor()) return;
    avisar();
    caja->PonerTexto("1");
}

} // namespace trazel::ui
