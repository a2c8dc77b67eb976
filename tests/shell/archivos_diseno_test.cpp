/*
 * Tests the shell's design-file commands: comparing a design file with the session's snapshot
 * value by value, sorting a file into a state before it is opened, and the open, save, save-as,
 * new and change-of-kind commands of ComandosDiseno. The Comandos fixture roots a Sesion in a
 * temporary program folder and gives ComandosDiseno fake message boxes and file dialogs. Answers
 * queued in `mensajes.respuestas` and `dialogos.respuestas` play the user, and what was shown is
 * read back from their `mostradas`. The `disponible` and `mostrar` hooks stand in for the design
 * windows and record each kind the commands ask to show. Most tests first call DisenoEnTmp, which
 * leaves a residence snapshot and one appliance in tmp, so there is a design to save or lose.
 */
#include "common/archivo.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "platform/fake/dialogos_falsos.h"
#include "platform/fake/mensajes_falsos.h"
#include "residence/aparato.h"
#include "shell/archivos_diseno.h"
#include "shell/traspaso.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using plataforma::Respuesta;
using prueba::Bytes;
using prueba::ConCrLf;
using prueba::PonerBytes;

// The conduit kind as kCasa's fourth line holds it; the re-saved design in PreguntaGuardar reuses
// it so both files agree on that line.
const std::string kNoMetalica = "No Met\xe1lica";

// A residence of one oven: 25 % expansion, 92.90304 m², 20 outlets, 120/240 V.
const std::string kCasa = ConCrLf({"Trazel V1.0", "0", " 25 ", kNoMetalica, " 92.90304 ", " 20 ", "120", "240", " 1 ",
                                   "Horno", " 3000 ", " 240 ", " 12.5 ", " 1.25 ", " 1.25 ", " .7 "});

// The smallest whole building design: one tower, no appliance unit.
const std::string kEdificio =
    ConCrLf({"Trazel V1.0", "1", " 0 ", "Met\xE1lica", " 1 ", " 1 ", " 1 ", " 1 ", " 3 ", " 80 ", "", " 0 ", " 3 ",
             "120", "208", " 0 ", " 0 "});

