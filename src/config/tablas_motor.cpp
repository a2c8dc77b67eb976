#include "config/tablas_motor.h"

#include "common/archivo.h"
#include "common/cp1252.h"
#include "common/error.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "common/unidades.h"
#include "config/catalogo_paneles.h"
#include "config/tablas_integradas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>
#include <span>
#include <utility>

namespace trazel {

namespace {

bool Blanca(const std::string& l) { return l.find_first_not_of(' ') == std::string::npos; }

// An editor or a hand edit easily leaves an empty line after the last one;
// every table ends where its values end. Not the panel catalogue, whose
// description may be an empty line.
using VistaLineas = std::span<const std::string>;

VistaLineas SinBlancasAlFinal(const std::vector<std::string>& l)
{
    size_t n = l.size();
    while (n > 0 && Blanca(l[n - 1])) --n;
    return VistaLineas(l).first(n);
}

std::string Texto(size_t n) { return std::to_string(n); }

// `que` is the message; "%1", "%2"... in it mark where the data go.
[[noreturn]] void Danada(const char* relativo, Clave que, std::vector<std::string> datos = {})
{
    throw ErrorArchivo(relativo, que, CitasLineas(std::move(datos)));
}

// A header line that must hold a whole number from `minimo` up; `que` names
// the line and marks where its text goes.
int Entero(const char* relativo, const std::string& linea, int minimo, Clave que)
{
    auto n = LeerNumero(linea);
    if (!n || *n != std::floor(*n) || *n < minimo || *n > 1e6) Danada(relativo, que, {linea});
    return static_cast<int>(*n);
}

// No engineering table nor catalogue comes near this many rows: a longer one
// is a damaged or hostile file, refused before its rows are looked at.
void FilasAlAlcance(const char* relativo, size_t filas, Clave que)
{
    if (filas > kMaximoFilasTabla) Danada(relativo, que, {Texto(filas), Texto(kMaximoFilasTabla)});
}

constexpr Clave kDemasiadasFilas = Clave("La tabla tiene %1 filas; ninguna tabla real pasa de %2");

// The first row (from 0, in table order) whose value an earlier row already
// holds, with the first row holding it. Sorting keeps a long table from
// taking hours, as a search per row would.
std::optional<std::pair<size_t, size_t>> PrimeraRepeticion(const std::vector<double>& valores)
{
    std::vector<size_t> orden(valores.size());
    std::iota(orden.begin(), orden.end(), size_t{0});
    std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return valores[a] < valores[b]; });
    std::optional<std::pair<size_t, size_t>> primera;
    size_t inicio = 0;  // where the run of equal values begins in `orden`
    for (size_t i = 1; i < orden.size(); ++i) {
        if (valores[orden[i]] != valores[orden[inicio]]) {
            inicio = i;
        } else if (!primera || orden[i] < primera->first) {
            primera = std::make_pair(orden[i], orden[inicio]);
        }
    }
    return primera;
}

// Reads the rows with `filas`, which fills `vistos` row by row, and reports a
// repeated value with `repetida(fila, anterior)` as a reading that checked
// each row against the earlier ones would: a repeat before the first other
// fault is the fault named.
template <class Filas, class Repetida>
void FilasSinRepetir(const std::vector<double>& vistos, Filas filas, Repetida repetida)
{
    try {
        filas();
    } catch (const ErrorArchivo&) {
        if (const auto r = PrimeraRepeticion(vistos)) repetida(r->first, r->second);
        throw;
    }
    if (const auto r = PrimeraRepeticion(vistos)) repetida(r->first, r->second);
}

