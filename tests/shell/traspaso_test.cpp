#include "common/nombres.h"
#include "common/rutas.h"
#include "residence/aparato.h"
#include "shell/sesion.h"
#include "shell/traspaso.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;
using prueba::ConCrLf;
using prueba::PonerBytes;


class Traspaso : public ::testing::Test {
protected:
    Traspaso()
    {
        s.RutaPrograma = dir_.Ruta();
    }
    fs::path R(const char* relativo) const { return RutaReal(s.RutaPrograma, relativo); }
    void TresAparatos()
    {
        AgregarAparato(s.RutaPrograma, {"Horno", 3000, 240, 12.5, 1.25, 1.25, 0.7}, 3);
    }
    void Instantanea() { PonerBytes(R(archivos::kInstantanea), ConCrLf({"Trazel V1.0", "0", " 0 "})); }

    prueba::CarpetaPrograma dir_;
    Sesion s;
};

TEST_F(Traspaso, PrimeraCasaEmpiezaVaciaYConGuardarComo)
{
    TresAparatos();  // left by an earlier design of no kind yet
    PrepararVentanaDiseno(s, kTipoCasa);
    EXPECT_EQ(s.Pendiente, AccionPendiente::VaciarLista);
    EXPECT_EQ(s.NumAparatos, 0);
    EXPECT_EQ(s.ModoEdificio, kTipoCasa);
    EXPECT_EQ(Bytes(R(archivos::kExpansion)), "0\r\n");
    EXPECT_EQ(ContarAparatos(s.RutaPrograma), 0u);
    EXPECT_TRUE(s.GuardarComoHabilitado);
    EXPECT_FALSE(s.GuardarHabilitado);
}

TEST_F(Traspaso, LaMismaCasaConRegistrosReconstruyeSuLista)
{
    s.ModoEdificio = kTipoCasa;
    s.NumAparatos = 3;
    TresAparatos();
    PonerBytes(R(archivos::kExpansion), "25\r\n");
    PrepararVentanaDiseno(s, kTipoCasa);
    EXPECT_EQ(s.NumAparatos, 4);  // the window's rebuild shows NumAparatos - 1 records
    EXPECT_TRUE(s.AparatosCerrados);
    EXPECT_EQ(s.Pendiente, AccionPendiente::Ninguna);
    EXPECT_EQ(Bytes(R(archivos::kExpansion)), "25\r\n");
    EXPECT_EQ(ContarAparatos(s.RutaPrograma), 3u);
}

TEST_F(Traspaso, LaMismaCasaSinRegistrosSigueVacia)
{
    PrepararVentanaDiseno(s, kTipoCasa);
    s.Pendiente = AccionPendiente::Ninguna;  // the window consumed it
    PrepararVentanaDiseno(s, kTipoCasa);
    EXPECT_EQ(s.NumAparatos, 0);
    EXPECT_EQ(s.Pendiente, AccionPendiente::VaciarLista);
}

TEST_F(Traspaso, CambiarDeTipoEmpiezaUnDisenoNuevo)
{
    // A building design with a file in use, then the residence window.
    s.ModoEdificio = kTipoEdificio;
    s.NumAparatos = 3;
    s.ArchivoActual = "/home/u/edificio.tz1";
    s.GuardarHabilitado = s.GuardarComoHabilitado = true;
    TresAparatos();
    PonerBytes(R(archivos::kFedif), ConCrLf({" 1 ", " 1 ", " 1 "}));
    PonerBytes(R(archivos::kExpansion), "30\r\n");

    PrepararVentanaDiseno(s, kTipoCasa);
    EXPECT_EQ(Bytes(R(archivos::kExpansion)), "0\r\n");
    EXPECT_EQ(s.NumAparatos, 0);
    EXPECT_EQ(s.ModoEdificio, kTipoCasa);
    EXPECT_EQ(s.Pendiente, AccionPendiente::VaciarLista);
    // No unit of the building reaches the residence, and the building's file
    // is no longer the one "Save" would overwrite.
    EXPECT_EQ(Bytes(R(archivos::kPotencia)), "");
    EXPECT_EQ(Bytes(R(archivos::kFedif)), "");
    EXPECT_EQ(s.ArchivoActual, "");
    EXPECT_TRUE(s.GuardarComoHabilitado);
    EXPECT_FALSE(s.GuardarHabilitado);
}

TEST_F(Traspaso, ConArchivoEnUsoLosComandosDeGuardarNoCambian)
{
    s.ModoEdificio = kTipoCasa;
    s.ArchivoActual = "/home/u/casa.tz1";
    s.GuardarHabilitado = true;
    s.GuardarComoHabilitado = false;
    PrepararVentanaDiseno(s, kTipoCasa);
    EXPECT_TRUE(s.GuardarHabilitado);
    EXPECT_FALSE(s.GuardarComoHabilitado);
}

