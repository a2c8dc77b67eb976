/*
 * Tests the future-expansion dialog. It reads a percentage from the expansion file when shown,
 * recommends a range by design type, cleans what is typed when focus leaves its box, and writes
 * the value back when closed by OK or by the close box. Each test writes the expansion file first,
 * builds a dialog on the fixture's session and services, then checks the box, the labels, the file
 * and the recorded messages.
 */
#include "residence/ui/expan.h"

#include "prueba_ventanas.h"
#include "support/foco.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace trazel::ui {
namespace {

using plataforma::Icono;
using prueba::ConCrLf;
using prueba::SalirConTabulador;

// Fixture with two readers. Opciones lists the box's drop-down entries in order, and Caja returns
// the box's current text.
class Expansion : public prueba::VentanasCasa {
protected:
    std::vector<std::string> Opciones(const expan& d) const
    {
        std::vector<std::string> v;
        for (int i = 0; i < d.expans->count(); ++i) v.push_back(d.expans->itemText(i).toStdString());
        return v;
    }
    std::string Caja(const expan& d) const { return d.expans->currentText().toStdString(); }
};

TEST_F(Expansion, RecomiendaSegunElTipoDeDisenoYMuestraElValorGuardado)
{
    struct Caso {
        ModoDiseno modo;
        std::vector<std::string> opciones;
        std::string linea2;
    };
    // House designs and designs of no type share the 25 to 30 % options and text. Buildings get 15
    // to 20 %.
    for (const Caso& c : {Caso{kTipoCasa, {"0", "25", "30"}, "expansiones esten en un rango de 25% a 30%."},
                          Caso{kTipoNinguno, {"0", "25", "30"}, "expansiones esten en un rango de 25% a 30%."},
                          Caso{kTipoEdificio, {"0", "15", "20"}, "expansiones esten en un rango de 15% a 20%."}}) {
        SCOPED_TRACE(NumeroModo(c.modo));
        sesion.ModoEdificio = c.modo;
        // A design file stores the percentage in number form.
        Poner(archivos::kExpansion, ConCrLf({" 12.5 "}));
        expan d(sesion, servicios);
        d.show();
        EXPECT_EQ(Opciones(d), c.opciones);
        EXPECT_EQ(d.Label2->text().toStdString(), c.linea2);
        EXPECT_EQ(d.Label1->text().toStdString(), c.modo == kTipoEdificio
                                                      ? "Para edificios se recomienda que si se van a considerar futuras"
                                                      : "Para residencias se recomienda que si se van a considerar futuras");
        EXPECT_EQ(Caja(d), "12.5");
        d.Command1->click();
    }
    EXPECT_TRUE(mensajes.mostradas.empty());
}

TEST_F(Expansion, UnArchivoIlegibleSeAvisaAlMostrarse)
{
    // A directory in place of the file makes the box fall back to 0, with one warning naming the
    // file.
    std::filesystem::create_directories(Ruta(archivos::kExpansion));
    expan d(sesion, servicios);
    d.show();
    EXPECT_EQ(Caja(d), "0");
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_NE(mensajes.mostradas[0].texto.find("expans.tm$"), std::string::npos) << mensajes.mostradas[0].texto;
    d.hide();
}

TEST_F(Expansion, AlSalirDeLaCajaElNumeroQuedaEnSuFormaMasCortaYLoDemasVuelveACero)
{
    Poner(archivos::kExpansion, ConCrLf({"0"}));
    expan d(sesion, servicios);
    d.show();
    struct Caso {
        const char* escrito;
        const char* queda;
        bool aviso;
    };
    // Numbers are shortened ("030" to "30", "12.50" to "12.5"). Letters, an empty box and
    // negatives all become 0 with a warning, unlike the voltage boxes, which keep -110.
    for (const Caso& c : {Caso{"25.0", "25", false}, Caso{"030", "30", false}, Caso{"12.50", "12.5", false},
                          Caso{"abc", "0", true}, Caso{"", "0", true}, Caso{"-5", "0", true}}) {
        SCOPED_TRACE(c.escrito);
        mensajes.mostradas.clear();
        d.expans->setEditText(c.escrito);
        SalirConTabulador(d.expans);
        EXPECT_EQ(Caja(d), c.queda);
        ASSERT_EQ(mensajes.mostradas.size(), c.aviso ? 1u : 0u);
        if (c.aviso) {
            EXPECT_EQ(mensajes.mostradas[0].texto,
                      "El valor introducido como la FUTURA EXPANSIÓN es incoherente, favor corregirlo para continuar.");
            EXPECT_EQ(mensajes.mostradas[0].titulo, "¡ADVERTENCIA!...");
            EXPECT_EQ(mensajes.mostradas[0].icono, Icono::Exclamacion);
        }
    }
}

TEST_F(Expansion, OkYLaCajaDeCierreGuardanElPorcentaje)
{
    Poner(archivos::kExpansion, ConCrLf({"0"}));
    {
        expan d(sesion, servicios);
        d.show();
        // OK stores the typed text without focus ever leaving the box.
        d.expans->setEditText("25");
        d.Command1->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Archivo(archivos::kExpansion), ConCrLf({"25"}));
    }
    {
        // Closing with the close box, the box never left: stored all the same.
        expan d(sesion, servicios);
        d.show();
        EXPECT_EQ(Caja(d), "25");  // the value stored last
        d.expans->setEditText("12.5");
        d.close();
        EXPECT_EQ(Archivo(archivos::kExpansion), ConCrLf({"12.5"}));
    }
    {
        // Letters typed and the window closed at once: the file must stay a
        // number the calculation can read.
        expan d(sesion, servicios);
        d.show();
        // Unreadable text is stored as 0, with the same single warning that leaving the box gives.
        d.expans->setEditText("mucho");
        d.close();
        EXPECT_EQ(Archivo(archivos::kExpansion), ConCrLf({"0"}));
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
    }
}

TEST_F(Expansion, GuardarPideNoReconstruirLaListaSalvoMientrasSeAbreUnDiseno)
{
    Poner(archivos::kExpansion, ConCrLf({"0"}));
    // AparatosCerrados is set beforehand. Saving leaves it set only while a design is being
    // opened, and clears it otherwise.
    for (int abriendo : {0, 1}) {
        SCOPED_TRACE(abriendo);
        sesion.Pendiente = abriendo ? AccionPendiente::AbrirArchivo : AccionPendiente::Ninguna;
        sesion.AparatosCerrados = true;
        expan d(sesion, servicios);
        d.show();
        d.Command1->click();
        EXPECT_EQ(sesion.AparatosCerrados, abriendo == 1);
    }
}

TEST_F(Expansion, EnIngles)
{
    sesion.Idioma = Idioma::Ingles;
    Poner(archivos::kExpansion, ConCrLf({"30"}));
    expan d(sesion, servicios);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Future Expansion Allowance");
    EXPECT_EQ(d.Label3->text().toStdString(), "Future Expansion:");
    EXPECT_EQ(d.Label2->text().toStdString(), "expansion be in a range of 25% to 30%.");
    EXPECT_EQ(Caja(d), "30");
    d.expans->setEditText("x");
    SalirConTabulador(d.expans);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    // The English warning uses its own title form.
    EXPECT_EQ(mensajes.mostradas[0].titulo, "WARNING! . . . ");
    d.Command1->click();
}

} // namespace
} // namespace trazel::ui
