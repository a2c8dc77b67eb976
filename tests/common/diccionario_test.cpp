// The dictionary's data and the messages table: their size and integrity,
// and the texts that windows and messages depend on word for word.
#include "common/cp1252.h"
#include "common/diccionario.h"
#include "common/fabricante.h"
#include "common/traduccion.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace trazel {
namespace {

struct Triple {
    const char* clave;
    const char* espanol;
    const char* ingles;
};

// Entries whose Spanish text is not the key, with their English texts.
const Triple kCorregidas[] = {
    {"El valor introducido como ampacidad es incoherente, favor corregirlo para y continuar.",
     "El valor introducido como ampacidad es incoherente, favor corregirlo para continuar.",
     "The value introduced as ampasity is incoherent, please correct it for to continue."},
    {"El valor introducido como capacidad de circuitos es incoherente, favor corregirlo para y continuar.",
     "El valor introducido como capacidad de circuitos es incoherente, favor corregirlo para continuar.",
     "The value introduced as capacity of circuits is incoherent, please correct it for to continue."},
    {"El valor introducido como DEMANDA PROMEDIO es incoherente, favor corregirlo para y continuar.",
     "El valor introducido como DEMANDA PROMEDIO es incoherente, favor corregirlo para continuar.",
     "The value introduced as DEMAND AVERAGE is incoherent, please correct it for to continue."},
    {"El valor introducido como el FACTOR DE PROTECCIÓN PARA EL ALIMENTADOR PRINCIPAL del aparato es incoherente, favor corregirlo para y continuar.",
     "El valor introducido como el FACTOR DE PROTECCIÓN PARA EL ALIMENTADOR PRINCIPAL del aparato es incoherente, favor corregirlo para continuar.",
     "The value introduced as the FACTOR OF PROTECTION FOR THE MAIN FEEDER of the appliance is incoherent, please correct it for to continue. "},
    {"El valor introducido como el FACTOR DE PROTECCIÓN PARA EL CIRCUITO RAMAL  del aparato es incoherente, favor corregirlo para y continuar.",
     "El valor introducido como el FACTOR DE PROTECCIÓN PARA EL CIRCUITO RAMAL  del aparato es incoherente, favor corregirlo para continuar.",
     "The value introduced as the FACTOR OF PROTECTION FOR THE BRANCH CIRCUIT of the applinace is incoherent, please correct it for to continue."},
    {"El valor introducido como el FACTOR DE UTILIZACIÓN del aparato es incoherente, favor corregirlo para y continuar.",
     "El valor introducido como el FACTOR DE UTILIZACIÓN del aparato es incoherente, favor corregirlo para continuar.",
     "The value introduced as the FACTOR OF USE of the appliance is incoherent, please correct it for to continue."},
    {"El valor introducido como FACTOR DE PROTECCIÓN PARA ALIMENTADOR PRINCIPAL es incoherente, favor corregirlo para y continuar.",
     "El valor introducido como FACTOR DE PROTECCIÓN PARA ALIMENTADOR PRINCIPAL es incoherente, favor corregirlo para continuar.",
     "The value introduced as the FACTOR OF PROTECTION FOR MAIN FEEDER is incoherent, please correct it for to continue."},
    {"El valor introducido como FACTOR DE SEGURIDAD es incoherente, favor corregirlo para y continuar.",
     "El valor introducido como FACTOR DE SEGURIDAD es incoherente, favor corregirlo para continuar.",
     "The value introduced as the FACTOR OF SECURITY is incoherent, please correct it for to continue."},
    {"El valor introducido como FACTOR DE UTILIZACIÓN es incoherente, favor corregirlo para y continuar.",
     "El valor introducido como FACTOR DE UTILIZACIÓN es incoherente, favor corregirlo para continuar.",
     "The value introduced as the FACTOR OF USE is incoherent, please correct it for to continue."},
    {"El valor introducido como la capacidad del circuitos es incoherente, favor corregirlo para y continuar.",
     "El valor introducido como la capacidad del circuito es incoherente, favor corregirlo para continuar.",
     "The value introduced as the capacity of the circuit is incoherent, please correct it for to continue."},
    {"El valor introducido como numero de circuitos es incoherente, favor corregirlo para y continuar.",
     "El valor introducido como numero de circuitos es incoherente, favor corregirlo para continuar.",
     "The value introduced as the amount of circuits of the appliance is incoherent, please correct it for to continue."},
    {"El valor introducido para el área de la residencia es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para el área de la residencia es incoherente, favor corregirlo para continuar.",
     "The value introduced as the area of the residence is incoherent, please correct it for to continue."},
    {"El valor introducido para el área del apartamento es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para el área del apartamento es incoherente, favor corregirlo para continuar.",
     "The value introduced as the  area of the apartment is incoherent, please correct it for to continue."},
    {"El valor introducido para el número de la columna es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para el número de la columna es incoherente, favor corregirlo para continuar.",
     "The value introduced as the number of the column is incoherent, please correct it for to continue."},
    {"El valor introducido para el número de la comumna es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para el número de la comumna es incoherente, favor corregirlo para continuar.",
     "The value introduced as the number of the column is incoherent, please correct it for to continue."},
    {"El valor introducido para el total de apartamentos es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para el total de apartamentos es incoherente, favor corregirlo para continuar.",
     "The value introduced as the total of appliances is incoherent, please correct it for to continue."},
    {"El valor introducido para el VOLTAJE DE ALIMENTACIÓN de la residencia es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para el VOLTAJE DE ALIMENTACIÓN de la residencia es incoherente, favor corregirlo para continuar.",
     "The value introduced as the VOLTAGE OF FEEDING of the residence is incoherent, please correct it for to continue."},
    {"El valor introducido para el VOLTAJE DE ALIMENTACIÓN del edificio es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para el VOLTAJE DE ALIMENTACIÓN del edificio es incoherente, favor corregirlo para continuar.",
     "The value introduced as the VOLTAGE OF FEEDING of the building is incoherent, please correct it for to continue."},
    {"El valor introducido para el voltaje del transformador es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para el voltaje del transformador es incoherente, favor corregirlo para continuar.",
     "The value introduced as the voltage of the transformer for this apllince is incoherent, please correct it for to continue."},
    {"El valor introducido para el voltaje es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para el voltaje es incoherente, favor corregirlo para continuar.",
     "The value introduced as the voltage is incoherent, please correct it for to continue."},
    {"El valor introducido para esta cantidad de carga es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para esta cantidad de carga es incoherente, favor corregirlo para continuar.",
     "The value introduced as the amount  of load is incoherent, please correct it for to continue."},
    {"El valor introducido para este porcentaje es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para este porcentaje es incoherente, favor corregirlo para continuar.",
     "The value introduced as the percentage is incoherent, please correct it for to continue."},
    {"El valor introducido para la altura de los apartamentos es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para la altura de los apartamentos es incoherente, favor corregirlo para continuar.",
     "The value introduced as the height of the apartments is incoherent, please correct it for to continue."},
    {"El valor introducido para la ampacidad de la barra es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para la ampacidad de la barra es incoherente, favor corregirlo para continuar.",
     "The value introduced as the ampasity is incoherent, please correct it for to continue."},
    {"El valor introducido para la cantidad de aparatos es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para la cantidad de aparatos es incoherente, favor corregirlo para continuar.",
     "The value introduced as the amount of appliances is incoherent, please correct it for to continue."},
    {"El valor introducido para la cantidad de apartamentos es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para la cantidad de apartamentos es incoherente, favor corregirlo para continuar.",
     "The value introduced as the amount of apartments is incoherent, please correct it for to continue."},
    {"El valor introducido para la cantidad de apartamentos por piso es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para la cantidad de apartamentos por piso es incoherente, favor corregirlo para continuar.",
     "The value introduced as the amount of apartments by floor is incoherent, please correct it for to continue."},
    {"El valor introducido para la cantidad de salida es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para la cantidad de salidas es incoherente, favor corregirlo para continuar.",
     "The value introduced as the amount of exits is incoherent, please correct it for to continue."},
    {"El valor introducido para la cantidad de torres es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para la cantidad de torres es incoherente, favor corregirlo para continuar.",
     "The value introduced as the amount of tower is incoherent, please correct it for to continue."},
    {"El valor introducido para la carga de uso común es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para la carga de uso común es incoherente, favor corregirlo para continuar.",
     "The value introduced as the  loads of common use is incoherent, please correct it for to continue."},
    {"El valor introducido para la distancia es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para la  es incoherente, favor corregirlo para continuar.",
     "The value introduced as the height of the apartments is incoherent, please correct it for to continue."},
    {"El valor introducido para la distanicia es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para la distanicia es incoherente, favor corregirlo para continuar.",
     "The value introduced as the distances is incoherent, please correct it for to continue."},
    {"El valor introducido para la impedancia del transformador es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para la impedancia del transformador es incoherente, favor corregirlo para continuar.",
     "The value introduced as the  impedance of the transformer is incoherent, please correct it for to continue."},
    {"El valor introducido para la perdida es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para la perdida es incoherente, favor corregirlo para continuar.",
     "The value introduced as the lost of the apartments is incoherent, please correct it for to continue."},
    {"El valor introducido para la potencia del transformador es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para la potencia del transformador es incoherente, favor corregirlo para continuar.",
     "The value introduced as the power of the apartments is incoherent, please correct it for to continue."},
    {"El valor introducido para tipo de cable es incoherente, favor corregirlo para y continuar.",
     "El valor introducido para tipo de cable es incoherente, favor corregirlo para continuar.",
     "The value introduced as the  cable type  of the apartments is incoherent, please correct it for to continue."},
    {" y Panel Principal (m):",
     " y Panel Principal (pie):",
     " and Main Panel (feet):"},
    {"&Prefijar...",
     "&Configurar...",
     "&Setup..."},
    {"Calibre del cable ç8awg o Kcmil)",
     "Calibre del cable (awg o Kcmil)",
     "Caliber of the cable (awg or Kcmil)"},
    {"Cancelar",
     "&Cancelar",
     "&Cancel"},
    {"Configurar",
     "&Configurar...",
     "&Setup..."},
    {"De el número de la columna que contiene los valores de la variable dependiente que se va a utilizar:",
     "Dé el número de la columna que contiene los valores de la variable dependiente que se va a utilizar:",
     "Give the number of the column that contains the values of the dependent variable that it will use:"},
    {"De el número de la columna que contiene los valores de la variable independiente que se va a utilizar:",
     "Dé el número de la columna que contiene los valores de la variable independiente que se va a utilizar:",
     "Give the number of the column that contains the values of the independent variable that it will use:"},
    {"De el número de la columna que contiene los valores de los calibres de los Alimentadores:",
     "Dé el número de la columna que contiene los valores de los calibres de los Alimentadores:",
     "Give the number of the column that contains the values of the calibers of the Feeders:"},
    {"De el número de la columna que contiene los valores de los calibres de los Conductores de puesta a tierra:",
     "Dé el número de la columna que contiene los valores de los calibres de los conductores de puesta a tierra:",
     "Give the number of the column that contains the values of the calibers from the condutors of grounding:"},
    {"De el número de la columna que contiene los valores de los calibres de los Conductores que se van a utilizar:",
     "Dé el número de la columna que contiene los valores de los calibres de los conductores que se van a utilizar:",
     "Give the number of the column that contains the values of the calibers of the conductor that will use:"},
    {"De el número de la columna que contiene los valores de resistencia en tuberías Metálicas:",
     "Dé el número de la columna que contiene los valores de resistencia en tuberías Metálicas:",
     "Give the number of the column that contains the resistance values in Metallic tubes:"},
    {"De el número de la columna que contiene los valores de resistencia en tuberías No Metálicas:",
     "Dé el número de la columna que contiene los valores de resistencia en tuberías No Metálicas:",
     "Give the number of the column that contains the resistance values in Non Metallic tubes:"},
    {"Trazel V1.0b",
     "Trazel V1.0c",
     "Trazel V1.0c"},
    {"Distancia entre torre # ",
     "Distancia entre torre #  ",
     "Distance among tower # "},
    {"El tipo de alimentación descrito no esta entre los disponibles, favor corregirlo para y continuar.",
     "El tipo de alimentación descrito no esta entre los disponibles, favor corregirlo para continuar.",
     "The feeding type not described this among the available ones, please correct it for to continue."},
    {"Introduzca el area (m^2) del apartamento #",
     "Introduzca el área (m^2) del apartamento #",
     "Enter the area (m^2) of the apartment #"},
    {"No es necesario Actualizar el Trazel V1.0. ¿Aún desea actulizarlo?",
     "No es necesario Actualizar el Trazel V1.0. ¿Aún desea actualizarlo?",
     "Is not necesary actualize your Trazel V1.0. ¿Do you still want actualizing?"},
    {"Potenica (W)",
     "Potencia (W)",
     "Power (W)"},
    {"Presione aquí para hacer diseño de un casa",
     "Presione aquí para hacer diseño eléctrico de un casa",
     "Press here to make electrical design of a house"},
    {"Presione aquí para hacer diseño de un edificios",
     "Presione aquí para hacer diseño eléctrico de un edificios",
     "Press here to make electric design of a buildings"},
    {"Selccione o escriba el voltaje de alimentación (3 hilos)",
     "Seleccione o escriba el voltaje de alimentación (3 hilos)",
     "Select or writes the feeding voltage (3 threads)"},
    {"Seleccione un lenguaje:",
     "Seleccione lenguaje:",
     "Select un language:"},
    {"Select a language:",
     "Select language:",
     "Seleccione lenguaje:"},
    {"Sleccione o escriba el voltaje de alimentción (3 hilos)",
     "Seleccione o escriba el voltaje de alimentción (3 hilos)",
     "Select or write the feeding voltage (3 threads)"},
    {"Spanish",
     "Español",
     "Spanish"},
    {"y",
     "/",
     "/"},
};

struct Par {
    const char* clave;
    const char* ingles;
};

// English captions, tooltips and messages the windows are built around.
const Par kIngles[] = {
    {"A&rchivo", "&File"},
    {"&Nuevo", "&New"},
    {"&Abrir...", "&Open..."},
    {"&Guardar Diseño", "&Save Design..."},
    {"Guardar Diseño &Como...", "Save Design &As..."},
    {"Abrir Nueva Configuración...", "Open New Configuration..."},
    {"Guardar Configuración Actual...", "Save This Configuratión..."},
    {"&Salir", "&Exit"},
    {"&Opciones", "&Options"},
    {"&Casas...", "&House..."},
    {"&Edificios...", "&Buildings..."},
    {"Calculo de Corr&iente de Corto Circuito...", "Calculate the Short Circuit Current..."},
    {"&Lenguage...", "&Language..."},
    {"S&onido", "S&ound"},
    {"&Inicializar Trazel V1.0", "&Reset Trazel V1.0"},
    {"A&yuda...", "&Help"},
    {"&Ayuda...                   F1", "&Help...                   F1"},
    {"Actualizar...", "Actualize..."},
    {"Sobre &Trazel V1.0...", "About &Trazel V1.0..."},
    {"&Casas", "&House"},
    {"&Edificios", "&Buildings"},
    {"&Icc", "&Icc"},
    {"Presione aquí para configurar el Trazel V1.0", "Press here to configure the Trazel V1.0"},
    {"Presione aquí para hacer los cálculos de Corriente de Corto Circuito",
     "Press here to make the calculations of Current of Short Circuit"},
    {"Trazel V1.0", "Trazel V1.0"},
    {"Diseño Eléctrico en Casas y Edificios", "Electrical design  in Houses and Buildings"},
    {"Esta intentando Inicializar Trazel V1.0, esto causará la perida de los datos que no se halla "
     "guardado y la salida de Trazel V1.0.  ¿Aún desea continuar?",
     "This trying to Initialize Trazel V1. 0, this will cause the lost of the data that is not kept "
     "and the exit of Trazel V1.0. Do you want to continue? "},
    {"Debe iniciar una nueva sesión de Trazel V1.0", "It should begin a new session of Trazel V1.0"},
    {"Si en este momento está en medio de un diseño se recomienda reiniciar el Trazel V1.0.",
     "If at this time it is amid a design it is recommended to restart the Trazel V1.0."},
    {"¡ADVERTENCIA!...", "WARNING! . . . "},
    {"Factor de demanda para aparatos sin preindicaciones",
     "Factor of demand for appliances without preindications"},
    {"Ampacidad de circuitos de carga de uso común (lamparas y tomacorrientes)",
     "Ampasity of general purpose circ. (Lamps and plugs)"},
    {"Cantidad de circuitos de cocina", "Amount of circuits of kitchen"},
    {"Capacidad de cada circuito de cocina", "Capacity of each circuit of kitchen"},
    {"Cantidad de circuitos de lavandería", "Amount of circuits of laundry"},
    {"Capacidad de cada circuito de lavandería", "Capacity of each circuit of laundry"},
    {"Factor de seguridad para circuito ramal", "Factor of safety for circuit branch"},
    {"Factor de seguridad para alimentador", "Factor of safety for feeding"},
    {"Factor de utilización (aparatos resistivos)", "Factor of use (resistives appliances)"},
    {"&Restaurar NEC 1996", "&Restore Nec 1996"},
    {"&Guardar", "&Save"},
    {"Sonido", "Sound"},
    {"Presione para restaurar valores del NEC 1996", "Press to recover values of NEC 1996"},
    {"Presione para guardar estos valores", "Press to keep these values"},
    {"Seleccione para sonido de entrada", "Select for entrance sound"},
    {"Presione para regresar al menú principal", "Press to return to the main menu"},
    {"Entrar &Tablas de NEC...", "Enter NEC Tables..."},
    {"Presione para seleccionar tabals", "Press to select table"},
    {"&Lista de Paneles...", "&List of Panels..."},
    {"Presione para ver y editar lista de paneles disponibles",
     "Press to see and edit list of panels available"},
    {"&Carga General...", "&General purpose..."},
    {"Presione para asignar ponderación de carga general",
     "Press to assign pondering of general purpose load"},
    {"Prefijar (NEC 1996)", "Preset (NEC 1996)"},
    {"Prefijar (Personal)", "Preset (Personal)"},
    {"El archivo ", "The file"},
    {" no existe.", " not exist. "},
    {" no puede ser abierto por Trazel V1.0.", " it can't be opened by Trazel V1. 0."},
    {"Trazel V1.0 es una aplicación diseñada para calcular los distintos parámetros necesarios para "
     "el Diseño de Instalaciones Eléctricas tanto en Residencias como en Edificios.   Para más "
     "información visite:",
     "Trazel V1. 0 are an application designed to calculate the different necessary parameters for "
     "the Design of Electric Installations in Residences and Buildings. For more information visits:"},
    {"Presione aquí para actulizar via WEB...", "Press here to WEB way actualize..."},
    {"&OK", "&OK"},
    {" del:    ", " of:    "},
    {"Actualizando...", "Actualizing..."},
    {"Buscando edición disponible...", "Searching available edition..."},
    {"Si se continua con la actualización los datos no guardados de la presente sesion se perderan. "
     "¿Aún desea continuar?",
     "If you still actualizing, the data in the actual sesion could be lost.  ¿Do you still want "
     "actualizing?"},
    {"&Si", "&Yes"},
    {"&No", "&No"},
    {"Copiando archivos desde internet...", "Copying files from the internet..."},
    {"Favor revisar conección a Internet.", "Please check the internet connection."},
    {"Ha ocurrido un error crítico durante la actualización favor intentar nuevamente.",
     "Critical error ocurred during the actualization, please try again."},
    {"Resto", "Rest"},
    {"Metálica", "Metallic"},
    {"No Metálica", "NonMetallic"},
    {"Horno", "Oven"},
    {"Lavadora de Ropa", "Clothes Washer"},
    {"Lavaplatos", "Dish Washer"},
    {"Refrigerador", "Refrigerator"},
    {"Secadora de Ropa", "Clothes Dryer"},
    {"Triturador de Basura", "Garbage Crusher"},
    {"Estufa Eléctrica", "Electric Stove"},
    {"Acondicionador de Aire", "Air Conditioner"},
    {"Calentador de Agua", "Water Heater"},
    {"[Ningún Aparato]", "[Any Appliance]"},
    {"English", "English"},
};

TEST(Diccionario, EntradasCorregidasTienenSusTextos)
{
    for (const auto& c : kCorregidas) {
        SCOPED_TRACE(c.clave);
        const EntradaDiccionario* e = BuscarEntrada(c.clave);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->espanol, c.espanol);
        EXPECT_EQ(e->ingles, c.ingles);
    }
}

