#pragma once
// Code page 437: the one table from screen bytes to what a terminal or a UTF-8 file shows.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The glyph of a screen byte. 0x00 and 0xFF show as a plain blank; 0x01-0x1F and 0x7F are
// their pictures (smileys, arrows, the house), never control characters.
char32_t cp437Glyph(std::uint8_t byte);

// The other way: the screen byte that shows a character, if code page 437 has it. ASCII,
// control characters included, is its own byte; the pictures of 0x01-0x1F and 0x7F, the
// accents, the box and block characters and the Greek letters their bytes; a few
// look-alikes too (U+00A0 the no-break blank 0xFF, beta the sharp s, the ohm sign omega,
// micro, n-ary sum, element of and empty set as the table's Greek letters).
std::optional<std::uint8_t> cp437Byte(char32_t codePoint);

// Appends the UTF-8 form of a code point.
void appendUtf8(std::string& out, char32_t codePoint);

// The UTF-8 text of a string of screen bytes.
std::string cp437ToUtf8(const std::string& bytes);

}  // namespace platform
