#include "platform/terminal/screen_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "platform/pc/cp437.h"

namespace platform::terminal {
namespace {

bool sameRow(const Frame& a, int rowOfA, const Frame& b, int rowOfB) {
  const Cell* first = &a.cells[static_cast<std::size_t>(rowOfA) * Video::kColumns];
  const Cell* second = &b.cells[static_cast<std::size_t>(rowOfB) * Video::kColumns];
  return std::equal(first, first + Video::kColumns, second);
}

// FNV-1a over the row's cells.
std::uint64_t rowHash(const Frame& frame, int row) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (int col = 0; col < Video::kColumns; ++col) {
    const Cell cell = frame.at(row, col);
    hash = (hash ^ cell.ch) * 0x100000001b3ULL;
    hash = (hash ^ cell.attr) * 0x100000001b3ULL;
  }
  return hash;
}

// `lines` times the one-line control, or the counted one where that is shorter.
std::string repeated(const std::string& once, const std::function<std::string(int)>& counted,
                     int lines) {
  std::string out;
  for (int i = 0; i < lines && !once.empty(); ++i) out += once;
  if (counted && (once.empty() || lines > 1)) {
    std::string byCount = counted(lines);
    if (!byCount.empty() && (out.empty() || byCount.size() < out.size())) out = std::move(byCount);
  }
  return out;
}

}  // namespace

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

// The run of rows that the next frame holds moved by the same number of rows from the shown
// one and that would spare the most rows from being drawn; nullopt without one (or without
// the terminal's scrolling).
bool ScreenWriter::scrollsByRegion(int by) const {
  if (!controls_.scrollRegion) return false;
  return by > 0 ? !controls_.scrollForward.empty() || controls_.scrollForwardBy
                : !controls_.scrollReverse.empty() || controls_.scrollReverseBy;
}

bool ScreenWriter::scrollsByLines() const {
  return (!controls_.insertLine.empty() || controls_.insertLines) &&
         (!controls_.deleteLine.empty() || controls_.deleteLines);
}

std::optional<ScreenWriter::RowShift> ScreenWriter::bestRowShift(const Frame& next) const {
  const bool forward = scrollsByRegion(1) || scrollsByLines();
  const bool reverse = scrollsByRegion(-1) || scrollsByLines();
  if (!forward && !reverse) return std::nullopt;
  const int rows = next.rows;
  // Rows compared by a hash first; rows of equal hashes once, cell by cell.
  std::array<std::uint64_t, Video::kMaxRows> nextHash{}, shownHash{};
  for (int r = 0; r < rows; ++r) nextHash[r] = rowHash(next, r), shownHash[r] = rowHash(shown_, r);
  std::array<std::int8_t, Video::kMaxRows * Video::kMaxRows> known{};  // 0 unknown, 1, -1
  auto same = [&](int nextRow, int shownRow) {
    if (nextHash[nextRow] != shownHash[shownRow]) return false;
    std::int8_t& answer = known[nextRow * Video::kMaxRows + shownRow];
    if (answer == 0) answer = sameRow(next, nextRow, shown_, shownRow) ? 1 : -1;
    return answer > 0;
  };
  bool anyChanged = false;
  for (int r = 0; r < rows && !anyChanged; ++r) anyChanged = !same(r, r);
  if (!anyChanged) return std::nullopt;
  std::optional<RowShift> best;
  int bestGain = 0;
  for (int by = 1 - rows; by < rows; ++by) {
    if (by == 0 || (by > 0 && !forward) || (by < 0 && !reverse)) continue;
    // Rows r of next against rows r + by of the shown frame.
    const int first = std::max(0, -by), last = std::min(rows, rows - by) - 1;
    int runStart = -1, gain = 0;
    for (int r = first; r <= last + 1; ++r) {
      if (r <= last && same(r, r + by)) {
        if (runStart < 0) runStart = r, gain = 0;
        if (!same(r, r)) ++gain;
        continue;
      }
      if (runStart >= 0 && gain > bestGain) {
        bestGain = gain;
        best = by > 0 ? RowShift{runStart, r - 1 + by, by} : RowShift{runStart + by, r - 1, by};
      }
      runStart = -1;
    }
  }
  return best;
}

