/*
 * Draws the 256 characters as a grid and lets keys or the left mouse button move a highlighted
 * choice, whose codes are spelled out below. characterChart owns the loop: nextInput delivers a
 * key or a pressed code, codeAfterKey turns a key into the next code, and the old mark is removed
 * before the new one is drawn. The choice lives in the caller's variable and must stay within 0 to
 * 255.
 */
#include "vq9rc/character_chart.h"

#include <array>
#include <cstdio>
#include <optional>

#include "console/colours.h"
#include "platform/pc/cp437.h"
#include "toolkit/boxes.h"
#include "toolkit/dialog_keys.h"
#include "toolkit/mouse_pointer.h"
#include "vq9rc/bases.h"
#include "vq9rc/calculator_screen.h"

namespace vq9rc {
namespace {

constexpr int kHeadRow = 4, kFirstRow = 5, kHeadColumn = 6, kFirstColumn = 10, kColumnStep = 4;
constexpr int kCodeRow = 22, kCodeColumn = 6;
constexpr int kCodes = 256, kPerRow = 16;
constexpr int kDelete = 127, kNoBreakBlank = 255;
constexpr int kChosenColour = 112;  // black on light grey
constexpr int kHeadColour = 31;     // white on blue

constexpr std::array<const char*, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

std::string upperHex(unsigned value, int digits) {
  return digitsIn(value, 16, static_cast<std::size_t>(digits));
}

// Together with rowOf this places a code in the grid: 65 is 4 * 16 + 1, so it stands on row 9,
// column 14. pressedCode does the reverse and must change with them.
int columnOf(int code) {
  return kFirstColumn + kColumnStep * (code % kPerRow);
}
int rowOf(int code) {
  return kFirstRow + code / kPerRow;
}

void printIn(console::Console& con, int row, int col, int attribute, std::string_view text) {
  // The low four bits are the foreground and the rest the background: 31 splits into 15 on 1.
  toolkit::PRINTAT(con, row, col, attribute & 0x0F, attribute >> 4, text);
}

std::string headOf(int index) {
  return upperHex(static_cast<unsigned>(index), 1);
}

// The chosen character and its heads in their colours, or back in yellow on blue.
void markChosen(console::Console& con, int code, bool chosen) {
  const int plain = console::kBlue * 16 + console::kYellow;
  printIn(con, rowOf(code), columnOf(code), chosen ? kChosenColour : plain,
          std::string(1, static_cast<char>(code)));
  printIn(con, kHeadRow, columnOf(code), chosen ? kHeadColour : plain, headOf(code % kPerRow));
  printIn(con, rowOf(code), kHeadColumn, chosen ? kHeadColour : plain, headOf(code / kPerRow));
}

void drawChart(console::Console& con) {
  const int plain = console::kBlue * 16 + console::kYellow;
  for (int i = 0; i < kPerRow; ++i) {
    printIn(con, kHeadRow, kFirstColumn + kColumnStep * i, plain, headOf(i));
    printIn(con, kFirstRow + i, kHeadColumn, plain, headOf(i));
  }
  for (int code = 0; code < kCodes; ++code) {
    printIn(con, rowOf(code), columnOf(code), plain, std::string(1, static_cast<char>(code)));
  }
}

void showChosen(console::Console& con, int code) {
  markChosen(con, code, true);
  const int plain = console::kBlue * 16 + console::kYellow;
  // The whole row is blanked first because code rows differ in length; the name of a control
  // character would otherwise stay behind a shorter text.
  printIn(con, kCodeRow, 1, plain, std::string(80, ' '));
  printIn(con, kCodeRow, kCodeColumn, plain, codeRow(code));
}

// The driver's count of left-button presses back to 0: a press made before the chart
// opened (the one that chose it from the bar) chooses nothing.
void forgetPresses(platform::Machine& machine) {
  std::int16_t ax = platform::kMousePressCount, bx = 0, cx = 0, dx = 0;
  toolkit::MOUSECALL(machine, ax, bx, cx, dx);
}

// The code under a press of the left button, when it was on a character of the chart.
std::optional<int> pressedCode(platform::Machine& machine) {
  // bx goes in as 0 for the left button and comes back as the number of presses since the last
  // call; cx and dx bring the pixel position of the last one.
  std::int16_t ax = platform::kMousePressCount, bx = 0, cx = 0, dx = 0;
  toolkit::MOUSECALL(machine, ax, bx, cx, dx);
  if (bx == 0) return std::nullopt;
  const int row = toolkit::cellOfPixels(dx), col = toolkit::cellOfPixels(cx);
  const int column = col - kFirstColumn;
  // Only the character's own cell counts, not the three blanks after it. Row 9, column 14 gives 4
  // * 16 + 1 = 65, while column 15 leaves a remainder and is refused. The test for a negative
  // column is needed because -4 % 4 is also 0.
  if (row < kFirstRow || row >= kFirstRow + kPerRow || column < 0 || column % kColumnStep != 0 ||
      column / kColumnStep >= kPerRow) {
    return std::nullopt;
  }
  return (row - kFirstRow) * kPerRow + column / kColumnStep;
}

// The next key, or a code chosen by the left button, waiting through the machine.
struct Input {
  std::string key;
  std::optional<int> pressed;
};
Input nextInput(console::Console& con) {
  for (;;) {
    std::string key = con.inkey();
    if (!key.empty()) return {key, std::nullopt};
    if (const std::optional<int> code = pressedCode(con.machine())) return {"", code};
    // Sleeps only when neither a key nor a press is there, so the loop does not spin.
    con.machine().waitForInput();
  }
}

}  // namespace

char32_t unicodeOf(int code) {
  if (code == 0) return 0x0000;
  if (code == kNoBreakBlank) return 0x00A0;
  return platform::cp437Glyph(static_cast<std::uint8_t>(code));
}

std::string codeRow(int code) {
  const auto c = static_cast<unsigned>(code);
  char decimal[8];
  std::snprintf(decimal, sizeof decimal, "%3u", c);
  std::string row = "Code " + std::string(decimal) + "  " + upperHex(c, 2) + "h  " +
                    digitsIn(c, 8, 3) + "o  " + digitsIn(c, 2, 8) + "b  U+" +
                    upperHex(static_cast<unsigned>(unicodeOf(code)), 4);
  if (code < static_cast<int>(kControlNames.size())) {
    // Counting on from "@" gives the key that goes with Ctrl: 7 becomes "G", 27 becomes "[".
    row += std::string("  ") + kControlNames[c] + ", Ctrl+" + static_cast<char>('@' + code);
  } else if (code == kDelete) {
    row += "  DEL";
  }
  return row;
}

int codeAfterKey(int code, const std::string& key) {
  const char plain = toolkit::keys::plain(key);
  if (plain == toolkit::keys::kEnter || plain == toolkit::keys::kEsc) return -1;
  // A typed character chooses itself, so "A" jumps to 65. The cast keeps codes from 128 on from
  // comparing as negative where char is signed.
  if (static_cast<unsigned char>(plain) >= ' ') return static_cast<unsigned char>(plain);
  const int row = code / kPerRow, column = code % kPerRow;
  namespace sc = platform::scan;
  switch (toolkit::keys::extended(key)) {
    case sc::kRight:
      return (code + 1) % kCodes;
    case sc::kLeft:
      // kCodes is added before the remainder so that it never goes negative: Left from 0 gives
      // 255, and Up from 5 gives 245, in the same column.
      return (code + kCodes - 1) % kCodes;
    case sc::kDown:
      return (code + kPerRow) % kCodes;
    case sc::kUp:
      return (code + kCodes - kPerRow) % kCodes;
    case sc::kHome:
      // Home and End stay in the row, PgUp and PgDn in the column: from 65 they lead to 64, 79, 1
      // and 241.
      return row * kPerRow;
    case sc::kEnd:
      return row * kPerRow + kPerRow - 1;
    case sc::kPgUp:
      return column;
    case sc::kPgDn:
      return (kPerRow - 1) * kPerRow + column;
    default:
      return code;
  }
}

void characterChart(console::Console& con, int& chosen) {
  platform::Machine& machine = con.machine();
  wipeWorkArea(con);
  toolkit::MOUSEOFF(machine);
  drawChart(con);
  showChosen(con, chosen);
  forgetPresses(machine);
  for (;;) {
    // The pointer is shown for the wait and hidden again before the marks are redrawn, so the loop
    // is left with it hidden and the last MOUSEON brings it back.
    toolkit::MOUSEON(machine);
    const Input input = nextInput(con);
    toolkit::MOUSEOFF(machine);
    const int next = input.pressed ? *input.pressed : codeAfterKey(chosen, input.key);
    if (next < 0) break;
    // Unmarking must come first: 65 and 66 share the row head "4", and the reverse order would
    // leave it plain.
    markChosen(con, chosen, false);
    chosen = next;
    showChosen(con, chosen);
  }
  wipeWorkArea(con);
  toolkit::MOUSEON(machine);
}

}  // namespace vq9rc