TEST(Diccionario, TextosInglesesDeVentanasYMensajes)
{
    for (const auto& c : kIngles) {
        SCOPED_TRACE(c.clave);
        const EntradaDiccionario* e = BuscarEntrada(c.clave);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->espanol, c.clave);
        EXPECT_EQ(e->ingles, c.ingles);
    }
}

TEST(Diccionario, TamanoEIntegridad)
{
    const auto entradas = EntradasDiccionario();
    ASSERT_EQ(entradas.size(), 640u);
    std::set<std::string_view> claves;
    int igualesAClave = 0;
    for (const auto& e : entradas) {
        SCOPED_TRACE(std::string(e.clave));
        EXPECT_TRUE(claves.insert(e.clave).second) << "duplicate key";
        EXPECT_EQ(BuscarEntrada(e.clave), &e);
        for (std::string_view t : {e.clave, e.espanol, e.ingles}) {
            int perdidos = 0;
            Utf8ACp1252(t, &perdidos);
            EXPECT_EQ(perdidos, 0) << t;
            EXPECT_EQ(t.find_first_of("\r\n"), std::string_view::npos) << t;
        }
        EXPECT_FALSE(e.espanol.empty());
        EXPECT_FALSE(e.ingles.empty());
        if (e.espanol == e.clave)
            ++igualesAClave;
    }
    // All but 69 entries show their key in Spanish: 62 corrected texts and
    // seven texts about the maker that are looked up by the place they go.
    EXPECT_EQ(igualesAClave, 571);
}

