#pragma once
// The text-mode video adapter: 80 columns by 25, 43 or 50 rows of character/attribute cells.
// Programs write the cells; front-ends read them and show them. Rows and columns here are
// 0-based, as the BIOS counts them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

enum class CursorShape { Underline, Block };

// Display adapter types, numbered as the suite's detection numbers them.
enum class AdapterType : int { Monochrome = 0, Hercules = 1, Cga = 2, Ega = 3, Vga = 4 };

class Video {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kMaxRows = 50;

  Video();

  int rows() const { return rows_; }
  // Sets 25, 43 or 50 rows (anything else counts as 25) and clears the screen to 0x07 blanks,
  // as a BIOS mode set does.
  void setMode(int rows);

  // Cells outside the screen read as a blank and ignore writes, so a stray write never
  // corrupts memory.
  Cell cell(int row, int col) const;
  void setCell(int row, int col, Cell cell);
  void setChar(int row, int col, std::uint8_t ch);
  void setAttr(int row, int col, std::uint8_t attr);
  // setCell for each character from (row, col) on along the row, all in one attribute.
  void setCells(int row, int col, std::string_view chars, std::uint8_t attr);

  // BIOS scroll of the window (top, left)-(bottom, right), inclusive: lines = 0 clears it;
  // the opened lines are blanks in attr.
  void scrollUp(int top, int left, int bottom, int right, int lines, std::uint8_t attr);
  void scrollDown(int top, int left, int bottom, int right, int lines, std::uint8_t attr);

  // BIOS teletype output (INT 10h function 0Eh) at the cursor: CR, LF and backspace move
  // the cursor, BEL is ignored (the caller sounds it), anything else is written keeping the
  // cell's attribute; the cursor wraps at the last column and the screen scrolls up at the
  // bottom, the new row in the attribute of the cell the cursor was on.
  void teletype(std::uint8_t ch);

  int cursorRow() const { return cursorRow_; }
  int cursorCol() const { return cursorCol_; }
  void setCursor(int row, int col);
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool visible) {
    cursorVisible_ = visible;
    ++generation_;
  }
  CursorShape cursorShape() const { return cursorShape_; }
  void setCursorShape(CursorShape shape) {
    cursorShape_ = shape;
    ++generation_;
  }

  // A row the program wants seen while it waits with the cursor hidden (a "press a key" bar
  // on the last row): a terminal with fewer rows than the screen keeps it in its window as
  // it keeps a shown cursor's row. None by default; a mode set clears it.
  std::optional<int> rowInSight() const { return rowInSight_; }
  void setRowInSight(std::optional<int> row) {
    rowInSight_ = row;
    ++generation_;
  }

  AdapterType adapter() const { return adapter_; }
  void setAdapter(AdapterType type) { adapter_ = type; }

  // Bumped on every change of cells, cursor or mode, so a front-end can tell when to look.
  std::uint64_t generation() const { return generation_; }

 private:
  bool inside(int row, int col) const;
  void clipWindow(int& top, int& left, int& bottom, int& right) const;

  std::optional<int> rowInSight_;
  std::array<Cell, kColumns * kMaxRows> cells_{};
  int rows_ = 25;
  int cursorRow_ = 0;
  int cursorCol_ = 0;
  bool cursorVisible_ = true;
  CursorShape cursorShape_ = CursorShape::Underline;
  AdapterType adapter_ = AdapterType::Vga;
  std::uint64_t generation_ = 0;
};

}  // namespace platform