// DisenoSinCambios decides whether leaving a design needs the save question, by comparing the
// design file with the snapshot line by line.
TEST(DisenoSinCambios, ComparaValoresLineaALinea)
{
    prueba::CarpetaTemporal dir;
    // The design file on disk, passed first to DisenoSinCambios.
    const auto a = dir.Ruta() / "a.tz1";
    // The snapshot the session would save, passed second.
    const auto b = dir.Ruta() / "b.tz1";
    struct Caso {
        const char* nombre;
        std::string archivo, instantanea;
        bool igual;
    };
    // Numbers compare by value, so "0.70" matches " .7 " and "1.50" matches " 1.5 ". Line count,
    // empty lines and letter case all count. "1" against "1a" differs because only one of them
    // reads as a number.
    const Caso casos[] = {
        {"same bytes", kCasa, kCasa, true},
        {"a number in another form", ConCrLf({"Trazel V1.0", "0.70", "1.50"}), ConCrLf({"Trazel V1.0", " .7 ", " 1.5 "}),
         true},
        {"a line fewer", ConCrLf({"Trazel V1.0", "0"}), ConCrLf({"Trazel V1.0", "0", "x"}), false},
        {"empty lines count", ConCrLf({"Trazel V1.0", "", "0"}), ConCrLf({"Trazel V1.0", "0", ""}), false},
        {"text differs in case", ConCrLf({"Trazel V1.0", "Horno"}), ConCrLf({"Trazel V1.0", "horno"}), false},
        {"a number against a text", ConCrLf({"1"}), ConCrLf({"1a"}), false},
        {"one appliance power changed", kCasa,
         ConCrLf({"Trazel V1.0", "0", " 25 ", kNoMetalica, " 92.90304 ", " 20 ", "120", "240", " 1 ", "Horno",
                  " 3500 ", " 240 ", " 12.5 ", " 1.25 ", " 1.25 ", " .7 "}),
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Both files are rewritten on each case, so no case sees the bytes of the one before.
        PonerBytes(a, c.archivo);
        PonerBytes(b, c.instantanea);
        EXPECT_EQ(DisenoSinCambios(a, b), c.igual);
    }
    // A design file that has vanished is changed: the user gets asked.
    EXPECT_FALSE(DisenoSinCambios(dir.Ruta() / "no.tz1", b));
}

// ComprobarArchivoDiseno sorts a path into NoExiste, Ajeno (not a design file), Danado (a design
// file that fails to read) or Valido.
TEST(ComprobarArchivoDiseno, ClasificaCadaArchivo)
{
    prueba::CarpetaTemporal dir;
    using E = ComprobacionDiseno::Estado;
    struct Caso {
        const char* nombre;
        std::string bytes;
        E estado;
        // The kind number the file wrote on its second line. It is checked only for Valido
        // results.
        int tipo;
    };
    // The header is compared with case, so "trazel V1.0" is Ajeno, as is an empty file. A right
    // header with a bad kind or a body that does not read is Danado. Cutting the last 6 bytes of
    // kCasa drops " .7 " plus CR LF, so the last appliance value is missing.
    const Caso casos[] = {
        {"residence", kCasa, E::Valido, 0},
        {"building", kEdificio, E::Valido, 1},
        {"building body damaged", ConCrLf({"Trazel V1.0", "1", "whatever"}), E::Danado, 1},
        {"header in another case", ConCrLf({"trazel V1.0", "0"}), E::Ajeno, 0},
        {"empty file", "", E::Ajeno, 0},
        {"kind 7", ConCrLf({"Trazel V1.0", "7"}), E::Danado, 0},
        {"kind not a number", ConCrLf({"Trazel V1.0", "casa"}), E::Danado, 0},
        {"appliance record cut short", kCasa.substr(0, kCasa.size() - 6), E::Danado, 0},
        {"header only", ConCrLf({"Trazel V1.0", "0"}), E::Danado, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The same path is reused and overwritten on each case.
        const auto ruta = dir.Ruta() / "d.tz1";
        PonerBytes(ruta, c.bytes);
        const auto r = ComprobarArchivoDiseno(ruta, Idioma::Espanol);
        EXPECT_EQ(r.estado, c.estado);
        if (r.estado == E::Valido) {
            // NumeroModo turns the returned mode back into the number written in the file: 0 for
            // kCasa, 1 for kEdificio.
            EXPECT_EQ(NumeroModo(r.tipo), c.tipo);  // the number the file wrote
            // A valid result carries its reader, so the body is read on from where the check
            // stopped and the file is not opened again.
            ASSERT_TRUE(r.lector.has_value());
            EXPECT_EQ(r.lector->Posicion(), 2u);  // after the two header lines
        }
        if (r.estado == E::Danado) {
            // A damaged result must also carry its failure, not only the state.
            EXPECT_TRUE(r.fallo);
        }
    }
    // A path with no file is NoExiste, which is kept apart from an empty file (Ajeno above).
    EXPECT_EQ(ComprobarArchivoDiseno(dir.Ruta() / "falta.tz1", Idioma::Espanol).estado, E::NoExiste);
}

class Comandos : public ::testing::Test {
protected:
    // c is built from s, mensajes and dialogos. Members are built in declaration order, so those
    // three are declared above c.
    Comandos() : c(s, mensajes, dialogos)
    {
        // Every tmp and sistema path the tests touch then lies under this temporary folder.
        s.RutaPrograma = dir_.Ruta();
        // Only the residence kind can be available, and only while casaDisponible holds. A
        // building never is, which is why kEdificio is refused on opening.
        c.disponible = [this](ModoDiseno tipo) { return tipo == kTipoCasa ? casaDisponible : false; };
        // Records the kind instead of showing a window, so a test can check which window the
        // command would open.
        c.mostrar = [this](ModoDiseno tipo) { mostradas.push_back(tipo); };
    }
    // R places a program-relative name such as archivos::kInstantanea under the program folder
    // through RutaReal. Ruta names a file straight in the temporary folder, beside tmp and
    // sistema.
    fs::path R(const char* relativo) const { return RutaReal(s.RutaPrograma, relativo); }
    fs::path Ruta(const char* nombre) const { return dir_.Ruta() / nombre; }

    // A residence left with appliances: its snapshot written, "Save As" on.
    void DisenoEnTmp(const std::string& bytes = kCasa)
    {
        s.ModoEdificio = kTipoCasa;
        // Marks the session as holding data to save, which is what makes PreguntaGuardar ask.
        s.SinDatosGuardar = false;
        // The snapshot is the bytes a save copies: GuardarComo and PreguntaGuardar expect the
        // saved file to equal it byte for byte.
        PonerBytes(R(archivos::kInstantanea), bytes);
        // The same oven record as kCasa: 3000 W, 240 V, 12.5 A, then 1.25, 1.25 and 0.7.
        AgregarAparato(s.RutaPrograma, {"Horno", 3000, 240, 12.5, 1.25, 1.25, 0.7});
        PonerBytes(R(archivos::kExpansion), "25\r\n");
        // Runs after the files and fields above are in place, so the save flags it derives reflect
        // them. GuardarReemplazaElArchivoEnUso relies on it to enable Save.
        ActivacionPrincipal(s);
    }

    // Everything of tmp with its bytes, but the folder's mark.
    std::map<std::string, std::string> EstadoTmp() const
    {
        // Maps each file name in tmp to its bytes. Comparing two such maps finds any file added,
        // removed or changed by a refused command.
        std::map<std::string, std::string> m;
        for (const auto& e : fs::directory_iterator(s.RutaPrograma / "tmp"))
            if (e.path() != RutaReal(s.RutaPrograma, archivos::kMarcaTmp)) m[e.path().filename().string()] = Bytes(e.path());
        return m;
    }

    // The temporary program folder. Design files the tests pick are written straight into it,
    // outside tmp and sistema.
    prueba::CarpetaPrograma dir_;

protected:
    Sesion s;
    plataforma::fake::MensajesFalsos mensajes;
    plataforma::fake::DialogosFalsos dialogos;
    ComandosDiseno c;
    // Set to false by SinVentanaDeCasaElArchivoNoSeAbre to check that the command refuses a kind
    // with no window.
    bool casaDisponible = true;
    // Each kind passed to c.mostrar, in order. An empty list means no window was opened.
    std::vector<ModoDiseno> mostradas;
};

TEST_F(Comandos, AbrirUnaCasaLaEntregaASuVentana)
{
    PonerBytes(Ruta("casa.tz1"), kCasa);
    // The fake open dialog returns this path as the user's choice.
    dialogos.respuestas = {Ruta("casa.tz1").string()};
    s.Pendiente = AccionPendiente::DisenoNuevo;  // a new design asked for earlier must not wipe the file's inputs
    c.abrir();

    // Exactly one dialog was shown, and it was an open dialog, not a save dialog.
    ASSERT_EQ(dialogos.mostrados.size(), 1u);
    EXPECT_FALSE(dialogos.mostrados[0].guardar);
    ASSERT_EQ(dialogos.mostrados[0].filtros.size(), 2u);
    EXPECT_EQ(dialogos.mostrados[0].filtros[0].descripcion, "Todos los Archivos (*.*)");
    EXPECT_EQ(dialogos.mostrados[0].filtros[1].descripcion, "Trazel V1.0 (*.tz1)");
    EXPECT_EQ(dialogos.mostrados[0].filtros[1].patrones, "*.tz1");
    // Filter 1, the design-file filter, is selected at first, not "all files".
    EXPECT_EQ(dialogos.mostrados[0].preseleccionado, 1);
    EXPECT_TRUE(mensajes.mostradas.empty());  // nothing to save, nothing wrong

    // The residence window is shown once, with nothing else shown before it.
    EXPECT_EQ(mostradas, std::vector<ModoDiseno>{kTipoCasa});
    EXPECT_EQ(s.ArchivoActual, Ruta("casa.tz1").string());
    EXPECT_EQ(s.ModoEdificio, kTipoCasa);
    // The file's inputs take the new design's place; the list the new design
    // empties is still emptied should the file not be read.
    EXPECT_TRUE(s.AbriendoArchivo());
    // The pending DisenoNuevo becomes AbrirArchivoYVaciarLista, so the list a new design empties
    // is still emptied should the window fail to read the file.
    EXPECT_EQ(s.Pendiente, AccionPendiente::AbrirArchivoYVaciarLista);
    EXPECT_TRUE(s.GuardarHabilitado);
    EXPECT_TRUE(s.GuardarComoHabilitado);
    ASSERT_TRUE(s.ArchivoDisenoAbierto.has_value());
    // The reader stands past the header and kind lines. Its next line is kCasa's " 25 ", read as
    // the value 25.0.
    EXPECT_EQ(s.ArchivoDisenoAbierto->Posicion(), 2u);
    EXPECT_EQ(LeerLinea(*s.ArchivoDisenoAbierto), Valor(25.0));
}

TEST_F(Comandos, UnArchivoRechazadoNoCambiaNada)
{
    // A design in progress plus a file already in use, so a refused file could disturb both the
    // session and tmp.
    DisenoEnTmp();
    s.ArchivoActual = Ruta("actual.tz1").string();
    PonerBytes(Ruta("actual.tz1"), kCasa);
    ActivacionPrincipal(s);
    // A copy of the session before any refusal; each case checks that the fields the open command
    // sets still match it.
    const Sesion antes = s;
    const auto tmpAntes = EstadoTmp();

    struct Caso {
        const char* nombre;
        std::string bytes;  // empty: the file does not exist
        std::string mensaje;
    };
    // The one path every case offers to the open dialog. Its contents change per case.
    const std::string danado = Ruta("d.tz1").string();
    // Cases with an empty message have their text unchecked, because it describes the read
    // failure. Those boxes must still name the file, warn and use the warning title.
    const Caso casos[] = {
        {"missing", "", "El archivo " + danado + " no existe."},
        {"foreign header", ConCrLf({"TRAZEL V1.0", "0"}), "El archivo " + danado + " no puede ser abierto por Trazel V1.0."},
        {"kind 3", ConCrLf({"Trazel V1.0", "3"}),
         "El archivo " + danado + " no se abrió: La línea 2 (el tipo de diseño) no es \"0\" ni \"1\": \"3\""},
        {"damaged body", kCasa.substr(0, kCasa.size() - 6), ""},
        {"building", kEdificio,
         "Los diseños de edificios todavía no están disponibles: el archivo " + danado + " no se abrió."},
        {"damaged building body", ConCrLf({"Trazel V1.0", "1"}), ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Removed first so that the "missing" case really finds nothing, and every other case
        // writes its own bytes fresh.
        fs::remove(Ruta("d.tz1"));
        if (!caso.bytes.empty()) PonerBytes(Ruta("d.tz1"), caso.bytes);
        // Cleared so that the count below sees only this case's box.
        mensajes.mostradas.clear();
        dialogos.respuestas = {danado};
        c.abrir();
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        const auto& caja = mensajes.mostradas[0];
        if (!caso.mensaje.empty()) {
            EXPECT_EQ(caja.texto, caso.mensaje);
        }
        EXPECT_NE(caja.texto.find(danado), std::string::npos);  // names the file
        EXPECT_EQ(caja.icono, plataforma::Icono::Exclamacion);
        EXPECT_EQ(caja.titulo, "¡ADVERTENCIA!...");

        // A refused file opens no window and leaves the file in use, the kind, the save flags, the
        // open reader and tmp as they were.
        EXPECT_TRUE(mostradas.empty());
        EXPECT_EQ(s.ArchivoActual, antes.ArchivoActual);
        EXPECT_EQ(s.ModoEdificio, antes.ModoEdificio);
        EXPECT_FALSE(s.AbriendoArchivo());
        EXPECT_EQ(s.GuardarHabilitado, antes.GuardarHabilitado);
        EXPECT_EQ(s.GuardarComoHabilitado, antes.GuardarComoHabilitado);
        EXPECT_FALSE(s.ArchivoDisenoAbierto.has_value());
        EXPECT_EQ(EstadoTmp(), tmpAntes);
    }
}

// A path the user chooses may name something that is not a file: it is
// refused at once with a message naming it, never waited on or read without
// end.
TEST_F(Comandos, LoQueNoEsUnArchivoSeRechazaAlMomento)
{
    DisenoEnTmp();
    s.ArchivoActual = Ruta("actual.tz1").string();
    PonerBytes(Ruta("actual.tz1"), kCasa);
    ActivacionPrincipal(s);
    const Sesion antes = s;
    const auto tmpAntes = EstadoTmp();
    const fs::path fifo = Ruta("tuberia.tz1");
    // A FIFO with no writer; a plain read of it would wait for one.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path grande = Ruta("grande.tz1");
    PonerBytes(grande, kCasa);
    // One byte past kLimiteArchivo, so the size limit refuses it.
    fs::resize_file(grande, kLimiteArchivo + 1);  // sparse: no disk used
    // A FIFO, a device that reads without end, the temporary folder itself (Ruta("") names the
    // folder), and an oversized file. Each must be refused with one box naming the path.
    for (const fs::path& ruta : {fifo, fs::path("/dev/zero"), Ruta(""), grande}) {
        SCOPED_TRACE(ruta.string());
        mensajes.mostradas.clear();
        dialogos.respuestas = {ruta.string()};
        c.abrir();
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        // The box's text is printed when this check fails, so the failure shows what the message
        // said.
        EXPECT_NE(mensajes.mostradas[0].texto.find(ruta.string()), std::string::npos) << mensajes.mostradas[0].texto;
        EXPECT_TRUE(mostradas.empty());
        EXPECT_EQ(s.ArchivoActual, antes.ArchivoActual);
        EXPECT_FALSE(s.ArchivoDisenoAbierto.has_value());
        EXPECT_EQ(EstadoTmp(), tmpAntes);
    }
}

TEST_F(Comandos, AbrirEnIngles)
{
    s.Idioma = Idioma::Ingles;
    // A path under a folder that does not exist, so the English "does not exist" message is
    // produced.
    dialogos.respuestas = {"/nowhere/x.tz1"};
    c.abrir();
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    // The dictionary's own English pieces, joined as the program always did.
    EXPECT_EQ(mensajes.mostradas[0].texto, "The file/nowhere/x.tz1 not exist. ");
    // The English warning title, spaced as the dictionary holds it.
    EXPECT_EQ(mensajes.mostradas[0].titulo, "WARNING! . . . ");
}

TEST_F(Comandos, CancelarElDialogoDeAbrirNoCambiaNada)
{
    DisenoEnTmp();
    s.ArchivoActual = "/u/c.tz1";
    s.GuardarHabilitado = true;
    // A No is queued for the save question the design in tmp brings up; the open dialog then finds
    // no path queued.
    mensajes.respuestas = {Respuesta::No};
    c.abrir();  // no path queued: the dialog is cancelled
    // Counts dialogs shown with no answer queued, which this fake treats as cancelled.
    EXPECT_EQ(dialogos.sinGuion, 1);
    EXPECT_EQ(s.ArchivoActual, "/u/c.tz1");
    EXPECT_TRUE(s.GuardarHabilitado);
    EXPECT_TRUE(mostradas.empty());
}

TEST_F(Comandos, SinVentanaDeCasaElArchivoNoSeAbre)
{
    // The residence window is unavailable, so even a valid residence file is not opened.
    casaDisponible = false;
    PonerBytes(Ruta("casa.tz1"), kCasa);
    dialogos.respuestas = {Ruta("casa.tz1").string()};
    c.abrir();
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "Esta parte de Trazel V1.0 todavía no está disponible.");
    // No file becomes the one in use, and no open is left pending.
    EXPECT_EQ(s.ArchivoActual, "");
    EXPECT_FALSE(s.AbriendoArchivo());
}

TEST_F(Comandos, ArchivoDeLaLineaDeComandos)
{
    // A path given on the command line, pointing to a file that does not exist.
    s.LineaComando = Ruta("falta.tz1").string();
    c.AbrirLineaComando();
    EXPECT_EQ(s.LineaComando, "");  // tried once
    // The path tried is kept in ArchivoComando after LineaComando is cleared.
    EXPECT_EQ(s.ArchivoComando, Ruta("falta.tz1").string());
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    // The same message the open dialog gives for a missing file.
    EXPECT_EQ(mensajes.mostradas[0].texto, "El archivo " + Ruta("falta.tz1").string() + " no existe.");
    EXPECT_EQ(s.ArchivoActual, "");

    mensajes.mostradas.clear();
    // Second try: an existing residence is opened straight from the command line, with no dialog.
    PonerBytes(Ruta("casa.tz1"), kCasa);
    s.LineaComando = Ruta("casa.tz1").string();
    c.AbrirLineaComando();
    EXPECT_TRUE(mensajes.mostradas.empty());  // no question: nothing was open yet
    EXPECT_TRUE(dialogos.mostrados.empty());
    EXPECT_EQ(mostradas, std::vector<ModoDiseno>{kTipoCasa});
    EXPECT_EQ(s.ArchivoActual, Ruta("casa.tz1").string());
}

// The question every caller asks before a design is left behind.
TEST_F(Comandos, PreguntaGuardar)
{
    using R = ComandosDiseno::Resultado;
    // Nothing in progress: no question.
    EXPECT_EQ(c.PreguntaGuardar(), R::Seguir);
    // With no design in progress, no question is asked and no box is shown.
    EXPECT_TRUE(mensajes.mostradas.empty());

    DisenoEnTmp();
    // No.
    mensajes.respuestas = {Respuesta::No};
    // No continues without saving.
    EXPECT_EQ(c.PreguntaGuardar(), R::Seguir);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "¿Desea guardar los datos del diseño actual en un archivo?");
    // Yes, No and Cancel buttons, a warning icon and the program's name as title.
    EXPECT_EQ(mensajes.mostradas[0].botones, plataforma::Botones::SiNoCancelar);
    EXPECT_EQ(mensajes.mostradas[0].icono, plataforma::Icono::Exclamacion);
    EXPECT_EQ(mensajes.mostradas[0].titulo, "Trazel V1.0");
    // Cancel.
    mensajes.respuestas = {Respuesta::Cancelar};
    // Cancel stops the caller's action.
    EXPECT_EQ(c.PreguntaGuardar(), R::Cancelar);
    // Yes, then the save dialog closed without a name: back to the program.
    mensajes.respuestas = {Respuesta::Si};
    // Yes followed by a cancelled save dialog also stops the caller, so the design is not dropped
    // unsaved.
    EXPECT_EQ(c.PreguntaGuardar(), R::Cancelar);
    // The dialog shown after Yes is a save dialog.
    EXPECT_TRUE(dialogos.mostrados.back().guardar);
    // Yes with a name: the snapshot is copied there byte for byte, and the
    // design file in use stays what it was.
    mensajes.respuestas = {Respuesta::Si};
    dialogos.respuestas = {Ruta("nuevo.tz1").string()};
    EXPECT_EQ(c.PreguntaGuardar(), R::Seguir);
    // The saved file equals the snapshot kCasa byte for byte.
    EXPECT_EQ(Bytes(Ruta("nuevo.tz1")), kCasa);
    EXPECT_EQ(s.ArchivoActual, "");

    // The design file in use holds the same values: no question.
    s.ArchivoActual = Ruta("nuevo.tz1").string();
    // Activation after ArchivoActual changes, so the session sees the file now in use.
    ActivacionPrincipal(s);
    // The same values in other forms: "20.0" against " 20 ", "12.50" against " 12.5 " and "0.70"
    // against " .7 ". DisenoSinCambios counts them equal, so no question is asked.
    PonerBytes(Ruta("nuevo.tz1"), ConCrLf({"Trazel V1.0", "0", "25", kNoMetalica, "92.90304", "20.0", "120", "240", "1",
                                           "Horno", "3000", "240", "12.50", "1.25", "1.25", "0.70"}));
    mensajes.mostradas.clear();
    EXPECT_EQ(c.PreguntaGuardar(), R::Seguir);
    EXPECT_TRUE(mensajes.mostradas.empty());
}

TEST_F(Comandos, SiYUnGuardadoQueFallaNoPierdeElDiseno)
{
    DisenoEnTmp();
    mensajes.respuestas = {Respuesta::Si};
    // A path in a folder that does not exist, so the write fails.
    dialogos.respuestas = {(dir_.Ruta() / "no-such-folder" / "x.tz1").string()};
    // A failed save gives Cancelar, so the caller keeps the design instead of dropping it.
    EXPECT_EQ(c.PreguntaGuardar(), ComandosDiseno::Resultado::Cancelar);
    // Two boxes: the question, then the save error.
    ASSERT_EQ(mensajes.mostradas.size(), 2u);
    EXPECT_NE(mensajes.mostradas[1].texto.find("No se pudo guardar el diseño en el archivo"), std::string::npos);
}

TEST_F(Comandos, GuardarComo)
{
    DisenoEnTmp();
    // Cancelled: nothing changes.
    EXPECT_FALSE(c.guardar1());
    EXPECT_EQ(s.ArchivoActual, "");
    EXPECT_FALSE(s.GuardarHabilitado);

    dialogos.respuestas = {Ruta("casa.tz1").string()};
    EXPECT_TRUE(c.guardar1());
    // With no file in use, nothing is proposed as the name.
    EXPECT_EQ(dialogos.mostrados.back().propuesta, "");
    EXPECT_EQ(dialogos.mostrados.back().extension, "tz1");  // a name typed bare becomes a design file
    // The snapshot is copied as it is.
    EXPECT_EQ(Bytes(Ruta("casa.tz1")), kCasa);
    EXPECT_EQ(s.ArchivoActual, Ruta("casa.tz1").string());
    EXPECT_TRUE(s.GuardarHabilitado);
    EXPECT_TRUE(s.GuardarComoHabilitado);
    // The new file matches the snapshot, so leaving now asks nothing.
    EXPECT_TRUE(DisenoSinCambios(s));  // exiting now asks nothing

    // The next "Save As" proposes the file in use.
    c.guardar1();
    EXPECT_EQ(dialogos.mostrados.back().propuesta, Ruta("casa.tz1").string());
}

// "tmp" and "sistema" are the program's: a design saved into "tmp" would be
// lost among scratch files, one in "sistema" mistaken for a table. Refused
// with the folder named, however the path reaches it.
TEST_F(Comandos, GuardarEnUnaCarpetaDelProgramaSeRechaza)
{
    DisenoEnTmp();
    const fs::path tmp = s.RutaPrograma / "tmp";
    const fs::path sistema = s.RutaPrograma / "sistema";
    fs::create_directories(sistema);
    // A link to tmp under another name, so the refusal must look through links.
    fs::create_directory_symlink(tmp, dir_.Ruta() / "atajo");
    struct Caso {
        fs::path destino;
        fs::path carpeta;
        const char* motivo;
    };
    // The refused folder is named as the user's path gives it: "sistema/../tmp" and the "atajo"
    // link appear as typed, while the reason names the working folder.
    const Caso casos[] = {
        {tmp / "casa.tz1", tmp, "es la carpeta de trabajo de Trazel V1.0"},
        {sistema / "casa.tz1", sistema, "es la carpeta de las tablas de Trazel V1.0"},
        {sistema / ".." / "tmp" / "casa.tz1", sistema / ".." / "tmp", "es la carpeta de trabajo"},
        {dir_.Ruta() / "atajo" / "casa.tz1", dir_.Ruta() / "atajo", "es la carpeta de trabajo"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.destino.string());
        mensajes.mostradas.clear();
        dialogos.respuestas = {caso.destino.string()};
        // Each save is refused and writes nothing at the destination, and no file becomes the one
        // in use.
        EXPECT_FALSE(c.guardar1());
        EXPECT_FALSE(fs::exists(caso.destino));
        EXPECT_EQ(s.ArchivoActual, "");
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        const std::string& aviso = mensajes.mostradas[0].texto;
        // The notice holds "la carpeta", the folder as given and the reason, in that order.
        EXPECT_NE(aviso.find("la carpeta " + caso.carpeta.string() + " " + caso.motivo), std::string::npos) << aviso;
    }
    // The program folder itself holds no scratch file: a design may go there.
    dialogos.respuestas = {Ruta("casa.tz1").string()};
    // A design may still be saved straight into the program folder.
    EXPECT_TRUE(c.guardar1());
}

// Replacing a design file keeps what its owner set: a read-only file is
// refused and stays as it was, any other keeps its permissions.
TEST_F(Comandos, GuardarSobreUnArchivoRespetaSusPermisos)
{
    DisenoEnTmp();
    struct Caso {
        const char* nombre;
        fs::perms modo;
        bool guardado;
    };
    using P = fs::perms;
    // Modes with no write bit for the owner are refused. Any mode with owner write is replaced and
    // keeps its permissions.
    const Caso casos[] = {
        {"solo-lectura.tz1", P::owner_read | P::group_read | P::others_read, false},
        {"de-nadie.tz1", P::none, false},
        {"privado.tz1", P::owner_read | P::owner_write, true},
        {"del-grupo.tz1", P::owner_read | P::owner_write | P::group_read | P::group_write, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const fs::path destino = Ruta(caso.nombre);
        // An old design is written first, then its mode is set, so the save meets an existing file
        // with that mode.
        PonerBytes(destino, "viejo\r\n");
        fs::permissions(destino, caso.modo);
        mensajes.mostradas.clear();
        dialogos.respuestas = {destino.string()};
        EXPECT_EQ(c.guardar1(), caso.guardado);
        // A refused save leaves the old bytes; an accepted one leaves the snapshot.
        EXPECT_EQ(Bytes(destino), caso.guardado ? kCasa : "viejo\r\n");
        // The mode after the save must equal the one set, so a replacement keeps the owner's
        // permissions.
        EXPECT_EQ(fs::symlink_status(destino).permissions() & P::mask, caso.modo);
        if (!caso.guardado) {
            ASSERT_EQ(mensajes.mostradas.size(), 1u);
            // A refusal says the file is read-only, including for mode none.
            EXPECT_NE(mensajes.mostradas[0].texto.find("El archivo es de solo lectura"), std::string::npos)
                << mensajes.mostradas[0].texto;
        }
    }
}

// A name at the file system's limit saves: the temporary file written first
// must fit where the design's own name fits.
TEST_F(Comandos, UnNombreDelLargoMaximoSeGuarda)
{
    DisenoEnTmp();
    // 255 bytes each; the second's "ñ" lies where the temporary name is cut.
    for (const std::string& nombre :
         {std::string(251, 'a') + ".tz1", std::string(243, 'a') + "\xc3\xb1" + std::string(6, 'b') + ".tz1"}) {
        SCOPED_TRACE(nombre.size());
        const fs::path destino = dir_.Ruta() / nombre;
        dialogos.respuestas = {destino.string()};
        EXPECT_TRUE(c.guardar1()) << (mensajes.mostradas.empty() ? "" : mensajes.mostradas.back().texto);
        EXPECT_EQ(Bytes(destino), kCasa);
        // Overwritten so the next save has to replace an existing file at the maximum length.
        PonerBytes(destino, "viejo\r\n");  // and once more over the old file
        // Guardar0 saves to the file in use, which guardar1 just set, without a dialog.
        EXPECT_TRUE(c.Guardar0());
        EXPECT_EQ(Bytes(destino), kCasa);
    }
    int archivos = 0;
    for (const auto& e : fs::directory_iterator(dir_.Ruta()))
        if (e.is_regular_file()) ++archivos;
    // Two files, the two designs: no temporary file is left behind by either save.
    EXPECT_EQ(archivos, 2) << "a temporary file was left";
}

// A save that fails says why, not only that it failed.
TEST_F(Comandos, UnGuardadoQueFallaDiceElMotivo)
{
    DisenoEnTmp();
    struct Caso {
        fs::path destino;
        const char* motivo;
    };
    const Caso casos[] = {
        {dir_.Ruta() / (std::string(252, 'a') + ".tz1"), "El nombre del archivo es demasiado largo"},
        {dir_.Ruta() / "falta" / "casa.tz1", "La carpeta del archivo no existe"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.motivo);
        mensajes.mostradas.clear();
        dialogos.respuestas = {caso.destino.string()};
        EXPECT_FALSE(c.guardar1());
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        // The message is the fixed sentence, the path, ": " and the reason.
        EXPECT_EQ(mensajes.mostradas[0].texto,
                  "No se pudo guardar el diseño en el archivo " + caso.destino.string() + ": " + caso.motivo);
    }
}

TEST_F(Comandos, GuardarReemplazaElArchivoEnUso)
{
    // An old design file exists before the session starts using it.
    PonerBytes(Ruta("casa.tz1"), "viejo\r\n");
    DisenoEnTmp();
    s.ArchivoActual = Ruta("casa.tz1").string();
    ActivacionPrincipal(s);
    ASSERT_TRUE(s.GuardarHabilitado);
    // With a file in use Save asks nothing, shows no dialog, and replaces the file.
    EXPECT_TRUE(c.Guardar0());
    EXPECT_TRUE(dialogos.mostrados.empty());
    EXPECT_EQ(Bytes(Ruta("casa.tz1")), kCasa);
    // No temporary file is left beside it.
    int archivos = 0;
    for (const auto& e : fs::directory_iterator(dir_.Ruta()))
        if (e.is_regular_file()) ++archivos;
    // Only casa.tz1 is there, so the replacement leaves no temporary file.
    EXPECT_EQ(archivos, 1);
}

TEST_F(Comandos, GuardarSinDisenoLoDiceYNoEscribe)
{
    // The kind is set, but no snapshot was written, so there is nothing to save.
    s.ModoEdificio = kTipoCasa;
    dialogos.respuestas = {Ruta("casa.tz1").string()};
    EXPECT_FALSE(c.guardar1());
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto,
              "No hay ningún diseño que guardar: entre en la ventana del diseño y agregue sus aparatos.");
    // No file is made, and none becomes the one in use.
    EXPECT_FALSE(fs::exists(Ruta("casa.tz1")));
    EXPECT_EQ(s.ArchivoActual, "");
}

TEST_F(Comandos, GuardarAvisaDeCaracteresPerdidos)
{
    DisenoEnTmp();
    // Characters the snapshot could not hold. The count appears in the notice after a successful
    // save.
    s.CaracteresPerdidosInstantanea = 2;
    dialogos.respuestas = {Ruta("casa.tz1").string()};
    EXPECT_TRUE(c.guardar1());
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto,
              "El diseño se guardó, pero 2 caracteres que el archivo no puede contener se escribieron como \"?\".");
}

