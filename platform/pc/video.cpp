/*
 * Keeps the text screen as one flat array of cells with a cursor, and counts changes in
 * generation_ so that a reader can tell when to look again. Single-cell access goes through
 * inside(), and the scrolls clip their window first, so no index leaves the visible rows. teletype
 * builds on setChar and scrollUp, moving the cursor itself.
 */
#include "platform/pc/video.h"

#include <algorithm>

namespace platform {

Video::Video() {
  // Goes through the mode set, so a new adapter already has generation 1, not 0.
  setMode(25);
}

void Video::setMode(int rows) {
  rows_ = (rows == 43 || rows == 50) ? rows : 25;
  cells_.fill(Cell{});
  cursorRow_ = cursorCol_ = 0;
  rowInSight_.reset();
  ++generation_;
}

bool Video::inside(int row, int col) const {
  return row >= 0 && row < rows_ && col >= 0 && col < kColumns;
}

Cell Video::cell(int row, int col) const {
  return inside(row, col) ? cells_[row * kColumns + col] : Cell{};
}

void Video::setCell(int row, int col, Cell cell) {
  if (!inside(row, col)) return;
  // The stride is 80 in every mode, so (1, 2) is index 82 whatever rows_ is.
  cells_[row * kColumns + col] = cell;
  ++generation_;
}

void Video::setCells(int row, int col, std::string_view chars, std::uint8_t attr) {
  bool any = false;
  for (const char ch : chars) {
    if (inside(row, col)) {
      cells_[row * kColumns + col] = Cell{static_cast<std::uint8_t>(ch), attr};
      any = true;
    }
    // Advances for skipped characters too: "ABC" from column -1 loses the A and puts B in column
    // 0.
    ++col;
  }
  if (any) ++generation_;
}

void Video::setChar(int row, int col, std::uint8_t ch) {
  if (!inside(row, col)) return;
  cells_[row * kColumns + col].ch = ch;
  ++generation_;
}

void Video::setAttr(int row, int col, std::uint8_t attr) {
  if (!inside(row, col)) return;
  cells_[row * kColumns + col].attr = attr;
  ++generation_;
}

void Video::clipWindow(int& top, int& left, int& bottom, int& right) const {
  top = std::max(top, 0);
  left = std::max(left, 0);
  bottom = std::min(bottom, rows_ - 1);
  right = std::min(right, kColumns - 1);
}

void Video::scrollUp(int top, int left, int bottom, int right, int lines, std::uint8_t attr) {
  clipWindow(top, left, bottom, right);
  // A window that is inverted, or wholly off the screen once clipped, ends here without a new
  // generation.
  if (top > bottom || left > right) return;
  const int height = bottom - top + 1;
  if (lines <= 0 || lines > height) lines = height;
  // Runs from the top down, because each row is copied from one further down that must not be
  // overwritten yet. With rows 1-3 and one line, 1 takes 2, 2 takes 3, and 3 turns blank.
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      const int from = r + lines;
      cells_[r * kColumns + c] = from <= bottom ? cells_[from * kColumns + c] : Cell{' ', attr};
    }
  }
  ++generation_;
}

void Video::scrollDown(int top, int left, int bottom, int right, int lines, std::uint8_t attr) {
  clipWindow(top, left, bottom, right);
  if (top > bottom || left > right) return;
  const int height = bottom - top + 1;
  if (lines <= 0 || lines > height) lines = height;
  // Bottom up, the mirror of scrollUp: going down from the top would copy rows already replaced.
  for (int r = bottom; r >= top; --r) {
    for (int c = left; c <= right; ++c) {
      const int from = r - lines;
      cells_[r * kColumns + c] = from >= top ? cells_[from * kColumns + c] : Cell{' ', attr};
    }
  }
  ++generation_;
}

void Video::teletype(std::uint8_t ch) {
  auto newLine = [this] {
    if (cursorRow_ < rows_ - 1) {
      ++cursorRow_;
    } else {
      scrollUp(0, 0, rows_ - 1, kColumns - 1, 1, cell(cursorRow_, cursorCol_).attr);
    }
  };
  switch (ch) {
    case '\r':
      cursorCol_ = 0;
      break;
    case '\n':
      newLine();
      break;
    case '\b':
      if (cursorCol_ > 0) --cursorCol_;
      break;
    case '\a':
      break;
    default:
      setChar(cursorRow_, cursorCol_, ch);
      // The wrap happens at once, not at the next character, so writing the bottom right cell
      // scrolls the screen.
      if (++cursorCol_ == kColumns) {
        cursorCol_ = 0;
        newLine();
      }
  }
  ++generation_;
}

void Video::setCursor(int row, int col) {
  cursorRow_ = std::clamp(row, 0, rows_ - 1);
  cursorCol_ = std::clamp(col, 0, kColumns - 1);
  ++generation_;
}

}  // namespace platform
