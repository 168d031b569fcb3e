#pragma once
// Code page 437: the one table from screen bytes to what a terminal or a UTF-8 file shows.

#include <cstdint>
#include <string>

namespace platform {

// The glyph of a screen byte. 0x00 and 0xFF show as a plain blank; 0x01-0x1F and 0x7F are
// their pictures (smileys, arrows, the house), never control characters.
char32_t cp437Glyph(std::uint8_t byte);

// Appends the UTF-8 form of a code point.
void appendUtf8(std::string& out, char32_t codePoint);

// The UTF-8 text of a string of screen bytes.
std::string cp437ToUtf8(const std::string& bytes);

}  // namespace platform
