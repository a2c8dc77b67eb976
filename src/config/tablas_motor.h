#pragma once
#include "common/error.h"
#include "common/linea.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

// ---------------------------------------------------------------------------
// Engineering tables as the dwelling calculation holds them in memory.

// One record of the panel catalogue, each value as the line reader returned it.
struct PanelCatalogo {
    Valor fases;        // 1 or 3
    Valor espacios;     // breaker spaces
    Valor amperios;     // bus rating, A
    Valor descripcion;  // maker / model text
};

// One block of the general-load demand table: its width in VA (the last
// block's width is never used and is "Resto" in the built-in table) and the
// percentage applied to it.
struct BloqueCarga {
    Valor bloque;
    double porcentaje = 0;
};

// One row of the grounding-electrode table: lower and upper bound of the
// feeder size, and the size of the electrode conductor. Sizes are conductor
// sizes ("2", "1/0", 250 ...), kept as read.
struct FilaTierra {
    Valor inferior;
    Valor superior;
    Valor calibre;
};

struct TablasMotor {
    // Conductor ampacities: the size column and the ampacity column in table
    // order; an ampacity is a number or a text such as "....".
    std::string DescTablaConductores;
    std::vector<Valor> Calibres;
    std::vector<Valor> Ampacidades;

    // Breaker ratings in file order, A.
    std::string DescTablaBreakers;
    std::vector<double> CapacidadesBreaker;

    // Panel catalogue in file order.
    std::vector<PanelCatalogo> PanelesCatalogo;

    // General-load demand blocks, in order.
    std::vector<BloqueCarga> TablaCargaGeneral;

    // Grounding electrode conductor.
    std::string DescTablaTierra;
    std::vector<FilaTierra> TablaTierra;
};

// The conductor resistance table ("\sistema\resist.bak"), which the
// building's voltage-drop test reads.
struct TablaResistencias {
    std::string DescTablaResist;        // the note line
    // One entry per row of the table, in file order, cells as read.
    std::vector<Valor> Calibres;
    std::vector<Valor> NoMetalica;      // ohm per 1000 ft in non-metallic conduit
    std::vector<Valor> Metalica;        // ohm per 1000 ft in metallic conduit
};

// The lines of one table by relative name ("\sistema\..."), or ErrorArchivo
// when it cannot be had.
using FuenteTablas = std::function<std::vector<std::string>(const char* relativo)>;

// The lines of the file `ruta` holding the table `relativo`; ErrorArchivo
// naming the table when it cannot be read (a folder in its place, a file
// the user may not read).
std::vector<std::string> LeerLineasTabla(const std::filesystem::path& ruta, const char* relativo);

// The tables of the sistema folder of the program folder; a file that cannot
// be read throws ErrorArchivo naming the table by its relative name.
FuenteTablas TablasDelPrograma(const std::filesystem::path& programa);

// Reads the five tables the dwelling calculation uses from the sistema folder
// of the program folder. A missing file or a damaged table throws ErrorArchivo
// whose text names the table's file by its path (see EnCarpetaPrograma) and
// the fault (the row, the column and the value where one cell is at fault),
// ready to show as a warning.
TablasMotor CargarTablasMotor(const std::filesystem::path& programa);

// The readers name a table by its name in the program folder
// ("\sistema\Conductor.amp"); once the table was read from a real folder,
// the user is shown the file's path as the system writes it. An error naming
// any other file is given back as it is.
ErrorArchivo EnCarpetaPrograma(const ErrorArchivo& x, const std::filesystem::path& programa);

// The resistance table from its lines: column count, size column,
// non-metallic column, metallic column, note, then the cells row by row.
// Throws ErrorArchivo naming the table by its relative name where
// ComprobarTabla refuses it.
TablaResistencias LeerTablaResistencias(const std::vector<std::string>& lineas);

// The resistance table of the sistema folder of the program folder;
// ErrorArchivo naming the file by its path when it is missing or damaged.
TablaResistencias CargarTablaResistencias(const std::filesystem::path& programa);

// The same tables from their built-in contents, without any folder.
TablasMotor TablasMotorIntegradas();

// The tables from the lines of each file, by relative name ("\sistema\...");
// the function gives the lines of one file or throws ErrorArchivo when the
// file is missing. Both loaders above are this one with another source.
TablasMotor CargarTablasMotorDe(const FuenteTablas& lineas);

// More rows than any engineering table or catalogue holds (the longest
// has a few hundred): a table or catalogue above it is refused as damaged.
inline constexpr size_t kMaximoFilasTabla = 10000;

// What the calculations need of one table, stated once for every way a table
// arrives (the conversion of a pasted NEC text, the editors, a configuration
// package, a file edited by hand and read for a calculation): `lineas` are
// the lines its file would hold, `relativo` its name ("\sistema\tipo_bk.bak").
// Throws ErrorArchivo naming the table and the fault. Files no calculation
// reads as a table pass.
void ComprobarTabla(const char* relativo, const std::vector<std::string>& lineas);
// The same for a table about to be written into the program folder
// `programa`: the error names the file by its path (see EnCarpetaPrograma).
void ComprobarTabla(const std::filesystem::path& programa, const char* relativo, const std::vector<std::string>& lineas);

// A conductor size as the tables write it: a number (an AWG gauge below 100,
// kcmil from 100 on) or one of "1/0" to "4/0". Gives its cross-section in
// kcmil, nothing for any other text ("14*", "25O", "AWG").
std::optional<double> KcmilDeCalibre(std::string_view calibre);

} // namespace trazel