TEST(Diccionario, ClavesQueSoloDifierenEnMayusculasOBlancos)
{
    // Exact comparison: these are different entries, not one.
    for (const char* clave : {"Puesta a tierra:", "Puesta a Tierra:", "PUESTA A TIERRA:", "Tubería:",
                              "Tubería: ", "Carga de Uso Común:", "CARGA DE USO COMÚN:"})
        EXPECT_NE(BuscarEntrada(clave), nullptr) << clave;
    EXPECT_EQ(BuscarEntrada("puesta a tierra:"), nullptr);
    EXPECT_EQ(BuscarEntrada("Tubería:  "), nullptr);
    EXPECT_EQ(TraducirCorrecto("Tubería: ", Idioma::Ingles), "Conduit: ");
    EXPECT_EQ(TraducirCorrecto("Tubería:", Idioma::Ingles), "Conduit:");
}

TEST(Diccionario, TextosDelFabricanteSonClaves)
{
    for (const char* clave :
         {fabricante::kNombre, fabricante::kDireccionWeb, fabricante::kCorreo, fabricante::kPais,
          fabricante::kLinea, fabricante::kCreditos, fabricante::kVisiteWeb, fabricante::kDerechos,
          fabricante::kContacto, fabricante::kPieInformeResidencia, fabricante::kPieInformeApartamento,
          fabricante::kPieInformeEdificio, fabricante::kPieDiagramaResidencia,
          fabricante::kPieDiagramaApartamento, fabricante::kPieDiagramaEdificio})
        EXPECT_NE(BuscarEntrada(clave), nullptr) << clave;
    // The web address goes to the browser as it stands, in both languages.
    EXPECT_EQ(TraducirCorrecto(fabricante::kDireccionWeb, Idioma::Ingles), fabricante::kDireccionWeb);
}

