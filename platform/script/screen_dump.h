#pragma once
// The screen as the transcript shows it: the text of the cells and their attributes.

#include <string>

#include "platform/pc/mouse.h"
#include "platform/pc/video.h"

namespace platform::script {

// "--- snap 25x80 cursor 1,1 on ---", then every row as UTF-8 text of exactly 80 glyphs.
std::string snapText(const Video& video);

// "--- attrs 25x80 ---", then every row as two hex digits per cell. The cell under a
// visible mouse pointer shows the attribute the driver leaves there (colours inverted).
std::string attrsText(const Video& video, const MouseDriver& mouse);

// The attribute of a cell under the text-mode mouse pointer: the driver's default screen
// mask keeps the colour bits (AND 77h) and its cursor mask inverts them (XOR 77h).
inline std::uint8_t pointerAttr(std::uint8_t attr) {
  return static_cast<std::uint8_t>((attr & 0x77) ^ 0x77);
}

}  // namespace platform::script
