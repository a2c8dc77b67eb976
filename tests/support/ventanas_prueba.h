#pragma once
// What a window test stands on: a program folder of its own, a settings file
// in it, the platform's scripted fakes, the services wired to them and a
// session on that folder. A test adds what only it needs (a download, file
// dialogs, another language) on top.
#include "common/rutas.h"
#include "platform/ajustes_ini.h"
#include "platform/fake/impresora_falsa.h"
#include "platform/fake/mensajes_falsos.h"
#include "platform/fake/procesos_falsos.h"
#include "platform/fake/sonido_falso.h"
#include "platform/plataforma.h"
#include "shell/sesion.h"
#include "support/core_test_support.h"

#include <filesystem>
#include <vector>

namespace trazel::prueba {

// A folder the test fills itself, without even the "tmp" and "sistema"
// start-up makes.
inline constexpr struct CarpetaVacia {
} kCarpetaVacia;

struct EntornoVentanas {
    // `contenido` and `aTmp`: what the program folder holds, as for CarpetaPrograma.
    explicit EntornoVentanas(unsigned contenido = kCarpetas, const std::vector<std::filesystem::path>& aTmp = {})
        : EntornoVentanas(kCarpetaVacia)
    {
        PrepararCarpetaPrograma(carpeta.Ruta(), contenido, aTmp);
    }
    explicit EntornoVentanas(CarpetaVacia)
    {
        servicios.mensajes = &mensajes;
        servicios.ajustes = &ajustes;
        servicios.procesos = &procesos;
        servicios.sonido = &sonido;
        servicios.impresora = &impresora;
        sesion.RutaPrograma = carpeta.Ruta();
    }
    EntornoVentanas(const EntornoVentanas&) = delete;
    EntornoVentanas& operator=(const EntornoVentanas&) = delete;

    // A file of the program folder by its relative name ("\tmp\...").
    std::filesystem::path R(const char* relativo) const { return RutaReal(carpeta.Ruta(), relativo); }

    CarpetaTemporal carpeta;
    plataforma::AjustesIni ajustes{carpeta.Ruta() / "Trazel.ini"};
    plataforma::fake::MensajesFalsos mensajes;
    plataforma::fake::ProcesosFalsos procesos;
    plataforma::fake::SonidoFalso sonido;
    plataforma::fake::ImpresoraFalsa impresora;
    plataforma::Servicios servicios;
    Sesion sesion;
};

} // namespace trazel::prueba
