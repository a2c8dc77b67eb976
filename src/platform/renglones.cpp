#include "platform/renglones.h"

#include "platform/dibujo.h"

#include <algorithm>
#include <cmath>

namespace trazel::plataforma {
namespace {

double SiguienteTab(double x, double tabulacion)
{
    return (std::floor(x / tabulacion + kHolguraMedida) + 1) * tabulacion;
}

double ParadaDesde(double x, double tabulacion)
{
    return std::ceil(x / tabulacion - kHolguraMedida) * tabulacion;
}

// Bytes of the UTF-8 character that starts with c.
size_t LargoCaracter(unsigned char c)
{
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

class Disposicion {
public:
    Disposicion(double ancho, double tabulacion, const MedirTexto& medir)
        : ancho_(ancho), tabulacion_(tabulacion), medir_(medir) {}

    std::vector<Renglon> Disponer(std::string_view texto)
    {
        size_t i = 0;
        // Leading tabs and blanks set where this line's text, and its
        // further rows, begin.
        double x = 0;
        for (; i < texto.size() && (texto[i] == '\t' || texto[i] == ' '); ++i)
            x = texto[i] == '\t' ? SiguienteTab(x, tabulacion_) : x + medir_(" ");
        // Text pushed that far right would have too narrow a column: it
        // starts again at the margin.
        sangria_ = x <= ancho_ * 3 / 4 ? x : 0;
        trozo_.x = sangria_;
        while (i < texto.size()) {
            if (texto[i] == '\t') {
                // After text a tab leaves at least a blank's width, so that a
                // label ending just short of a stop does not run into its value.
                const double despues = FilaVacia()
                                           ? SiguienteTab(Fin(), tabulacion_)
                                           : ParadaDesde(Fin() + Medir(blancos_) + medir_(" "), tabulacion_);
                Cerrar();
                if (despues >= ancho_ - kHolguraMedida)
                    NuevaFila();
                else
                    trozo_.x = despues;
                ++i;
            } else if (texto[i] == ' ') {
                blancos_ += ' ';
                ++i;
            } else {
                size_t fin = i;
                while (fin < texto.size() && texto[fin] != ' ' && texto[fin] != '\t')
                    ++fin;
                Palabra(texto.substr(i, fin - i));
                i = fin;
            }
        }
        Cerrar();
        filas_.push_back(std::move(fila_));
        return std::move(filas_);
    }

private:
    double Medir(const std::string& t) const { return t.empty() ? 0 : medir_(t); }
    double Fin() const { return trozo_.x + Medir(trozo_.texto); }
    bool FilaVacia() const { return fila_.empty() && trozo_.texto.empty(); }

    void Cerrar()
    {
        const double fin = Fin();
        if (!trozo_.texto.empty())
            fila_.push_back(std::move(trozo_));
        trozo_ = {fin, {}};
        blancos_.clear();
    }

    void NuevaFila()
    {
        Cerrar();
        filas_.push_back(std::move(fila_));
        fila_.clear();
        trozo_ = {sangria_, {}};
    }

    void Palabra(std::string_view palabra)
    {
        while (!palabra.empty()) {
            const std::string junto = trozo_.texto + blancos_ + std::string(palabra);
            if (trozo_.x + medir_(junto) <= ancho_ + kHolguraMedida) {
                trozo_.texto = junto;
                blancos_.clear();
                return;
            }
            if (!FilaVacia()) {
                NuevaFila();
                continue;
            }
            // Alone on its row and too wide for its column: from the margin,
            // where the whole row is free, rather than broken.
            if (trozo_.x > 0) {
                trozo_.x = 0;
                continue;
            }
            // Wider than a whole row: as much of it as fits, never less than
            // one character.
            size_t corte = LargoCaracter(static_cast<unsigned char>(palabra[0]));
            while (corte < palabra.size()) {
                const size_t siguiente = corte + LargoCaracter(static_cast<unsigned char>(palabra[corte]));
                if (trozo_.x + medir_(blancos_ + std::string(palabra.substr(0, siguiente))) > ancho_ + kHolguraMedida)
                    break;
                corte = siguiente;
            }
            trozo_.texto = blancos_ + std::string(palabra.substr(0, corte));
            blancos_.clear();
            palabra.remove_prefix(corte);
            if (!palabra.empty())
                NuevaFila();
        }
    }

    double ancho_, tabulacion_;
    const MedirTexto& medir_;
    double sangria_ = 0;
    std::vector<Renglon> filas_;
    Renglon fila_;
    TrozoRenglon trozo_;
    std::string blancos_;  // blanks read and not yet placed
};

} // namespace

std::vector<Renglon> DisponerLinea(std::string_view texto, double ancho, double tabulacion, const MedirTexto& medir)
{
    return Disposicion(ancho, tabulacion, medir).Disponer(texto);
}

std::vector<Renglon> DisponerPie(std::string_view texto, double ancho, double tabulacion, const MedirTexto& medir)
{
    const size_t inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string_view::npos)
        return {Renglon{}};
    const std::string_view t = texto.substr(inicio, texto.find_last_not_of(" \t") + 1 - inicio);
    if (t.find('\t') == std::string_view::npos) {
        const double w = medir(t);
        if (w <= ancho + kHolguraMedida)
            return {Renglon{{std::max(0.0, ancho - w), std::string(t)}}};
    }
    return DisponerLinea(t, ancho, tabulacion, medir);
}

std::vector<int> Paginar(const std::vector<FilaPagina>& filas, double altoPagina)
{
    // Which rows must stay on the page of the row before them: the rows
    // after a heading, up to its first rows of text.
    std::vector<bool> conAnterior(filas.size(), false);
    int trasTitulo = -1;  // rows of text since the last heading; -1 with none pending
    for (size_t i = 0; i < filas.size(); ++i) {
        const FilaPagina& f = filas[i];
        // A blank after the heading's first text ends the group.
        if (trasTitulo > 0 && f.vacia) trasTitulo = -1;
        conAnterior[i] = i > 0 && trasTitulo >= 0;
        if (f.titulo)
            trasTitulo = 0;
        else if (trasTitulo >= 0 && !f.vacia && ++trasTitulo >= kFilasTrasTitulo)
            trasTitulo = -1;
    }
    // A footer goes where the report's last line goes: the blank rows between
    // them and every row of that line but its first stay with the footer.
    for (size_t i = 1; i < filas.size(); ++i) {
        if (!filas[i].pie)
            continue;
        conAnterior[i] = true;
        if (filas[i - 1].pie)
            continue;
        size_t j = i - 1;
        while (j > 0 && filas[j].vacia) conAnterior[j--] = true;
        while (j > 0 && filas[j].seguida) conAnterior[j--] = true;
    }

    std::vector<int> pagina(filas.size(), 0);
    int actual = 0;
    size_t inicio = 0;  // first row of the current page
    double y = 0;
    for (size_t i = 0; i < filas.size(); ++i) {
        if (i > inicio && y + filas[i].alto > altoPagina + kHolguraMedida) {
            size_t corte = i;
            while (corte > inicio && conAnterior[corte]) --corte;
            if (corte == inicio) corte = i;  // one group fills the page
            ++actual;
            y = 0;
            for (size_t k = corte; k < i; ++k) {
                pagina[k] = actual;
                y += filas[k].alto;
            }
            inicio = corte;
        }
        pagina[i] = actual;
        y += filas[i].alto;
    }
    return pagina;
}

} // namespace trazel::plataforma
