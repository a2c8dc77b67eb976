#pragma once
#include "common/traduccion.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

// Writes the help pair of each language ("\TRAZEL V1.HLP1", "\Trazel V1.cnt1",
// "\TRAZEL V1.HLP2", "\Trazel V1.cnt2") into the program folder from the copy
// built into the program, for every one that is missing; files present are
// left alone, so a user's own help is kept. Start-up calls it before
// CopiarAyudaIdioma. Throws ErrorArchivo when a file cannot be written.
void InstalarAyuda(const std::filesystem::path& programa);

// The built-in help of a language, in memory (UTF-8): the page and its
// contents file.
std::string_view PaginaAyudaIntegrada(Idioma idioma);
std::string_view IndiceAyudaIntegrado(Idioma idioma);

// The contents file of a help file: the file beside it with the same name and
// the extension ".cnt", matched without regard to case ("TRAZEL V1.HLP" goes
// with "Trazel V1.cnt"). Nothing when there is none.
std::optional<std::filesystem::path> IndiceDeAyuda(const std::filesystem::path& ayuda);

struct TemaAyuda {
    int nivel = 1;       // 1 a heading, 2 a topic under it
    std::string titulo;
    std::string ancla;   // empty for a heading without a page of its own
};

// A contents file: ":Title", the window's own labels (":Labels", separated by
// "|"), the contents tree ("1 Heading", "2 Title=anchor") and the index
// ("K word=anchor").
struct IndiceAyuda {
    std::string titulo;
    std::vector<std::string> etiquetas;
    std::vector<TemaAyuda> contenido;
    std::vector<std::pair<std::string, std::string>> palabras;
};
IndiceAyuda LeerIndiceAyuda(std::string_view utf8);

// The topics of a help page: each heading carrying an id starts one, and its
// text runs to the next.
struct SeccionAyuda {
    std::string ancla;
    std::string titulo;
    std::string texto;   // without markup
};
std::vector<SeccionAyuda> SeccionesAyuda(std::string_view html);

// The topics whose text holds every word of the query, compared without
// regard to case or accents ("area" finds "Área"); in page order.
std::vector<const SeccionAyuda*> BuscarEnAyuda(const std::vector<SeccionAyuda>& secciones,
                                               std::string_view consulta);

} // namespace trazel