TEST_F(Comandos, NuevoPreguntaPrimero)
{
    DisenoEnTmp();
    const auto tmpAntes = EstadoTmp();
    mensajes.respuestas = {Respuesta::Cancelar};
    // Cancel at the question: nuevo returns false, and tmp and Pendiente stay as they were.
    EXPECT_FALSE(c.nuevo());
    EXPECT_EQ(EstadoTmp(), tmpAntes);
    EXPECT_EQ(s.Pendiente, AccionPendiente::Ninguna);

    mensajes.respuestas = {Respuesta::No};
    // No: the design is dropped without saving.
    EXPECT_TRUE(c.nuevo());
    // tmp is emptied down to the reset expansion percentage "0".
    EXPECT_EQ(EstadoTmp(), (std::map<std::string, std::string>{{"expans.tm$", "0\r\n"}}));
    EXPECT_EQ(s.Pendiente, AccionPendiente::DisenoNuevo);
    // Save As is off, since the new design has nothing to save yet.
    EXPECT_FALSE(s.GuardarComoHabilitado);
}

TEST_F(Comandos, CambiarDeTipoPreguntaSoloSiHayDiseno)
{
    // With no design yet, no question is asked.
    EXPECT_TRUE(c.AntesDeCambiarTipo(kTipoCasa));  // first design: nothing to lose
    DisenoEnTmp();
    EXPECT_TRUE(c.AntesDeCambiarTipo(kTipoCasa));  // same kind: the design stays
    EXPECT_TRUE(mensajes.mostradas.empty());
    mensajes.respuestas = {Respuesta::Cancelar};
    // A different kind with a design in tmp asks first. Cancel refuses the change and No allows
    // it.
    EXPECT_FALSE(c.AntesDeCambiarTipo(kTipoEdificio));
    mensajes.respuestas = {Respuesta::No};
    EXPECT_TRUE(c.AntesDeCambiarTipo(kTipoEdificio));
}

} // namespace
} // namespace trazel
