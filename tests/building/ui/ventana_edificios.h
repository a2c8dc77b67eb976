#pragma once
// What the building window tests share: the window on a program folder with
// the built-in tables, filled as a user fills it, and the results window
// looked at once it is up.
#include "building/ui/aparatosedif.h"
#include "building/ui/edificios.h"
#include "building/ui/resp_edif.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "kit/ui/num_combo.h"
#include "residence/ui/prueba_ventanas.h"
#include "shell/tipos_diseno.h"
#include "shell/traspaso.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trazel::ui {

using prueba::Unidad;

class VentanaEdificios : public prueba::VentanasDiseno {
protected:
    edificios& Mostrar()
    {
        if (!ventana) ventana = std::make_unique<edificios>(sesion, servicios);
        PrepararVentanaDiseno(sesion, kTipoEdificio);
        ventana->show();
        prueba::Procesar();
        return *ventana;
    }

    // Two towers of 10 floors of 4 apartments, 3 m storeys, 92.90304 m²
    // apartments, 5000 W of common use, 3 % drop, towers at 30 and 45 m.
    void Llenar(edificios& w)
    {
        prueba::Confirmar(w.ntorres, "2");
        prueba::Confirmar(w.npiso, "10");
        prueba::Confirmar(w.axpiso, "4");
        prueba::Confirmar(w.hpiso, "3");
        prueba::Confirmar(w.area, "92.90304");
        prueba::Confirmar(w.comun, "5000");
        prueba::Confirmar(w.perdida, "3");
        w.Text1->setText("30");
        w.VScroll1->setValue(2);
        w.Text1->setText("45");
    }

    void Agregar(const std::vector<Unidad>& unidades, std::function<void(aparatosedif&)> antes = {})
    {
        AgregarUnidades<aparatosedif>(ventana->Command4, unidades, std::move(antes));
    }

    std::vector<std::string> LineasDe(const char* relativo) const
    {
        std::vector<std::string> v;
        if (!Existe(relativo)) return v;
        LectorLineas l(Ruta(relativo));
        while (!l.Fin()) v.push_back(LeerLinea(l).Texto());
        return v;
    }

    // Once the results window is up and filled (its activation is queued),
    // looks at it and returns.
    void CerrarResultados(int intentos = 50)
    {
        QTimer::singleShot(0, &vigencia_, [this, intentos] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* r = qobject_cast<resp_Edif*>(w); r && r->isVisible() && r->Label3->text() != "**") {
                    ++resultadosMostrados;
                    alVerResultados(*r);
                    r->Command3->click();
                    return;
                }
            if (intentos > 0) CerrarResultados(intentos - 1);
        });
    }

    std::unique_ptr<edificios> ventana;
    int resultadosMostrados = 0;
    // Pending calls of the fixture die with it: none may run in the next test.
    QObject vigencia_;

    std::function<void(resp_Edif&)> alVerResultados = [](resp_Edif&) {};
};

} // namespace trazel::ui
