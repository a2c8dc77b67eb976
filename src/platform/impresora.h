#pragma once
#include "platform/dibujo.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel::plataforma {

// Paper printers cannot reach the edge of the sheet and many clip the
// outer quarter inch: every side keeps at least half an inch clear.
inline constexpr double kMargenMinimoMm = 12.7;

// The margin a side is printed with when the printer asks for `margenMm`.
double MargenImpreso(double margenMm);

// The printer: a real one chosen in the print dialog, or a PDF file. A print
// job is the dialog, then one document per copy, each begun, filled and
// ended; a document that fails is abandoned with Abortar. Every failure
// throws trazel::Error with a message for the user: nothing is ever taken
// for printed that was not.
class IImpresora {
public:
    virtual ~IImpresora() = default;

    // Shows the print dialog. Returns the number of copies the user asked
    // for, or 0 when the dialog was cancelled. The printer stays chosen
    // until the next dialog.
    virtual int Dialogo() = 0;

    // One document.
    virtual void Empezar(const std::string& titulo) = 0;
    // The font of the lines that follow.
    virtual void Fuente(const std::string& nombre) = 0;
    // Prints the text and ends the line (a tab moves to the next tab stop).
    // A line too wide for the paper goes on in further rows.
    virtual void Linea(std::string_view texto) = 0;
    // Prints the text and stays on the same line.
    virtual void Pieza(std::string_view texto) = 0;
    // Prints a heading line: it never stays last on a page, but goes to the
    // next one with the first lines that follow it.
    virtual void Titulo(std::string_view texto) = 0;
    // Prints a footer line: whole on one row against the right edge of the
    // printable area (the blanks around it do not count), and never at the
    // top of a page without the last line of text before it.
    virtual void Pie(std::string_view texto) = 0;
    // Prints a drawing on a page of its own, as strokes and text, as large as
    // the printable area allows with its proportions kept.
    virtual void Dibujar(const Dibujo& dibujo) = 0;
    // Ends the document and sends it.
    virtual void Terminar() = 0;
    // Abandons the document under way; never throws.
    virtual void Abortar() noexcept = 0;
};

// Prints `copias` documents, each filled afresh by `contenido` between its
// beginning and its end. When anything fails the document under way is
// abandoned and the error passed on: the documents already ended stay sent.
void ImprimirCopias(IImpresora& impresora, int copias, const std::string& titulo,
                    const std::function<void(IImpresora&)>& contenido);

} // namespace trazel::plataforma
