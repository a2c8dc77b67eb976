#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace trazel {

// A text the program translates before showing it: a key of the dictionary
// or of the program's own messages, that is its Spanish text. Every
// translating function takes one, and a key the code names is always written
// `Clave("...")`, so the check that every such key has an entry finds them
// all by that one word, whatever helper a module passes them through.
//
// It refers to its text like a string_view: a key held past the statement
// that made it must refer to a literal or to a string that outlives it.
class Clave {
public:
    constexpr explicit Clave(std::string_view texto) : texto_(texto) {}
    constexpr std::string_view Texto() const { return texto_; }
    friend constexpr bool operator==(Clave a, Clave b) { return a.texto_ == b.texto_; }

private:
    std::string_view texto_;
};

// The display text of a key in the language the caller has chosen: what the
// core's texts and messages go through where they are shown.
using Traductor = std::function<std::string(Clave)>;

} // namespace trazel
