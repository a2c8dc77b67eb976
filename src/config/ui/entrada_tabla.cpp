/*
 * Helpers for the end of a NEC table entry: the scratch file of pasted text, the table's display
 * name, the cancel warning, and the run of the conversion itself. TerminarEntradaTabla reads the
 * scratch file, splits it with AnalizarTextoPegado, asks each column question until AvisoColumna
 * accepts the answer, optionally asks for a note, then converts and writes the table. The
 * session's TablaEditada and NumCaracteres are cleared on every exit, by a guard in
 * TerminarEntradaTabla and directly in AbandonarEntradaTabla.
 */
#include "config/ui/entrada_tabla.h"

#include "platform/advertencia.h"
#include "common/archivo.h"
#include "common/cp1252.h"
#include "common/error.h"
#include "common/linea.h"
#include "common/rutas.h"
#include "config/tablas_nec.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "config/sesion_configuracion.h"
#include "common/traduccion.h"
#include "common/ui/traduccion_ventana.h"
#include "kit/ui/junta_ventana.h"

#include <QWidget>

namespace trazel::ui {

namespace {

// A scope guard: its destructor ends the entry on every return and also when an exception leaves
// the function.
struct FinEntrada {
    SesionConfiguracion& sesion;
    ~FinEntrada()
    {
        sesion.TablaEditada.reset();
        sesion.NumCaracteres = 0;
    }
};

} // namespace

EscritorLineas TextoPegadoEnArchivo(const std::string& texto)
{
    EscritorLineas e;
    // PartirLineas accepts any line ends. The empty line added after the last line is part of the
    // scratch file's layout.
    for (const auto& l : PartirLineas(texto)) e.Texto(l);
    e.Texto("");
    return e;
}

std::string NombreTablaNec(const DatosTablaNec& datos, Idioma idioma)
{
    // The caption of the table's button in the viewer window, without its
    // access-key mark: the name the user picked the table by.
    std::string nombre = TraducirCorrecto(datos.nombre, idioma);
    // Every '&' is removed, so a caption such as "&Tabla" becomes "Tabla".
    std::erase(nombre, '&');
    return nombre;
}

void AvisarEntradaCancelada(const plataforma::Servicios& servicios, const DatosTablaNec& datos, Idioma idioma)
{
    Advertir(servicios.mensajes,
             TraducirMensaje(Clave("No se cambió la %1: la entrada se canceló."), idioma,
                             {NombreTablaNec(datos, idioma)}),
             idioma);
}

void AbandonarEntradaTabla(SesionConfiguracion& sesion, const plataforma::Servicios& servicios, Idioma idioma)
{
    // With no table named there is nothing to warn about, but the entry state is still cleared.
    if (const DatosTablaNec* datos = DatosDeTablaNec(sesion.TablaEditada))
        AvisarEntradaCancelada(servicios, *datos, idioma);
    sesion.TablaEditada.reset();
    sesion.NumCaracteres = 0;
}

bool TerminarEntradaTabla(QWidget* ventana, SesionConfiguracion& sesion, const plataforma::Servicios& servicios,
                          const std::vector<std::string>& indeseados)
{
    // The guard is declared first so that it also covers the early return just below.
    FinEntrada fin{sesion};
    const DatosTablaNec* datos = DatosDeTablaNec(sesion.TablaEditada);
    auto* mensajes = servicios.mensajes;
    // Without a table or a message service nothing can be asked; false is returned with no
    // warning.
    if (!datos || !mensajes) return false;
    const Idioma idioma = IdiomaVentana(ventana, sesion.Idioma);
    auto T = [idioma](Clave clave) { return TraducirCorrecto(clave, idioma); };
    auto advertir = [&](const std::string& texto) { Advertir(mensajes, texto, idioma); };
    // The table's full path, used to name it in the messages.
    const std::string tabla = RutaReal(sesion.RutaPrograma, datos->archivo).string();
    auto rechazar = [&](const Error& x) {
        // A table file's fault names the file already: the path leads the message.
        const auto* archivo = dynamic_cast<const ErrorArchivo*>(&x);
        const std::string motivo =
            archivo ? archivo->MotivoTraducido([idioma](Clave k) { return TraducirCorrecto(k, idioma); })
                    : TraducirError(x, idioma);
        advertir(TraducirMensaje(Clave("La tabla %1 no se cambió: %2"), idioma, {tabla, motivo}));
    };
    // Returning false lets a question say `return cancelar();` in one statement.
    auto cancelar = [&] {
        AvisarEntradaCancelada(servicios, *datos, idioma);
        return false;
    };

    try {
        // Read back from its file, as the editor left it: what the file
        // cannot hold has already become "?".
        const std::string texto = Cp1252AUtf8(LeerBytes(RutaReal(sesion.RutaPrograma, datos->textoPegado)));
        // A text that cannot give the table throws Error here; the outer handler reports it
        // through rechazar.
        const TextoPegado pegado = AnalizarTextoPegado(datos->tabla, texto, indeseados);

        std::vector<std::string> respuestas;
        for (size_t i = 0; i < pegado.preguntas.size(); ++i) {
            const PreguntaColumna& p = pegado.preguntas[i];
            // The question repeats until the answer is valid, so respuestas[i] always answers
            // preguntas[i].
            for (;;) {
                // An empty optional means the user cancelled the box.
                std::optional<std::string> r = mensajes->Entrada(T(p.pregunta), T(p.titulo), p.propuesta);
                if (!r) return cancelar();
                const std::optional<Clave> aviso = AvisoColumna(pegado, i, *r);
                if (!aviso) {
                    respuestas.push_back(std::move(*r));
                    break;
                }
                advertir(T(*aviso));
            }
        }
        std::string nota;
        if (pegado.pideNota) {
            // An empty note is accepted; only cancelling the box stops the entry.
            std::optional<std::string> r = mensajes->Entrada(
                T(Clave("En el espacio mostrado puede escribir alguna observación referente a esta tabla.")),
                T(Clave("Nota:")), "");
            if (!r) return cancelar();
            nota = std::move(*r);
        }

        // A malformed table throws Error here, before anything is written.
        const EscritorLineas lineas = ConvertirTabla(pegado, respuestas, nota);
        try {
            EscribirTablaNec(sesion.RutaPrograma, datos->tabla, lineas);
        } catch (const ErrorArchivo&) {
            advertir(TraducirMensaje(Clave("No se puede escribir la tabla %1."), idioma, {tabla}));
            return false;
        }
    } catch (const Error& x) {
        rechazar(x);
        return false;
    }
    // The replacement is announced only after the write succeeded.
    mensajes->Mostrar(TraducirMensaje(Clave("Se reemplazó la %1 (%2)."), idioma, {NombreTablaNec(*datos, idioma), tabla}),
                      plataforma::Botones::Aceptar, plataforma::Icono::Informacion);
    return true;
}

} // namespace trazel::ui
