/*
 * Gathers the pieces the design windows share: helpers that create and lay out their controls, the
 * steps run when a window is loaded, activated and left, the appliance list's filling, deletion
 * and details, and the progress bars of a calculation. The helpers work on the Sesion passed in
 * and on the files under its program folder, and most hand any Error to an AvisoDeError callback
 * rather than let it escape. The list helpers put right appliance files that disagree before using
 * them, and tell the user how many units were kept.
 */
#include "residence/ui/ventana_diseno.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "common/ui/superindice.h"
#include "common/ui/traduccion_ventana.h"
#include "kit/ui/junta_ventana.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "platform/qt/texto_qt.h"
#include "residence/diseno_casa.h"
#include "residence/entrada_casa.h"
#include "residence/expansion.h"
#include "kit/ui/controles.h"
#include "residence/ui/expan.h"
#include "shell/sesion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace trazel::ui {

// ---- building ----

QHBoxLayout* FilaArea(QWidget* padre, const char* nombreTexto, const char* nombreUnidad, const char* nombreCuadrado)
{
    // The unit caption and a smaller "2" are separate labels; PonerSuperindice places the digit as
    // the square's exponent.
    auto* texto = Etiqueta(padre, nombreTexto, Clave("Area c/Apart."));
    auto* unidad = Etiqueta(padre, nombreUnidad, Clave("(m ):"));
    auto* cuadrado = Etiqueta(padre, nombreCuadrado, Clave("2"));
    QFont chica = cuadrado->font();
    // The exponent is drawn at 70 percent of the label font, so 10 points becomes 7.
    chica.setPointSizeF(chica.pointSizeF() * 0.7);
    cuadrado->setFont(chica);
    PonerSuperindice(unidad, cuadrado);
    auto* fila = new QHBoxLayout;
    // No spacing is used, so the caption and unit read as one text.
    fila->setSpacing(0);
    fila->addWidget(texto);
    fila->addWidget(unidad);
    fila->addStretch();
    return fila;
}

QHBoxLayout* FilaVoltajes(QComboBox* primario, QLabel* y, QComboBox* secundario)
{
    auto* fila = new QHBoxLayout;
    // Both combo boxes take equal shares of the spare width; the joining label keeps its own size.
    fila->addWidget(primario, 1);
    fila->addWidget(y);
    fila->addWidget(secundario, 1);
    return fila;
}

namespace {
// The conduit box's items, in its order.
constexpr std::array<Clave, 2> kTuberias = {Clave("Metálica"), Clave("No Metálica")};
} // namespace

QComboBox* ComboTuberia(QWidget* padre)
{
    // A list, not a box to type in: the calculation and the design file take
    // these two kinds alone, and a typed text would be saved in a design that
    // could not be opened again.
    auto* c = new QComboBox(padre);
    c->setObjectName("Combo1");
    c->setToolTip(Q(Clave("Seleccione el Tipo de Tubería")));
    for (Clave tipo : kTuberias) c->addItem(Q(tipo));
    // The box starts on non-metallic conduit.
    ElegirTuberia(c, Clave("No Metálica").Texto());
    return c;
}

void ElegirTuberia(QComboBox* tuberia, std::string_view tipo)
{
    // Non-metallic conduit keeps the grounding conductor: the safe side for a
    // text naming neither kind, which the design readers never give.
    const Clave clave = ClaveTuberia(tipo).value_or(Clave("No Metálica"));
    // The loop picks the item whose key matches, e.g. "Metálica" selects index 0.
    for (std::size_t i = 0; i < kTuberias.size(); ++i)
        if (kTuberias[i] == clave) tuberia->setCurrentIndex(static_cast<int>(i));
}

void LimitarTextosDiseno(std::initializer_list<QLineEdit*> cajas)
{
    for (QLineEdit* caja : cajas) caja->setMaxLength(static_cast<int>(kMaximoTextoDiseno));
}

QCheckBox* CajaExpansion(QWidget* padre)
{
    auto* c = new QCheckBox(Q(Clave("Considerar &Futuras Expansiones...")), padre);
    c->setObjectName("Check1");
    c->setToolTip(Q(Clave("Seleccione para considerar futuro(%)")));
    return c;
}

QListWidget* ListaDeAparatos(QWidget* padre)
{
    auto* l = new QListWidget(padre);
    l->setObjectName("List1");
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setToolTip(Q(Clave("Lista de aparatos")));
    return l;
}

