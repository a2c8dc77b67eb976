#pragma once

// Dictionary keys of the texts about the program's maker. Windows show them
// through TraducirCorrecto like any other text; these constants keep every
// place that shows one on the same key.
namespace trazel::fabricante {

inline constexpr const char* kNombre = "Morva Tessand";
inline constexpr const char* kDireccionWeb = "http://www.morvatessand.example";
inline constexpr const char* kCorreo = "trazel@morvatessand.example";
inline constexpr const char* kPais = "República Dominicana";
// A line about the maker: main window and about box.
inline constexpr const char* kLinea = "Un programa de Morva Tessand";
// The splash window's credits.
inline constexpr const char* kCreditos = "Escrito por Morva Tessand, República Dominicana.";
// Tooltip of the links to the maker's web page.
inline constexpr const char* kVisiteWeb = "Visite la página de Morva Tessand: http://www.morvatessand.example";
inline constexpr const char* kDerechos = "© Morva Tessand. Todos los derechos reservados.";
inline constexpr const char* kContacto = "Contacto del fabricante";

// Credit lines printed at the foot of reports and single-line diagrams.
inline constexpr const char* kPieInformeResidencia = "Pie del informe de la residencia";
inline constexpr const char* kPieInformeApartamento = "Pie del informe del apartamento";
inline constexpr const char* kPieInformeEdificio = "Pie del informe del edificio";
inline constexpr const char* kPieDiagramaResidencia = "Pie del diagrama de la residencia";
inline constexpr const char* kPieDiagramaApartamento = "Pie del diagrama del apartamento";
inline constexpr const char* kPieDiagramaEdificio = "Pie del diagrama del edificio";

} // namespace trazel::fabricante
