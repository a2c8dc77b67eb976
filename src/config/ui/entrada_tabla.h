#pragma once
#include "common/archivo.h"
#include "common/traduccion.h"

#include <string>
#include <vector>

class QWidget;

namespace trazel {
struct SesionConfiguracion;
struct DatosTablaNec;
namespace plataforma {
struct Servicios;
}
}

namespace trazel::ui {

// The end of a table entry, shared by the pasted-table editor (grounding
// table) and the conversion wizard (the other four): the pasted text of the
// table being entered is split into values, the column questions are asked
// until each has a valid answer, the note is asked, and the whole table is
// checked before it replaces the table's file. A text that does not give a
// whole table is refused with a warning naming what is wrong, and the old
// table stays. Cancel at any question leaves the table as it was and says
// so; a replaced table is announced by its name. The entry then ends
// (no `TablaEditada`, `NumCaracteres` 0). True when the table was written.
bool TerminarEntradaTabla(QWidget* ventana, SesionConfiguracion& sesion, const plataforma::Servicios& servicios,
                          const std::vector<std::string>& indeseados);

// Tells the user that the entry of the table was left and the table stays
// as it was.
void AvisarEntradaCancelada(const plataforma::Servicios& servicios, const DatosTablaNec& datos, Idioma idioma);

// A window of the entry closed (Esc, its close button): the user is told
// the table stays as it was, and the entry ends.
void AbandonarEntradaTabla(SesionConfiguracion& sesion, const plataforma::Servicios& servicios, Idioma idioma);

// The text of a table as the program keeps it in its scratch file: the lines
// of `texto` (any line ends) each ended by CR LF, plus one empty line.
EscritorLineas TextoPegadoEnArchivo(const std::string& texto);

} // namespace trazel::ui
