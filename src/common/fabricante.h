#pragma once
#include "common/clave.h"

// Dictionary keys of the texts about the program's maker. Windows show them
// through TraducirCorrecto like any other text; these constants keep every
// place that shows one on the same key.
namespace trazel::fabricante {

inline constexpr Clave kNombre = Clave("Morva Tessand");
inline constexpr Clave kDireccionWeb = Clave("http://www.morvatessand.example");
inline constexpr Clave kCorreo = Clave("trazel@morvatessand.example");
inline constexpr Clave kPais = Clave("República Dominicana");
// A line about the maker: main window and about box.
inline constexpr Clave kLinea = Clave("Un programa de Morva Tessand");
// The splash window's credits.
inline constexpr Clave kCreditos = Clave("Escrito por Morva Tessand, República Dominicana.");
// Tooltip of the links to the maker's web page.
inline constexpr Clave kVisiteWeb = Clave("Visite la página de Morva Tessand: http://www.morvatessand.example");
inline constexpr Clave kDerechos = Clave("© Morva Tessand. Todos los derechos reservados.");
inline constexpr Clave kContacto = Clave("Contacto del fabricante");

// Credit lines printed at the foot of reports and single-line diagrams.
inline constexpr Clave kPieInformeResidencia = Clave("Pie del informe de la residencia");
inline constexpr Clave kPieInformeApartamento = Clave("Pie del informe del apartamento");
inline constexpr Clave kPieInformeEdificio = Clave("Pie del informe del edificio");
inline constexpr Clave kPieDiagramaResidencia = Clave("Pie del diagrama de la residencia");
inline constexpr Clave kPieDiagramaApartamento = Clave("Pie del diagrama del apartamento");
inline constexpr Clave kPieDiagramaEdificio = Clave("Pie del diagrama del edificio");

} // namespace trazel::fabricante
