#include "residence/ui/voltaje_alimentacion.h"

#include "common/numero.h"
#include "platform/qt/texto_qt.h"
#include "residence/entrada_casa.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace trazel::ui {

void CambioVoltaje(QComboBox* combo, const char* predeterminado, EstadoVoltajes& estado,
                   const std::function<void()>& avisar)
{
    if (estado.normalizando) return;
    estado.normalizando = true;
    const std::string texto = S(combo->currentText());
    if (auto n = NormalizarVoltaje(texto)) {
        if (*n != texto) combo->setEditText(Q(*n));
    } else {
        avisar();
        combo->setEditText(predeterminado);
    }
    estado.normalizando = false;
}

void SalidaVoltaje(QComboBox* combo, const char* predeterminado, EstadoVoltajes& estado,
                   const std::function<void()>& avisar)
{
    CambioVoltaje(combo, predeterminado, estado, avisar);
    auto n = LeerNumero(S(combo->currentText()));
    if (n && *n == 0) {
        estado.avisando = true;
        avisar();
        estado.avisando = false;
        QSignalBlocker bloqueo(combo);
        combo->setEditText(predeterminado);
    }
}

} // namespace trazel::ui
