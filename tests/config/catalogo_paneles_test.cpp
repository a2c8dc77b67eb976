#include "config/catalogo_paneles.h"

#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/tablas_integradas.h"
#include "config/tablas_motor.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;
using prueba::ConCrLf;
using prueba::PonerBytes;

std::string Identidad(Clave t) { return std::string(t.Texto()); }

class Catalogo : public ::testing::Test {
protected:
    fs::path Archivo() { return dir.R(archivos::kPaneles); }
    void Poner(std::initializer_list<std::string> lineas) { PonerBytes(Archivo(), ConCrLf(lineas)); }

    prueba::CarpetaPrograma dir;
};

TEST_F(Catalogo, RegistrosYLineas)
{
    Poner({});
    EXPECT_TRUE(LeerCatalogoPaneles(dir.Ruta()).empty());

    EscritorLineas e;
    for (const auto& l : LineasIntegradas(archivos::kPaneles)) e.Texto(l);
    Escribir(Archivo(), e);
    auto r = LeerCatalogoPaneles(dir.Ruta());
    ASSERT_EQ(r.size(), 24u);
    EXPECT_EQ(LineaCatalogo(r[9], Identidad), "1 fase, 42 Interruptores, barra de 225A; General Electric.");
    EXPECT_EQ(LineaCatalogo(r[23], Identidad), "3 fase, 3 Interruptores, barra de 100A; CIMESA.");
    EXPECT_TRUE(HayPanelMonofasico(r));

    // Numbers written with blanks show in their shortest form, a description
    // that reads as a number too; an incomplete last record is not a panel.
    Poner({" 1 ", " 12 ", " 225 ", "1.50", "3", "4", "100", ""});
    r = LeerCatalogoPaneles(dir.Ruta());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(LineaCatalogo(r[0], Identidad), "1 fase, 12 Interruptores, barra de 225A; 1.5.");
    EXPECT_EQ(LineaCatalogo(r[1], Identidad), "3 fase, 4 Interruptores, barra de 100A; .");
    auto ingles = [](Clave clave) -> std::string {
        const std::string_view t = clave.Texto();
        if (t == " fase, ") return " phase, ";
        if (t == " Interruptores, ") return " Breakers, ";
        return "bus of ";
    };
    EXPECT_EQ(LineaCatalogo(r[1], ingles), "3 phase, 4 Breakers, bus of 100A; .");
}

// The window and the calculations read the catalogue one way: a panel added
// with no description is a panel for both, however many empty lines an
// editor leaves after it, and a record the calculations could not use is
// refused when it is added, naming it, with the file left as it was.
TEST(CatalogoUnico, UnaDescripcionVaciaEsUnaDescripcionParaTodos)
{
    prueba::CarpetaPrograma dir{prueba::kTablas};
    const fs::path archivo = dir.R(archivos::kPaneles);
    AgregarPanel(dir.Ruta(), "1", "4", "100", "");
    ASSERT_EQ(LeerCatalogoPaneles(dir.Ruta()).size(), 25u);
    TablasMotor t = CargarTablasMotor(dir.Ruta());
    ASSERT_EQ(t.PanelesCatalogo.size(), 25u);
    EXPECT_EQ(t.PanelesCatalogo.back().descripcion, Valor(""));
    EXPECT_EQ(t.PanelesCatalogo.back().amperios, Valor(100.0));

    // An empty line an editor left at the end is no record, and the next
    // panel lands after the last whole one.
    PonerBytes(archivo, Bytes(archivo) + "\r\n");
    EXPECT_EQ(LeerCatalogoPaneles(dir.Ruta()).size(), 25u);
    EXPECT_EQ(CargarTablasMotor(dir.Ruta()).PanelesCatalogo.size(), 25u);
    AgregarPanel(dir.Ruta(), "3", "12", "125", "");
    t = CargarTablasMotor(dir.Ruta());
    ASSERT_EQ(t.PanelesCatalogo.size(), 26u);
    EXPECT_EQ(t.PanelesCatalogo[24].descripcion, Valor(""));
    EXPECT_EQ(t.PanelesCatalogo[25].fases, Valor(3.0));
    EXPECT_EQ(LeerCatalogoPaneles(dir.Ruta()).size(), 26u);

    // A record cut short by hand: the window shows the whole ones, the
    // calculation names it, and adding after it is refused.
    PonerBytes(archivo, Bytes(archivo) + "1\r\n8\r\n");
    const std::string antes = Bytes(archivo);
    EXPECT_EQ(LeerCatalogoPaneles(dir.Ruta()).size(), 26u);
    // Named by its path, as the system writes it.
    const std::string incompleto =
        "El catálogo de paneles está dañado: el registro 27 está incompleto (tiene 2 de sus 4 líneas): " +
        archivo.string();
    try {
        CargarTablasMotor(dir.Ruta());
        ADD_FAILURE() << "a record cut short must stop the calculation";
    } catch (const ErrorArchivo& x) {
        EXPECT_EQ(x.what(), incompleto);
    }
    try {
        AgregarPanel(dir.Ruta(), "1", "6", "125", "GE");
        ADD_FAILURE() << "a panel added after a record cut short must be refused";
    } catch (const ErrorArchivo& x) {
        // Its lines would join the ones cut short, shifted by two.
        EXPECT_EQ(x.clave(), "El catálogo de paneles está dañado: el registro %1 está incompleto (tiene %2 de sus 4 "
                             "líneas)");
        EXPECT_EQ(x.datos(), (std::vector<std::string>{"28", "2"}));
        EXPECT_EQ(x.ruta(), archivo.string());
    }
    EXPECT_EQ(Bytes(archivo), antes);
}