BotonesDiseno CrearBotonesDiseno(QWidget* padre)
{
    BotonesDiseno b;
    b.Command4 =
        Boton(padre, "Command4", Clave("&Añadir..."), Clave("Presione para añadir un nuevo aparto a la lista"));
    b.Command5 = Boton(padre, "Command5", Clave("&Eliminar"), Clave("Presione para eliminar un aparato"));
    b.Command3 = Boton(padre, "Command3", Clave("&Resultados..."), Clave("Resolver"));
    b.Command2 = Boton(padre, "Command2", Clave("&Salir"), Clave("Regresar al menú principal"));
    b.Command5->setEnabled(false);
    b.Command3->setEnabled(false);
    return b;
}

QHBoxLayout* FilaLista(QListWidget* lista, const BotonesDiseno& b)
{
    auto* botones = new QVBoxLayout;
    // The buttons stack in this order beside the list, with the spare height below them.
    for (QPushButton* boton : {b.Command4, b.Command5, b.Command3, b.Command2}) botones->addWidget(boton);
    botones->addStretch();
    auto* fila = new QHBoxLayout;
    fila->addWidget(lista, 1);
    fila->addLayout(botones);
    return fila;
}

// ---- loading ----

void CargarDiseno(QWidget* ventana, Sesion& sesion, QComboBox* primario, const char* primarioPredeterminado,
                  QComboBox* secundario, const char* secundarioPredeterminado, QListWidget* lista)
{
    TraducirVentana(ventana, sesion.Idioma);
    primario->addItems({"110", "120"});
    secundario->addItems({"208", "230", "240"});
    // The default voltages are set as edit text, not by choosing one of the listed items.
    primario->setEditText(primarioPredeterminado);
    secundario->setEditText(secundarioPredeterminado);
    // This runs only for a new design: a file being opened keeps its list, and a fresh design gets
    // its expansion percentage reset to "0".
    if (!sesion.AbriendoArchivo()) {
        lista->clear();
        try {
            EscribirPorcentajeExpansion(sesion.RutaPrograma, Valor("0"));
        } catch (const Error&) {
            // Start-up wrote it already; the first change of the box writes it again.
        }
    }
}

// ---- activation ----

void TraducirDiseno(QWidget* ventana, Idioma idioma, QComboBox* primario, QComboBox* secundario)
{
    // The voltages shown are saved before translating and put back after, so a language change
    // keeps them.
    const QString p = primario->currentText(), s = secundario->currentText();
    TraducirVentana(ventana, idioma);
    primario->setEditText(p);
    secundario->setEditText(s);
}

bool LeerArchivoAbierto(const QWidget* ventana, Sesion& sesion,
                        const std::function<void(LectorLineas& archivo, Idioma idioma)>& leer,
                        const AvisoDeError& avisar)
{
    const Idioma idioma = IdiomaVentana(ventana, sesion.Idioma);
    try {
        // An open design file is a precondition; it is released on both paths, so it is read only
        // once.
        leer(*sesion.ArchivoDisenoAbierto, idioma);
    } catch (const Error& e) {
        sesion.ArchivoDisenoAbierto.reset();
        avisar(e);
        return false;
    }
    sesion.ArchivoDisenoAbierto.reset();
    return true;
}

void DisenoLeido(Sesion& sesion, std::size_t aparatos)
{
    sesion.AparatosCerrados = true;
    sesion.NoVaciarLista();
    // The count is one more than the appliances read, so 3 appliances give 4.
    sesion.NumAparatos = static_cast<int>(aparatos) + 1;
}

void EmpezarSinExpansion(const Sesion& sesion, const AvisoDeError& avisar)
{
    try {
        EscribirPorcentajeExpansion(sesion.RutaPrograma, Valor("0"));
    } catch (const Error& e) {
        avisar(e);
    }
}

void TerminarActivacion(QWidget* ventana, QCheckBox* expansion, QListWidget* lista, Sesion& sesion,
                        const plataforma::Servicios& servicios, const AvisoDeError& avisar,
                        const std::function<void()>& reconstruir, const std::function<void()>& habilitar)
{
    // The expansion box is set from the session's percentage before the opening ends.
    MarcarExpansion(expansion, HayExpansion(PorcentajeParaMostrar(sesion)), ventana, sesion, servicios, avisar);
    sesion.TerminarApertura();
    // The list is rebuilt only when it is not to be emptied and appliances were read closed; the
    // flag is then cleared so the rebuild happens once.
    if (!sesion.ListaPorVaciar() && sesion.AparatosCerrados) {
        reconstruir();
        sesion.AparatosCerrados = false;
    }
    habilitar();
    // Emptying comes after habilitar and clears the pending flag.
    if (sesion.ListaPorVaciar()) {
        lista->clear();
        sesion.NoVaciarLista();
    }
    PonerAyudaExpansion(expansion, ventana, sesion);
}

