#pragma once
#include "shell/ayuda.h"

#include <QDialog>
#include <QString>

#include <filesystem>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace trazel::ui {

// The help topics window: the help page on the right, and on the left its
// contents, its index and a search over its topics. Its labels come from the
// contents file, so the window speaks the language of the help in place.
class VentanaAyuda : public QDialog {
    Q_OBJECT
public:
    explicit VentanaAyuda(const std::filesystem::path& archivo, QWidget* parent = nullptr);

    // Whether the help file could be read.
    bool Cargada() const { return cargada_; }
    // Shows the topic with that anchor.
    void MostrarTema(const QString& ancla);
    const QString& TemaActual() const { return temaActual_; }
    // Runs the search for the words and shows the topics that hold them.
    void Buscar(const QString& palabras);

    QTabWidget* Pestanas;
    QTreeWidget* Contenido;
    QLineEdit* TextoIndice;
    QListWidget* Indice;
    QLineEdit* TextoBuscar;
    QPushButton* BotonBuscar;
    QListWidget* Resultados;
    QTextBrowser* Pagina;

private:
    void CrearControles();
    void ConectarControles();
    // The labels too: they come from the help's contents file.
    void CargarValores();
    QString Etiqueta(size_t i) const;
    void IndiceEscrito(const QString& texto);

    const std::filesystem::path archivo_;
    IndiceAyuda indice_;
    std::vector<SeccionAyuda> secciones_;
    QString temaActual_;
    bool cargada_ = false;
    QLabel* indicacionIndice_;
    QLabel* indicacionBuscar_;
};

// Shows the help window for `archivo` modally over `padre`; for the platform's
// help service.
void MostrarVentanaAyuda(const std::filesystem::path& archivo, QWidget* padre);

} // namespace trazel::ui
