#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel::plataforma {

// A picture of a window as it is printed: 32-bit ARGB pixels, row by row, and
// the resolution it was drawn at.
struct ImagenVentana {
    int ancho = 0;
    int alto = 0;
    double puntosPorPulgada = 96;
    std::vector<uint32_t> pixeles;  // ancho * alto, 0xAARRGGBB
};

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
    // Prints a picture on a page of its own, as large as the printable area
    // allows with its proportions kept.
    virtual void Imagen(const ImagenVentana& imagen) = 0;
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
