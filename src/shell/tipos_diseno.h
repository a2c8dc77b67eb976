#pragma once
#include "common/linea.h"
#include "common/traduccion.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace trazel {

// The first line of every design file; its second line is the design kind.
inline constexpr const char* kCabeceraDiseno = "Trazel V1.0";

// The design kinds of a design file's second line (and of ModoEdificio),
// each written there as its number: "0" a residence, "1" a building.
enum class ModoDiseno { Casa = 0, Edificio = 1, Ninguno = 2 };
inline constexpr ModoDiseno kTipoCasa = ModoDiseno::Casa;
inline constexpr ModoDiseno kTipoEdificio = ModoDiseno::Edificio;
inline constexpr ModoDiseno kTipoNinguno = ModoDiseno::Ninguno;

// The two header lines of a design file, as every reader of one takes them.
struct CabeceraDiseno {
    bool deTrazel = false;           // the first line is exactly kCabeceraDiseno
    bool conTipo = false;            // a second line follows it
    std::optional<ModoDiseno> tipo;  // the kind that line holds
};
// Reads the header lines, no further than the first that does not fit. A
// second line holding anything but a kind as the program writes it ("0" or
// "1", or the number output's " 0 " or " 1 ") throws ErrorArchivo naming the
// line and quoting it: it is never read as either kind.
CabeceraDiseno LeerCabeceraDiseno(LectorLineas& archivo);

// Whether the dwelling the dwelling windows show is an apartment of a
// building. Every window asks this one question, so a session whose kind is
// not chosen yet reads as a residence everywhere alike.
inline constexpr bool EsApartamento(ModoDiseno modo) { return modo == ModoDiseno::Edificio; }

// The number a design file writes for a kind.
inline constexpr int NumeroModo(ModoDiseno modo) { return static_cast<int>(modo); }

// The two header lines of a design of kind `tipo`, as LeerCabeceraDiseno
// reads them: kCabeceraDiseno, then the kind's number.
void EscribirCabeceraDiseno(EscritorLineas& e, ModoDiseno tipo);

// What the shell needs of a kind of design. Each design module registers its
// kind at start (the program's main, and the test programs), so opening,
// saving and the hand-over between windows work for every kind while the
// shell knows none of them.
struct TipoDiseno {
    // Reads the body of a design file of this kind, given positioned after its
    // two header lines, and throws Error when it does not hold together.
    // Unset: the body is left to the design window.
    std::function<void(LectorLineas& archivo, Idioma idioma)> Comprobar;
    // Empties the files that hold the design's records in tmp, so no record
    // of the design left behind creeps into the next one.
    std::function<void(const std::filesystem::path& programa)> VaciarRegistros;
    // Writes in tmp what a new design of any kind starts from.
    std::function<void(const std::filesystem::path& programa)> EmpezarNuevo;
};

// Registers (or, with an empty TipoDiseno, replaces) the kind `tipo`.
void RegistrarTipoDiseno(ModoDiseno tipo, TipoDiseno descripcion);
// The kind registered as `tipo`; nullptr when none is.
const TipoDiseno* TipoDisenoRegistrado(ModoDiseno tipo);

// The scratch files of every registered kind: a design of one kind is about
// to replace whatever design tmp held.
void VaciarRegistrosDiseno(const std::filesystem::path& programa);
void EmpezarDisenoNuevo(const std::filesystem::path& programa);

} // namespace trazel