// ---- the appliance list ----

namespace {

// The warning of a damaged list put right: the file that disagreed and why,
// and how many units were kept.
ErrorArchivo AvisoListaReparada(const ListaReparada& r, Idioma idioma)
{
    const std::string motivo = r.fallo.MotivoTraducido([idioma](Clave k) { return TraducirCorrecto(k, idioma); });
    return ErrorArchivo(r.fallo.ruta(),
                        Clave("La lista de aparatos estaba dañada (%1); se conservan sus primeros %2 aparatos y el "
                              "resto se descartó"),
                        {motivo, std::to_string(r.conservados)});
}

} // namespace

std::optional<ErrorArchivo> LlenarListaAparatos(QListWidget* lista, Sesion& sesion, ListaAparatos tipo,
                                                Idioma idioma)
{
    lista->clear();
    // Files that disagree would keep the window from ever saving or leaving:
    // they are cut back to the units they all hold, and the user told.
    std::optional<ErrorArchivo> aviso;
    try {
        // A repair warning, or a repair that fails with ErrorArchivo, is kept; the list is still
        // read and shown.
        if (auto reparada = RepararAparatos(sesion.RutaPrograma, tipo)) aviso = AvisoListaReparada(*reparada, idioma);
    } catch (const ErrorArchivo& e) {
        aviso = e;
    }
    LecturaAparatos lectura = LeerFilasAparatos(sesion.RutaPrograma, tipo);
    const auto traducir = [idioma](Clave k) { return TraducirCorrecto(k, idioma); };
    for (const FilaAparato& fila : lectura.filas) lista->addItem(Q(LineaListaAparato(fila, traducir)));
    // Here the count equals the rows shown, with no extra one.
    sesion.NumAparatos = static_cast<int>(lectura.filas.size());
    // A read failure is reported only when the repair gave no warning.
    if (!aviso) aviso = std::move(lectura.fallo);
    return aviso;
}

void EliminarAparatoElegido(QWidget* ventana, QListWidget* lista, QPushButton* eliminar, Sesion& sesion,
                            const plataforma::Servicios& servicios, ListaAparatos tipo, const AvisoDeError& avisar)
{
    const int fila = lista->currentRow();
    // With no current or selected row, the delete button is disabled and nothing happens.
    if (fila < 0 || lista->selectedItems().isEmpty()) {
        eliminar->setEnabled(false);
        return;
    }
    auto* mensajes = servicios.mensajes;
    // Without a message service nothing is deleted, as the confirmation cannot be asked.
    if (!mensajes) return;
    if (mensajes->Mostrar(TraducirCorrectoVentana(ventana, Clave("¡Esta seguro que desea eliminar este aparato!")),
                          plataforma::Botones::SiNo, plataforma::Icono::Exclamacion) != plataforma::Respuesta::Si)
        return;
    try {
        // Files damaged while the window was open no longer match its lines:
        // they are put right and the list shown again, for the user to choose
        // anew among the units kept.
        if (auto reparada = RepararAparatos(sesion.RutaPrograma, tipo)) {
            const Idioma idioma = IdiomaVentana(ventana, sesion.Idioma);
            avisar(AvisoListaReparada(*reparada, idioma));
            LlenarListaAparatos(lista, sesion, tipo, idioma);
            lista->clearSelection();
            lista->setCurrentRow(-1);
            eliminar->setEnabled(false);
            return;
        }
        // The files lose the row first, and the count comes back from EliminarAparato.
        sesion.NumAparatos =
            static_cast<int>(EliminarAparato(sesion.RutaPrograma, static_cast<std::size_t>(fila), tipo));
    } catch (const Error& e) {
        avisar(e);
        return;
    }
    // The list item goes only once the files have lost the row.
    delete lista->takeItem(fila);
    lista->clearSelection();
    lista->setCurrentRow(-1);
    // After clearing the selection, this disables the button.
    eliminar->setEnabled(!lista->selectedItems().isEmpty());
}

