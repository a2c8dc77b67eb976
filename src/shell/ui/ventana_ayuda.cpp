/*
 * Builds the help dialog and fills it from a help page file and an optional contents file. The
 * constructor must run CrearControles, ConectarControles and CargarValores in that order: the
 * connections need the widgets, and the load fills them. Each tree and list row keeps a topic
 * anchor in its Qt::UserRole data. Clicking or activating a row passes that anchor to MostrarTema,
 * which scrolls the page to it. Buscar fills the results list the same way from the page's
 * sections. The labels come from the contents file, with built-in English texts as the fallback.
 */
#include "shell/ui/ventana_ayuda.h"

#include "platform/qt/texto_qt.h"

#include "common/archivo.h"
#include "common/cp1252.h"
#include "common/error.h"
#include "platform/qt/ayuda_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace trazel::ui {
namespace {


// Label positions in the contents file's ":Labels" line.
enum Etiquetas { kContenido, kIndice, kBuscar, kBotonBuscar, kIndicacionBuscar, kSinResultados,
                 // Etiqueta uses these values as indexes into both the file's label list and
                 // kEtiquetasSinArchivo. The two must keep the same order and the same eight
                 // entries.
                 kIndicacionIndice, kSinArchivo };

// What stands in for a label the contents file does not name. The help files
// name the window's labels in their own language, and the window is not
// translated, so these are no dictionary keys.
constexpr const char* kEtiquetasSinArchivo[] = {"Contents", "Index", "Search", "Search", "",
                                                "No topic holds those words.", "", "The help file cannot be found"};

} // namespace

// The order matters. ConectarControles connects to widgets that CrearControles creates, and
// CargarValores sets their texts and rows.
VentanaAyuda::VentanaAyuda(const std::filesystem::path& archivo, QWidget* parent) : QDialog(parent), archivo_(archivo)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void VentanaAyuda::CrearControles()
{
    setObjectName("ayuda");
    setProperty(plataforma::qt::kPropiedadVentanaAyuda, true);
    // Its texts come from the help file, never from the dictionary.
    setProperty("trazelNoTraducir", true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    Pestanas = new QTabWidget;
    Contenido = new QTreeWidget;
    Contenido->setHeaderHidden(true);
    TextoIndice = new QLineEdit;
    Indice = new QListWidget;
    TextoBuscar = new QLineEdit;
    BotonBuscar = new QPushButton;
    Resultados = new QListWidget;
    Pagina = new QTextBrowser;
    // Links are not handed to the desktop through QDesktopServices.
    Pagina->setOpenExternalLinks(false);
    indicacionIndice_ = new QLabel;
    indicacionIndice_->setWordWrap(true);
    indicacionBuscar_ = new QLabel;
    indicacionBuscar_->setWordWrap(true);

    auto* hojaIndice = new QWidget;
    auto* capaIndice = new QVBoxLayout(hojaIndice);
    capaIndice->addWidget(indicacionIndice_);
    capaIndice->addWidget(TextoIndice);
    capaIndice->addWidget(Indice);

    auto* hojaBuscar = new QWidget;
    auto* capaBuscar = new QVBoxLayout(hojaBuscar);
    auto* filaBuscar = new QHBoxLayout;
    filaBuscar->addWidget(TextoBuscar);
    filaBuscar->addWidget(BotonBuscar);
    capaBuscar->addWidget(indicacionBuscar_);
    capaBuscar->addLayout(filaBuscar);
    capaBuscar->addWidget(Resultados);

    // CargarValores names the tabs by these indexes, and Buscar switches to index 2. Changing this
    // order changes both.
    Pestanas->addTab(Contenido, QString());
    Pestanas->addTab(hojaIndice, QString());
    Pestanas->addTab(hojaBuscar, QString());

    auto* division = new QSplitter;
    division->addWidget(Pestanas);
    division->addWidget(Pagina);
    // When the window is resized, the page takes the larger share of the width.
    division->setStretchFactor(1, 3);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(division);
    resize(900, 600);
}

void VentanaAyuda::ConectarControles()
{
    // Rows with an empty anchor are ignored, so clicking them does nothing.
    connect(Contenido, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const QString ancla = item->data(0, Qt::UserRole).toString();
        if (!ancla.isEmpty())
            MostrarTema(ancla);
    });
    connect(TextoIndice, &QLineEdit::textChanged, this, &VentanaAyuda::IndiceEscrito);
    // This handler is shared by the index and results lists. A null item, such as pressing Enter
    // with no current row, is skipped. So is a row without an anchor, such as the no-results row.
    auto abrirPalabra = [this](QListWidgetItem* item) {
        if (item && !item->data(Qt::UserRole).toString().isEmpty())
            MostrarTema(item->data(Qt::UserRole).toString());
    };
    connect(Indice, &QListWidget::itemClicked, this, abrirPalabra);
    connect(Indice, &QListWidget::itemActivated, this, abrirPalabra);
    // Enter opens the row that IndiceEscrito last made current.
    connect(TextoIndice, &QLineEdit::returnPressed, this, [this, abrirPalabra] { abrirPalabra(Indice->currentItem()); });
    connect(BotonBuscar, &QPushButton::clicked, this, [this] { Buscar(TextoBuscar->text()); });
    connect(TextoBuscar, &QLineEdit::returnPressed, this, [this] { Buscar(TextoBuscar->text()); });
    connect(Resultados, &QListWidget::itemClicked, this, abrirPalabra);
    connect(Resultados, &QListWidget::itemActivated, this, abrirPalabra);
}

