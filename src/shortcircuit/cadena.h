#pragma once
#include "common/fijo.h"
#include "shortcircuit/corto.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

// The fields of a section, in the order of its columns.
enum class CampoTramo { Calibre, Longitud, Voltaje, Alimentacion };

// What the short-circuit window holds of the chain, and the rules by which
// the user fills it: the section count N, the point shown p (0 is the
// transformer, 1 to M the sections), the repeat count c that writes the shown
// section's fields into the c − 1 sections after it as well, the motor
// toggle that ends the chain at a section, and the currents of the last
// calculation. The window only shows what this says.
//
// Rows 0 to M: row 0 belongs to the transformer and holds nothing; M is N,
// or the section made a motor, which ends the chain there.
class CadenaCorto {
public:
    // Past this a count is taken as a slip of the keyboard: every section
    // is a row of five fields and a point of the chain.
    static constexpr int kMaxTramos = 999;

    CadenaCorto();

    // A new section count typed. Every section is emptied and every current
    // set to 0; with N ≥ 1 section 1 is shown. Returns the text the count box
    // must show: as typed, or "0" for an empty box (no chain). A count that
    // is not a number, negative, not whole or above kMaxTramos is refused:
    // nothing changes, since a slip of the keyboard must not wipe the
    // sections entered, and the result is empty.
    std::optional<std::string> CambiarCantidad(std::string_view texto);

    // Shows point p (kept within 0 to M): its fields are the row's, the
    // repeat count back to 1.
    void MostrarPunto(int p);

    // A field of the shown section changed: the text goes to rows p to
    // p + c − 1 (none past M). Nothing at point 0. The supply kind must be
    // one of the three kinds; another text changes nothing.
    void CambiarCampo(CampoTramo campo, std::string_view texto);

    // A new repeat count typed. Empty, not a whole number, below 1, or
    // running past the last section (p + c − 1 > M): the count is 1 again.
    // Returns the text the box must show.
    std::string CambiarRepeticiones(std::string_view texto);

    // The user left one of the section's fields: the repeat count is no
    // longer offered.
    void DejarCampo() { repeticionesHabilitadas_ = false; }

    // The motor toggle on the shown section. Made a motor, the section loses
    // its size, length and voltage (the length field then takes the rated
    // current) and the chain ends there; turned back into a cable, the
    // chain is given back as it was before: this section's data and the
    // sections after it.
    void AlternarMotor();

    // The transformer's data changed: no current shown is valid any more.
    void CambiarTransformador() { Invalidar(0); }

    // The currents computed by a calculation, from point 0 on; points after
    // them keep theirs.
    void PonerCorrientes(const std::vector<Fijo>& corrientes);

    int N() const { return n_; }
    int M() const { return static_cast<int>(filas_.size()) - 1; }
    int Posicion() const { return p_; }
    int Repeticiones() const { return c_; }
    bool EsMotor() const { return p_ >= 1 && filas_[static_cast<size_t>(p_)].Motor; }
    // The section selector is offered only once the shown section is
    // complete (a motor: its rated current), so no section is left half
    // filled behind the user.
    bool SelectorVisible() const;
    bool RepeticionesHabilitadas() const { return repeticionesHabilitadas_; }
    const TramoCorto& Fila(int i) const { return filas_[static_cast<size_t>(i)]; }
    // Points 0 to N.
    const std::vector<Fijo>& Corrientes() const { return corrientes_; }
    Fijo CorrienteMostrada() const { return corrientes_[static_cast<size_t>(p_)]; }

    // The calculation's input: the transformer's boxes and sections 1 to M.
    EntradaCorto Entrada(std::string potencia, std::string voltaje, std::string impedancia) const;

private:
    void Invalidar(int desde);

    int n_ = 0;
    int p_ = 0;
    int c_ = 1;
    bool repeticionesHabilitadas_ = true;
    std::vector<TramoCorto> filas_;
    std::vector<Fijo> corrientes_;
    // For each section made a motor, the rows from it to the end of the
    // chain as they were just before: turning it back gives them back.
    std::map<int, std::vector<TramoCorto>> antesDelMotor_;
};

} // namespace trazel
