/*
 * Tests the active preset of a program folder. A pointer file holds the full path of the preset in
 * use. LeerPresetActivo follows it and returns the factors, the preset chosen, the fourteen box
 * texts and an optional failure. GuardarPersonal checks the box texts, writes the personal preset
 * and then points at it. RestaurarNec96 points back at NEC 1996 without rewriting either preset.
 * The file also covers the NEC viewer line, the range ValorFactor accepts, and the table of boxes
 * with their warnings and restore values.
 */
#include "config/prefijar.h"

#include "common/archivo.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/tablas_integradas.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;
using prueba::ConCrLf;
using prueba::PonerBytes;

// Each test gets a fresh program folder that holds the NEC 1996 preset, plus helpers to read and
// overwrite the pointer file.
class Prefijar : public ::testing::Test {
protected:
    // The NEC preset's bytes are captured before any test acts, so tests can prove that saving and
    // restoring never rewrite it.
    Prefijar() { necBytes = Bytes(Ruta(archivos::kPresetNec96)); }
    fs::path Ruta(const char* relativo) { return dir.R(relativo); }
    std::string Puntero() { return Bytes(Ruta(archivos::kPresetActivo)); }
    // Writes any line as the whole pointer, including stale, foreign or empty paths, so each test
    // can choose what LeerPresetActivo finds.
    void Apuntar(const std::string& linea) { PonerBytes(Ruta(archivos::kPresetActivo), ConCrLf({linea})); }

    prueba::CarpetaPrograma dir{prueba::kPresetNec96};
    std::string necBytes;
    // These are the NEC factors as the preset file writes them (".7" with no zero), in box order
    // with the option line left out.
    const std::array<std::string, 14> necTextos = {"3", "20", "2", "1500", "1", "1500", "1",
                                                   "1", ".7", "1.25", "1.25", "1", "1", "150"};
};

TEST_F(Prefijar, SinPunteroLoCreaNombrandoNec96)
{
    // There is no pointer file yet. Reading creates one naming the NEC preset by its full path,
    // and this is not reported as a failure.
    auto r = LeerPresetActivo(dir.Ruta());
    EXPECT_EQ(r.elegido, PresetElegido::Nec96);
    EXPECT_FALSE(r.fallo);
    EXPECT_EQ(r.factores, ConjuntoFactores::Nec96());
    EXPECT_EQ(Puntero(), ConCrLf({Ruta(archivos::kPresetNec96).string()}));
    // The boxes show "0.7" even though the file holds ".7": the texts are rebuilt from the value
    // read, not copied from the line.
    const std::array<std::string, 14> mostrados = {"3", "20", "2", "1500", "1", "1500", "1",
                                                   "1", "0.7", "1.25", "1.25", "1", "1", "150"};
    EXPECT_EQ(r.textos, mostrados);
}

TEST_F(Prefijar, GuardarEscribePersonalYCambiaElPuntero)
{
    auto textos = necTextos;
    textos[0] = "3.5";
    textos[13] = "180";
    // The option "1" goes in as given. demprom becomes 3.5, which reads as raw 35000, and fugen
    // becomes 180, which reads as raw 1800000.
    auto r = GuardarPersonal(dir.Ruta(), "1", textos);
    ASSERT_FALSE(r.cajaInvalida);
    // Each factor is rewritten in the number format, with blanks around it and no leading zero.
    // The option line is written bare.
    EXPECT_EQ(Bytes(Ruta(archivos::kPresetPersonal)),
              ConCrLf({"1", " 3.5 ", " 20 ", " 2 ", " 1500 ", " 1 ", " 1500 ", " 1 ", " 1 ", " .7 ", " 1.25 ",
                       " 1.25 ", " 1 ", " 1 ", " 180 "}));
    EXPECT_EQ(Puntero(), ConCrLf({Ruta(archivos::kPresetPersonal).string()}));
    EXPECT_EQ(r.factores.BalanceoLimitado, "1");
    EXPECT_EQ(r.factores.demprom, Fijo::DesdeCrudo(35000));
    EXPECT_EQ(r.factores.futil, Fijo::DesdeCrudo(7000));
    EXPECT_EQ(r.factores.fugen, Fijo::DesdeCrudo(1800000));

    // What was saved is what the window shows next time.
    auto leido = LeerPresetActivo(dir.Ruta());
    EXPECT_EQ(leido.elegido, PresetElegido::Personal);
    EXPECT_EQ(leido.factores, r.factores);
    EXPECT_EQ(leido.textos[0], "3.5");
    EXPECT_EQ(Bytes(Ruta(archivos::kPresetNec96)), necBytes);
}