void MostrarDetallesElegido(QWidget* ventana, QListWidget* lista, const Sesion& sesion,
                            const plataforma::Servicios& servicios, ListaAparatos tipo,
                            const std::function<std::string(const FilaAparato&, const std::string&)>& detalles,
                            const AvisoDeError& avisar)
{
    const int fila = lista->currentRow();
    if (fila < 0) return;
    try {
        const LecturaAparatos lectura = LeerFilasAparatos(sesion.RutaPrograma, tipo);
        // A row past the file's rows shows nothing.
        if (static_cast<std::size_t>(fila) >= lectura.filas.size()) return;
        const std::string texto = detalles(lectura.filas[static_cast<std::size_t>(fila)],
                                           RutaReal(sesion.RutaPrograma, archivos::kPotencia).string());
        auto* mensajes = servicios.mensajes;
        if (!mensajes) return;
        mensajes->Mostrar(texto, plataforma::Botones::Aceptar, plataforma::Icono::Exclamacion,
                          TraducirCorrectoVentana(ventana, Clave("Detalles del Aparato...")));
    } catch (const Error& e) {
        avisar(e);
    }
}

// ---- the calculation ----

BarrasCalculo::BarrasCalculo(QProgressBar* barra1, QProgressBar* barra2) : barra1_(barra1), barra2_(barra2)
{
    barra1_->setValue(0);
    barra2_->setValue(0);
    barra1_->show();
    barra2_->show();
}

void BarrasCalculo::Poner(double fraccion1, double fraccion2)
{
    // Fractions become percentages by truncation: 0.375 gives 37.
    barra1_->setValue(static_cast<int>(fraccion1 * 100));
    barra2_->setValue(static_cast<int>(fraccion2 * 100));
    // repaint draws at once instead of waiting for the event loop, so progress shows while the
    // calculation runs.
    barra1_->repaint();
    barra2_->repaint();
}

void BarrasCalculo::Terminar()
{
    barra1_->hide();
    barra2_->hide();
    reloj_.Quitar();
}

void GuardarVivienda(Sesion& sesion, const ResultadoVivienda& r)
{
    sesion.CargaGeneralVA = r.CargaGeneralVA;
    sesion.DescTablaConductores = r.DescTablaConductores;
    sesion.DescTablaTierra = r.DescTablaTierra;
    sesion.TipoTuberia = r.TipoTuberia;
    sesion.SalidasCargaGeneral = r.SalidasCargaGeneral;
    sesion.AreaM2 = r.AreaM2;
    // The square feet are truncated to a whole number, e.g. 1076.9 becomes 1076.
    sesion.AreaPies2 = static_cast<long>(r.AreaPies2);
}

// ---- leaving ----

bool SalirDiseno(QDialog* ventana, QCheckBox* expansion, QListWidget* lista, Sesion& sesion,
                 const plataforma::Servicios& servicios, ListaAparatos tipo,
                 const std::function<void()>& escribirInstantanea, const AvisoDeError& avisar)
{
    Valor porcentaje("0");
    // The percentage is read only with the box checked; otherwise "0" is written.
    if (expansion->isChecked()) try {
            porcentaje = LeerPorcentajeExpansion(sesion.RutaPrograma);
        } catch (const Error& e) {
            avisar(e);
            return false;
        }
    // The box is unchecked first; the percentage kept above is what gets written.
    MarcarExpansion(expansion, false, ventana, sesion, servicios, avisar);
    try {
        EscribirPorcentajeExpansion(sesion.RutaPrograma, porcentaje);
        // Files that disagree cannot be saved as they are, and must not keep
        // the user in the window: the units they all hold are kept.
        bool vacia = lista->count() == 0;
        if (auto reparada = RepararAparatos(sesion.RutaPrograma, tipo)) {
            avisar(AvisoListaReparada(*reparada, IdiomaVentana(ventana, sesion.Idioma)));
            // After a repair, emptiness is judged by the units kept, not by the rows still shown.
            vacia = reparada->conservados == 0;
        }
        if (vacia) {
            // An empty list writes no snapshot and marks the session as having nothing to save.
            sesion.SinDatosGuardar = true;
        } else {
            escribirInstantanea();
            sesion.SinDatosGuardar = false;
        }
    } catch (const Error& e) {
        avisar(e);
        return false;
    }
    // This is reached only when every write succeeded; any Error keeps the window open and returns
    // false.
    ventana->hide();
    ventana->done(QDialog::Accepted);
    return true;
}

} // namespace trazel::ui
