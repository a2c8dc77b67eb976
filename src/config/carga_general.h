#pragma once
#include "common/clave.h"
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace trazel {

// What the general-load editor says of a block or percentage box when it is
// left: nothing, or the warning to show (the box is then emptied).
enum class ValidacionCarga { Bien, Incoherente, NoEntero };

// The number a box's text denotes as the user typed it: the line reader's
// form, or digits grouped in thousands by commas ("1,000", "12,500.5").
std::optional<double> NumeroEscrito(const std::string& texto);

// A block box: empty, "Resto" (or `restoMostrado`, the word in the interface
// language) and numbers pass; a text that denotes a number the line reader
// would read back differently ("1,000" reads back as the text "1,000") is not
// an integer; anything else is incoherent.
ValidacionCarga ValidarBloque(const std::string& texto, const std::string& restoMostrado);
// A percentage box: the same without "Resto".
ValidacionCarga ValidarPorcentaje(const std::string& texto);

// The warning of a box whose value was refused (anything but Bien).
Clave AvisoBloque(ValidacionCarga v);
Clave AvisoPorcentaje(ValidacionCarga v);

// Entering a new general-load demand table row by row. Opening the editor
// copies the table byte for byte to "\tmp\tmpp.tmp". The rows are kept here
// and the table is replaced, whole and at once, only when the row "Resto"
// finishes it; leaving before that puts the copy back, so the table is as it
// was whatever happened in between (a table emptied for the length of an
// edit would be lost for good if the program died then).
class EditorCargaGeneral {
public:
    // Throws ErrorArchivo when the table cannot be read or backed up.
    explicit EditorCargaGeneral(std::filesystem::path programa);
    // Leaving without finishing restores the table.
    ~EditorCargaGeneral();
    EditorCargaGeneral(const EditorCargaGeneral&) = delete;
    EditorCargaGeneral& operator=(const EditorCargaGeneral&) = delete;

    // The number of the row being entered (1 when the editor opens; the row
    // count once the table is finished).
    int PasoCarga() const { return paso_; }
    bool Terminada() const { return terminada_; }

    // Stores one row. A block equal to `restoMostrado` is stored as "Resto",
    // the word the table keeps in every language; the row "Resto" finishes
    // the table and writes it (count line, then every row in the line
    // reader's form). Returns true when the table is finished. Throws
    // ErrorArchivo when the finished table cannot be written (the old table
    // then stays whole).
    bool AgregarFila(std::string bloque, const std::string& porcentaje, const std::string& restoMostrado = "Resto");

    // Leaves without finishing: the table goes back to the copy made on
    // opening. Does nothing once finished or left.
    void Abandonar();

private:
    std::filesystem::path programa_;
    std::vector<std::string> lineas_;
    int paso_ = 1;
    bool terminada_ = false;
    bool abandonada_ = false;
};

} // namespace trazel