// A cell the NEC leaves empty is written with dots or dashes ("....", "--",
// "—"): a text with no digit at all. A cell with a digit in it was meant as a
// number, so "23O" or "2,5" is a mistake, never an empty cell.
bool SinValor(const std::string& celda)
{
    return std::none_of(celda.begin(), celda.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The AWG sizes in the order of the NEC tables, thinnest first. Between two
// of them a conductor table never skips one: every gauge from 18 to 4/0 has
// its own row, so a gap is a row lost while the table was entered.
constexpr std::array<const char*, 15> kSerieAWG = {"18", "16", "14", "12", "10", "8",   "6",  "4",
                                                   "3",  "2",  "1",  "1/0", "2/0", "3/0", "4/0"};

std::optional<size_t> PosicionAWG(const std::string& calibre)
{
    const auto n = LeerNumero(calibre);
    for (size_t i = 0; i < kSerieAWG.size(); ++i) {
        if (n ? LeerNumero(kSerieAWG[i]) == n : calibre == kSerieAWG[i]) return i;
    }
    return std::nullopt;
}

constexpr Clave kCalibreConductores = Clave(
    "La tabla de conductores está dañada: en la fila %1, columna %2, el calibre \"%3\" no es un número ni 1/0, 2/0, "
    "3/0 o 4/0");

void LeerConductores(VistaLineas l, TablasMotor& t)
{
    const char* rel = archivos::kConductores;
    if (l.size() < 4) Danada(rel, Clave("La tabla de conductores está dañada: le faltan líneas de encabezado"));
    const int columnas = Entero(
        rel, l[0], 1, Clave("La tabla está dañada: el número de columnas no es un número entero válido (\"%1\")"));
    const int colCalibre = Entero(
        rel, l[1], 1, Clave("La tabla está dañada: la columna de calibres no es un número entero válido (\"%1\")"));
    const int colAmpacidad = Entero(
        rel, l[2], 1, Clave("La tabla está dañada: la columna de ampacidades no es un número entero válido (\"%1\")"));
    if (colCalibre > columnas || colAmpacidad > columnas)
        Danada(rel, Clave("La tabla de conductores está dañada: una columna elegida pasa del número de columnas"));
    t.DescTablaConductores = l[3];
    const size_t celdas = l.size() - 4;
    if (celdas == 0) Danada(rel, Clave("La tabla de conductores no tiene filas"));
    const size_t n = static_cast<size_t>(columnas);
    if (celdas % n != 0)
        Danada(rel, Clave("La tabla de conductores está dañada: sus %1 celdas no llenan filas completas de %2"),
               {Texto(celdas), Texto(n)});
    FilasAlAlcance(rel, celdas / n, kDemasiadasFilas);
    // The size search takes the first row, in table order, whose ampacity
    // carries the current: the rows must run from the thinnest size up.
    double kcmilAnterior = 0;
    for (size_t fila = 0; fila < celdas / n; ++fila) {
        const std::string& calibre = l[4 + fila * n + static_cast<size_t>(colCalibre - 1)];
        const std::string& ampacidad = l[4 + fila * n + static_cast<size_t>(colAmpacidad - 1)];
        const std::string numeroFila = Texto(fila + 1);
        const auto kcmil = KcmilDeCalibre(calibre);
        if (!kcmil) Danada(rel, kCalibreConductores, {numeroFila, Texto(static_cast<size_t>(colCalibre)), calibre});
        if (!LeerNumero(ampacidad) && !SinValor(ampacidad))
            Danada(rel, Clave("La tabla de conductores está dañada: en la fila %1, columna %2, la ampacidad \"%3\" no es "
                              "un número"),
                   {numeroFila, Texto(static_cast<size_t>(colAmpacidad)), ampacidad});
        if (fila > 0) {
            const std::string& anterior = l[4 + (fila - 1) * n + static_cast<size_t>(colCalibre - 1)];
            if (!(*kcmil > kcmilAnterior))
                Danada(rel,
                       Clave("La tabla de conductores está dañada: en la fila %1, columna %2, el calibre \"%3\" no es "
                             "más grueso que el de la fila anterior (\"%4\")"),
                       {numeroFila, Texto(static_cast<size_t>(colCalibre)), calibre, anterior});
            const auto a = PosicionAWG(anterior), b = PosicionAWG(calibre);
            if (a && b && *b != *a + 1)
                Danada(rel,
                       Clave("La tabla de conductores está dañada: en la fila %1, columna %2, el calibre \"%3\" sigue "
                             "al \"%4\" de la fila anterior: falta la fila del calibre %5"),
                       {numeroFila, Texto(static_cast<size_t>(colCalibre)), calibre, anterior, kSerieAWG[*a + 1]});
        }
        kcmilAnterior = *kcmil;
        t.Calibres.push_back(ValorLeido(calibre));
        t.Ampacidades.push_back(ValorLeido(ampacidad));
    }
    const Valor& ultima = t.Ampacidades.back();
    if (!ultima.EsNumero() || !(ultima.Numero() > 0))
        Danada(rel, Clave("La tabla de conductores está dañada: la última fila no tiene una ampacidad mayor que cero"));
}

void LeerBreakers(VistaLineas l, TablasMotor& t)
{
    const char* rel = archivos::kBreakers;
    if (l.size() < 2) Danada(rel, Clave("La tabla de breakers no tiene capacidades"));
    FilasAlAlcance(rel, l.size() - 1, kDemasiadasFilas);
    t.DescTablaBreakers = l[0];
    // The breaker is the smallest rating above the current wherever it
    // stands in the list, so the order is free; a rating twice is a slip.
    auto filas = [&] {
        for (size_t i = 1; i < l.size(); ++i) {
            const std::string fila = Texto(i);
            const auto r = LeerNumero(l[i]);
            if (!r)
                Danada(rel,
                       Clave("La tabla de breakers está dañada: en la fila %1, la capacidad \"%2\" no es un número"),
                       {fila, l[i]});
            if (!(*r > 0))
                Danada(rel,
                       Clave("La tabla de breakers está dañada: en la fila %1, la capacidad \"%2\" no es mayor que "
                             "cero"),
                       {fila, l[i]});
            t.CapacidadesBreaker.push_back(*r);
        }
    };
    FilasSinRepetir(t.CapacidadesBreaker, filas, [&](size_t fila, size_t anterior) {
        Danada(rel,
               Clave("La tabla de breakers está dañada: en la fila %1, la capacidad \"%2\" repite la de la fila %3"),
               {Texto(fila + 1), l[fila + 1], Texto(anterior + 1)});
    });
}

void LeerPaneles(const std::vector<std::string>& l, TablasMotor& t)
{
    const char* rel = archivos::kPaneles;
    FilasAlAlcance(rel, l.size() / 4,
                   Clave("El catálogo de paneles tiene %1 registros; ningún catálogo real pasa de %2"));
    const CatalogoLeido c = PartirCatalogo(l);
    if (c.registros.empty() && !c.colaIncompleta) Danada(rel, Clave("El catálogo de paneles está vacío"));
    if (c.colaIncompleta)
        Danada(rel,
               Clave("El catálogo de paneles está dañado: el registro %1 está incompleto (tiene %2 de sus 4 líneas)"),
               {Texto(c.registros.size() + 1), Texto(l.size() % 4)});
    for (size_t k = 0; k < c.registros.size(); ++k) {
        const RegistroPanel& r = c.registros[k];
        const std::string registro = Texto(k + 1);
        if (!r.fases.EsNumero())
            Danada(rel,
                   Clave("El catálogo de paneles está dañado: en el registro %1, el número de fases no es un número "
                         "(\"%2\")"),
                   {registro, r.lineas[0]});
        if (!r.espacios.EsNumero())
            Danada(rel,
                   Clave("El catálogo de paneles está dañado: en el registro %1, el número de espacios no es un número "
                         "(\"%2\")"),
                   {registro, r.lineas[1]});
        if (!r.amperios.EsNumero())
            Danada(rel,
                   Clave("El catálogo de paneles está dañado: en el registro %1, la capacidad de la barra no es un "
                         "número (\"%2\")"),
                   {registro, r.lineas[2]});
        t.PanelesCatalogo.push_back({r.fases, r.espacios, r.amperios, r.descripcion});
    }
}

void LeerCargaGeneral(VistaLineas l, TablasMotor& t)
{
    const char* rel = archivos::kCargaGeneral;
    if (l.empty()) Danada(rel, Clave("La tabla de carga general está vacía"));
    // With no block at all every load would have no demand: the feeder would
    // silently leave out the whole general load.
    const int filas = Entero(
        rel, l[0], 0, Clave("La tabla está dañada: el número de bloques no es un número entero válido (\"%1\")"));
    if (filas == 0) Danada(rel, Clave("La tabla de carga general no tiene bloques"));
    FilasAlAlcance(rel, static_cast<size_t>(filas), kDemasiadasFilas);
    if (l.size() < 1 + 2 * static_cast<size_t>(filas))
        Danada(rel, Clave("La tabla de carga general está dañada: anuncia %1 bloques y tiene menos"),
               {std::to_string(filas)});
    for (int i = 0; i < filas; ++i) {
        BloqueCarga b;
        const std::string& bloque = l[1 + 2 * i];
        b.bloque = ValorLeido(bloque);
        if (i + 1 < filas && !b.bloque.EsNumero())
            Danada(rel, Clave("La tabla de carga general está dañada: el bloque \"%1\" no es un número"), {bloque});
        const auto porcentaje = LeerNumero(l[2 + 2 * i]);
        if (!porcentaje)
            Danada(rel, Clave("La tabla está dañada: un porcentaje no es un número (\"%1\")"), {l[2 + 2 * i]});
        b.porcentaje = *porcentaje;
        t.TablaCargaGeneral.push_back(std::move(b));
    }
}

constexpr Clave kCalibreTierra = Clave(
    "La tabla de puesta a tierra está dañada: en la fila %1, columna %2, el calibre \"%3\" no es un número ni 1/0, "
    "2/0, 3/0 o 4/0");

void LeerTierra(VistaLineas l, TablasMotor& t)
{
    const char* rel = archivos::kTierra;
    if (l.empty()) Danada(rel, Clave("La tabla de puesta a tierra está vacía"));
    t.DescTablaTierra = l[0];
    if ((l.size() - 1) % 3 != 0)
        Danada(rel, Clave("La tabla de puesta a tierra está dañada: su última fila está incompleta"));
    FilasAlAlcance(rel, (l.size() - 1) / 3, kDemasiadasFilas);
    // The calculation takes the first row whose range holds the feeder: the
    // ranges run from the thinnest feeder up.
    double inferiorAnterior = 0;
    for (size_t i = 1; i < l.size(); i += 3) {
        const std::string fila = Texto((i - 1) / 3 + 1);
        std::array<double, 3> kcmil{};
        for (size_t c = 0; c < 3; ++c) {
            const auto k = KcmilDeCalibre(l[i + c]);
            if (!k) Danada(rel, kCalibreTierra, {fila, Texto(c + 1), l[i + c]});
            kcmil[c] = *k;
        }
        if (kcmil[0] > kcmil[1])
            Danada(rel,
                   Clave("La tabla de puesta a tierra está dañada: en la fila %1, el límite inferior \"%2\" (columna 1) "
                         "pasa del superior \"%3\" (columna 2)"),
                   {fila, l[i], l[i + 1]});
        if (i > 1 && !(kcmil[0] > inferiorAnterior))
            Danada(rel,
                   Clave("La tabla de puesta a tierra está dañada: en la fila %1, columna 1, el límite inferior \"%2\" "
                         "no es más grueso que el de la fila anterior (\"%3\")"),
                   {fila, l[i], l[i - 3]});
        inferiorAnterior = kcmil[0];
        t.TablaTierra.push_back({ValorLeido(l[i]), ValorLeido(l[i + 1]), ValorLeido(l[i + 2])});
    }
}

// The resistance table as the building calculation reads it: whole rows, a
// size in every row, each size once, and in the two chosen columns a
// resistance above zero (it divides by them) or a cell the NEC leaves empty,
// with at least one resistance in each.
void LeerResistencias(VistaLineas l, TablaResistencias& t)
{
    const char* rel = archivos::kResistencias;
    if (l.size() < 5) Danada(rel, Clave("La tabla de resistencias está dañada: le faltan líneas de encabezado"));
    const Clave cabecera = Clave("La tabla está dañada: el número de columnas no es un número entero válido (\"%1\")");
    const int columnas = Entero(rel, l[0], 1, cabecera);
    const std::array<int, 3> col = {Entero(rel, l[1], 1, cabecera), Entero(rel, l[2], 1, cabecera),
                                    Entero(rel, l[3], 1, cabecera)};
    for (int c : col)
        if (c > columnas)
            Danada(rel, Clave("La tabla de resistencias está dañada: una columna elegida pasa del número de columnas"));
    t.DescTablaResist = l[4];
    const size_t n = static_cast<size_t>(columnas);
    const size_t celdas = l.size() - 5;
    if (celdas % n != 0)
        Danada(rel, Clave("La tabla de resistencias está dañada: sus %1 celdas no llenan filas completas de %2"),
               {Texto(celdas), Texto(n)});
    FilasAlAlcance(rel, celdas / n, kDemasiadasFilas);
    std::vector<double> vistos;
    std::array<bool, 2> conValor = {false, false};
    auto filas = [&] {
        for (size_t fila = 0; fila < celdas / n; ++fila) {
            auto celda = [&](int c) -> const std::string& { return l[5 + fila * n + static_cast<size_t>(c - 1)]; };
            const std::string numeroFila = Texto(fila + 1);
            const std::string& calibre = celda(col[0]);
            const auto kcmil = KcmilDeCalibre(calibre);
            if (!kcmil)
                Danada(rel,
                       Clave("La tabla de resistencias está dañada: en la fila %1, columna %2, el calibre \"%3\" no es "
                             "un número ni 1/0, 2/0, 3/0 o 4/0"),
                       {numeroFila, Texto(static_cast<size_t>(col[0])), calibre});
            vistos.push_back(*kcmil);
            for (size_t k = 1; k < 3; ++k) {
                const std::string& r = celda(col[k]);
                const auto ohm = LeerNumero(r);
                if (!ohm) {
                    if (SinValor(r)) continue;
                    Danada(rel,
                           Clave("La tabla de resistencias está dañada: en la fila %1, columna %2, la resistencia "
                                 "\"%3\" no es un número"),
                           {numeroFila, Texto(static_cast<size_t>(col[k])), r});
                }
                if (!(*ohm > 0) || !std::isfinite(*ohm))
                    Danada(rel,
                           Clave("La tabla de resistencias está dañada: en la fila %1, columna %2, la resistencia "
                                 "\"%3\" no es mayor que cero"),
                           {numeroFila, Texto(static_cast<size_t>(col[k])), r});
                conValor[k - 1] = true;
            }
            t.Calibres.push_back(ValorLeido(calibre));
            t.NoMetalica.push_back(ValorLeido(celda(col[1])));
            t.Metalica.push_back(ValorLeido(celda(col[2])));
        }
    };
    FilasSinRepetir(vistos, filas, [&](size_t fila, size_t anterior) {
        const std::string& calibre = l[5 + fila * n + static_cast<size_t>(col[0] - 1)];
        Danada(rel,
               Clave("La tabla de resistencias está dañada: en la fila %1, columna %2, el calibre \"%3\" ya está en "
                     "la fila %4"),
               {Texto(fila + 1), Texto(static_cast<size_t>(col[0])), calibre, Texto(anterior + 1)});
    });
    for (size_t k = 1; k < 3; ++k)
        if (!conValor[k - 1])
            Danada(rel, Clave("Ninguna fila tiene una resistencia numérica en la columna %1."),
                   {Texto(static_cast<size_t>(col[k]))});
}

bool ClaveSecadoras(const std::string& v)
{
    if (LeerNumero(v)) return true;
    const size_t guion = v.find('-');
    return guion != std::string::npos && LeerNumero(v.substr(0, guion)) && LeerNumero(v.substr(guion + 1));
}

// Pairs of a number of dryers (or a range such as 11-13) and its demand
// factor in percent.
void ComprobarSecadoras(VistaLineas l)
{
    const char* rel = archivos::kDemandaSecadoras;
    if (l.size() < 2 || l.size() % 2 != 0)
        Danada(rel,
               Clave("El texto da %1 valores que empiezan con una cifra; la tabla necesita pares de cantidad de "
                     "secadoras y porcentaje."),
               {Texto(l.size())});
    FilasAlAlcance(rel, l.size() / 2, kDemasiadasFilas);
    for (size_t i = 0; i < l.size(); i += 2) {
        if (!ClaveSecadoras(l[i]))
            Danada(rel, Clave("La cantidad de secadoras \"%1\" no es un número ni un intervalo como 11-13."), {l[i]});
        if (!LeerNumero(l[i + 1]))
            Danada(rel, Clave("El porcentaje \"%1\" de la cantidad \"%2\" no es un número."), {l[i + 1], l[i]});
    }
}

bool Es(const char* relativo, const char* nombre) { return std::strcmp(relativo, nombre) == 0; }

// Reads or checks one table by its relative name, as the calculations take
// it; a file no calculation reads as a table passes.
void LeerTabla(const char* relativo, const std::vector<std::string>& lineas, TablasMotor& t)
{
    if (Es(relativo, archivos::kConductores)) LeerConductores(SinBlancasAlFinal(lineas), t);
    else if (Es(relativo, archivos::kBreakers)) LeerBreakers(SinBlancasAlFinal(lineas), t);
    else if (Es(relativo, archivos::kPaneles)) LeerPaneles(lineas, t);
    else if (Es(relativo, archivos::kCargaGeneral)) LeerCargaGeneral(SinBlancasAlFinal(lineas), t);
    else if (Es(relativo, archivos::kTierra)) LeerTierra(SinBlancasAlFinal(lineas), t);
    else if (Es(relativo, archivos::kResistencias)) {
        TablaResistencias r;
        LeerResistencias(SinBlancasAlFinal(lineas), r);
    }
    else if (Es(relativo, archivos::kDemandaSecadoras)) ComprobarSecadoras(SinBlancasAlFinal(lineas));
}

} // namespace

std::optional<double> KcmilDeCalibre(std::string_view calibre)
{
    static constexpr std::array<std::string_view, 4> kCeros = {"1/0", "2/0", "3/0", "4/0"};
    for (size_t i = 0; i < kCeros.size(); ++i)
        if (calibre == kCeros[i]) return AreaKcmil(-static_cast<double>(i));  // 1/0 is gauge 0, 4/0 gauge -3
    const auto n = LeerNumero(calibre);
    if (!n || !(*n > 0) || !std::isfinite(*n)) return std::nullopt;
    return AreaKcmil(*n);
}

TablasMotor CargarTablasMotorDe(const FuenteTablas& lineas)
{
    TablasMotor t;
    for (const char* relativo :
         {archivos::kConductores, archivos::kBreakers, archivos::kPaneles, archivos::kCargaGeneral, archivos::kTierra})
        LeerTabla(relativo, lineas(relativo), t);
    return t;
}

std::vector<std::string> LeerLineasTabla(const std::filesystem::path& ruta, const char* relativo)
{
    try {
        return PartirLineas(Cp1252AUtf8(LeerBytes(ruta)));
    } catch (const ErrorArchivo&) {
        throw ErrorArchivo(relativo, Clave("No se puede leer la tabla"));
    }
}

FuenteTablas TablasDelPrograma(const std::filesystem::path& programa)
{
    return [programa](const char* relativo) { return LeerLineasTabla(RutaReal(programa, relativo), relativo); };
}

TablasMotor CargarTablasMotor(const std::filesystem::path& programa)
{
    try {
        return CargarTablasMotorDe(TablasDelPrograma(programa));
    } catch (const ErrorArchivo& x) {
        throw EnCarpetaPrograma(x, programa);
    }
}

void ComprobarTabla(const std::filesystem::path& programa, const char* relativo, const std::vector<std::string>& lineas)
{
    try {
        ComprobarTabla(relativo, lineas);
    } catch (const ErrorArchivo& x) {
        throw EnCarpetaPrograma(x, programa);
    }
}

ErrorArchivo EnCarpetaPrograma(const ErrorArchivo& x, const std::filesystem::path& programa)
{
    const std::string& nombre = x.ruta();
    if (nombre.empty() || nombre[0] != '\\') return x;
    return ErrorArchivo(RutaReal(programa, nombre).string(), Clave(x.clave()), x.datos());
}

TablaResistencias LeerTablaResistencias(const std::vector<std::string>& lineas)
{
    TablaResistencias t;
    LeerResistencias(SinBlancasAlFinal(lineas), t);
    return t;
}

TablaResistencias CargarTablaResistencias(const std::filesystem::path& programa)
{
    try {
        return LeerTablaResistencias(TablasDelPrograma(programa)(archivos::kResistencias));
    } catch (const ErrorArchivo& x) {
        throw EnCarpetaPrograma(x, programa);
    }
}

TablasMotor TablasMotorIntegradas()
{
    return CargarTablasMotorDe([](const char* relativo) { return LineasIntegradas(relativo); });
}

void ComprobarTabla(const char* relativo, const std::vector<std::string>& lineas)
{
    TablasMotor t;
    LeerTabla(relativo, lineas, t);
}

} // namespace trazel
