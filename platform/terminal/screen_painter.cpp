#include "platform/terminal/screen_painter.h"

#include <curses.h>
#include <term.h>

#include <map>
#include <string>
#include <utility>

#include "platform/cp437.h"

namespace platform::terminal {
namespace {

bool validString(const char* s) {
  return s != nullptr && s != reinterpret_cast<const char*>(-1);
}

// DECSCUSR through the entry's Ss: 3 a blinking underline, 1 a blinking block, as the PC's
// hardware cursor blinks.
void writeCursorShape(CursorShape shape) {
  static char name[] = "Ss";
  const char* ss = tigetstr(name);
  if (!validString(ss)) return;
  putp(tiparm(ss, shape == CursorShape::Block ? 1 : 3));
}

}  // namespace

ScreenPainter::ScreenPainter(ColourDepth depth) {
  setUpPairs(depth);
}

// One pair per distinct pair of terminal colours: 128 for 16 foregrounds on 8 backgrounds,
// fewer where bold stands for bright. A terminal with too few pairs shows the rest in its
// default colours.
void ScreenPainter::setUpPairs(ColourDepth depth) {
  if (depth != ColourDepth::None) start_color();
  std::map<std::pair<int, int>, int> pairOf;
  for (int attr = 0; attr < 256; ++attr) {
    const CellColours colours = cellColoursOf(depth, attr & 0x0F, (attr >> 4) & 7);
    Style& style = styles_[attr];
    style.attrs = (colours.bold ? A_BOLD : 0) | (colours.reverse ? A_REVERSE : 0);
    if (depth == ColourDepth::None) continue;
    auto key = std::make_pair(colours.foreground, colours.background);
    auto found = pairOf.find(key);
    if (found == pairOf.end()) {
      const int pair = static_cast<int>(pairOf.size()) + 1;
      if (pair >= COLOR_PAIRS) continue;
      init_extended_pair(pair, colours.foreground, colours.background);
      found = pairOf.emplace(key, pair).first;
    }
    style.pair = found->second;
  }
}

void ScreenPainter::drawCell(int row, int col, Cell cell) {
  const Style& style = styles_[cell.attr];
  const wchar_t glyph[2] = {static_cast<wchar_t>(cp437Glyph(cell.ch)), 0};
  cchar_t shown;
  int pair = style.pair;
  setcchar(&shown, glyph, style.attrs, 0, &pair);
  // The n-string form neither wraps nor scrolls, so the bottom right cell is safe too.
  mvwadd_wchnstr(stdscr, row, col, &shown, 1);
}

void ScreenPainter::paint(const Frame& frame, const Video& video) {
  if (shown_.rows != frame.rows) {
    // A mode change or a fresh start: whatever the terminal shows beyond the grid goes.
    wbkgdset(stdscr, ' ');
    werase(stdscr);
  }
  for (const CellPosition& at : changedCells(shown_, frame)) {
    drawCell(at.row, at.col, frame.at(at.row, at.col));
  }
  shown_ = frame;
  placeCursor(video);
  wnoutrefresh(stdscr);
  doupdate();
}

void ScreenPainter::placeCursor(const Video& video) {
  const bool visible = video.cursorVisible() && video.cursorRow() < video.rows();
  if (visible) wmove(stdscr, video.cursorRow(), video.cursorCol());
  leaveok(stdscr, visible ? FALSE : TRUE);
  if (!cursorKnown_ || visible != cursorVisible_) curs_set(visible ? 1 : 0);
  if (visible && (!cursorKnown_ || video.cursorShape() != cursorShape_)) {
    writeCursorShape(video.cursorShape());
    cursorShape_ = video.cursorShape();
  }
  cursorVisible_ = visible;
  cursorKnown_ = true;
}

void ScreenPainter::paintTooSmall(int rows) {
  const std::string notice[] = {"The terminal is too small.",
                                "Enlarge it to 80 x " + std::to_string(rows) + " to go on."};
  werase(stdscr);
  for (int i = 0; i < 2; ++i) {
    const int width = static_cast<int>(notice[i].size());
    mvwaddnstr(stdscr, LINES / 2 - 1 + i, COLS > width ? (COLS - width) / 2 : 0, notice[i].c_str(),
               COLS);
  }
  leaveok(stdscr, TRUE);
  curs_set(0);
  cursorVisible_ = false;
  wnoutrefresh(stdscr);
  doupdate();
  shown_.rows = 0;  // the screen comes back whole
}

void ScreenPainter::invalidate() {
  shown_.rows = 0;
  clearok(curscr, TRUE);
}

}  // namespace platform::terminal