QString VentanaAyuda::Etiqueta(size_t i) const
{
    // Uses the file's label if its list reaches index i, otherwise the built-in text. For example,
    // a list naming three labels gives the file's texts for 0 to 2, and "Search" for kBotonBuscar
    // (3). i must stay below 8.
    return i < indice_.etiquetas.size() ? Q(indice_.etiquetas[i]) : QString::fromUtf8(kEtiquetasSinArchivo[i]);
}

void VentanaAyuda::CargarValores()
{
    // Stays empty if the page cannot be read, so SeccionesAyuda then gets empty text.
    std::string pagina;
    try {
        pagina = Cp1252AUtf8(LeerBytes(archivo_));
        // A missing contents file leaves indice_ at its default. A read that throws, from either
        // file, lands in the catch and leaves cargada_ false.
        if (auto cnt = IndiceDeAyuda(archivo_))
            indice_ = LeerIndiceAyuda(Cp1252AUtf8(LeerBytes(*cnt)));
        cargada_ = true;
    } catch (const Error&) {
        cargada_ = false;
    }
    secciones_ = SeccionesAyuda(pagina);
    // Without a contents file the page's own headings make the contents.
    if (indice_.contenido.empty())
        for (const auto& s : secciones_)
            indice_.contenido.push_back({1, s.titulo, s.ancla});

    setWindowTitle(indice_.titulo.empty() ? Q(Clave("Trazel V1.0")) : Q(indice_.titulo));
    Pestanas->setTabText(0, Etiqueta(kContenido));
    Pestanas->setTabText(1, Etiqueta(kIndice));
    Pestanas->setTabText(2, Etiqueta(kBuscar));
    BotonBuscar->setText(Etiqueta(kBotonBuscar));
    indicacionBuscar_->setText(Etiqueta(kIndicacionBuscar));
    indicacionIndice_->setText(Etiqueta(kIndicacionIndice));

    // When loading failed, only the message and the path are shown. The contents tree and the
    // index list stay empty.
    if (!cargada_) {
        Pagina->setPlainText(Etiqueta(kSinArchivo) + ":\n" +
                             QString::fromStdString(archivo_.string()));
        return;
    }
    Pagina->setHtml(Q(pagina));

    // titulo is the last level-1 row, and entries with a higher level nest under it. Levels
    // 1,2,3,1 give one row holding two children, then a second top-level row. A level-2 entry that
    // comes before any level-1 entry goes to the top.
    QTreeWidgetItem* titulo = nullptr;
    for (const auto& t : indice_.contenido) {
        QTreeWidgetItem* item = (t.nivel > 1 && titulo) ? new QTreeWidgetItem(titulo)
                                                         : new QTreeWidgetItem(Contenido);
        item->setText(0, Q(t.titulo));
        item->setData(0, Qt::UserRole, Q(t.ancla));
        if (t.nivel <= 1)
            titulo = item;
    }
    Contenido->expandAll();
    for (const auto& [palabra, ancla] : indice_.palabras) {
        auto* item = new QListWidgetItem(Q(palabra), Indice);
        item->setData(Qt::UserRole, Q(ancla));
    }
    // Opens on the first section of the page.
    if (!secciones_.empty())
        MostrarTema(Q(secciones_.front().ancla));
}

void VentanaAyuda::MostrarTema(const QString& ancla)
{
    temaActual_ = ancla;
    Pagina->scrollToAnchor(ancla);
}

void VentanaAyuda::IndiceEscrito(const QString& texto)
{
    // Makes current the first row that starts with the text, ignoring case. For example, typing
    // "ca" picks the first row starting with "Ca". Empty text matches row 0. When nothing matches,
    // the current row stays as it was.
    for (int i = 0; i < Indice->count(); ++i) {
        if (Indice->item(i)->text().startsWith(texto, Qt::CaseInsensitive)) {
            Indice->setCurrentRow(i);
            Indice->scrollToItem(Indice->item(i));
            return;
        }
    }
}

void VentanaAyuda::Buscar(const QString& palabras)
{
    // Switches to the search tab so that callers outside the tab also see the results.
    Pestanas->setCurrentIndex(2);
    // When the call comes from the box itself, the text is not rewritten.
    if (TextoBuscar->text() != palabras)
        TextoBuscar->setText(palabras);
    Resultados->clear();
    // toStdString gives UTF-8, the same encoding the sections were read into.
    const auto encontrados = BuscarEnAyuda(secciones_, palabras.toStdString());
    for (const SeccionAyuda* s : encontrados) {
        auto* item = new QListWidgetItem(Q(s->titulo), Resultados);
        item->setData(Qt::UserRole, Q(s->ancla));
    }
    if (encontrados.empty()) {
        auto* item = new QListWidgetItem(Etiqueta(kSinResultados), Resultados);
        // With no flags, the row cannot be selected or activated.
        item->setFlags(Qt::NoItemFlags);
        return;
    }
    // The first hit is made current and shown at once.
    Resultados->setCurrentRow(0);
    MostrarTema(Q(encontrados.front()->ancla));
}

void MostrarVentanaAyuda(const std::filesystem::path& archivo, QWidget* padre)
{
    // The window lives on the stack. exec blocks until the user closes it, and the window is
    // destroyed on return.
    VentanaAyuda ventana(archivo, padre);
    ventana.exec();
}

} // namespace trazel::ui
