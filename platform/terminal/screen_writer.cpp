#include "platform/terminal/screen_writer.h"

#include "platform/pc/cp437.h"

namespace platform::terminal {

ScreenWriter::ScreenWriter(TerminalControls controls, ColourDepth depth)
    : controls_(std::move(controls)), depth_(depth) {
  for (int attr = 0; attr < 256; ++attr)
    styles_[attr] = cellColoursOf(depth, attr & 0x0F, (attr >> 4) & 7);
}

void ScreenWriter::invalidate() {
  shown_.rows = 0;
  attr_.reset();
  row_ = col_ = -1;
  cursorVisible_.reset();
  cursorShape_.reset();
}

// The shortest of the moves the terminal offers from where its cursor is.
void ScreenWriter::moveTo(std::string& out, int row, int col) {
  if (row == row_ && col == col_) return;
  std::string best = controls_.moveTo(row, col);
  auto consider = [&best](std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  };
  const bool knownRow = row_ >= 0;
  if (knownRow && row == row_ && controls_.moveToColumn) consider(controls_.moveToColumn(col));
  if (knownRow && col == 0 && row == row_) consider("\r");
  if (col_ >= 0 && col == col_ && controls_.moveToRow) consider(controls_.moveToRow(row));
  if (knownRow && col == 0 && controls_.moveToRow) consider("\r" + controls_.moveToRow(row));
  out += best;
  row_ = row;
  col_ = col;
}

// Bold and reverse can only be ended by the reset, which ends the colours too.
void ScreenWriter::setAttribute(std::string& out, std::uint8_t attr) {
  if (attr_ == attr) return;
  const CellColours& next = styles_[attr];
  const CellColours* now = attr_ ? &styles_[*attr_] : nullptr;
  if (!now || (now->bold && !next.bold) || (now->reverse && !next.reverse)) {
    out += controls_.normal;
    now = nullptr;
  }
  if (next.bold && !(now && now->bold)) out += controls_.bold;
  if (next.reverse && !(now && now->reverse)) out += controls_.reverse;
  if (depth_ != ColourDepth::None && controls_.foreground) {
    if (!now || now->foreground != next.foreground) out += controls_.foreground(next.foreground);
    if (!now || now->background != next.background) out += controls_.background(next.background);
  }
  attr_ = attr;
}

void ScreenWriter::writeCursor(std::string& out, const CursorState& cursor) {
  if (cursor.visible) moveTo(out, cursor.row, cursor.col);
  if (cursorVisible_ != cursor.visible)
    out += cursor.visible ? controls_.cursorOn : controls_.cursorOff;
  if (cursor.visible && cursorShape_ != cursor.shape && controls_.cursorStyle) {
    // Blinking, as the PC's hardware cursor: 3 an underline, 1 a block.
    out += controls_.cursorStyle(cursor.shape == CursorShape::Block ? 1 : 3);
    cursorShape_ = cursor.shape;
  }
  cursorVisible_ = cursor.visible;
}

std::string ScreenWriter::update(const Frame& frame, const CursorState& cursor, int terminalRows,
                                 int terminalCols) {
  std::string out;
  if (shown_.rows != frame.rows) {
    out += controls_.normal + controls_.clear;  // a fresh start or a mode change
    attr_.reset();
    row_ = col_ = -1;
  }
  for (const CellPosition& at : changedCells(shown_, frame)) {
    const bool lastCell = at.row == terminalRows - 1 && at.col == terminalCols - 1;
    if (lastCell && controls_.lastCellScrolls) continue;
    const Cell cell = frame.at(at.row, at.col);
    moveTo(out, at.row, at.col);
    setAttribute(out, cell.attr);
    appendUtf8(out, cp437Glyph(cell.ch));
    // Past the right margin the terminal's cursor is not where we could say.
    col_ = at.col + 1 < terminalCols ? at.col + 1 : -1;
  }
  shown_ = frame;
  writeCursor(out, cursor);
  return out;
}

std::string ScreenWriter::tooNarrowNotice(int terminalRows, int terminalCols) {
  invalidate();
  std::string out = controls_.normal + controls_.clear;
  // Rows are no longer asked for: a shorter terminal shows a window of the screen.
  const std::string lines[] = {"The terminal is too narrow.", "Widen it to 80 columns to go on."};
  for (int i = 0; i < 2; ++i) {
    const int width = static_cast<int>(lines[i].size());
    const int row = std::max(0, terminalRows / 2 - 1 + i);
    if (row >= terminalRows) break;
    out += controls_.moveTo(row, terminalCols > width ? (terminalCols - width) / 2 : 0);
    out += lines[i].substr(0, static_cast<std::size_t>(std::max(0, terminalCols)));
  }
  out += controls_.cursorOff;
  cursorVisible_ = false;
  row_ = col_ = -1;
  attr_.reset();
  shown_.rows = 0;  // the grid comes back whole
  return out;
}

}  // namespace platform::terminal
