#pragma once
// The bytes that bring the terminal from the frame it shows to the next one: only the cells
// that changed, each as its code page 437 glyph in its DOS colours, then the text cursor;
// one buffer per frame. Where the next frame is the shown one moved by whole rows (a viewer
// scrolled by a line), the terminal's own scrolling moves them, as curses' scroll
// optimisation does, when that costs fewer bytes. The control strings come from terminfo, or from a
// test; no curses in here. Curses' own refresh would end every update by resetting the attributes,
// which costs about 20 bytes more than the cell itself.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/terminal/colours.h"
#include "platform/terminal/frame.h"

namespace platform::terminal {

// The terminal's control strings (terminfo's cup, vpa, hpa, setaf, setab, sgr0, ...).
struct TerminalControls {
  std::function<std::string(int row, int col)> moveTo;  // 0-based
  std::function<std::string(int row)> moveToRow;        // may be empty: moveTo is used
  std::function<std::string(int col)> moveToColumn;     // may be empty
  std::function<std::string(int colour)> foreground;    // may be empty without colour
  std::function<std::string(int colour)> background;
  std::function<std::string(int style)> cursorStyle;  // DECSCUSR (Ss); may be empty
  // Scrolling: the scroll region (csr, 0-based rows), index and reverse index (ind, ri) and
  // their counted forms (indn, rin); each may be empty.
  std::function<std::string(int top, int bottom)> scrollRegion;
  std::string scrollForward;
  std::string scrollReverse;
  std::function<std::string(int lines)> scrollForwardBy;
  std::function<std::string(int lines)> scrollReverseBy;
  // Without a scroll region: insert and delete line (il1, dl1, il, dl), each may be empty.
  std::string insertLine;
  std::string deleteLine;
  std::function<std::string(int lines)> insertLines;
  std::function<std::string(int lines)> deleteLines;
  bool backgroundErase = false;  // bce: erased cells take the background
  std::string normal;            // sgr0
  std::string bold;
  std::string reverse;
  std::string clear;
  std::string cursorOn;   // cnorm
  std::string cursorOff;  // civis
  // Writing the terminal's last cell scrolls it (auto margins without the newline glitch).
  bool lastCellScrolls = false;
};

struct CursorState {
  bool visible = false;
  int row = 0;
  int col = 0;
  CursorShape shape = CursorShape::Underline;
};

class ScreenWriter {
 public:
  ScreenWriter(TerminalControls controls, ColourDepth depth);

  // The bytes from the frame last written to this one, in a terminal of this size.
  std::string update(const Frame& frame, const CursorState& cursor, int terminalRows,
                     int terminalCols);
  // Instead of the grid: the notice that the terminal is narrower than 80 columns.
  std::string tooNarrowNotice(int terminalRows, int terminalCols);
  // The terminal was cleared or changed by someone else: the next update draws it whole.
  void invalidate();

 private:
  // Rows [top, bottom] of the terminal moved up by `by` rows (down for a negative `by`).
  struct RowShift {
    int top = 0, bottom = 0, by = 0;
  };
  std::optional<RowShift> bestRowShift(const Frame& next) const;
  bool scrollsByRegion(int by) const;
  bool scrollsByLines() const;
  std::string scrolled(const RowShift& shift, int terminalRows, Frame& shown,
                       std::vector<bool>& unknownRows);
  void shiftByLines(std::string& out, const RowShift& shift, int terminalRows);
  void drawCells(std::string& out, const Frame& shown, const Frame& next,
                 const std::vector<bool>& unknownRows, int terminalRows, int terminalCols);
  void moveTo(std::string& out, int row, int col);
  void setAttribute(std::string& out, std::uint8_t attr);
  void writeCursor(std::string& out, const CursorState& cursor);

  TerminalControls controls_;
  ColourDepth depth_;
  std::array<CellColours, 256> styles_{};  // how each attribute byte is shown
  Frame shown_;
  std::optional<std::uint8_t> attr_;  // the attribute the terminal is in, if known
  int row_ = -1;                      // where the terminal's cursor is, -1 unknown
  int col_ = -1;
  std::optional<bool> cursorVisible_;
  std::optional<CursorShape> cursorShape_;
};

}  // namespace platform::terminal
