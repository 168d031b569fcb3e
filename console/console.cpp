#include "console/console.h"

#include <algorithm>

namespace console {

namespace {
constexpr int kColumns = platform::Video::kColumns;
}

Console::Console(platform::Machine& machine) : machine_(machine) {}

// --- colours ---

void Console::color(int foreground, int background) {
  setForeground(foreground);
  setBackground(background);
}

void Console::setForeground(int foreground) {
  foreground_ = foreground & 31;
}
void Console::setBackground(int background) {
  background_ = background & 7;
}

std::uint8_t Console::attribute() const {
  // Foreground 16-31 is the colour (fg & 15) blinking: the attribute's bit 7.
  const int blink = foreground_ >= 16 ? 0x80 : 0;
  return static_cast<std::uint8_t>(blink | background_ << 4 | (foreground_ & 15));
}

// --- cursor ---

void Console::locate(int row, int col) {
  pendingWrap_ = false;
  machine_.video().setCursor(row - 1, col - 1);
}

void Console::locate(int row, int col, bool cursorVisible) {
  locate(row, col);
  showCursor(cursorVisible);
}

void Console::showCursor(bool visible) {
  machine_.video().setCursorVisible(visible);
}

bool Console::wrapPending() const {
  // Anyone who moved the cursor since (a direct video write, the toolkit) ends the wrap.
  const platform::Video& video = machine_.video();
  return pendingWrap_ && video.cursorRow() == pendingCursorRow_ &&
         video.cursorCol() == pendingCursorCol_;
}

int Console::row() const {
  if (wrapPending()) return std::min(pendingRow_ + 2, machine_.video().rows());
  return machine_.video().cursorRow() + 1;
}

int Console::col() const {
  return wrapPending() ? 1 : machine_.video().cursorCol() + 1;
}

// --- printing ---

void Console::lineEndFrom(int videoRow) {
  platform::Video& video = machine_.video();
  const int last = video.rows() - 1;
  if (videoRow >= last) {
    video.scrollUp(0, 0, last, kColumns - 1, 1, attribute());
    video.setCursor(last, 0);
  } else {
    video.setCursor(videoRow + 1, 0);
  }
}

void Console::takePendingWrap() {
  if (wrapPending()) lineEndFrom(pendingRow_);
  pendingWrap_ = false;
}

void Console::print(std::string_view text) {
  platform::Video& video = machine_.video();
  const std::uint8_t attr = attribute();
  for (std::size_t at = 0; at < text.size();) {
    takePendingWrap();
    const int r = video.cursorRow();
    const int c = video.cursorCol();
    // The characters before column 80 go in one run, the cursor after them.
    const std::size_t run = std::min(text.size() - at, static_cast<std::size_t>(kColumns - 1 - c));
    if (run > 0) {
      video.setCells(r, c, text.substr(at, run), attr);
      video.setCursor(r, c + static_cast<int>(run));
      at += run;
      continue;
    }
    video.setCell(r, c, platform::Cell{static_cast<std::uint8_t>(text[at++]), attr});
    // Column 80 is filled: the move to the next row waits for the next character, so that
    // a line end now does not leave an empty row and the bottom row does not scroll yet.
    pendingWrap_ = true;
    pendingRow_ = r;
    if (r + 1 < video.rows()) video.setCursor(r + 1, 0);
    pendingCursorRow_ = video.cursorRow();
    pendingCursorCol_ = video.cursorCol();
  }
}

void Console::printLine(std::string_view text) {
  print(text);
  if (wrapPending()) {
    takePendingWrap();
    return;
  }
  pendingWrap_ = false;
  lineEndFrom(machine_.video().cursorRow());
}

void Console::printItem(std::string_view text) {
  const int left = kColumns - col() + 1;
  if (col() != 1 && static_cast<int>(text.size()) > left) printLine();
  print(text);
}

void Console::cls() {
  platform::Video& video = machine_.video();
  video.scrollUp(0, 0, video.rows() - 1, kColumns - 1, 0, attribute());
  locate(1, 1);
}

}  // namespace console
