#include "platform/terminal/viewport.h"

#include <algorithm>

namespace platform::terminal {

int windowTop(int shownTop, int screenRows, int terminalRows, std::optional<int> cursorRow) {
  if (terminalRows >= screenRows || terminalRows <= 0) return 0;
  int top = std::clamp(shownTop, 0, screenRows - terminalRows);
  if (cursorRow && *cursorRow < top) top = *cursorRow;
  if (cursorRow && *cursorRow >= top + terminalRows) top = *cursorRow - terminalRows + 1;
  return std::clamp(top, 0, screenRows - terminalRows);
}

std::optional<int> rowToFollow(const Video& video) {
  if (video.cursorVisible() && video.cursorRow() < video.rows()) return video.cursorRow();
  return video.rowInSight();
}

Frame windowOf(const Frame& frame, int top, int rows) {
  Frame window;
  window.rows = std::clamp(rows, 0, frame.rows - top);
  const auto from = frame.cells.begin() + top * Video::kColumns;
  std::copy(from, from + window.rows * Video::kColumns, window.cells.begin());
  return window;
}

}  // namespace platform::terminal
