/*
 * Checks what the user types in the general-load editor's block and percentage boxes, and enters a
 * new general-load demand table row by row. A box's text is first read as the line reader would
 * read it, then as digits grouped by commas. A box is refused when those two readings differ,
 * because the table is read back line by line. EditorCargaGeneral backs up the table when it
 * opens, keeps the rows in memory, and writes the whole table once, when the row "Resto" arrives.
 * Abandonar, which the destructor also calls, puts the backup back unless the table was finished.
 */
#include "config/carga_general.h"

#include "common/archivo.h"
#include "common/borrado.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "config/tablas_motor.h"

#include <cctype>

namespace trazel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kResto = "Resto";

// Trims spaces only, and a text of nothing but spaces gives "".
std::string SinBlancos(const std::string& t)
{
    size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    size_t b = t.find_last_not_of(' ');
    return t.substr(a, b - a + 1);
}

// "1,000" or "-12,500.25": a sign, one to three digits, then groups of a
// comma and exactly three digits, then an optional fraction.
std::optional<std::string> SinSeparadoresDeMiles(const std::string& texto)
{
    const std::string t = SinBlancos(texto);
    size_t i = 0;
    std::string limpio;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) limpio.push_back(t[i++]);
    size_t primeros = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
        limpio.push_back(t[i++]);
        ++primeros;
    }
    // The comma grammar needs one to three leading digits with a comma right after them, so "1000"
    // and "1234,567" are refused here.
    if (primeros == 0 || primeros > 3 || i >= t.size() || t[i] != ',') return std::nullopt;
    while (i < t.size() && t[i] == ',') {
        ++i;
        for (int k = 0; k < 3; ++k, ++i) {
            if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return std::nullopt;
            limpio.push_back(t[i]);
        }
    }
    // A fourth digit after a group, as in "1,0000", is refused. For "-12,500.25" the result is
    // "-12500", then ".25" is appended, giving "-12500.25".
    if (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) return std::nullopt;
    limpio += t.substr(i);  // the fraction, if any, goes through the usual grammar
    return limpio;
}

} // namespace

std::optional<double> NumeroEscrito(const std::string& texto)
{
    // The plain reading comes first, so only texts it cannot read go through the comma grammar.
    if (auto n = LeerNumero(texto)) return n;
    if (auto limpio = SinSeparadoresDeMiles(texto)) return LeerNumero(*limpio);
    return std::nullopt;
}

namespace {

ValidacionCarga ValidarNumero(const std::string& texto)
{
    auto escrito = NumeroEscrito(texto);
    if (!escrito) return ValidacionCarga::Incoherente;
    // The table is read back line by line: what the user meant must be what
    // the calculation will read.
    auto leido = LeerNumero(texto);
    // For "1,000", NumeroEscrito gives 1000 through the comma grammar, but LeerNumero gives no
    // number, so the box is NoEntero rather than Incoherente.
    if (!leido || *leido != *escrito) return ValidacionCarga::NoEntero;
    return ValidacionCarga::Bien;
}

} // namespace

ValidacionCarga ValidarBloque(const std::string& texto, const std::string& restoMostrado)
{
    // An empty box, the displayed "Resto" word or the literal "Resto" passes without being read as
    // a number.
    if (texto.empty() || texto == restoMostrado || texto == kResto) return ValidacionCarga::Bien;
    return ValidarNumero(texto);
}

ValidacionCarga ValidarPorcentaje(const std::string& texto)
{
    if (texto.empty()) return ValidacionCarga::Bien;
    return ValidarNumero(texto);
}

Clave AvisoBloque(ValidacionCarga v)
{
    if (v == ValidacionCarga::NoEntero)
        return Clave(
            "El valor introducido para esta cantidad de carga debe ser un entero, favor corregirlo para continuar.");
    return Clave("El valor introducido para esta cantidad de carga es incoherente, favor corregirlo para y continuar.");
}

Clave AvisoPorcentaje(ValidacionCarga v)
{
    if (v == ValidacionCarga::NoEntero)
        return Clave("El valor introducido para este porcentaje debe ser un entero, favor corregirlo para continuar.");
    return Clave("El valor introducido para este porcentaje es incoherente, favor corregirlo para y continuar.");
}

EditorCargaGeneral::EditorCargaGeneral(fs::path programa) : programa_(std::move(programa))
{
    // The backup is taken before any row is stored, so Abandonar always has the table as it was
    // when the editor opened.
    PrepararTmp(programa_);
    const std::string copia = LeerBytes(RutaReal(programa_, archivos::kCargaGeneral));
    EscribirBytes(RutaReal(programa_, archivos::kRespaldoCargaGeneral), copia);
}

EditorCargaGeneral::~EditorCargaGeneral()
{
    // A destructor must not throw, so a failed restore is swallowed here.
    try {
        Abandonar();
    } catch (...) {
        // The table was never touched while rows were entered; a failed
        // restore leaves it as it was.
    }
}

bool EditorCargaGeneral::AgregarFila(std::string bloque, const std::string& porcentaje,
                                     const std::string& restoMostrado)
{
    // Once finished, further calls store nothing and return true; once abandoned, they store
    // nothing and return false.
    if (terminada_ || abandonada_) return terminada_;
    if (bloque == restoMostrado) bloque = kResto;
    lineas_.push_back(bloque);
    lineas_.push_back(porcentaje);
    // Only rows other than "Resto" advance paso_, so after two number rows and then "Resto", paso_
    // is 3 and the count line written is 3.
    if (bloque != kResto) {
        ++paso_;
        return false;
    }

    EscritorLineas e;
    e.Numero(paso_);
    std::vector<std::string> texto = {std::to_string(paso_)};
    for (const std::string& l : lineas_) {
        e.NumeroOTexto(l);
        texto.push_back(l);
    }
    try {
        // The table is checked as the calculations will read it before anything is written, so a
        // refused table leaves the file untouched.
        ComprobarTabla(programa_, archivos::kCargaGeneral, texto);
        EscribirAtomico(RutaReal(programa_, archivos::kCargaGeneral), e);
    } catch (const Error&) {
        // The "Resto" row just added is removed, and paso_ did not move, so the same row can be
        // stored again after the error.
        lineas_.resize(lineas_.size() - 2);  // the row can be stored again
        throw;
    }
    terminada_ = true;
    return true;
}

void EditorCargaGeneral::Abandonar()
{
    if (terminada_ || abandonada_) return;
    abandonada_ = true;
    const fs::path respaldo = RutaReal(programa_, archivos::kRespaldoCargaGeneral);
    const fs::path tabla = RutaReal(programa_, archivos::kCargaGeneral);
    std::error_code ec;
    // With no backup there is nothing to restore; the table is rewritten only when it is missing
    // or its bytes differ from the backup.
    if (!fs::exists(respaldo, ec)) return;
    const std::string copia = LeerBytes(respaldo);
    if (!fs::exists(tabla, ec) || LeerBytes(tabla) != copia) EscribirBytesAtomico(tabla, copia);
}

} // namespace trazel
