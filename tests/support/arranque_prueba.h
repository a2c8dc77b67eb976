#pragma once
// The start-up environment the shell's tests share: a program folder and a
// settings file of their own, scripted message boxes, processes and sound,
// and a session, wired together the way the program wires the real ones.
#include "common/rutas.h"
#include "platform/ajustes_ini.h"
#include "platform/fake/mensajes_falsos.h"
#include "platform/fake/procesos_falsos.h"
#include "platform/fake/sonido_falso.h"
#include "shell/arranque.h"
#include "shell/sesion.h"
#include "support/core_test_support.h"

#include <filesystem>
#include <string>

namespace trazel::prueba {

// The settings key of the program's own values.
inline constexpr const char* kClaveSetup = "Software\\Morva Tessand\\Trazel\\Setup";

struct ArranqueDePrueba {
    // `ini`: the settings file, relative to the test's folder.
    explicit ArranqueDePrueba(const std::filesystem::path& ini = "Trazel.ini") : ajustes(dir.Ruta() / ini)
    {
        e.sesion = &sesion;
        e.mensajes = &mensajes;
        e.procesos = &procesos;
        e.sonido = &sonido;
        e.ajustes = &ajustes;
        // The test's own current folder stays where it is.
        e.cambiarCarpetaActual = false;
    }

    // The settings name the program folder, as after an earlier start.
    void NombrarCarpetaPrograma() { ajustes.Guardar(kClaveSetup, "Path", programa.string()); }
    // A file of the program folder by its relative name ("\tmp\...").
    std::filesystem::path R(const char* relativo) const { return RutaReal(programa, relativo); }

    CarpetaTemporal dir;
    std::filesystem::path programa = dir.Ruta() / "Trazel";
    plataforma::AjustesIni ajustes;
    plataforma::fake::MensajesFalsos mensajes;
    plataforma::fake::ProcesosFalsos procesos;
    plataforma::fake::SonidoFalso sonido;
    Sesion sesion;
    EntornoArranque e;
};

} // namespace trazel::prueba