// The string literals a source file passes in the arguments `indices` of the
// calls that start with `marca` (the name of a function and its opening
// parenthesis, possibly with the arguments before the ones counted). An
// argument that is not a literal alone (a variable, "..." + x) is left out.
struct Llamada {
    const char* marca;
    std::vector<int> indices;
};

bool Identificador(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// One C++ string literal starting at q (at its quote); q ends after it.
std::string LeerLiteral(const std::string& texto, size_t& q)
{
    std::string literal;
    for (++q; q < texto.size() && texto[q] != '"'; ++q) {
        if (texto[q] == '\\' && q + 1 < texto.size()) {
            ++q;
            literal.push_back(texto[q] == 'n' ? '\n' : texto[q] == 't' ? '\t' : texto[q]);
        } else {
            literal.push_back(texto[q]);
        }
    }
    ++q;
    return literal;
}

void Blancos(const std::string& texto, size_t& q)
{
    while (q < texto.size() && std::isspace(static_cast<unsigned char>(texto[q]))) ++q;
}

// The arguments of a call from just after its opening parenthesis: each as
// its literal text when it is literals only ("..." "..." joined), else null.
std::vector<std::optional<std::string>> Argumentos(const std::string& texto, size_t q)
{
    std::vector<std::optional<std::string>> args;
    while (q < texto.size()) {
        Blancos(texto, q);
        std::optional<std::string> literal;
        if (texto.compare(q, 3, "u8\"") == 0) ++q, ++q;
        if (q < texto.size() && texto[q] == '"') {
            literal = std::string();
            while (q < texto.size() && texto[q] == '"') {
                *literal += LeerLiteral(texto, q);
                Blancos(texto, q);
            }
        }
        // Whatever else the argument holds makes it an expression.
        int nivel = 0;
        bool otra = false;
        while (q < texto.size()) {
            const char c = texto[q];
            if (c == '"') {
                LeerLiteral(texto, q);
                otra = true;
                continue;
            }
            if (c == '\'' && q + 2 < texto.size()) {
                q += texto[q + 1] == '\\' ? 4 : 3;
                otra = true;
                continue;
            }
            if (nivel == 0 && (c == ',' || c == ')')) break;
            if (c == '(' || c == '{' || c == '[') ++nivel;
            if (c == ')' || c == '}' || c == ']') --nivel;
            if (!std::isspace(static_cast<unsigned char>(c))) otra = true;
            ++q;
        }
        args.push_back(otra ? std::nullopt : literal);
        if (q >= texto.size() || texto[q] == ')') break;
        ++q;
    }
    return args;
}

struct Literal {
    std::string archivo;
    std::string texto;
};

std::vector<Literal> LiteralesTraducidos(const std::vector<Llamada>& llamadas)
{
    std::vector<Literal> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(TRAZEL_SOURCE_DIR "/src")) {
        const auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        const std::string texto = s.str();
        for (const Llamada& ll : llamadas) {
            const std::string marca = ll.marca;
            for (size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + 1)) {
                if (p > 0 && Identificador(texto[p - 1]))
                    continue;  // another name ending the same way
                const auto args = Argumentos(texto, p + marca.size());
                for (int i : ll.indices)
                    if (i < static_cast<int>(args.size()) && args[i])
                        out.push_back({e.path().filename().string(), *args[i]});
            }
        }
    }
    return out;
}

