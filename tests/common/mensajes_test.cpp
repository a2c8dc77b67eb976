// The table of the program's own messages: lookup after the dictionary, data
// put in after translation, core errors shown in the user's language, and the
// build refusing a table that would hide or lose a text.
#include "common/error.h"
#include "common/diccionario.h"
#include "common/traduccion.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

namespace trazel {
namespace {

TEST(Mensajes, TraducirCorrectoBuscaEnLaTablaDeMensajes)
{
    const Clave clave("No se puede abrir el archivo");
    ASSERT_EQ(BuscarEntrada(clave.Texto()), nullptr);
    EXPECT_EQ(TraducirCorrecto(clave, Idioma::Espanol), "No se puede abrir el archivo");
    EXPECT_EQ(TraducirCorrecto(clave, Idioma::Ingles), "The file cannot be opened");
    // The dictionary is still looked up first, and a text of neither stays.
    EXPECT_EQ(TraducirCorrecto(Clave("Horno"), Idioma::Ingles), "Oven");
    EXPECT_EQ(TraducirCorrecto(Clave("No se puede abrir el archivo "), Idioma::Ingles),
              "No se puede abrir el archivo ");
}

TEST(Mensajes, LosDatosSePonenDespuesDeTraducir)
{
    const Clave clave("La carpeta del programa indicada en la configuración no se puede usar: %1. Se usará %2.");
    EXPECT_EQ(TraducirMensaje(clave, Idioma::Espanol, {"/x", "/home/u/Trazel"}),
              "La carpeta del programa indicada en la configuración no se puede usar: /x. Se usará /home/u/Trazel.");
    EXPECT_EQ(TraducirMensaje(clave, Idioma::Ingles, {"/x", "/home/u/Trazel"}),
              "The program folder named in the settings cannot be used: /x. /home/u/Trazel will be used.");
}

TEST(Mensajes, Rellenar)
{
    EXPECT_EQ(Rellenar("%2 de %1", {"a", "b"}), "b de a");
    // A datum is put in as it is, even one that looks like a mark.
    EXPECT_EQ(Rellenar("[%1] [%2]", {"%2", "x"}), "[%2] [x]");
    // A mark without a datum, and a percent sign that is no mark, stay.
    EXPECT_EQ(Rellenar("%1 y %3", {"a"}), "a y %3");
    EXPECT_EQ(Rellenar("25 % de %1", {"100"}), "25 % de 100");
    EXPECT_EQ(Rellenar("100 %", {}), "100 %");
}

TEST(Mensajes, ErroresEnElIdiomaDelUsuario)
{
    const Error simple(Clave("La tabla de breakers no tiene capacidades"));
    EXPECT_STREQ(simple.what(), "La tabla de breakers no tiene capacidades");
    EXPECT_EQ(TraducirError(simple, Idioma::Ingles), "The breaker table has no ratings");

    const Error conDatos(Clave("Se esperaba un número y se leyó \"%1\""), {"doce"});
    EXPECT_STREQ(conDatos.what(), "Se esperaba un número y se leyó \"doce\"");
    EXPECT_EQ(TraducirError(conDatos, Idioma::Espanol), "Se esperaba un número y se leyó \"doce\"");
    EXPECT_EQ(TraducirError(conDatos, Idioma::Ingles), "A number was expected and \"doce\" was read");

    const ErrorArchivo archivo("C:\\Trazel\\sistema\\a.set",
                               Clave("La línea %1 del archivo de factores de diseño no es un número"), {"7"});
    EXPECT_STREQ(archivo.what(),
                 "La línea 7 del archivo de factores de diseño no es un número: C:\\Trazel\\sistema\\a.set");
    EXPECT_EQ(Rellenar(archivo.clave(), archivo.datos()),
              "La línea 7 del archivo de factores de diseño no es un número");
    EXPECT_EQ(TraducirError(archivo, Idioma::Ingles),
              "Line 7 of the design factor file is not a number: C:\\Trazel\\sistema\\a.set");

    // A text that is no key (a message made elsewhere) is shown as it is.
    const Error ajeno(Clave("Fallo sin clave 100 %1"));
    EXPECT_EQ(TraducirError(ajeno, Idioma::Ingles), "Fallo sin clave 100 %1");
}

#if defined(TRAZEL_GENERADOR) && !defined(_WIN32)
// Runs the generator on a messages file and a dictionary written for the
// test; gives its exit code and what it printed on the error stream.
int Generar(const prueba::CarpetaTemporal& c, const std::string& mensajes, const std::string& diccionario,
            std::string& errores)
{
    prueba::PonerBytes(c.Ruta() / "mensajes.tsv", mensajes);
    prueba::PonerBytes(c.Ruta() / "diccionario.tsv", diccionario);
    const std::string r = c.Ruta().string();
    const std::string linea = "'" TRAZEL_GENERADOR "' mensajes '" + r + "/mensajes.tsv' '" + r +
                              "/diccionario.tsv' '" + r + "/salida.cpp' 2>'" + r + "/errores.txt'";
    const int estado = std::system(linea.c_str());
    errores = prueba::Bytes(c.Ruta() / "errores.txt");
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

TEST(GeneradorMensajes, RechazaLoQueOcultariaOPerderiaUnTexto)
{
    const std::string diccionario = "# dictionary\n\"Horno\"\t\"Horno\"\t\"Oven\"\n";
    std::string errores;
    {
        prueba::CarpetaTemporal c;
        ASSERT_EQ(Generar(c, "\"Sin datos: %1\"\t\"Sin datos: %1\"\t\"No data: %1\"\n", diccionario, errores), 0)
            << errores;
        const std::string salida = prueba::Bytes(c.Ruta() / "salida.cpp");
        EXPECT_NE(salida.find("EntradasMensajes"), std::string::npos);
        EXPECT_NE(salida.find("No data: %1"), std::string::npos);
    }
    {
        // The dictionary would always win: the message's texts would never show.
        prueba::CarpetaTemporal c;
        EXPECT_EQ(Generar(c, "\"Uno\"\t\"Uno\"\t\"One\"\n\"Horno\"\t\"Horno\"\t\"Stove\"\n", diccionario, errores), 1);
        EXPECT_NE(errores.find("mensajes.tsv:2"), std::string::npos) << errores;
        EXPECT_NE(errores.find("\"Horno\" is already a key of"), std::string::npos) << errores;
        EXPECT_FALSE(std::filesystem::exists(c.Ruta() / "salida.cpp"));
    }
    {
        prueba::CarpetaTemporal c;
        EXPECT_EQ(Generar(c, "\"Uno\"\t\"Uno\"\t\"One\"\n\"Uno\"\t\"Uno\"\t\"Once\"\n", diccionario, errores), 1);
        EXPECT_NE(errores.find("duplicate key \"Uno\""), std::string::npos) << errores;
    }
    {
        // U+2192 has no place in Windows-1252.
        prueba::CarpetaTemporal c;
        EXPECT_EQ(Generar(c, "\"Uno\"\t\"Uno\"\t\"One \xE2\x86\x92\"\n", diccionario, errores), 1);
        EXPECT_NE(errores.find("Windows-1252"), std::string::npos) << errores;
    }
}
#endif

} // namespace
} // namespace trazel
