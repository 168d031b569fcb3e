/*
 * Checks ScreenWriter by the bytes it returns, against hand-written terminal strings. The writer
 * remembers what it last put on the screen, so most tests call update() once to draw the whole
 * grid, drop those bytes, change a cell or the cursor, and compare what the second call adds. The
 * video, mouse, cursor and writer are shared through the fixture; tests that need another colour
 * depth or other controls build their own writer from the same frames.
 */
#include "platform/terminal/screen_writer.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::terminal {
namespace {

std::string csi(const std::string& body) {
  return "\033[" + body;
}

// xterm's strings, as its terminfo entry gives them.
TerminalControls xtermControls() {
  // The line and region scrolling strings stay unset, so the expected bytes below hold only moves,
  // colours and glyphs.
  TerminalControls c;
  // Rows and columns come in from 0 and go out from 1: row 23, column 40 gives "24;41H".
  c.moveTo = [](int row, int col) {
    return csi(std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H");
  };
  c.moveToRow = [](int row) { return csi(std::to_string(row + 1) + "d"); };
  c.moveToColumn = [](int col) { return csi(std::to_string(col + 1) + "G"); };
  c.foreground = [](int n) { return csi("38;5;" + std::to_string(n) + "m"); };
  c.background = [](int n) { return csi("48;5;" + std::to_string(n) + "m"); };
  c.cursorStyle = [](int n) { return csi(std::to_string(n) + " q"); };
  c.normal = csi("m");
  c.bold = csi("1m");
  c.reverse = csi("7m");
  c.clear = csi("H") + csi("2J");
  c.cursorOn = csi("?25h");
  c.cursorOff = csi("?25l");
  return c;
}

struct WriterTest : ::testing::Test {
  Video video;
  MouseDriver mouse;
  ScreenWriter writer{xtermControls(), ColourDepth::Xterm256};
  // Row 21 counted from 0, hence the "22d" that ends many expected strings.
  CursorState cursor{true, 21, 0, CursorShape::Underline};

  std::string update() { return writer.update(composeFrame(video, mouse), cursor, 25, 80); }
};

TEST_F(WriterTest, FirstUpdateClearsAndDrawsEveryCell) {
  const std::string out = update();
  EXPECT_EQ(out.rfind(csi("m") + csi("H") + csi("2J"), 0), 0u);
  // At least 2000 blanks, not exactly, because the cursor-style string contains a blank too.
  EXPECT_GE(std::count(out.begin(), out.end(), ' '), 80 * 25);
  EXPECT_EQ(update(), "");  // nothing changed, nothing written
}

TEST_F(WriterTest, OneChangedCellIsAMoveItsColoursItsGlyphAndTheCursor) {
  update();
  // Attribute 0x1E is foreground 14 on background 1, expected here as palette entries 227 and 19.
  video.setCell(23, 40, {'A', 0x1E});
  // Back to the cursor at the start of row 22: a carriage return and a row move are shortest.
  EXPECT_EQ(update(), csi("24;41H") + csi("38;5;227m") + csi("48;5;19m") + "A" + "\r" + csi("22d"));
}

TEST_F(WriterTest, NeighboursInOneColourNeedNoMoveAndNoColour) {
  update();
  for (int col = 10; col < 13; ++col) video.setCell(5, col, {'x', 0x07});
  video.setCell(5, 20, {0x01, 0x07});  // a smiley, never the control byte
  // After "xxx" the cursor stands in column 13 of the same row, so a column move alone reaches
  // column 20.
  EXPECT_EQ(update(), csi("6;11H") + "xxx" + csi("21G") + "\u263a" + "\r" + csi("22d"));
}

TEST_F(WriterTest, EndingBoldTakesTheReset) {
  ScreenWriter eight{xtermControls(), ColourDepth::Ansi8};
  eight.update(composeFrame(video, mouse), cursor, 25, 80);
  video.setCell(0, 0, {'B', 0x0F});  // bright white: bold, the colours as they were
  video.setCell(0, 1, {'n', 0x07});
  // Bold has no string of its own to end it, and the reset drops the colours as well, so both are
  // sent again before the "n".
  EXPECT_EQ(eight.update(composeFrame(video, mouse), cursor, 25, 80),
            csi("1d") + csi("1m") + "B" + csi("m") + csi("38;5;7m") + csi("48;5;0m") + "n" + "\r" +
                csi("22d"));
}

TEST_F(WriterTest, CursorHiddenShownAndShaped) {
  update();
  cursor.visible = false;
  EXPECT_EQ(update(), csi("?25l"));
  cursor = {true, 3, 4, CursorShape::Block};
  EXPECT_EQ(update(), csi("4;5H") + csi("?25h") + csi("1 q"));
}

TEST_F(WriterTest, LastCellIsLeftAloneWhereWritingItScrolls) {
  TerminalControls controls = xtermControls();
  controls.lastCellScrolls = true;
  ScreenWriter old{controls, ColourDepth::Ansi16};
  old.update(composeFrame(video, mouse), cursor, 25, 80);
  video.setCell(24, 79, {'Z', 0x07});
  // A second change beside the last cell shows that only that one cell is skipped, not the whole
  // update.
  video.setCell(24, 78, {'Y', 0x07});
  const std::string out = old.update(composeFrame(video, mouse), cursor, 25, 80);
  EXPECT_NE(out.find('Y'), std::string::npos);
  EXPECT_EQ(out.find('Z'), std::string::npos);
  // On a larger terminal that cell is not the last one.
  ScreenWriter roomy{controls, ColourDepth::Ansi16};
  EXPECT_NE(roomy.update(composeFrame(video, mouse), cursor, 30, 100).find('Z'), std::string::npos);
}

TEST_F(WriterTest, NoticeWhileTooSmallThenTheWholeGridAgain) {
  // The notice overwrites the screen, so the next update must redraw everything although the frame
  // is unchanged.
  update();
  const std::string notice = writer.tooNarrowNotice(20, 70);
  EXPECT_NE(notice.find("Widen it to 80 columns to go on."), std::string::npos);
  const std::string back = update();
  EXPECT_EQ(back.rfind(csi("m") + csi("H") + csi("2J"), 0), 0u);
  EXPECT_GE(std::count(back.begin(), back.end(), ' '), 80 * 25);
  EXPECT_NE(back.find(csi("?25h")), std::string::npos);  // the notice had hidden the cursor
}

// On a very narrow terminal the notice is wrapped at blanks, never cut inside a word.
TEST_F(WriterTest, TheNoticeIsWrappedToTheTerminalsWidth) {
  const struct {
    int rows, cols;
    std::vector<std::string> lines;
  } cases[] = {
      {5, 20, {"The terminal is too", "narrow.", "Widen it to 80", "columns to go on."}},
      {10, 40, {"The terminal is too narrow.", "Widen it to 80 columns to go on."}},
  };
  for (const auto& c : cases) {
    const std::string notice = writer.tooNarrowNotice(c.rows, c.cols);
    // Each search starts after the previous match, so the lines must come in order. At 20 columns
    // "The terminal is too" takes 19, and "narrow." has to go to the next line.
    std::size_t from = 0;
    for (const std::string& line : c.lines) {
      const std::size_t at = notice.find(line, from);
      EXPECT_NE(at, std::string::npos) << c.cols << ": " << line;
      if (at != std::string::npos) from = at + line.size();
    }
  }
}

TEST_F(WriterTest, InvalidateRedrawsEverything) {
  update();
  // Without this call the second update would return an empty string, as the frame is the same.
  writer.invalidate();
  const std::string out = update();
  EXPECT_GE(std::count(out.begin(), out.end(), ' '), 80 * 25);
}

}  // namespace
}  // namespace platform::terminal
