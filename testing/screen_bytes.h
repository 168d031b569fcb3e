#pragma once
// A script's snapped rows as the screen's own bytes (code page 437), so that a test can look
// at exact columns, and the attribute bytes of an `attrs` block (header-only).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/pc/cp437.h"

namespace vellicor_testing {

// UTF-8 glyphs back to screen bytes; the blank glyph reads as a blank.
inline std::string screenBytes(const std::string& utf8) {
  static const std::map<std::string, char> glyphs = [] {
    std::map<std::string, char> map;
    for (int b = 255; b >= 0; --b) {
      std::string glyph;
      platform::appendUtf8(glyph, platform::cp437Glyph(static_cast<std::uint8_t>(b)));
      map[glyph] = static_cast<char>(b);
    }
    map[" "] = ' ';
    return map;
  }();
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    bytes += glyphs.at(utf8.substr(i, length));
    i += length;
  }
  return bytes;
}

// The attribute byte of (r, c), 1-based, in an `attrs` block (two hex digits a cell).
inline int attrAt(const std::vector<std::string>& attrs, int r, int c) {
  return std::stoi(
      attrs.at(static_cast<std::size_t>(r - 1)).substr(static_cast<std::size_t>(2 * (c - 1)), 2),
      nullptr, 16);
}

}  // namespace vellicor_testing
