/*
 * Tests the update guide and the checks around it. LeerGuia reads labelled lines (revision, part
 * count, program name, file names, a SHA-256 marker, then hashes), and EscribirGuia writes a guide
 * that reads back the same. The remaining tests cover the file-name rule, the signature check
 * against one or more listed public keys, and SHA-256 hashing of text and files.
 */
#include "update/guia.h"

#include "common/error.h"
#include "support/core_test_support.h"
#include "support/publicacion_prueba.h"
#include "update/verificacion.h"

#include <gtest/gtest.h>

namespace trazel::actualizacion {
namespace {

using prueba::ConCrLf;

// Each is 64 hex characters. kH2 is uppercase so the test can show that the parsed hash comes back
// as lowercase text.
const std::string kH1(64, 'a'), kH2(64, 'B'), kH3(64, '0');

TEST(Guia, LeeLasLineasYLasHuellas)
{
    // Trace: a count of 1 means the .tpl plus one part, so two names are read. Then come three
    // hashes, one for each name and kH3 for the program. The line after them is never read, and
    // the blanks around the revision do not stop it parsing.
    const auto g = LeerGuia(ConCrLf({"Revision", " 46000.5 ", "Partes", "1", "Programa", "Trazel.exe", "Archivos",
                                     "Trazel.exe.tpl", "001", "SHA-256", kH1, kH2, kH3, "lo que sigue no se lee"}));
    EXPECT_EQ(g.RevisionDisponible, 46000.5);
    EXPECT_EQ(g.NumeroPartes, 1);
    EXPECT_EQ(g.NombrePrograma, "Trazel.exe");
    // A name that reads as a number is that number's text.
    EXPECT_EQ(g.Archivos, (std::vector<std::string>{"Trazel.exe.tpl", "1"}));
    ASSERT_EQ(g.Hashes.size(), 2u);
    EXPECT_EQ(TextoDeHash(g.Hashes[0]), kH1);
    EXPECT_EQ(TextoDeHash(g.Hashes[1]), std::string(64, 'b'));
    EXPECT_EQ(TextoDeHash(g.HashPrograma), kH3);
    // LF alone and a revision that is not a number (its leading number counts).
    const auto h = LeerGuia("r\n12abc\nn\n0\np\nT\nl\nT.tpl\nSHA-256\n" + kH1 + "\n" + kH2 + "\n");
    EXPECT_EQ(h.RevisionDisponible, 12);
    EXPECT_EQ(h.Archivos.size(), 1u);
}

TEST(Guia, EscribirYLeer)
{
    GuiaActualizacion g;
    g.RevisionDisponible = 46372.4305555556;
    g.NumeroPartes = 2;
    g.NombrePrograma = "trazel";
    g.Archivos = {"trazel.tpl", "trazel.001", "trazel.002"};
    g.Hashes = {Sha256("a"), Sha256("b"), Sha256("c")};
    g.HashPrograma = Sha256("bc");
    // The round trip must give back the same double exactly, so the written revision has to keep
    // every digit that matters.
    const auto l = LeerGuia(EscribirGuia(g));
    EXPECT_EQ(l.RevisionDisponible, g.RevisionDisponible);
    EXPECT_EQ(l.Archivos, g.Archivos);
    EXPECT_EQ(l.Hashes, g.Hashes);
    EXPECT_EQ(l.HashPrograma, g.HashPrograma);
}

TEST(Guia, DanadasOHostiles)
{
    // Builds a CRLF guide from the given count and names. With no tail it appends
    // archivos.size()+1 copies of kH1, one per name plus the program hash; a non-empty cola
    // replaces those hashes.
    auto guia = [](std::string partes, std::vector<std::string> archivos, std::string programa = "T",
                   std::vector<std::string> cola = {}) {
        std::string s = "r\r\n1\r\nn\r\n" + partes + "\r\np\r\n" + programa + "\r\nl\r\n";
        for (auto& a : archivos) s += a + "\r\n";
        s += "SHA-256\r\n";
        if (cola.empty())
            for (size_t i = 0; i <= archivos.size(); ++i) s += kH1 + "\r\n";
        for (auto& c : cola) s += c + "\r\n";
        return s;
    };
    // Each case breaks one rule. For example, a count of 2 needs three names (the .tpl plus two
    // parts), and 40000 asks for far more names than are given.
    const std::pair<const char*, std::string> casos[] = {
        {"empty", ""},
        {"short", ConCrLf({"r", "1", "n", "2", "p", "T", "l", "T.tpl"})},
        {"count not a number", guia("dos", {"T.tpl"})},
        {"fractional count", guia("1.5", {"T.tpl", "T.001"})},
        {"negative count", guia("-1", {})},
        {"huge count", guia("40000", {"T.tpl"})},
        {"fewer names than announced", guia("2", {"T.tpl", "T.001"})},
        {"name with a folder", guia("1", {"T.tpl", "sub/T.001"})},
        {"name with a Windows folder", guia("1", {"T.tpl", "..\\..\\T.001"})},
        {"name ..", guia("1", {"T.tpl", ".."})},
        {"absolute name", guia("1", {"T.tpl", "/etc/passwd"})},
        {"name with a drive", guia("1", {"T.tpl", "C:T.001"})},
        {"name with a blank", guia("1", {"T.tpl", "T 001"})},
        {"name with a query", guia("1", {"T.tpl", "T.001?x=1"})},
        {"the guide itself", guia("1", {"T.tpl", "Guia.inf"})},
        {"a name twice", guia("1", {"T.tpl", "T.tpl"})},
        {"program with a folder", guia("0", {"T.tpl"}, "../T")},
        {"no hash marker", ConCrLf({"r", "1", "n", "0", "p", "T", "l", "T.tpl", kH1, kH1})},
        {"short hash", guia("0", {"T.tpl"}, "T", {kH1, kH1.substr(1)})},
        {"hash not hex", guia("0", {"T.tpl"}, "T", {kH1, std::string(64, 'g')})},
        {"program hash missing", guia("0", {"T.tpl"}, "T", {kH1})},
    };
    // Every bad guide must raise Error rather than return a partial guide.
    for (const auto& [que, bytes] : casos) EXPECT_THROW(LeerGuia(bytes), Error) << que;
}

TEST(Nombres, SoloNombresSimples)
{
    for (const char* bien : {"Trazel.exe", "trazel.001", "T.-005", "a", "A_b-c.9", "001"})
        EXPECT_TRUE(NombreSimple(bien)) << bien;
    for (const char* mal : {"", ".", "..", ".oculto", "-x", "a/b", "a\\b", "C:x", "a b", "a%2f", "a?b", "a#b",
                            "ñandú", "a\x01", "~x"})
        EXPECT_FALSE(NombreSimple(mal)) << mal;
    // Names may be up to 100 characters long; 101 is refused.
    EXPECT_TRUE(NombreSimple(std::string(100, 'a')));
    EXPECT_FALSE(NombreSimple(std::string(101, 'a')));
}

TEST(Firma, SoloLaClaveDelEditorYLosBytesFirmados)
{
    prueba::ParClaves editor, otro;
    const std::string guia = ConCrLf({"r", "1"});
    const std::string firma = editor.Firmar(guia);
    EXPECT_TRUE(FirmaValida(guia, firma, editor.PublicaPem()));
    // Two keys listed (the current and the next one): either signs.
    EXPECT_TRUE(FirmaValida(guia, firma, otro.PublicaPem() + "\ntexto entre claves\n" + editor.PublicaPem()));
    EXPECT_FALSE(FirmaValida(guia, firma, otro.PublicaPem()));
    // A single appended byte is enough to make the check fail.
    EXPECT_FALSE(FirmaValida(guia + " ", firma, editor.PublicaPem()));
    std::string alterada = firma;
    // Flips the low bit of one byte of the signature.
    alterada[5] ^= 1;
    EXPECT_FALSE(FirmaValida(guia, alterada, editor.PublicaPem()));
    // An empty signature or key text gives false rather than an exception.
    EXPECT_FALSE(FirmaValida(guia, "", editor.PublicaPem()));
    EXPECT_FALSE(FirmaValida(guia, firma, ""));
    EXPECT_FALSE(FirmaValida(guia, firma, "no es una clave"));
    EXPECT_EQ(ContarClaves(editor.PublicaPem() + otro.PublicaPem()), 2);
}

TEST(Firma, ClavesIntegradasSeLeen)
{
    // Whatever the build put in, it reads without error; the repository's
    // own file holds public keys only.
    const std::string pem = ClavesIntegradas();
    EXPECT_EQ(pem.find("PRIVATE"), std::string::npos);
    // The count may be zero when the build embedded no keys; the test only requires that reading
    // it succeeds.
    EXPECT_GE(ContarClaves(pem), 0);
}

TEST(Huellas, Sha256)
{
    // These are the standard SHA-256 digests of the empty string and of "abc".
    EXPECT_EQ(TextoDeHash(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(TextoDeHash(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    prueba::CarpetaTemporal dir;
    std::string grande(200000, 'x');
    prueba::PonerBytes(dir.Ruta() / "f", grande);
    // Hashing the file on disk must match hashing the same bytes in memory.
    EXPECT_EQ(Sha256Archivo(dir.Ruta() / "f"), Sha256(grande));
    // A missing path, a directory and a symlink all give an empty result.
    EXPECT_FALSE(Sha256Archivo(dir.Ruta() / "no-existe"));
    EXPECT_FALSE(Sha256Archivo(dir.Ruta()));
    std::filesystem::create_symlink(dir.Ruta() / "f", dir.Ruta() / "enlace");
    EXPECT_FALSE(Sha256Archivo(dir.Ruta() / "enlace"));
    // Text that is not a full hex hash is refused, and a valid hash's text parses back to the same
    // hash.
    EXPECT_FALSE(HashDeTexto("abc"));
    EXPECT_EQ(HashDeTexto(TextoDeHash(Sha256("abc"))), Sha256("abc"));
}

} // namespace
} // namespace trazel::actualizacion