// Every literal the program hands to the translation must be a key of the
// dictionary or of the messages table, or the user sees Spanish in an English
// window. That covers the messages of errors and warnings too, which are
// translated where they are shown. The few texts the program shows without
// an entry of their own are listed here on purpose.
TEST(Diccionario, LiteralesDelCodigoSonClaves)
{
    const std::set<std::string> sinEntrada = {
        ", Electrodo de cobre de 8' de largo y 1/2'' de diámetro.",
        "Electrodo de cobre de 8' de largo y 1/2'' de diámetro.",
        "&Economizar",
        "Seleccion que procura mayor economía de recursos",
        "2 Circuito con ",
    };
    const std::vector<Llamada> llamadas = {
        {"TraducirCorrecto(", {0}},
        {"TraducirMensaje(", {0}},
        {"T(", {0}},
        {"Parar(", {0}},
        {"NoNegativo(", {1}},
        {"Error(", {0}},
        {"ErrorArchivo(", {1}},
        {"Danada(", {1}},
        {"Entero(", {3}},
        {"Numero(rel, ", {1}},
        {"Texto(e, ", {0}},
        {"Siguiente(archivo, ", {0}},
        {"SiguienteNumero(archivo, ", {0, 1}},
    };
    const auto literales = LiteralesTraducidos(llamadas);
    for (const Literal& l : literales) {
        if (sinEntrada.count(l.texto))
            continue;
        EXPECT_TRUE(BuscarEntrada(l.texto) || BuscarMensaje(l.texto))
            << l.archivo << ": \"" << l.texto << "\" is a key of neither the dictionary nor the messages";
    }
    // The language change passes its warning and title as literals, and the
    // dwelling calculation and the file readers dozens of messages: a scanner
    // that finds a handful is broken, not satisfied.
    EXPECT_GE(literales.size(), 100u);
}

