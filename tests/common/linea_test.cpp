/*
 * Tests the line layer of the program's files. PartirLineas splits text on CRLF, LF or a lone CR,
 * and can stop after a given count. LectorLineas and LeerLinea read lines as numbers or texts and
 * throw ErrorArchivo past the end or on a missing file. EscritorLineas writes Windows-1252 lines
 * ended by CRLF. Any byte must survive a read and a rewrite, and a failed atomic write must leave
 * no stray file.
 */
#include "common/archivo.h"
#include "common/error.h"
#include "common/linea.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace trazel {
namespace {

TEST(PartirLineas, AceptaCualquierFinDeLinea)
{
    EXPECT_EQ(PartirLineas("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(PartirLineas("a\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(PartirLineas("a\rb\r"), (std::vector<std::string>{"a", "b"}));
    // Each CRLF ends one line, and a final line ending adds no empty line after it, so two endings
    // give exactly two empty lines.
    EXPECT_EQ(PartirLineas("\r\n\r\n"), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(PartirLineas("").empty());
}

// The opening of a file is its first lines exactly as the whole split gives
// them, whatever ends them.
TEST(PartirLineas, SoloLasPrimeras)
{
    using Lineas = std::vector<std::string>;
    const struct {
        std::string texto;
        size_t hasta;
        Lineas lineas;
    } casos[] = {
        {"a\r\nb\r\nc\r\n", 2, {"a", "b"}},
        {"a\r\r\nc", 2, {"a", ""}},
        {"a\rb", 2, {"a", "b"}},
        {"a\nb", 5, {"a", "b"}},
        {"\n\n\n\n", 3, {"", "", ""}},
        {"a\r\nb", 0, {}},
        {"uno", 1, {"uno"}},
        {"", 2, {}},
    };
    // Each case must equal the first `hasta` lines of the full split. For example, "a\r\r\nc" with
    // 2 gives "a" then "", because the lone CR ends one line and the CRLF ends the next.
    for (const auto& c : casos) {
        EXPECT_EQ(PartirLineas(c.texto, c.hasta), c.lineas) << ::testing::PrintToString(c.texto);
        const Lineas todas = PartirLineas(c.texto);
        // std::min keeps the prefix inside the full split when `hasta` is larger than it, as in
        // the case {"a\nb", 5}.
        EXPECT_EQ(Lineas(todas.begin(), todas.begin() + static_cast<std::ptrdiff_t>(std::min(c.hasta, todas.size()))),
                  c.lineas);
    }
}

TEST(LeerLinea, DaNumerosYTextosYFallaTrasElFinal)
{
    prueba::CarpetaTemporal dir;
    auto ruta = dir.Ruta() / "t.bak";
    // The last line is the single Windows-1252 byte 0xF3, which must read back as the UTF-8 "ó". "
    // 99 " reads as a number, while "1/0" and the empty line read as texts.
    prueba::PonerBytes(ruta, prueba::ConCrLf({" 99 ", "1/0", "", ".041", "Protecci\xf3n"}));
    LectorLineas l(ruta);
    EXPECT_EQ(LeerLinea(l), Valor(99.0));
    EXPECT_EQ(LeerLinea(l), Valor("1/0"));
    EXPECT_EQ(LeerLinea(l), Valor(""));
    EXPECT_EQ(LeerLinea(l).Numero(), 0.041);
    EXPECT_EQ(LeerLinea(l).Texto(), "Protección");
    EXPECT_TRUE(l.Fin());
    EXPECT_THROW(LeerLinea(l), ErrorArchivo);
}

TEST(LectorLineas, ArchivoQueFaltaEsUnErrorQueLoNombra)
{
    try {
        LectorLineas l("/nonexistent/trazel/x.bak");
        FAIL();
    } catch (const ErrorArchivo& e) {
        EXPECT_NE(std::string(e.what()).find("x.bak"), std::string::npos);
    }
}

TEST(EscritorLineas, EscribeWindows1252ConCrLf)
{
    prueba::CarpetaTemporal dir;
    auto ruta = dir.Ruta() / "p.set";
    EscritorLineas e;
    e.Texto("Para la protección se utilizan Breaker").Numero(0.5).Pieza("BK de ").Pieza("25").FinLinea();
    EscribirAtomico(ruta, e);
    // Numero(0.5) writes " .5 ", with a blank on each side and no leading zero. Each Pieza adds to
    // the same line until FinLinea ends it.
    EXPECT_EQ(prueba::Bytes(ruta), "Para la protecci\xf3n se utilizan Breaker\r\n .5 \r\nBK de 25\r\n");
    int perdidos = 0;
    EscritorLineas raro;
    raro.Texto("Ω €");
    // Ω has no Windows-1252 byte, so it becomes "?" and counts as one lost character; € maps to
    // byte 0x80.
    EXPECT_EQ(raro.Bytes(&perdidos), "? \x80\r\n");
    EXPECT_EQ(perdidos, 1);
}

TEST(EscritorLineas, CadaByteDeUnaLineaSobreviveUnaLecturaYUnaEscritura)
{
    // A panel description or an appliance kind may hold any byte; rewriting
    // another record must not change it, the five unassigned bytes included.
    std::string linea;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n') linea.push_back(static_cast<char>(b));
    prueba::CarpetaTemporal dir;
    auto ruta = dir.Ruta() / "paneles.bak";
    prueba::PonerBytes(ruta, linea + "\r\n\x81\x8d\x8f\x90\x9d\r\n");
    LectorLineas l(ruta);
    EscritorLineas e;
    while (!l.Fin()) e.Texto(l.SiguienteTexto());
    // Starting at -1 shows that Bytes really sets the count, since 0 alone could be the value that
    // was never written.
    int perdidos = -1;
    EXPECT_EQ(e.Bytes(&perdidos), prueba::Bytes(ruta));
    EXPECT_EQ(perdidos, 0);
}

TEST(EscribirComoLeido, UnNumeroEnLaEscrituraDelProgramaYUnTextoTalCual)
{
    // A text that reads as a number came from a box or a file as typed: the
    // designs keep it so, where NumeroOTexto would rewrite it as a number.
    const struct {
        Valor valor;
        const char* linea;
    } casos[] = {
        {Valor(0.5), " .5 "}, {Valor(-20.0), "-20 "}, {Valor("1/0"), "1/0"}, {Valor("0"), "0"}, {Valor(""), ""},
    };
    for (const auto& c : casos) {
        EscritorLineas e;
        EscribirComoLeido(e, c.valor);
        // Valor("0") stays the text "0", while Valor(-20.0) is written in number form as "-20 ".
        EXPECT_EQ(e.Utf8(), std::string(c.linea) + "\r\n");
        auto l = LectorLineas::DesdeTexto(e.Utf8());
        EXPECT_EQ(LeerLinea(l).Texto(), c.valor.Texto()) << c.linea;
    }
}

TEST(EscribirBytesAtomico, UnFalloDejaEnteroElArchivoAnterior)
{
    prueba::CarpetaTemporal dir;
    auto ruta = dir.Ruta() / "sub";
    std::filesystem::create_directories(ruta);  // a folder cannot be replaced by a file
    EXPECT_THROW(EscribirBytesAtomico(ruta, "x"), ErrorArchivo);
    EXPECT_TRUE(std::filesystem::is_directory(ruta));
    // Only the folder is left, so the failed write left no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Ruta()), {}), 1);
}

} // namespace
} // namespace trazel
