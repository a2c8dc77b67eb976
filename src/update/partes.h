#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace trazel {

// An edition of the program is published cut into numbered part files plus a
// small binary header ("<program>.tpl") naming them; the update joins them
// back into one program.
//
// Header, little-endian: 4 bytes not used, a 16-bit length n, n bytes of the
// base name (Windows-1252), a signed 16-bit part count and a signed 32-bit
// number of the first part; anything after is not read.
// Part "<base>.<number>" (the number with at least three digits, "-005" for
// -5): a 16-bit dimension count (1), a 32-bit count c of data bytes, a 32-bit
// lower bound (not used), then the c data bytes; anything after is not read.

// The file name of a part: the base name, a point and the number with at
// least three digits after its sign (7 -> "007", -5 -> "-005", 1234 -> "1234").
std::string NombreParte(std::string_view nombreBase, std::int64_t numero);

// Joins the parts the header names into one file and returns whether it was
// written whole. Parts are read only from the header's own folder, whatever
// folder the header's base name holds: a base name that is not a plain name
// (a folder, "..") fails the join, as do a part count below 1, a part number
// beyond 32 bits, a missing or damaged part (a count of bytes past its file's
// end, a dimension count other than 1) and a result over the size the update
// accepts. Everything is checked before anything is written; the output is
// written to a temporary file beside it and renamed over any old one, so a
// failure leaves no output at all; a link under either name is replaced,
// never written through. With `usarNombreOriginal` the output is the
// base name in the header's folder, otherwise `salida`.
bool UnirPartes(const std::filesystem::path& cabecera, bool usarNombreOriginal, const std::filesystem::path& salida);

// The publisher's side: cuts `programa` into `cantidad` parts (numbered from
// `primera`) and writes them with their header "<nombreBase>.tpl" into
// `carpeta`. Returns the header's path. Throws Error when a file cannot be
// written or the arguments cannot give a valid header.
std::filesystem::path PartirPrograma(std::string_view programa, const std::filesystem::path& carpeta,
                                     const std::string& nombreBase, int cantidad, std::int32_t primera = 1);

} // namespace trazel