// Each message shows with its data put in, in Spanish exactly as its key
// reads, in English with every mark of the key and nothing else.
TEST(Mensajes, IntegridadDeLaTabla)
{
    const auto mensajes = EntradasMensajes();
    ASSERT_FALSE(mensajes.empty());
    std::set<std::string_view> claves;
    for (const auto& e : mensajes) {
        SCOPED_TRACE(std::string(e.clave));
        EXPECT_TRUE(claves.insert(e.clave).second) << "duplicate key";
        EXPECT_EQ(BuscarEntrada(e.clave), nullptr) << "also a dictionary key: the dictionary would win";
        EXPECT_EQ(BuscarMensaje(e.clave), &e);
        EXPECT_EQ(e.espanol, e.clave);
        EXPECT_FALSE(e.ingles.empty());
        EXPECT_NE(e.ingles, e.espanol);
        for (std::string_view t : {e.clave, e.ingles}) {
            int perdidos = 0;
            Utf8ACp1252(t, &perdidos);
            EXPECT_EQ(perdidos, 0) << t;
            EXPECT_EQ(t.find_first_of("\r\n"), std::string_view::npos) << t;
        }
        for (char n = '1'; n <= '9'; ++n) {
            const std::string marca = std::string("%") + n;
            EXPECT_EQ(e.clave.find(marca) != std::string_view::npos, e.ingles.find(marca) != std::string_view::npos)
                << marca;
        }
    }
}

} // namespace
} // namespace trazel
