/*
 * Reads and writes the special-appliance list, kept as parallel text files where the same line
 * number across every file of the list is one unit. Every reader goes through LeerFilasAparatos,
 * which takes the unit count from the non-empty lines of the power file and records only the first
 * disagreement. LeerFilasNumericas, LeerAparatos and EliminarAparato throw that disagreement,
 * while RepararAparatos writes back the rows that could be read. Every writer first builds the
 * complete new bytes of each file, then passes them all together to EscribirVariosAtomico.
 * ArchivosAparatos sets both the file order and the row width that ComprobarAncho checks.
 */
#include "residence/aparato.h"

#include "common/archivo.h"
#include "common/cp1252.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/linea.h"
#include "common/rutas.h"
#include "common/traduccion.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace trazel {

namespace {

namespace a = archivos;

// Position of the power file in every list: the one that counts the units.
constexpr std::size_t kColumnaPotencia = 1;

// The error_code form of exists returns false instead of throwing when the check fails, so such a
// path also reads as no lines. Bytes are taken as CP-1252 and converted to UTF-8 before being
// split.
std::vector<std::string> LineasSiExiste(const std::filesystem::path& ruta)
{
    std::error_code ec;
    if (!std::filesystem::exists(ruta, ec)) return {};
    return PartirLineas(Cp1252AUtf8(LeerBytes(ruta)));
}

// Counts lines that are not empty wherever they stand, e.g. {"5", "", "7"} counts 2.
std::size_t ContarNoVacias(const std::vector<std::string>& lineas)
{
    return static_cast<std::size_t>(
        std::count_if(lineas.begin(), lineas.end(), [](const std::string& l) { return !l.empty(); }));
}

// A row must have one value per file of the list, e.g. a seven-value residence row passed with
// ListaAparatos::Edificio (eleven files) throws.
void ComprobarAncho(const FilaAparato& fila, ListaAparatos lista)
{
    if (fila.size() != ArchivosAparatos(lista).size())
        throw Error(Clave("Un aparato debe tener un valor por cada archivo de la lista de aparatos"));
}

} // namespace

// Compares the stored kind with both the Spanish key text and its English translation, so either
// spelling matches.
bool EsTipoAparato(std::string_view tipo, Clave claveEspanola)
{
    return tipo == claveEspanola.Texto() || tipo == TraducirCorrecto(claveEspanola, Idioma::Ingles);
}

bool EsTipoResistivo(std::string_view tipo)
{
    for (Clave clave : {Clave("Secadora de Ropa"), Clave("Estufa Eléctrica"), Clave("Horno")})
        if (EsTipoAparato(tipo, clave)) return true;
    return false;
}

// Both lists begin with the same seven names in the same order, so indices 0 to 6 mean the same
// value in either list and kPotencia is at index 1, matching kColumnaPotencia.
const std::vector<const char*>& ArchivosAparatos(ListaAparatos lista)
{
    static const std::vector<const char*> casa = {a::kTipo,    a::kPotencia, a::kVoltaje, a::kAmperio,
                                                  a::kMotRamal, a::kMotPrin, a::kFutil};
    static const std::vector<const char*> edificio = {a::kTipo,    a::kPotencia, a::kVoltaje, a::kAmperio,
                                                      a::kMotRamal, a::kMotPrin, a::kFutil,  a::kFedif,
                                                      a::kFedifT,   a::kNTorre,  a::kNEdif};
    return lista == ListaAparatos::Casa ? casa : edificio;
}

// Only the power file is read, so this count can disagree with what the other files hold.
std::size_t ContarAparatos(const std::filesystem::path& programa)
{
    return ContarNoVacias(LineasSiExiste(RutaReal(programa, a::kPotencia)));
}