// The save commands after the main window becomes active follow what there
// is to save, whatever state the flags were left in.
TEST_F(Traspaso, ActivacionHabilitaGuardarSegunLoQueHay)
{
    struct Caso {
        const char* nombre;
        int sinDatos;
        bool instantanea;
        const char* archivo;
        ModoDiseno modo;
        bool guardar, guardarComo;
    };
    const Caso casos[] = {
        {"left with appliances, no file", 0, true, "", kTipoCasa, false, true},
        {"left with appliances, file in use", 0, true, "/u/c.tz1", kTipoCasa, true, true},
        {"left empty", 1, true, "/u/c.tz1", kTipoCasa, false, false},
        {"no snapshot (after a new design)", 0, false, "", kTipoCasa, false, false},
        {"no design kind yet", 0, true, "", kTipoNinguno, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove(R(archivos::kInstantanea));
        if (c.instantanea) Instantanea();
        s.SinDatosGuardar = c.sinDatos;
        s.ArchivoActual = c.archivo;
        s.ModoEdificio = c.modo;
        s.Pendiente = AccionPendiente::DisenoNuevo;  // what a new design leaves behind
        s.GuardarHabilitado = !c.guardar;
        s.GuardarComoHabilitado = !c.guardarComo;
        ActivacionPrincipal(s);
        EXPECT_EQ(s.GuardarHabilitado, c.guardar);
        EXPECT_EQ(s.GuardarComoHabilitado, c.guardarComo);
    }
}

TEST_F(Traspaso, ActivacionConsumeLasPeticiones)
{
    // The box of the question before "New" closes after the request was made:
    // the activation it causes leaves the request for the design window. A
    // design file not read by then is closed, whatever went along with it.
    const struct {
        AccionPendiente antes, despues;
    } casos[] = {
        {AccionPendiente::Ninguna, AccionPendiente::Ninguna},
        {AccionPendiente::VaciarLista, AccionPendiente::VaciarLista},
        {AccionPendiente::DisenoNuevo, AccionPendiente::DisenoNuevo},
        {AccionPendiente::AbrirArchivo, AccionPendiente::Ninguna},
        {AccionPendiente::AbrirArchivoYVaciarLista, AccionPendiente::VaciarLista},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.antes));
        s.AparatosCerrados = false;
        s.Pendiente = c.antes;
        s.ArchivoDisenoAbierto = LectorLineas::DesdeTexto("Trazel V1.0\n0\n");
        ActivacionPrincipal(s);
        EXPECT_TRUE(s.AparatosCerrados);
        EXPECT_EQ(s.Pendiente, c.despues);
        EXPECT_FALSE(s.ArchivoDisenoAbierto.has_value());
    }
}

TEST_F(Traspaso, TituloMuestraElArchivoEnUso)
{
    EXPECT_EQ(TituloPrincipal(s), "Trazel V1.0 ");
    s.ArchivoActual = "/home/u/mi casa.tz1";
    EXPECT_EQ(TituloPrincipal(s), "Trazel V1.0 (/home/u/mi casa.tz1)");
}

TEST_F(Traspaso, NuevoDejaSoloLaExpansionEnTmp)
{
    s.ModoEdificio = kTipoCasa;
    s.NumAparatos = 3;
    s.ArchivoActual = "/u/c.tz1";
    s.GuardarHabilitado = s.GuardarComoHabilitado = true;
    s.AparatosCerrados = true;
    TresAparatos();
    Instantanea();
    PonerBytes(R(archivos::kResuelto), "x\r\n");
    fs::create_directories(s.RutaPrograma / "tmp" / "sub");

    NuevoDiseno(s);
    std::vector<std::string> quedan;
    for (const auto& e : fs::directory_iterator(s.RutaPrograma / "tmp"))
        if (e.is_regular_file() && e.path() != R(archivos::kMarcaTmp)) quedan.push_back(e.path().filename().string());
    EXPECT_EQ(quedan, std::vector<std::string>{"expans.tm$"});
    EXPECT_EQ(Bytes(R(archivos::kExpansion)), "0\r\n");
    EXPECT_EQ(s.NumAparatos, 0);
    EXPECT_EQ(s.ArchivoActual, "");
    EXPECT_FALSE(s.GuardarHabilitado);
    EXPECT_FALSE(s.GuardarComoHabilitado);
    EXPECT_FALSE(s.AparatosCerrados);
    EXPECT_EQ(s.Pendiente, AccionPendiente::DisenoNuevo);  // list emptied, inputs reset
    EXPECT_EQ(s.ModoEdificio, kTipoCasa);  // the kind stays

    // The next residence window of the same kind starts empty.
    PrepararVentanaDiseno(s, kTipoCasa);
    EXPECT_EQ(s.NumAparatos, 0);
    EXPECT_EQ(s.Pendiente, AccionPendiente::DisenoNuevo);
}

} // namespace
} // namespace trazel
