#pragma once

namespace trazel::plataforma {

class IMensajes;
class IDialogosArchivo;
class IAjustes;
class ISonido;
class IAyuda;
class IProcesos;
class IPortapapeles;
class IImpresora;
class IDescarga;
class IInfoShell;

// Everything a window asks of the platform. The program fills it with the Qt
// implementations at start and passes it to each window it builds; tests
// pass scripted ones. A window never reaches the platform any other way.
struct Servicios {
    IMensajes* mensajes = nullptr;
    IDialogosArchivo* dialogos = nullptr;
    IAjustes* ajustes = nullptr;
    ISonido* sonido = nullptr;
    IAyuda* ayuda = nullptr;
    IProcesos* procesos = nullptr;
    IPortapapeles* portapapeles = nullptr;
    IImpresora* impresora = nullptr;
    IDescarga* descarga = nullptr;
    IInfoShell* infoShell = nullptr;
};

} // namespace trazel::plataforma