LecturaAparatos LeerFilasAparatos(const std::filesystem::path& programa, ListaAparatos lista)
{
    const auto& nombres = ArchivosAparatos(lista);
    std::vector<std::vector<std::string>> lineas;
    for (const char* n : nombres) lineas.push_back(LineasSiExiste(RutaReal(programa, n)));

    // Example: power lines {"100", "", "200", "300"} give esperadas = 3. The loop below stops at i
    // = 1, leaving filas = 1, and the extra "300" found later is not reported, because only the
    // first fallo is kept.
    const std::size_t esperadas = ContarNoVacias(lineas[kColumnaPotencia]);
    std::size_t filas = esperadas;
    LecturaAparatos r;
    // Units are read by position and counted by the power lines that are not
    // empty: an empty power line among them would pair each later power with
    // the next unit's other values.
    const auto& potencias = lineas[kColumnaPotencia];
    for (std::size_t i = 0; i < std::min(esperadas, potencias.size()); ++i)
        if (potencias[i].empty()) {
            filas = i;
            r.fallo = ErrorArchivo(RutaReal(programa, nombres[kColumnaPotencia]).string(),
                                   Clave("El archivo tiene una línea vacía en el lugar del aparato %1"),
                                   {std::to_string(i + 1)});
            break;
        }
    for (std::size_t f = 0; f < nombres.size(); ++f) {
        const auto& l = lineas[f];
        std::optional<Clave> motivo;
        std::vector<std::string> datos;
        // A short file also lowers filas to its own length, so every l[i] read below stays inside
        // every file. Empty lines past esperadas are not an error; only a non-empty one is.
        if (l.size() < esperadas) {
            filas = std::min(filas, l.size());
            motivo = Clave("El archivo tiene %1 aparatos y se esperaban %2");
            datos = {std::to_string(l.size()), std::to_string(esperadas)};
        } else if (std::any_of(l.begin() + static_cast<std::ptrdiff_t>(esperadas), l.end(),
                               [](const std::string& s) { return !s.empty(); })) {
            motivo = Clave("El archivo tiene más aparatos que los %1 esperados");
            datos = {std::to_string(esperadas)};
        }
        // Only the first disagreement is kept; later files can still lower filas.
        if (motivo && !r.fallo) r.fallo = ErrorArchivo(RutaReal(programa, nombres[f]).string(), *motivo, datos);
    }
    for (std::size_t i = 0; i < filas; ++i) {
        FilaAparato fila;
        for (const auto& l : lineas) fila.push_back(ValorLeido(l[i]));
        r.filas.push_back(std::move(fila));
    }
    return r;
}

// Nothing is written when the files agree; otherwise the rows before the damage replace every
// file.
std::optional<ListaReparada> RepararAparatos(const std::filesystem::path& programa, ListaAparatos lista)
{
    LecturaAparatos lectura = LeerFilasAparatos(programa, lista);
    if (!lectura.fallo) return std::nullopt;
    EscribirFilasAparatos(programa, lectura.filas, lista);
    return ListaReparada{std::move(*lectura.fallo), lectura.filas.size()};
}

FilaAparato FilaDe(const RegistroAparato& r)
{
    return {Valor(r.tipo),     Valor(r.potencia), Valor(r.voltaje), Valor(r.amperio),
            Valor(r.motramal), Valor(r.motprin),  Valor(r.futil)};
}

// at() throws std::out_of_range for a k past the row, before any ErrorArchivo is built.
double NumeroDeFila(const FilaAparato& fila, std::size_t k, const std::string& origen)
{
    if (!fila.at(k).EsNumero())
        throw ErrorArchivo(origen, Clave("El valor \"%1\" del aparato no es un número"), {CitaLinea(fila[k].Texto())});
    return fila[k].Numero();
}

RegistroAparato RegistroDe(const FilaAparato& fila, const std::string& origen)
{
    // At least seven values are needed; any values beyond the seventh, such as a building's own
    // files, are ignored.
    if (fila.size() < 7) throw ErrorArchivo(origen, Clave("Faltan valores del aparato"));
    RegistroAparato r;
    r.tipo = fila[0].Texto();
    r.potencia = NumeroDeFila(fila, 1, origen);
    r.voltaje = NumeroDeFila(fila, 2, origen);
    r.amperio = NumeroDeFila(fila, 3, origen);
    r.motramal = NumeroDeFila(fila, 4, origen);
    r.motprin = NumeroDeFila(fila, 5, origen);
    r.futil = NumeroDeFila(fila, 6, origen);
    return r;
}

std::vector<FilaAparato> LeerFilasNumericas(const std::filesystem::path& programa, ListaAparatos lista)
{
    const auto& nombres = ArchivosAparatos(lista);
    auto lectura = LeerFilasAparatos(programa, lista);
    if (lectura.fallo) throw *lectura.fallo;
    for (std::size_t i = 0; i < lectura.filas.size(); ++i) {
        const auto& fila = lectura.filas[i];
        // Starts at 1 because index 0, the kind, is allowed to be text.
        for (std::size_t k = 1; k < nombres.size(); ++k)
            if (!fila[k].EsNumero())
                throw ErrorArchivo(RutaReal(programa, nombres[k]).string(),
                                   Clave("La línea %1 (\"%2\") no es un número"),
                                   {std::to_string(i + 1), CitaLinea(fila[k].Texto())});
    }
    return std::move(lectura.filas);
}

