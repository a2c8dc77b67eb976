#pragma once
#include "common/clave.h"
#include "common/archivo.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

// The five engineering tables that can be entered again from the text of the
// NEC: the user copies a table in an outside NEC viewer, cleans the pasted
// text and the program turns it into the table's file.
enum class TablaNec { Conductores = 1, Breakers = 2, DemandaSecadoras = 3, Resistencias = 4, Tierra = 5 };

struct DatosTablaNec {
    TablaNec tabla;
    const char* textoPegado;  // scratch file of tmp that keeps the pasted text
    const char* archivo;      // the table of sistema it becomes
    Clave nombre;             // the caption of its button, the name the user knows it by
};
// Nothing for a code outside 1 to 5.
const DatosTablaNec* DatosDeTablaNec(int codigo);
// Nothing when no table is named.
const DatosTablaNec* DatosDeTablaNec(std::optional<TablaNec> tabla);

// Splits a pasted text into its values, one per cell of the table. A blank,
// a tab, a line end or a page break ends the value in progress (a run of them
// gives one empty value at most); every other character is kept when
// `acepta` takes it and dropped otherwise, without ending the value, so a
// footnote mark or a thousands comma the user named vanishes from inside a
// number. Character 26 ends the text. The values keep their empty entries.
std::vector<std::string> SepararTokens(std::string_view texto, const std::function<bool(char32_t)>& acepta);
std::vector<std::string> QuitarLineasVacias(std::vector<std::string> valores);

// One column question of a conversion, all texts being dictionary keys.
struct PreguntaColumna {
    Clave pregunta;
    Clave titulo;
    const char* propuesta;  // "" when none is proposed
    Clave avisoNoNumero;    // the warning for an answer that is not a number
    Clave avisoInvalido;    // the warning for a number that is not a column
};

// What a pasted text gives before anything is asked: the number of values of
// its first line (the table's columns) and the values the table keeps.
struct TextoPegado {
    TablaNec tabla = TablaNec::Conductores;
    int columnas = 0;
    std::vector<std::string> valores;
    // The questions to ask, in order; none when the first line holds exactly
    // two values (the columns are then 1 and 2).
    std::vector<PreguntaColumna> preguntas;
    // Whether the table has a note line to ask for.
    bool pideNota = false;
    // Each line of the text that holds a value, numbered as the editor shows
    // it, with the values it gives: a table of whole rows names the line
    // that breaks them, rather than only the count of values left over.
    struct Linea {
        int numero = 0;
        std::vector<std::string> valores;
    };
    std::vector<Linea> lineas;
};

// Splits the text of the table into its values, leaving out every character
// of `indeseados` (one-character entries; longer ones match nothing) except
// in the first line, whose values are counted as they stand. Throws Error
// when the text cannot give the table (no value at all, or a first line with
// no value where the columns must be counted).
TextoPegado AnalizarTextoPegado(TablaNec tabla, std::string_view texto,
                                const std::vector<std::string>& indeseados = {});

// The warning key for an answer to question `pregunta`, nothing when the
// answer is a valid column: a whole number from 1 to the columns. For the
// grounding table the ranges lie in the first half of the columns and the
// sizes in the second, and any other answer is refused too, since the rows
// are cut from the values by that layout.
std::optional<Clave> AvisoColumna(const TextoPegado& texto, size_t pregunta, const std::string& respuesta);

// The lines of the table's file from the answers (as typed) and the note.
// The whole table is checked the way the program reads it; a text that does
// not give a whole, well-formed table throws Error naming what is wrong.
EscritorLineas ConvertirTabla(const TextoPegado& texto, const std::vector<std::string>& respuestas,
                              const std::string& nota);

// Replaces the table's file with the converted lines (temporary file and
// rename): a failure leaves the old table whole. Throws ErrorArchivo.
void EscribirTablaNec(const std::filesystem::path& programa, TablaNec tabla, const EscritorLineas& lineas);

} // namespace trazel
