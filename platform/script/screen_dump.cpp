#include "platform/script/screen_dump.h"

#include "platform/pc/cp437.h"

namespace platform::script {

std::string snapText(const Video& video) {
  std::string text =
      "--- snap " + std::to_string(video.rows()) + "x" + std::to_string(Video::kColumns) +
      " cursor " + std::to_string(video.cursorRow() + 1) + "," +
      std::to_string(video.cursorCol() + 1) + (video.cursorVisible() ? " on" : " off") + " ---\n";
  for (int row = 0; row < video.rows(); ++row) {
    for (int col = 0; col < Video::kColumns; ++col) {
      appendUtf8(text, cp437Glyph(video.cell(row, col).ch));
    }
    text += '\n';
  }
  return text;
}

std::string attrsText(const Video& video, const MouseDriver& mouse) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "--- attrs " + std::to_string(video.rows()) + "x" +
                     std::to_string(Video::kColumns) + " ---\n";
  for (int row = 0; row < video.rows(); ++row) {
    for (int col = 0; col < Video::kColumns; ++col) {
      std::uint8_t attr = video.cell(row, col).attr;
      if (mouse.pointerVisible() && mouse.row() == row && mouse.col() == col) {
        attr = pointerAttr(attr);
      }
      text += kHex[attr >> 4];
      text += kHex[attr & 0x0F];
    }
    text += '\n';
  }
  return text;
}

}  // namespace platform::script
