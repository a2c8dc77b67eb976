/*
 * Tests the Qt printer by replacing its print dialog with a function that chooses PDF output to a
 * given file. Each requested copy becomes its own PDF, with the second copy named with a "-2"
 * suffix, and enough text runs onto a second page. A drawing prints on one page, a cancelled
 * dialog gives zero copies, and an output path that cannot be written throws Error.
 */
#include "platform/qt/impresora_qt.h"

#include "common/error.h"
#include "support/core_test_support.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace trazel::plataforma::qt {
namespace {

namespace fs = std::filesystem;

// "Print to file" chosen in the dialog, with the copies asked for.
ImpresoraQt::Eleccion APdf(const fs::path& archivo, int copias, QString* ofrecido = nullptr)
{
    // The function stands in for the user's choices in the dialog; returning true means the dialog
    // was accepted.
    return [archivo, copias, ofrecido](QPrinter& p) {
        // Records the file name the dialog offers, so the test can check which name is remembered
        // between dialogs.
        if (ofrecido) *ofrecido = p.outputFileName();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(archivo.string()));
        p.setCopyCount(copias);
        return true;
    };
}

int Paginas(const std::string& pdf)
{
    int n = 0;
    for (size_t p = pdf.find("/Type /Page"); p != std::string::npos; p = pdf.find("/Type /Page", p + 1))
        if (pdf.compare(p, 12, "/Type /Pages") != 0) ++n;
    return n;
}

TEST(ImpresoraQt, CadaCopiaEsUnDocumentoPdfPropio)
{
    prueba::CarpetaTemporal dir;
    const fs::path archivo = dir.Ruta() / "informe.pdf";
    QString ofrecido;
    ImpresoraQt impresora(APdf(archivo, 2, &ofrecido));
    // Dialogo returns the number of copies chosen, here 2.
    const int copias = impresora.Dialogo();
    ASSERT_EQ(copias, 2);
    ImprimirCopias(impresora, copias, "Trazel V1.0", [](IImpresora& i) {
        i.Fuente("MS Sans Serif");
        // Enough lines to need a second page.
        for (int k = 0; k < 150; ++k) {
            i.Pieza("\tLínea ");
            i.Linea(std::to_string(k));
        }
    });
    // The second copy is written next to the first, with "-2" inserted before the extension.
    const fs::path segunda = dir.Ruta() / "informe-2.pdf";
    ASSERT_TRUE(fs::exists(archivo));
    ASSERT_TRUE(fs::exists(segunda));
    for (const auto& f : {archivo, segunda}) {
        const std::string pdf = prueba::Bytes(f);
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
        EXPECT_GE(Paginas(pdf), 2) << f;
    }
    // The next dialog offers the file chosen, not the second copy's.
    impresora.Dialogo();
    EXPECT_EQ(ofrecido.toStdString(), archivo.string());
}

TEST(ImpresoraQt, DibujoYDialogoCancelado)
{
    prueba::CarpetaTemporal dir;
    const fs::path archivo = dir.Ruta() / "diagrama.pdf";
    ImpresoraQt impresora(APdf(archivo, 1));
    ASSERT_EQ(impresora.Dialogo(), 1);
    Dibujo d;
    d.ancho = 1440;
    d.alto = 720;
    TrazoDibujo marco;
    marco.tipo = TrazoDibujo::Tipo::Rectangulo;
    marco.ancho = 1440;
    marco.alto = 720;
    TrazoDibujo texto;
    texto.tipo = TrazoDibujo::Tipo::Texto;
    texto.x = 100;
    texto.y = 100;
    texto.ancho = 1200;
    texto.alto = 300;
    texto.texto = "Medidor";
    d.trazos = {marco, texto};
    ImprimirCopias(impresora, 1, "Trazel V1.0", [&](IImpresora& i) { i.Dibujar(d); });
    EXPECT_EQ(Paginas(prueba::Bytes(archivo)), 1);

    // A dialog function that returns false stands for Cancel, so Dialogo reports zero copies.
    ImpresoraQt cancelada([](QPrinter&) { return false; });
    EXPECT_EQ(cancelada.Dialogo(), 0);
}

TEST(ImpresoraQt, UnArchivoQueNoSePuedeEscribirEsUnError)
{
    prueba::CarpetaTemporal dir;
    // The folder "no-existe" is never created, so the output file cannot be opened once printing
    // starts.
    ImpresoraQt impresora(APdf(dir.Ruta() / "no-existe" / "x.pdf", 1));
    ASSERT_EQ(impresora.Dialogo(), 1);
    EXPECT_THROW(ImprimirCopias(impresora, 1, "Trazel V1.0", [](IImpresora& i) { i.Linea("x"); }), Error);
}

} // namespace
} // namespace trazel::plataforma::qt