TEST_F(Catalogo, AgregarAlFinal)
{
    Poner({"1", "2", "40", "GE"});
    AgregarPanel(dir.Ruta(), "3", "18", "150", "");
    AgregarPanel(dir.Ruta(), "1", "8.5", "-100", "Marca 2");
    EXPECT_EQ(Bytes(Archivo()),
              ConCrLf({"1", "2", "40", "GE", "3", " 18 ", " 150 ", "", "1", " 8.5 ", "-100 ", "Marca 2"}));
    auto r = LeerCatalogoPaneles(dir.Ruta());
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(LineaCatalogo(r[1], Identidad), "3 fase, 18 Interruptores, barra de 150A; .");
}

TEST_F(Catalogo, AgregarSinCatalogoLoCrea)
{
    AgregarPanel(dir.Ruta(), "1", "4", "100", "Nuevo");
    EXPECT_EQ(Bytes(Archivo()), ConCrLf({"1", " 4 ", " 100 ", "Nuevo"}));
}

TEST_F(Catalogo, EliminarPrimeroMedioYUltimo)
{
    const std::vector<std::string> a = {"1", " 2 ", "40", "A"}, b = {"1", "4", "125", "B"},
                                   c = {"3", "12", "125", "1.50"}, d = {"3", "42", "600", "D"};
    auto juntar = [](std::initializer_list<const std::vector<std::string>*> rs) {
        std::string s;
        for (auto* r : rs)
            for (const auto& l : *r) s += l + "\r\n";
        return s;
    };
    struct Caso {
        size_t indice;
        std::string queda;
    };
    const std::vector<Caso> casos = {
        {0, juntar({&b, &c, &d})},
        {2, juntar({&a, &b, &d})},
        {3, juntar({&a, &b, &c})},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.indice);
        PonerBytes(Archivo(), juntar({&a, &b, &c, &d}));
        EXPECT_TRUE(EliminarPanel(dir.Ruta(), k.indice));
        // The other records keep their lines byte for byte (" 2 " and "1.50" included).
        EXPECT_EQ(Bytes(Archivo()), k.queda);
    }
    PonerBytes(Archivo(), juntar({&a}));
    EXPECT_FALSE(EliminarPanel(dir.Ruta(), 1));
    EXPECT_EQ(Bytes(Archivo()), juntar({&a}));
}

TEST_F(Catalogo, EliminarDeVeinticincoLineasDejaVeinte)
{
    EscritorLineas e;
    for (const auto& l : LineasIntegradas(archivos::kPaneles)) e.Texto(l);
    std::vector<std::string> lineas(LineasIntegradas(archivos::kPaneles).begin(),
                                    LineasIntegradas(archivos::kPaneles).begin() + 25);
    std::string s;
    for (const auto& l : lineas) s += l + "\r\n";
    PonerBytes(Archivo(), s);
    ASSERT_EQ(LeerCatalogoPaneles(dir.Ruta()).size(), 6u);
    EXPECT_TRUE(EliminarPanel(dir.Ruta(), 5));
    std::string queda;
    for (size_t i = 0; i < 20; ++i) queda += lineas[i] + "\r\n";
    EXPECT_EQ(Bytes(Archivo()), queda);
}

TEST_F(Catalogo, SinPanelMonofasico)
{
    Poner({"3", "12", "125", "X", "1.0", "4", "100", "Y"});
    auto r = LeerCatalogoPaneles(dir.Ruta());
    EXPECT_TRUE(HayPanelMonofasico(r));
    EliminarPanel(dir.Ruta(), 1);
    EXPECT_FALSE(HayPanelMonofasico(LeerCatalogoPaneles(dir.Ruta())));
}

TEST_F(Catalogo, SinArchivoEsUnErrorDeArchivo)
{
    EXPECT_THROW(LeerCatalogoPaneles(dir.Ruta()), ErrorArchivo);
}

} // namespace
} // namespace trazel
