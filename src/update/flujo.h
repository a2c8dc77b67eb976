#pragma once
#include "common/traduccion.h"
#include "update/guia.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace trazel::plataforma {
class IDescarga;
class IMensajes;
class IProcesos;
} // namespace trazel::plataforma

namespace trazel::actualizacion {

// What the update window shows; the flow says what, the window how.
class IVista {
public:
    virtual ~IVista() = default;
    virtual void Texto(const std::string& texto) = 0;  // the line of the current step or question
    virtual void Titulo(const std::string& texto) = 0;
    // The buttons shown: Cancel, and the yes and no answers with their
    // captions (an empty caption hides the button).
    virtual void Botones(bool cancelar, const std::string& si, const std::string& no) = 0;
    virtual void Progreso(int maximo, int valor) = 0;
    // A revision date in the user's long date and time formats.
    virtual std::string TextoFecha(double fecha) = 0;
    // Ends the window's display. The flow does nothing after asking for it.
    virtual void Cerrar() = 0;
};

struct EntornoActualizacion {
    std::filesystem::path programa;    // program folder, absolute
    std::string direccionBase;         // settings value "http" of "URL"
    std::filesystem::path ejecutable;  // the running program: its date is the installed revision
    Idioma idioma = Idioma::Espanol;
    std::string clavesPem;             // the publisher keys trusted
    plataforma::IDescarga* descarga = nullptr;
    plataforma::IMensajes* mensajes = nullptr;
    plataforma::IProcesos* procesos = nullptr;
};

// How an update ended.
enum class Fin {
    EnCurso,
    Rechazada,           // declined at one of the two questions: downloads removed
    CanceladaReanudar,   // cancelled to resume later: downloads kept
    CanceladaDescartar,  // cancelled and discarded: downloads removed
    FalloConexion,       // a fetch failed: what was fetched before is kept
    Rechazo,             // a check failed: critical message, nothing started, the program runs on
    SinInstalar,         // the installed program could not be replaced: nothing started, the program runs on
    FalloInicio,         // the session was already cleared when the start failed: the program ends
    ProgramaIniciado,    // the new program runs and this one ends
};

// The update, step by step: fetch the guide and its signature, check them,
// compare revisions, ask, fetch every listed file (keeping what an earlier
// run fetched when it checks out), join, check, start, end. Nothing runs
// unless every file and the joined program match the signed guide; then the
// new edition replaces the installed program file, so the next start runs it
// too, and is started from there.
class FlujoActualizacion {
public:
    FlujoActualizacion(EntornoActualizacion entorno, IVista& vista);
    ~FlujoActualizacion();
    FlujoActualizacion(const FlujoActualizacion&) = delete;
    FlujoActualizacion& operator=(const FlujoActualizacion&) = delete;

    // The window became active: the first time, the update starts.
    void Form_Activate();
    void Cancel1_Click();
    void si_Click();
    void no_Click();
    // The window's close button or Escape: a cancel while fetching, "no" to a
    // question, "OK" to the connection message. True when the window may
    // close at once (the update is over).
    bool CerrarPedido();

    Fin Final() const { return fin_; }
    // Why a check failed or a fetch did not complete (for the record).
    const std::string& Motivo() const { return motivo_; }
    const std::optional<GuiaActualizacion>& Guia() const { return guia_; }
    std::filesystem::path CarpetaDescargas() const;

private:
    enum class Paso { Inicio, Guia, Pregunta1, Pregunta2, Copiando, AvisoConexion, Terminado };

    std::string T(Clave clave) const;
    void Terminar(Fin fin);
    void BorrandoAct();
    void Bajar(const std::string& archivo, std::uint64_t tamanoMaximo, std::function<void()> siguiente);
    void FalloConexion(const std::string& motivo, Clave aviso);
    void Rechazar(const std::string& motivo, const std::vector<std::filesystem::path>& borrar = {},
                  Clave mensaje = Clave("Ha ocurrido un error crítico durante la actualización favor intentar "
                                        "nuevamente."));
    void CancelActualizacion();
    void PreguntarConBotones(Paso pregunta, Clave clave);

    void BuscarGuia();
    void RevisarGuia();
    void Decidir();
    void Copiar();
    void SiguienteArchivo();
    void UnirEIniciar();

    EntornoActualizacion e_;
    IVista& vista_;
    Paso paso_ = Paso::Inicio;
    Fin fin_ = Fin::EnCurso;
    std::string motivo_;
    bool bajando_ = false;
    std::function<void()> reintentar_;  // the fetch a cancel interrupted, to start again
    std::optional<GuiaActualizacion> guia_;
    int indice_ = 0;
    bool iniciado_ = false;
};

} // namespace trazel::actualizacion