// The bytes that scroll the rows, and what the terminal shows afterwards: the rows moved,
// the rows scrolled in unknown.
std::string ScreenWriter::scrolled(const RowShift& shift, int terminalRows, Frame& shown,
                                   std::vector<bool>& unknownRows) {
  std::string out;
  const int lines = std::abs(shift.by);
  if (scrollsByRegion(shift.by)) {
    const bool wholeScreen = shift.top == 0 && shift.bottom == terminalRows - 1;
    if (!wholeScreen) out += controls_.scrollRegion(shift.top, shift.bottom);
    row_ = col_ = -1;  // setting the region homes the cursor
    if (shift.by > 0) {
      moveTo(out, shift.bottom, 0);
      out += repeated(controls_.scrollForward, controls_.scrollForwardBy, lines);
    } else {
      moveTo(out, shift.top, 0);
      out += repeated(controls_.scrollReverse, controls_.scrollReverseBy, lines);
    }
    if (!wholeScreen) out += controls_.scrollRegion(0, terminalRows - 1);
  } else {
    shiftByLines(out, shift, terminalRows);
  }
  row_ = col_ = -1;

  auto rowOf = [&shown](int row) { return shown.cells.begin() + row * Video::kColumns; };
  if (shift.by > 0) {
    std::copy(rowOf(shift.top + lines), rowOf(shift.bottom + 1), rowOf(shift.top));
  } else {
    std::copy_backward(rowOf(shift.top), rowOf(shift.bottom + 1 - lines), rowOf(shift.bottom + 1));
  }
  // An erased cell takes the background (bce) but not the foreground: drawn whole again,
  // every cell shows as it would have.
  const int firstBlank = shift.by > 0 ? shift.bottom + 1 - lines : shift.top;
  for (int row = firstBlank; row < firstBlank + lines; ++row) unknownRows[row] = true;
  return out;
}

// The rows moved by deleting and inserting lines: the rows below the region move away and
// back. Up: the region's first rows deleted, blank ones inserted at its end; down the other
// way round.
void ScreenWriter::shiftByLines(std::string& out, const RowShift& shift, int terminalRows) {
  const int lines = std::abs(shift.by);
  const bool rowsBelow = shift.bottom < terminalRows - 1;
  const int end = shift.bottom + 1 - lines;  // where the region's last `lines` rows start
  auto remove = [&](int row) {
    moveTo(out, row, 0);
    out += repeated(controls_.deleteLine, controls_.deleteLines, lines);
    col_ = -1;
  };
  auto insert = [&](int row) {
    moveTo(out, row, 0);
    out += repeated(controls_.insertLine, controls_.insertLines, lines);
    col_ = -1;
  };
  if (shift.by > 0) {
    remove(shift.top);
    if (rowsBelow) insert(end);
  } else {
    if (rowsBelow) remove(end);
    insert(shift.top);
  }
}

// The cells of next that differ from what the terminal shows, and every cell of a row it
// shows unknown.
void ScreenWriter::drawCells(std::string& out, const Frame& shown, const Frame& next,
                             const std::vector<bool>& unknownRows, int terminalRows,
                             int terminalCols) {
  for (int row = 0; row < next.rows; ++row) {
    for (int col = 0; col < Video::kColumns; ++col) {
      const Cell cell = next.at(row, col);
      if (!unknownRows[row] && shown.at(row, col) == cell) continue;
      const bool lastCell = row == terminalRows - 1 && col == terminalCols - 1;
      if (lastCell && controls_.lastCellScrolls) continue;
      moveTo(out, row, col);
      setAttribute(out, cell.attr);
      appendUtf8(out, cp437Glyph(cell.ch));
      // Past the right margin the terminal's cursor is not where we could say.
      col_ = col + 1 < terminalCols ? col + 1 : -1;
    }
  }
}

std::string ScreenWriter::update(const Frame& frame, const CursorState& cursor, int terminalRows,
                                 int terminalCols) {
  std::string out;
  const bool fresh = shown_.rows != frame.rows;
  std::vector<bool> unknownRows(static_cast<std::size_t>(frame.rows), fresh);
  if (fresh) {
    out += controls_.normal + controls_.clear;  // a fresh start or a mode change
    attr_.reset();
    row_ = col_ = -1;
  }
  const std::optional<RowShift> shift = fresh ? std::nullopt : bestRowShift(frame);
  const auto attrBefore = attr_;
  const int rowBefore = row_, colBefore = col_;
  drawCells(out, shown_, frame, unknownRows, terminalRows, terminalCols);
  if (shift) {  // the same frame by scrolling: kept where it is shorter
    const auto attrDrawn = attr_;
    const int rowDrawn = row_, colDrawn = col_;
    attr_ = attrBefore, row_ = rowBefore, col_ = colBefore;
    Frame moved = shown_;
    std::string viaScroll = scrolled(*shift, terminalRows, moved, unknownRows);
    drawCells(viaScroll, moved, frame, unknownRows, terminalRows, terminalCols);
    if (viaScroll.size() < out.size()) {
      out = std::move(viaScroll);
    } else {
      attr_ = attrDrawn, row_ = rowDrawn, col_ = colDrawn;
    }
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
