#pragma once
#include "common/error.h"
#include "common/fijo.h"
#include "config/factores.h"
#include "config/sesion_configuracion.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace trazel {

// One box of the design-factor window: its control name, the text the NEC
// 1996 restore puts in it (also the text it goes back to when its input is
// rejected) and the warning that names it.
struct CajaFactor {
    const char* nombre;
    const char* valorNec;
    Clave aviso;
};

// The fourteen boxes in preset order (lines 2 to 15).
const std::array<CajaFactor, 14>& CajasFactores();

// The fourteen factors of a set in preset order, for code that walks them.
std::array<Fijo*, 14> FactoresEnOrden(ConjuntoFactores& c);
std::array<const Fijo*, 14> FactoresEnOrden(const ConjuntoFactores& c);

// The value of a box: a number the factor can hold (four decimals), nothing
// when the text is not a number or is too large for it.
std::optional<Fijo> ValorFactor(const std::string& texto);

enum class PresetElegido { Nec96, Personal };

// What the design-factor window shows when it becomes active.
struct PresetLeido {
    PresetElegido elegido = PresetElegido::Nec96;
    ConjuntoFactores factores;
    // The texts of the fourteen boxes: each line's value in its shortest form.
    std::array<std::string, 14> textos;
    // Set when the preset the pointer names could not be read and the NEC
    // 1996 values were taken instead (the pointer then names NEC 1996 again):
    // the failure, naming the file.
    std::optional<ErrorArchivo> fallo;
};

// The NEC 1996 preset is the program's own: every start writes it again with
// the code's values, whatever hand edits it got. Throws ErrorArchivo when it
// cannot be written.
void EscribirPresetNec96(const std::filesystem::path& programa);

// The full path the active-preset pointer holds for a preset.
std::filesystem::path RutaPreset(const std::filesystem::path& programa, PresetElegido p);

// The preset a pointer line names: one of the two presets of this program
// folder's "sistema", by its full path, or by a path into a "sistema" of
// another folder (one the program was moved or copied from, another
// installation's, written in Windows' spelling): the preset of the same
// name, whatever its case, in this folder's "sistema". Any other file names
// none.
std::optional<PresetElegido> PresetNombrado(const std::filesystem::path& programa, const std::string& linea);

// The one reader of the active preset, for start-up and the design-factor
// window alike: reads the active-preset pointer, writing it (naming NEC 1996)
// when it is missing, and loads the preset it names. A pointer that names no
// preset of this program folder, or a preset that is missing, short or
// damaged, gives NEC 1996 with the failure naming the file, and the pointer is
// set back to NEC 1996 so every reader agrees from then on. Throws
// ErrorArchivo only when even that cannot be written.
PresetLeido LeerPresetActivo(const std::filesystem::path& programa);

// Puts the active preset in force for the running session, as start-up does
// and as an imported package must, or the calculations would go on with
// factors no longer on disk: the factors of LeerPresetActivo, or NEC 1996
// when even the pointer cannot be written. The failure to report, if any.
std::optional<ErrorArchivo> CargarFactoresActivos(ConfiguracionSesion& sesion);

// The notice of a preset that could not be loaded, naming the file and why,
// said alike wherever the NEC 1996 factors stand in.
std::string AvisoPresetNoCargado(const ErrorArchivo& fallo, Idioma idioma);

// The pointer's repair: when the pointer line does not name a preset of this
// program folder, or names one that `existe` says is not there, the NEC 1996
// line that replaces it and the failure to report; nothing when it is sound.
struct ReparacionPuntero {
    std::string linea;
    ErrorArchivo fallo;
};
std::optional<ReparacionPuntero> RepararPuntero(const std::filesystem::path& programa, const std::string& linea,
                                                const std::function<bool(PresetElegido)>& existe);

// The NEC 1996 restore: the pointer names "\sistema\nec96.set" again and the
// NEC 1996 factors are returned. The preset file itself is not touched.
ConjuntoFactores RestaurarNec96(const std::filesystem::path& programa);

// Saving as personal: the option, then the fourteen box texts in preset
// order. Nothing is written unless every text is a factor value (the index of
// the first bad box is returned otherwise). The preset is written first and
// the pointer switched only after it is whole, so an interrupted save never
// leaves the pointer naming a broken file.
struct ResultadoGuardar {
    std::optional<int> cajaInvalida;
    ConjuntoFactores factores;
};
ResultadoGuardar GuardarPersonal(const std::filesystem::path& programa, const OpcionEconomizar& balanceoLimitado,
                                 const std::array<std::string, 14>& textos);

// The command line of the outside NEC viewer, "\sistema\nec_loc.bak": its
// first line, the file being written with the default line first when it is
// missing. Throws ErrorArchivo when it can be neither read nor written.
inline constexpr const char* kLineaVisorNecPredeterminada = "C:\\NECWIN96\\BVIEWS.EXE C:\\NECWIN96\\NEC96WIN.NFO";
std::string LineaVisorNec(const std::filesystem::path& programa);

} // namespace trazel
