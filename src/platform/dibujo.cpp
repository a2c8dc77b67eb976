/*
 * Sets a text in a box by trying font sizes from the largest down. Palabras splits the text at
 * blanks, Envolver fills rows greedily at one size, and DisponerTextoEnCaja measures the result
 * against the box at each size.
 */
#include "platform/dibujo.h"

#include <algorithm>
#include <cmath>

namespace trazel::plataforma {
namespace {

// Splits at the space character only, so runs of spaces yield no empty words and tabs stay inside
// a word.
std::vector<std::string> Palabras(std::string_view texto)
{
    std::vector<std::string> r;
    size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && texto[i] == ' ') ++i;
        size_t fin = i;
        while (fin < texto.size() && texto[fin] != ' ') ++fin;
        if (fin > i) r.emplace_back(texto.substr(i, fin - i));
        i = fin;
    }
    return r;
}

std::vector<std::string> Envolver(const std::vector<std::string>& palabras, double ancho, double puntos,
                                  const MedidasFuente& m)
{
    std::vector<std::string> lineas;
    std::string actual;
    for (const std::string& p : palabras) {
        const std::string junto = actual.empty() ? p : actual + ' ' + p;
        // A row that is still empty always takes the word, so a word wider than the box keeps a
        // row to itself.
        if (actual.empty() || m.ancho(junto, puntos) <= ancho + kHolguraMedida) {
            actual = junto;
        } else {
            lineas.push_back(std::move(actual));
            actual = p;
        }
    }
    if (!actual.empty()) lineas.push_back(std::move(actual));
    return lineas;
}

} // namespace

double EscalaParaCaber(double ancho, double alto, double anchoArea, double altoArea)
{
    // A drawing without size would divide by zero, so it keeps scale 1.
    if (ancho <= 0 || alto <= 0) return 1;
    return std::min(anchoArea / ancho, altoArea / alto);
}

TextoEnCaja DisponerTextoEnCaja(std::string_view texto, double ancho, double alto, double puntos, double minimo,
                                const MedidasFuente& medidas)
{
    const std::vector<std::string> palabras = Palabras(texto);
    TextoEnCaja r;
    // From the largest size down, a quarter point at a time: the first size
    // whose lines fit both ways wins.
    const int pasos = std::max(0, static_cast<int>(std::floor((puntos - minimo) * 4 + kHolguraMedida)));
    for (int k = 0; k <= pasos; ++k) {
        r.puntos = puntos - k * 0.25;
        r.altoLinea = medidas.altoLinea(r.puntos);
        r.lineas = Envolver(palabras, ancho, r.puntos, medidas);
        bool cabe = r.lineas.size() * r.altoLinea <= alto + kHolguraMedida;
        for (const std::string& l : r.lineas)
            cabe = cabe && medidas.ancho(l, r.puntos) <= ancho + kHolguraMedida;
        // When no size fits, r keeps the layout at the last size tried.
        if (cabe) break;
    }
    return r;
}

} // namespace trazel::plataforma
