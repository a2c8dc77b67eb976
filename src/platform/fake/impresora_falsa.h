#pragma once
// A printer for tests: the print dialog answers from a queue, every document
// is recorded line by line (pieces joined into their line) with its headings,
// footer lines and drawings, and a failure can be scheduled at a given line
// or drawing. Header-only so core tests can use it without Qt.
#include "common/error.h"
#include "platform/impresora.h"

#include <deque>
#include <string>
#include <vector>

namespace trazel::plataforma::fake {

class ImpresoraFalsa : public IImpresora {
public:
    struct Documento {
        std::string titulo;
        std::vector<std::string> fuentes;
        std::vector<std::string> lineas;
        std::vector<size_t> titulos;  // the lines printed as headings
        std::vector<size_t> pies;     // the lines printed as footer lines
        std::vector<plataforma::Dibujo> dibujos;
        bool terminado = false;
        bool abortado = false;
    };

    // Copies answered by the next dialogs; 0 is a cancelled dialog. With the
    // queue empty the dialog is cancelled.
    std::deque<int> copias;
    int dialogos = 0;
    std::vector<Documento> documentos;
    // Throw when the line (counted from 1 over all documents) or the drawing
    // (same) is printed; 0 never.
    int fallarEnLinea = 0;
    int fallarEnDibujo = 0;

    int Dialogo() override
    {
        ++dialogos;
        if (copias.empty()) return 0;
        const int c = copias.front();
        copias.pop_front();
        return c;
    }

    void Empezar(const std::string& titulo) override
    {
        if (abierto_) throw Error(Clave("La impresora no pudo empezar el documento"));
        documentos.push_back({titulo, {}, {}, {}, {}, {}, false, false});
        abierto_ = true;
        pendiente_.clear();
    }

    void Fuente(const std::string& nombre) override { Actual().fuentes.push_back(nombre); }

    void Linea(std::string_view texto) override
    {
        Documento& d = Actual();
        if (++lineas_ == fallarEnLinea) throw Error(Clave("La impresora %1 informó un error"), {"de prueba"});
        d.lineas.push_back(pendiente_ + std::string(texto));
        pendiente_.clear();
    }

    void Titulo(std::string_view texto) override
    {
        Linea(texto);
        Actual().titulos.push_back(Actual().lineas.size() - 1);
    }

    void Pie(std::string_view texto) override
    {
        Linea(texto);
        Actual().pies.push_back(Actual().lineas.size() - 1);
    }

    void Pieza(std::string_view texto) override
    {
        Actual();
        pendiente_ += texto;
    }

    void Dibujar(const plataforma::Dibujo& dibujo) override
    {
        Documento& d = Actual();
        if (++dibujos_ == fallarEnDibujo) throw Error(Clave("La impresora %1 informó un error"), {"de prueba"});
        d.dibujos.push_back(dibujo);
    }

    void Terminar() override
    {
        Actual().terminado = true;
        abierto_ = false;
    }

    void Abortar() noexcept override
    {
        if (abierto_ && !documentos.empty()) documentos.back().abortado = true;
        abierto_ = false;
    }

    // Documents that were ended and sent, not abandoned.
    int Terminados() const
    {
        int n = 0;
        for (const auto& d : documentos) n += d.terminado && !d.abortado;
        return n;
    }

private:
    Documento& Actual()
    {
        if (!abierto_) throw Error(Clave("La impresora no pudo empezar el documento"));
        return documentos.back();
    }

    bool abierto_ = false;
    int lineas_ = 0;
    int dibujos_ = 0;
    std::string pendiente_;
};

} // namespace trazel::plataforma::fake
