#include "filefind/safe_text.h"

namespace filefind {
namespace {

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at text[at] (no overlong forms, surrogates
// or values past U+10FFFF), or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at, char32_t& value) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t length;
  char32_t least;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[at + i]);
    if (!isContinuation(byte)) return 0;
    value = value << 6 | (byte & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::size_t appendSafe(std::string& out, std::string_view bytes) {
  std::size_t columns = 0;
  for (std::size_t at = 0; at < bytes.size(); ++columns) {
    const unsigned char byte = static_cast<unsigned char>(bytes[at]);
    if (byte < 0x80) {
      out += byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
      ++at;
      continue;
    }
    char32_t value = 0;
    const std::size_t length = sequenceLength(bytes, at, value);
    if (length == 0 || value <= 0x9F) {  // invalid, or a C1 control
      out += '?';
      at += length == 0 ? 1 : length;
      continue;
    }
    out.append(bytes.substr(at, length));
    at += length;
  }
  return columns;
}

}  // namespace filefind
