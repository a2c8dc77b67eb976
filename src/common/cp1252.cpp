/*
 * Converts between Windows-1252 bytes and UTF-8 text. Cp1252AUtf8 maps each byte to a code point,
 * using kAlto for 0x80..0x9F, and encodes it with AgregarUtf8. Utf8ACp1252 decodes one UTF-8
 * sequence at a time and turns each code point back into a byte with ByteDe, writing "?" where
 * none fits. Because the unassigned bytes go out as, and come back from, the C1 code point of the
 * same number, any byte string survives a round trip through both.
 */
#include "common/cp1252.h"

#include <array>
#include <cstdint>

namespace trazel {
namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes.
constexpr std::array<char32_t, 32> kAlto = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int ByteDe(char32_t c)
{
    // Latin-1 code points are their own byte: U+00E9 gives 0xE9.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // The five bytes Windows-1252 leaves unassigned are read as the C1
    // controls of the same number; they go back as the byte they came from,
    // so a file keeps them through any rewrite.
    if (c >= 0x80 && c < 0xA0 && kAlto[c - 0x80] == 0)
        return static_cast<int>(c);
    // A linear search of the table: U+20AC is found at index 0 and gives 0x80.
    for (int i = 0; i < 32; ++i)
        if (kAlto[i] != 0 && kAlto[i] == c)
            return 0x80 + i;
    // Also reached by an assigned byte's C1 code point such as U+0080, which reading a file never
    // produces.
    return -1;
}

} // namespace

void AgregarUtf8(std::string& out, char32_t c)
{
    // The length follows the range: U+20AC, between 0x800 and 0x10000, becomes E2 82 AC.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Cp1252AUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) {
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0)
            c = kAlto[b - 0x80] ? kAlto[b - 0x80] : char32_t(b);
        AgregarUtf8(out, c);
    }
    return out;
}

std::string Utf8ACp1252(std::string_view s, int* perdidos)
{
    std::string out;
    out.reserve(s.size());
    int perdido = 0;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        char32_t c;
        size_t n;
        if (b < 0x80) { c = b; n = 1; }
        else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; n = 2; }
        else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; n = 3; }
        else if ((b & 0xF8) == 0xF0) { c = b & 0x07; n = 4; }
        else { c = 0xFFFD; n = 1; }
        // A multibyte sequence that runs past the end is invalid, as is a stray continuation byte
        // or a bad lead byte already marked 0xFFFD.
        bool valido = n > 1 ? i + n <= s.size() : c != 0xFFFD;
        for (size_t k = 1; valido && k < n; ++k) {
            auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) valido = false;
            else c = (c << 6) | (cb & 0x3F);
        }
        // An invalid sequence costs a single byte, which becomes "?" and is counted; decoding
        // resumes at the next byte.
        if (!valido) { c = 0xFFFD; n = 1; }
        int byte = ByteDe(c);
        if (byte < 0) { out.push_back('?'); ++perdido; }
        else out.push_back(static_cast<char>(byte));
        i += n;
    }
    // The count is optional: a null pointer just skips it.
    if (perdidos) *perdidos = perdido;
    return out;
}

} // namespace trazel
