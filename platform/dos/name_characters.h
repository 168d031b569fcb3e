#pragma once
// UTF-8 text as characters: host names for the wildcards and the lookup without regard to
// case, lines of text files cut at a character. Decoded here (whatever the process's
// locale), a byte outside a valid sequence being one character of its own.

#include <cstddef>
#include <string_view>

namespace platform {

// Above every code point: a byte outside a valid UTF-8 sequence is kNotUtf8 + the byte.
inline constexpr char32_t kNotUtf8 = 0x110000;

struct NameCharacter {
  char32_t value = 0;     // the code point, or kNotUtf8 + the byte
  std::size_t bytes = 0;  // how many bytes of the text it takes
};

// The first character of a text that is not empty.
NameCharacter firstCharacter(std::string_view text);

// How many characters the text holds.
std::size_t characterCount(std::string_view text);
// The text cut to its first count characters (all of it when it holds fewer).
std::string_view firstCharacters(std::string_view text, std::size_t count);

// The character with its case folded, one character for one: ASCII letters always;
// others as the C.UTF-8 locale's case tables give them (kept as they are without those
// tables), but never onto or from ASCII (the Kelvin sign is not K). Bytes outside UTF-8
// stay as they are.
char32_t foldedCase(char32_t value);

// Equal character for character after foldedCase.
bool sameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace platform