std::vector<RegistroAparato> LeerAparatos(const std::filesystem::path& programa)
{
    std::vector<RegistroAparato> registros;
    for (const FilaAparato& fila : LeerFilasNumericas(programa, ListaAparatos::Casa))
        registros.push_back(RegistroDe(fila, RutaReal(programa, archivos::kTipo).string()));
    return registros;
}

void AgregarFilaAparato(const std::filesystem::path& programa, const FilaAparato& fila, int veces,
                        ListaAparatos lista)
{
    ComprobarAncho(fila, lista);
    // The width is checked even when nothing will be appended; zero or a negative count writes
    // nothing.
    if (veces <= 0) return;
    // A whole page or nothing: appending file by file, a full disk halfway
    // would leave the files out of step, one unit in some and not in others.
    const auto& nombres = ArchivosAparatos(lista);
    std::vector<ArchivoNuevo> salida;
    for (std::size_t k = 0; k < nombres.size(); ++k) {
        const std::filesystem::path ruta = RutaReal(programa, nombres[k]);
        std::error_code ec;
        // Reading every file first finds anything standing in a file's place
        // before a file is replaced, not halfway through the renames.
        std::string bytes = std::filesystem::exists(ruta, ec) ? LeerBytes(ruta) : std::string();
        EscritorLineas e;
        // Each copy is written value by value in the form it was read, so a number typed as text
        // stays text.
        for (int v = 0; v < veces; ++v) EscribirComoLeido(e, fila[k]);
        bytes += e.Bytes();
        salida.push_back({ruta, std::move(bytes)});
    }
    EscribirVariosAtomico(salida);
}

void AgregarAparato(const std::filesystem::path& programa, const RegistroAparato& r, int veces)
{
    AgregarFilaAparato(programa, FilaDe(r), veces, ListaAparatos::Casa);
}

void EscribirFilasAparatos(const std::filesystem::path& programa, const std::vector<FilaAparato>& filas,
                           ListaAparatos lista)
{
    const auto& nombres = ArchivosAparatos(lista);
    // Every row is checked before any file is built, so a bad row leaves all files untouched.
    for (const auto& f : filas) ComprobarAncho(f, lista);
    // All files or none: a full disk or a missing folder leaves the list as it was.
    std::vector<ArchivoNuevo> salida;
    for (std::size_t k = 0; k < nombres.size(); ++k) {
        EscritorLineas e;
        for (const auto& f : filas) EscribirComoLeido(e, f[k]);
        salida.push_back({RutaReal(programa, nombres[k]), e.Bytes()});
    }
    EscribirVariosAtomico(salida);
}

void EscribirAparatos(const std::filesystem::path& programa, const std::vector<RegistroAparato>& registros)
{
    std::vector<FilaAparato> filas;
    for (const auto& r : registros) filas.push_back(FilaDe(r));
    EscribirFilasAparatos(programa, filas, ListaAparatos::Casa);
}

std::size_t EliminarAparato(const std::filesystem::path& programa, std::size_t indice, ListaAparatos lista)
{
    auto lectura = LeerFilasAparatos(programa, lista);
    // Files that disagree are a damaged list: rewriting them from what could
    // be read would drop lines without a word.
    if (lectura.fallo) throw *lectura.fallo;
    // An index past the end returns the current count without rewriting anything.
    if (indice >= lectura.filas.size()) return lectura.filas.size();
    lectura.filas.erase(lectura.filas.begin() + static_cast<std::ptrdiff_t>(indice));
    EscribirFilasAparatos(programa, lectura.filas, lista);
    return lectura.filas.size();
}

void AbrirAparatosParaAgregar(const std::filesystem::path& programa, ListaAparatos lista)
{
    for (const char* nombre : ArchivosAparatos(lista)) AgregarBytes(RutaReal(programa, nombre), "");
}

void VaciarAparatos(const std::filesystem::path& programa, ListaAparatos lista)
{
    EscribirFilasAparatos(programa, {}, lista);
}

} // namespace trazel