// Line 1 is read once, with the preset: what the calculation and the window
// ask of it comes from that reading, and saving writes back the line read.
TEST_F(Prefijar, LaOpcionDeEconomizarSeLeeUnaVezYSeGuardaComoSeLeyo)
{
    // For each first line: whether it reads as a number, whether it asks to economize or marks the
    // option off, and the line a save writes back.
    const struct {
        const char* linea;
        bool numero, economizar, desactivada;
        const char* guardada;
    } casos[] = {
        {" 1 ", true, true, false, "1"},
        {"1.0", true, true, false, "1"},
        {"0", true, false, true, "0"},
        {" .5 ", true, false, false, "0.5"},
        {"2", true, false, false, "2"},
        {"si", false, false, false, "si"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        std::string preset = std::string(c.linea) + "\r\n";
        for (const std::string& t : necTextos) preset += t + "\r\n";
        PonerBytes(Ruta(archivos::kPresetPersonal), preset);
        Apuntar(Ruta(archivos::kPresetPersonal).string());
        // The option is taken from a single reading of the preset, then passed unchanged to
        // GuardarPersonal.
        const OpcionEconomizar opcion = LeerPresetActivo(dir.Ruta()).factores.BalanceoLimitado;
        EXPECT_EQ(opcion.EsNumero(), c.numero);
        EXPECT_EQ(opcion.Economizar(), c.economizar);
        EXPECT_EQ(opcion.Desactivada(), c.desactivada);

        ASSERT_FALSE(GuardarPersonal(dir.Ruta(), opcion, necTextos).cajaInvalida);
        const std::vector<std::string> lineas = LectorLineas(Ruta(archivos::kPresetPersonal)).Lineas();
        ASSERT_FALSE(lineas.empty());
        // Numbers are saved normalized: " 1 " and "1.0" become "1", and " .5 " becomes "0.5". The
        // text "si" goes back as it was read.
        EXPECT_EQ(lineas[0], c.guardada);
    }
    // The window's button, pressed or released, is the option "1" or "0".
    EXPECT_EQ(OpcionEconomizar(true), OpcionEconomizar("1"));
    EXPECT_EQ(OpcionEconomizar(false).Linea(), "0");
}

TEST_F(Prefijar, GuardarConUnaCajaMalaNoEscribeNada)
{
    Apuntar(Ruta(archivos::kPresetNec96).string());
    const std::string antes = Puntero();
    // The bad values are a word, an empty box, a number too large for a factor, and a comma as the
    // decimal mark.
    for (const std::string malo : {"abc", "", "1e20", "1,5"}) {
        SCOPED_TRACE(malo);
        auto textos = necTextos;
        textos[5] = malo;
        auto r = GuardarPersonal(dir.Ruta(), "0", textos);
        // The refusal names box 5. Neither the personal preset nor the pointer is touched, so a
        // rejected save writes nothing at all.
        ASSERT_TRUE(r.cajaInvalida);
        EXPECT_EQ(*r.cajaInvalida, 5);
        EXPECT_FALSE(fs::exists(Ruta(archivos::kPresetPersonal)));
        EXPECT_EQ(Puntero(), antes);
    }
}

TEST_F(Prefijar, RestaurarApuntaANec96SinTocarElPreset)
{
    // Saving first leaves the pointer on the personal preset, so the restore has something to
    // undo.
    GuardarPersonal(dir.Ruta(), "1", necTextos);
    // The NEC preset is reset to the bytes captured at set-up, so the byte comparison after the
    // restore starts from a known file.
    PonerBytes(Ruta(archivos::kPresetNec96), necBytes);
    auto f = RestaurarNec96(dir.Ruta());
    EXPECT_EQ(f, ConjuntoFactores::Nec96());
    EXPECT_EQ(f.futil, Fijo::DesdeCrudo(7000));
    EXPECT_EQ(Puntero(), ConCrLf({Ruta(archivos::kPresetNec96).string()}));
    EXPECT_EQ(Bytes(Ruta(archivos::kPresetNec96)), necBytes);
    // The restore only moves the pointer; the personal preset stays on disk.
    EXPECT_TRUE(fs::exists(Ruta(archivos::kPresetPersonal)));
}

// A pointer names a preset by its full path, which goes stale when the
// program folder moves or is copied, or was written on Windows: a path into
// any "sistema" names the preset of the same name in this folder's, the one
// start-up and this window read. Only when this folder lacks it, or the
// pointer names a file outside a "sistema", does NEC 1996 stand in.
TEST_F(Prefijar, PunteroDeOtraCarpetaNombraElPresetDeEstaCarpeta)
{
    // The personal preset gets demprom 4 (raw 40000), which differs from the NEC value. This lets
    // the check below tell which preset was read.
    GuardarPersonal(dir.Ruta(), "0", {"4", "20", "2", "1500", "1", "1500", "1", "1", ".7", "1.25", "1.25", "1", "1", "150"});
    prueba::CarpetaPrograma fuera;
    // A second program folder holds its own copy of the personal preset, so a pointer into it
    // could be read from there instead of from this folder.
    fs::copy_file(Ruta(archivos::kPresetPersonal), fuera.Ruta() / "sistema" / "personal.set");
    struct Caso {
        std::string puntero;
        PresetElegido elegido;
    };
    // Each pointer ends in a "sistema" folder: a stale path, the other folder's real file, and a
    // Windows path in other case with backslashes. All three read this folder's personal preset. A
    // stale path to nec96.set reads NEC without a failure.
    const Caso casos[] = {
        {"/antes/estaba/aqui/sistema/personal.set", PresetElegido::Personal},
        {(fuera.Ruta() / "sistema" / "personal.set").string(), PresetElegido::Personal},
        {"C:\\Trazel\\Sistema\\PERSONAL.SET", PresetElegido::Personal},
        {"/antes/sistema/nec96.set", PresetElegido::Nec96},
        // The same folder written another way is still this folder.
        {(dir.Ruta() / "sistema" / "." / "personal.set").string(), PresetElegido::Personal},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.puntero);
        Apuntar(c.puntero);
        auto r = LeerPresetActivo(dir.Ruta());
        EXPECT_EQ(r.elegido, c.elegido);
        EXPECT_FALSE(r.fallo);
        EXPECT_EQ(r.factores.demprom, c.elegido == PresetElegido::Personal ? Fijo::DesdeCrudo(40000)
                                                                          : ConjuntoFactores::Nec96().demprom);
    }

    // These pointers do not end in a "sistema" folder. They fall back to NEC, report a failure
    // naming the pointer file, and the pointer is rewritten to NEC.
    for (const std::string& puntero : {(fuera.Ruta() / "personal.set").string(), std::string("personal.set")}) {
        SCOPED_TRACE(puntero);
        Apuntar(puntero);
        auto r = LeerPresetActivo(dir.Ruta());
        EXPECT_EQ(r.elegido, PresetElegido::Nec96);
        ASSERT_TRUE(r.fallo);
        EXPECT_EQ(r.fallo->ruta(), Ruta(archivos::kPresetActivo).string());
        EXPECT_EQ(Puntero(), ConCrLf({Ruta(archivos::kPresetNec96).string()}));
    }

    // This folder lacks the preset: NEC 1996, the notice naming the file looked for.
    fs::remove(Ruta(archivos::kPresetPersonal));
    Apuntar("/antes/estaba/aqui/sistema/personal.set");
    auto r = LeerPresetActivo(dir.Ruta());
    EXPECT_EQ(r.elegido, PresetElegido::Nec96);
    ASSERT_TRUE(r.fallo);
    // Here the failure names the preset that was looked for in this folder, not the pointer file.
    EXPECT_EQ(r.fallo->ruta(), Ruta(archivos::kPresetPersonal).string());
}

