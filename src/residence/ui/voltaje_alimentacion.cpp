/*
 * Keeps a design window's two supply voltage boxes holding a usable number. ConectarVoltajes
 * routes each box's edits to CambioVoltaje, which rewrites the text in its normalized form or
 * falls back to the default, and each box's confirmation to SalidaVoltaje, which also refuses 0. A
 * choice from a box's list is copied into the house entries.
 */
#include "residence/ui/voltaje_alimentacion.h"

#include "common/numero.h"
#include "common/ui/al_confirmar.h"
#include "platform/qt/texto_qt.h"
#include "residence/entrada_casa.h"
#include "shell/sesion.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace trazel::ui {

void CambioVoltaje(QComboBox* combo, const char* predeterminado, EstadoVoltajes& estado,
                   const std::function<void()>& avisar)
{
    // setEditText below raises editTextChanged again, which re-enters here; the flag turns that
    // nested call back so the rewrite does not loop.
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
        // Blocking the box's signals keeps the reset from raising editTextChanged, so
        // CambioVoltaje does not run on the default.
        QSignalBlocker bloqueo(combo);
        combo->setEditText(predeterminado);
    }
}

void ConectarVoltajes(QWidget* ventana, QComboBox* primario, const char* primarioPredeterminado,
                      QComboBox* secundario, const char* secundarioPredeterminado, EstadoVoltajes& estado,
                      EntradasCasa& entradas, const std::function<void()>& avisar)
{
    // The lambdas copy the box pointers, the default strings and avisar, but hold estado and
    // entradas by reference, so both must outlive the window's connections.
    QObject::connect(primario, &QComboBox::editTextChanged, ventana,
                     [=, &estado] { CambioVoltaje(primario, primarioPredeterminado, estado, avisar); });
    QObject::connect(secundario, &QComboBox::editTextChanged, ventana,
                     [=, &estado] { CambioVoltaje(secundario, secundarioPredeterminado, estado, avisar); });
    QObject::connect(primario, &QComboBox::activated, ventana,
                     [primario, &entradas] { entradas.TextoVoltajePrimario = S(primario->currentText()); });
    QObject::connect(secundario, &QComboBox::activated, ventana,
                     [secundario, &entradas] { entradas.TextoVoltajeSecundario = S(secundario->currentText()); });
    AlConfirmar(primario, [=, &estado] { SalidaVoltaje(primario, primarioPredeterminado, estado, avisar); });
    AlConfirmar(secundario, [=, &estado] { SalidaVoltaje(secundario, secundarioPredeterminado, estado, avisar); });
}

} // namespace trazel::ui
