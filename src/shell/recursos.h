#pragma once
#include <optional>
#include <string_view>

namespace trazel {

// Files of data/ built into the program (help pages and contents), by the
// name they were given at build time; nothing when there is no such name.
std::optional<std::string_view> RecursoIntegrado(std::string_view nombre);

} // namespace trazel
