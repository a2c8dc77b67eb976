/*
 * Tests EditorCargaGeneral. On opening a program folder, the editor copies the general-load table
 * to a backup and then takes rows of block and percentage one at a time. The table file changes
 * only when a "Resto" row finishes it, and it is written with its row count first. Leaving the
 * table unfinished, by Abandonar or by destruction, puts the backup copy back. ValidarBloque and
 * ValidarPorcentaje judge the typed texts the rows are made from.
 */
#include "config/carga_general.h"

#include "common/error.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;
using prueba::ConCrLf;
using prueba::PonerBytes;

class EditorTablaCarga : public ::testing::Test {
protected:
    // Each test starts with the user's table in place before the editor opens.
    EditorTablaCarga() { PonerBytes(Tabla(), original); }
    fs::path Ruta(const char* relativo) { return dir.R(relativo); }
    fs::path Tabla() { return Ruta(archivos::kCargaGeneral); }

    prueba::CarpetaPrograma dir;
    // A table of the user's own, so a restore cannot be confused with the defaults.
    const std::string original = ConCrLf({"2", "5000", "90", "Resto", "40"});
};

TEST_F(EditorTablaCarga, TresFilasDanLaTablaDelNec)
{
    EditorCargaGeneral ed(dir.Ruta());
    // Opening alone makes the backup, byte for byte.
    EXPECT_EQ(Bytes(Ruta(archivos::kRespaldoCargaGeneral)), original);
    // PasoCarga numbers the next row: 1 at the start and 3 after two rows. The finishing row
    // leaves it at 3.
    EXPECT_EQ(ed.PasoCarga(), 1);
    // A row other than "Resto" returns false, because the table is not finished yet.
    EXPECT_FALSE(ed.AgregarFila("3000", "100"));
    EXPECT_FALSE(ed.AgregarFila("117000", "35"));
    EXPECT_EQ(ed.PasoCarga(), 3);
    // Until the table is finished it is the one the user had.
    EXPECT_EQ(Bytes(Tabla()), original);
    EXPECT_TRUE(ed.AgregarFila("Resto", "25"));
    EXPECT_TRUE(ed.Terminada());
    EXPECT_EQ(ed.PasoCarga(), 3);
    // Numbers are rewritten in file form with spaces. The count of 3 includes the Resto row, and
    // "Resto" stays a plain line.
    EXPECT_EQ(Bytes(Tabla()), ConCrLf({" 3 ", " 3000 ", " 100 ", " 117000 ", " 35 ", "Resto", " 25 "}));
}

TEST_F(EditorTablaCarga, UnaSolaFilaRestoYLaPalabraDelOtroIdioma)
{
    {
        EditorCargaGeneral ed(dir.Ruta());
        // The third argument is the other language's word for the rest; given as the block, it is
        // stored as "Resto".
        EXPECT_TRUE(ed.AgregarFila("Rest", "50", "Rest"));
    }
    EXPECT_EQ(Bytes(Tabla()), ConCrLf({" 1 ", "Resto", " 50 "}));
    {
        EditorCargaGeneral ed(dir.Ruta());
        // "0.5" reaches the file as " .5 ".
        EXPECT_FALSE(ed.AgregarFila("12.5", "0.5", "Rest"));
        EXPECT_TRUE(ed.AgregarFila("Resto", "250", "Rest"));
    }
    EXPECT_EQ(Bytes(Tabla()), ConCrLf({" 2 ", " 12.5 ", " .5 ", "Resto", " 250 "}));
}

TEST_F(EditorTablaCarga, DejarloSinTerminarDejaLaTablaComoEstaba)
{
    {
        EditorCargaGeneral ed(dir.Ruta());
        ed.AgregarFila("3000", "100");
        ed.AgregarFila("117000", "35");
        // Abandonar restores the table at once, and the editor then refuses rows.
        ed.Abandonar();
        EXPECT_EQ(Bytes(Tabla()), original);
        // A row after leaving writes nothing.
        EXPECT_FALSE(ed.AgregarFila("Resto", "25"));
    }
    EXPECT_EQ(Bytes(Tabla()), original);

    // Destroyed unfinished, as when the window is closed: the table comes
    // back from the copy made on opening even if something touched it.
    {
        EditorCargaGeneral ed(dir.Ruta());
        ed.AgregarFila("3000", "100");
        // The table is overwritten from outside while the editor is still open.
        PonerBytes(Tabla(), ConCrLf({" 3000 "}));
    }
    EXPECT_EQ(Bytes(Tabla()), original);
}

TEST_F(EditorTablaCarga, SinTablaNoSeAbre)
{
    fs::remove(Tabla());
    EXPECT_THROW(EditorCargaGeneral ed(dir.Ruta()), ErrorArchivo);
}

TEST(ValidarCarga, LasDosReglas)
{
    struct Caso {
        std::string texto;
        ValidacionCarga bloque, porcentaje;
    };
    using V = ValidacionCarga;
    // The block accepts any number, empty text and the rest word in either language; the
    // percentage refuses the rest word. A number whose commas group thousands in threes, even
    // "1,000", gives NoEntero. Commas not in threes, as in "1,00" or "1,5", make the text
    // Incoherente.
    const std::vector<Caso> casos = {
        {"", V::Bien, V::Bien},
        {"3000", V::Bien, V::Bien},
        {"12.5", V::Bien, V::Bien},
        {"0", V::Bien, V::Bien},
        {"-5", V::Bien, V::Bien},
        {"Resto", V::Bien, V::Incoherente},
        {"Rest", V::Bien, V::Incoherente},
        {"abc", V::Incoherente, V::Incoherente},
        {"3000W", V::Incoherente, V::Incoherente},
        {"1,000", V::NoEntero, V::NoEntero},
        {"117,000.5", V::NoEntero, V::NoEntero},
        {"1,00", V::Incoherente, V::Incoherente},
        {"1,5", V::Incoherente, V::Incoherente},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(ValidarBloque(c.texto, "Rest"), c.bloque);
        EXPECT_EQ(ValidarPorcentaje(c.texto), c.porcentaje);
    }
    // NumeroEscrito drops grouping commas, so "-1,234,567.5" gives -1234567.5.
    EXPECT_EQ(NumeroEscrito("1,000"), 1000.0);
    EXPECT_EQ(NumeroEscrito("-1,234,567.5"), -1234567.5);
    // Each verdict maps to its own warning text.
    EXPECT_EQ(AvisoBloque(V::NoEntero).Texto(),
              "El valor introducido para esta cantidad de carga debe ser un entero, favor corregirlo para continuar.");
    EXPECT_EQ(AvisoPorcentaje(V::Incoherente).Texto(),
              "El valor introducido para este porcentaje es incoherente, favor corregirlo para y continuar.");
}

} // namespace
} // namespace trazel
