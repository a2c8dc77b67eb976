#pragma once
#include "platform/impresora.h"

#include "platform/renglones.h"

#include <functional>
#include <memory>
#include <vector>

#include <QFont>
#include <QString>

class QPainter;
class QPrinter;

namespace trazel::plataforma::qt {

// The printer through Qt: the print dialog chooses a printer of the system or
// a PDF file and the number of copies. The copies are printed one document
// at a time, so each is built afresh; into a PDF file the second and later
// copies go to files of their own beside the chosen one ("informe.pdf",
// "informe-2.pdf", ...), since one file holds one document.
class ImpresoraQt : public IImpresora {
public:
    // What the print dialog does to the printer; false when cancelled. The
    // program shows Qt's print dialog; a test, or printing straight to a
    // file, sets the printer up itself.
    using Eleccion = std::function<bool(QPrinter&)>;

    explicit ImpresoraQt(Eleccion eleccion = {});
    ~ImpresoraQt() override;

    int Dialogo() override;
    void Empezar(const std::string& titulo) override;
    void Fuente(const std::string& nombre) override;
    void Linea(std::string_view texto) override;
    void Titulo(std::string_view texto) override;
    void Pie(std::string_view texto) override;
    void Pieza(std::string_view texto) override;
    void Dibujar(const plataforma::Dibujo& dibujo) override;
    void Terminar() override;
    void Abortar() noexcept override;

    // The printer in use (for its resolution and page size).
    QPrinter& Impresora();

private:
    // A row laid out and waiting for the page breaking of its text.
    struct Fila {
        Renglon trozos;
        QFont fuente;
        FilaPagina medida;
    };

    void Comprobar() const;
    void NuevaPagina();
    enum class Clase { Linea, Titulo, Pie };
    void Disponer(std::string_view texto, Clase clase);
    // Breaks the rows waiting into pages and paints them.
    void Vaciar();

    Eleccion eleccion_;
    std::unique_ptr<QPrinter> impresora_;
    std::unique_ptr<QPainter> pintor_;
    QString archivoPdf_;   // the file the dialog chose, for PDF output
    int documento_ = 0;    // documents begun since the dialog
    bool paginaUsada_ = false;
    std::vector<Fila> filas_;  // the text since the last drawing
    QString pendiente_;    // pieces waiting for the end of their line
};

} // namespace trazel::plataforma::qt
