#pragma once
#include "common/error.h"
#include "common/linea.h"
#include "common/traduccion.h"
#include "common/ui/reloj.h"
#include "residence/aparato.h"
#include "residence/motor_vivienda.h"
#include "shell/sesion.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QWidget;

namespace trazel {
namespace plataforma {
struct Servicios;
}
} // namespace trazel

namespace trazel::ui {

// What the residence and the building design windows do alike: the controls
// both have, the load and the activation's hand-over, the appliance list, the
// calculation's progress and leaving. Each window keeps its own controls and
// passes them in; what differs (the boxes, the records, the engine) stays in
// the window.

using AvisoDeError = std::function<void(const Error&)>;

// ---- building ----

// The caption "Area c/Apart. (m²):" as three labels, the "2" small and high.
QHBoxLayout* FilaArea(QWidget* padre, const char* nombreTexto, const char* nombreUnidad, const char* nombreCuadrado);
QHBoxLayout* FilaVoltajes(QComboBox* primario, QLabel* y, QComboBox* secundario);
// The conduit material: a list of "Metálica" and "No Metálica", nothing
// typed, "No Metálica" chosen.
QComboBox* ComboTuberia(QWidget* padre);
// Chooses in that list the kind `tipo` names, in either language.
void ElegirTuberia(QComboBox* tuberia, std::string_view tipo);
QCheckBox* CajaExpansion(QWidget* padre);
QListWidget* ListaDeAparatos(QWidget* padre);
// Boxes whose text a design file keeps as typed take no more characters than
// a line of a design file may hold, so a design the program saves is one it
// opens again.
void LimitarTextosDiseno(std::initializer_list<QLineEdit*> cajas);

struct BotonesDiseno {
    QPushButton* Command4;  // "&Añadir..."
    QPushButton* Command5;  // "&Eliminar", off until a line is selected
    QPushButton* Command3;  // "&Resultados...", off until the window has what it needs
    QPushButton* Command2;  // "&Salir"
};
BotonesDiseno CrearBotonesDiseno(QWidget* padre);
// The list with the commands in a column at its right.
QHBoxLayout* FilaLista(QListWidget* lista, const BotonesDiseno& botones);

// ---- connecting ----

// Wires what every design window has to the window's own routines: the
// expansion box, the list (a selected line enables "&Eliminar", a double
// click shows its details) and the four commands.
template <typename Ventana>
void ConectarComandosDiseno(Ventana* v, void (Ventana::*expansion)(), void (Ventana::*detalles)(),
                            void (Ventana::*anadir)(), void (Ventana::*eliminar)(), void (Ventana::*resultados)(),
                            bool (Ventana::*salir)())
{
    QObject::connect(v->Check1, &QCheckBox::clicked, v, expansion);
    QObject::connect(v->List1, &QListWidget::itemSelectionChanged, v,
                     [v] { v->Command5->setEnabled(!v->List1->selectedItems().isEmpty()); });
    QObject::connect(v->List1, &QListWidget::itemDoubleClicked, v, detalles);
    QObject::connect(v->Command4, &QPushButton::clicked, v, anadir);
    QObject::connect(v->Command5, &QPushButton::clicked, v, eliminar);
    QObject::connect(v->Command3, &QPushButton::clicked, v, resultados);
    QObject::connect(v->Command2, &QPushButton::clicked, v, salir);
}

// ---- loading ----

// The window translated, the supply voltages offered with their defaults, and
// outside the opening of a design file no list and no expansion.
void CargarDiseno(QWidget* ventana, Sesion& sesion, QComboBox* primario, const char* primarioPredeterminado,
                  QComboBox* secundario, const char* secundarioPredeterminado, QListWidget* lista);

// ---- activation ----

// The window in the session's language. The conduit box keeps its material
// in the new language; the voltages stay as typed.
void TraducirDiseno(QWidget* ventana, Idioma idioma, QComboBox* primario, QComboBox* secundario);

// Reads the design file the session holds open through `leer` and lets the
// file go whatever happens; false, after `avisar`, when it is refused.
bool LeerArchivoAbierto(const QWidget* ventana, Sesion& sesion,
                        const std::function<void(LectorLineas& archivo, Idioma idioma)>& leer,
                        const AvisoDeError& avisar);

// The design file the session holds open, read in the window's language and
// put in the program folder's scratch files; nothing, after `avisar`, when it
// is refused.
template <typename Registro>
std::optional<Registro> DisenoDeArchivoAbierto(const QWidget* ventana, Sesion& sesion,
                                               Registro (*leer)(LectorLineas&, Idioma),
                                               void (*aplicar)(const std::filesystem::path&, const Registro&),
                                               const AvisoDeError& avisar)
{
    std::optional<Registro> diseno;
    const bool leido = LeerArchivoAbierto(
        ventana, sesion,
        [&](LectorLineas& archivo, Idioma idioma) {
            diseno = leer(archivo, idioma);
            aplicar(sesion.RutaPrograma, *diseno);
        },
        avisar);
    if (!leido) return std::nullopt;
    return diseno;
}

// A design read: the next activation rebuilds the list from the files, whose
// count is one more than the design's appliances until then.
void DisenoLeido(Sesion& sesion, std::size_t aparatos);

// A new design: the expansion goes back to 0 %, a failed write told.
void EmpezarSinExpansion(const Sesion& sesion, const AvisoDeError& avisar);

// The end of every activation: the check box follows the stored percentage
// (checking it opens the expansion dialog), the opening of a file is over, the
// list is rebuilt from the files once an appliance dialog or a design file
// has changed them, or emptied when the session asks, and the box's tip is
// brought up to date. `habilitar` puts the window's commands right between.
void TerminarActivacion(QWidget* ventana, QCheckBox* expansion, QListWidget* lista, Sesion& sesion,
                        const plataforma::Servicios& servicios, const AvisoDeError& avisar,
                        const std::function<void()>& reconstruir, const std::function<void()>& habilitar);

// ---- the appliance list ----

// One line per record of the appliance files, in `idioma`. The files say how
// many records there are (a count carried through the windows can be one off,
// and reading past the end of a file would lose the design); files that
// disagree are cut back to the units they all hold, and the warning saying
// so (or why they could not be) is returned for the window to tell.
std::optional<ErrorArchivo> LlenarListaAparatos(QListWidget* lista, Sesion& sesion, ListaAparatos tipo,
                                                Idioma idioma);

// The selected line's appliance taken out of the files once the user
// confirms. Files found damaged are put right first and the list shown again
// (with a warning), for the user to choose again.
void EliminarAparatoElegido(QWidget* ventana, QListWidget* lista, QPushButton* eliminar, Sesion& sesion,
                            const plataforma::Servicios& servicios, ListaAparatos tipo, const AvisoDeError& avisar);

// The selected line's record in a box; `detalles` writes it from the record's
// row and the power file's real path.
void MostrarDetallesElegido(QWidget* ventana, QListWidget* lista, const Sesion& sesion,
                            const plataforma::Servicios& servicios, ListaAparatos tipo,
                            const std::function<std::string(const FilaAparato&, const std::string&)>& detalles,
                            const AvisoDeError& avisar);

// ---- the calculation ----

// The two progress bars and the hourglass from construction until Terminar.
class BarrasCalculo {
public:
    BarrasCalculo(QProgressBar* barra1, QProgressBar* barra2);
    // The fractions done, painted at once: no events are pumped during a run.
    void Poner(double fraccion1, double fraccion2);
    void Terminar();

private:
    QProgressBar* barra1_;
    QProgressBar* barra2_;
    Reloj reloj_;
};

// A calculation's results: a stop, or results that cannot be written, end
// the run (`terminar`) and are told; false then.
template <typename Resultado>
bool ResultadoEscrito(const Resultado& r, const std::filesystem::path& programa,
                      void (*escribir)(const std::filesystem::path&, const Resultado&),
                      const std::function<void()>& terminar, const AvisoDeError& avisar)
{
    if (!r.Ok()) {
        terminar();
        avisar(*r.Aviso);
        return false;
    }
    try {
        escribir(programa, r);
    } catch (const Error& e) {
        terminar();
        avisar(e);
        return false;
    }
    return true;
}

// What a dwelling's results (the residence's, or one apartment's) leave in
// the session for the results window and the report.
void GuardarVivienda(Sesion& sesion, const ResultadoVivienda& r);

// ---- leaving ----

// Leaving a design window: the expansion box cleared keeping the stored
// percentage, appliance files that disagree cut back to the units they all
// hold (with a warning saying so), with appliances in the list
// `escribirInstantanea` writes the design snapshot, and the window is hidden.
// False, after `avisar`, when an expansion that cannot be read or a failed
// write would leave with nothing to save: writing 0 % over it would drop it
// without a word, so the window stays.
bool SalirDiseno(QDialog* ventana, QCheckBox* expansion, QListWidget* lista, Sesion& sesion,
                 const plataforma::Servicios& servicios, ListaAparatos tipo,
                 const std::function<void()>& escribirInstantanea, const AvisoDeError& avisar);

} // namespace trazel::ui
