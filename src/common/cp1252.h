#pragma once
#include <string>
#include <string_view>

namespace trazel {

// Files on disk are 8-bit Windows-1252; everything in memory is UTF-8.
std::string Cp1252AUtf8(std::string_view bytes);

// Characters Windows-1252 cannot hold become "?"; *perdidos counts them.
std::string Utf8ACp1252(std::string_view utf8, int* perdidos = nullptr);

// Appends one code point to a UTF-8 text.
void AgregarUtf8(std::string& out, char32_t c);

} // namespace trazel
