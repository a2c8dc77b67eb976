/*
 * Fills a message template, putting each datum in place of its numbered mark.
 */
#include "common/error.h"

namespace trazel {

std::string Rellenar(std::string_view plantilla, const std::vector<std::string>& datos)
{
    std::string out;
    out.reserve(plantilla.size());
    for (size_t i = 0; i < plantilla.size(); ++i) {
        const char c = plantilla[i];
        if (c == '%' && i + 1 < plantilla.size() && plantilla[i + 1] >= '1' && plantilla[i + 1] <= '9') {
            // "%2" gives n = 1 and datos[1]; with two data, "%3" is copied unchanged.
            const size_t n = static_cast<size_t>(plantilla[i + 1] - '1');
            if (n < datos.size()) {
                out += datos[n];
                // Skips the digit; the inserted datum is never scanned for marks.
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

} // namespace trazel