// Whatever is wrong with the active preset, the window opens on NEC 1996 and
// the pointer goes back to it so the next start is sound too.
TEST_F(Prefijar, PresetActivoDanadoDaNec96)
{
    struct Caso {
        const char* nombre;
        std::string puntero;
        std::string personal;  // empty: no personal preset
    };
    const std::string rutaPersonal = Ruta(archivos::kPresetPersonal).string();
    const std::vector<Caso> casos = {
        {"personal ausente", rutaPersonal, ""},
        {"personal corto", rutaPersonal, ConCrLf({"0", "3", "20"})},
        {"factor de texto", rutaPersonal,
         ConCrLf({"0", "3", "20", "dos", "1500", "1", "1500", "1", "1", "0.7", "1.25", "1.25", "1", "1", "150"})},
        {"puntero a otro archivo", "/x/sistema/otro.set", ""},
        {"puntero vacío", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The personal preset is removed before each case, so only the cases that supply bytes
        // have one.
        fs::remove(Ruta(archivos::kPresetPersonal));
        if (!c.personal.empty()) PonerBytes(Ruta(archivos::kPresetPersonal), c.personal);
        Apuntar(c.puntero);
        auto r = LeerPresetActivo(dir.Ruta());
        EXPECT_TRUE(r.fallo);
        EXPECT_EQ(r.elegido, PresetElegido::Nec96);
        EXPECT_EQ(r.factores, ConjuntoFactores::Nec96());
        // After each damaged case the pointer again names NEC, so the next start finds a sound
        // preset.
        EXPECT_EQ(Puntero(), ConCrLf({Ruta(archivos::kPresetNec96).string()}));
    }
}

// If the viewer file is missing, the default line is written and returned. If the file exists, its
// first line is returned and later lines are ignored.
TEST_F(Prefijar, LineaDelVisorNec)
{
    EXPECT_EQ(LineaVisorNec(dir.Ruta()), "C:\\NECWIN96\\BVIEWS.EXE C:\\NECWIN96\\NEC96WIN.NFO");
    EXPECT_EQ(Bytes(Ruta(archivos::kVisorNec)), ConCrLf({"C:\\NECWIN96\\BVIEWS.EXE C:\\NECWIN96\\NEC96WIN.NFO"}));
    // A line of the user's own is kept.
    PonerBytes(Ruta(archivos::kVisorNec), ConCrLf({"/usr/bin/visor /datos/nec.nfo", "otra"}));
    EXPECT_EQ(LineaVisorNec(dir.Ruta()), "/usr/bin/visor /datos/nec.nfo");
}

// The limit follows from the raw count being ten thousand times the value. 9E+14 gives 9e18 raw,
// which fits in int64 (whose maximum is about 9.22e18). 1E+15 would need 1e19, so it is refused.
// Fractions and empty text are refused as well.
TEST(ValorFactor, NumerosDeCualquierSignoSiQuepan)
{
    EXPECT_EQ(ValorFactor("-2.5"), Fijo::DesdeCrudo(-25000));
    EXPECT_EQ(ValorFactor(" .7 "), Fijo::DesdeCrudo(7000));
    EXPECT_EQ(ValorFactor("0"), Fijo::DesdeCrudo(0));
    EXPECT_EQ(ValorFactor("9E+14"), Fijo::DesdeCrudo(9'000'000'000'000'000'000));
    EXPECT_FALSE(ValorFactor("1E+15"));
    EXPECT_FALSE(ValorFactor("1/2"));
    EXPECT_FALSE(ValorFactor(""));
}

// The fourteen boxes run in factor order. Each holds its name, its NEC restore text and its
// warning. Some boxes share a warning (6 and 12) and others do not (6 and 10).
TEST(CajasFactores, AvisosYValoresDeLasCajas)
{
    const auto& c = CajasFactores();
    EXPECT_STREQ(c[0].nombre, "demprom0");
    EXPECT_STREQ(c[13].nombre, "fugen0");
    EXPECT_STREQ(c[13].valorNec, "150");
    EXPECT_EQ(c[13].aviso.Texto(),
              "El valor introducido como FACTOR DE UTILIZACIÓN es incoherente, favor corregirlo para y continuar.");
    EXPECT_STREQ(c[8].valorNec, ".7");
    EXPECT_EQ(c[12].aviso.Texto(), c[6].aviso.Texto());
    EXPECT_NE(c[10].aviso.Texto(), c[6].aviso.Texto());
    // The restore values are the NEC 1996 factors themselves.
    auto nec = ConjuntoFactores::Nec96();
    // FactoresEnOrden gives a pointer to each factor in box order. This lets each box's restore
    // text be checked against the factor it stands for.
    auto f = FactoresEnOrden(std::as_const(nec));
    for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(ValorFactor(c[i].valorNec), *f[i]) << c[i].nombre;
}

} // namespace
} // namespace trazel
