// The text-mode adapter: modes, cells at and beyond the edges, the BIOS window scrolls.
#include "platform/pc/video.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Rows 0-4 hold "A....", "B....", ... so that a scroll shows where each row went.
Video lettered() {
  Video video;
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 6; ++col) {
      video.setCell(row, col, {static_cast<std::uint8_t>('A' + row), 0x1E});
    }
  }
  return video;
}

// The characters of columns left..right of each of rows 0-5.
std::string columns(const Video& video, int left, int right) {
  std::string text;
  for (int row = 0; row < 6; ++row) {
    for (int col = left; col <= right; ++col) text += static_cast<char>(video.cell(row, col).ch);
    text += '|';
  }
  return text;
}

struct ScrollCase {
  bool up;
  int lines;
  const char* cols1to3;  // the window is rows 1-3, columns 1-3
  const char* col0;      // outside the window: untouched
};

TEST(VideoScroll, WindowScrollsMoveRowsAndOpenBlankLinesInTheAttribute) {
  const ScrollCase cases[] = {
      {true, 1, "AAA|CCC|DDD|   |EEE|   |", "A|B|C|D|E| |"},
      {true, 2, "AAA|DDD|   |   |EEE|   |", "A|B|C|D|E| |"},
      {true, 0, "AAA|   |   |   |EEE|   |", "A|B|C|D|E| |"},  // 0 clears the window
      {true, 9, "AAA|   |   |   |EEE|   |", "A|B|C|D|E| |"},  // more than its height too
      {false, 1, "AAA|   |BBB|CCC|EEE|   |", "A|B|C|D|E| |"},
      {false, 0, "AAA|   |   |   |EEE|   |", "A|B|C|D|E| |"},
  };
  for (const ScrollCase& c : cases) {
    Video video = lettered();
    if (c.up) {
      video.scrollUp(1, 1, 3, 3, c.lines, 0x47);
    } else {
      video.scrollDown(1, 1, 3, 3, c.lines, 0x47);
    }
    EXPECT_EQ(columns(video, 1, 3), c.cols1to3) << c.up << c.lines;
    EXPECT_EQ(columns(video, 0, 0), c.col0) << c.up << c.lines;
    const std::uint8_t opened = c.up ? video.cell(3, 2).attr : video.cell(1, 2).attr;
    EXPECT_EQ(opened, 0x47) << c.up << c.lines;
    EXPECT_EQ(video.cell(4, 2).attr, 0x1E);
  }
}

TEST(VideoScroll, AWindowBeyondTheScreenIsClippedToIt) {
  Video video = lettered();
  video.scrollUp(-5, -5, 200, 200, 0, 0x07);
  for (int row = 0; row < 25; ++row) {
    EXPECT_EQ(video.cell(row, 0), (Cell{' ', 0x07})) << row;
    EXPECT_EQ(video.cell(row, 79), (Cell{' ', 0x07})) << row;
  }
  video.scrollUp(5, 5, 2, 2, 1, 0x70);  // an empty window changes nothing
  EXPECT_EQ(video.cell(3, 3).attr, 0x07);
}

TEST(VideoCells, CellsOutsideTheScreenReadBlankAndIgnoreWrites) {
  Video video;
  const std::uint64_t before = video.generation();
  for (auto [row, col] : {std::pair{-1, 0}, {0, -1}, {25, 0}, {0, 80}}) {
    video.setCell(row, col, {'X', 0x4F});
    video.setChar(row, col, 'Y');
    video.setAttr(row, col, 0x1F);
    EXPECT_EQ(video.cell(row, col), (Cell{' ', 0x07}));
  }
  EXPECT_EQ(video.generation(), before);
  video.setChar(24, 79, 'Z');
  EXPECT_EQ(video.cell(24, 79), (Cell{'Z', 0x07}));
  EXPECT_GT(video.generation(), before);
}

TEST(VideoCells, ARunOfCellsIsCutAtTheScreensEdges) {
  Video video;
  const std::uint64_t before = video.generation();
  video.setCells(25, 0, "ABC", 0x1F);  // below the screen: nothing
  video.setCells(3, 80, "ABC", 0x1F);
  EXPECT_EQ(video.generation(), before);
  video.setCells(3, -1, "ABC", 0x1F);  // the first is left of the screen
  EXPECT_EQ(video.cell(3, 0), (Cell{'B', 0x1F}));
  EXPECT_EQ(video.cell(3, 1), (Cell{'C', 0x1F}));
  video.setCells(4, 78, "XYZ", 0x4E);  // the last is past the row's end, never on the next row
  EXPECT_EQ(video.cell(4, 78), (Cell{'X', 0x4E}));
  EXPECT_EQ(video.cell(4, 79), (Cell{'Y', 0x4E}));
  EXPECT_EQ(video.cell(5, 0), (Cell{' ', 0x07}));
  EXPECT_GT(video.generation(), before);
}

TEST(VideoModes, AModeSetChoosesTheRowsClearsAndHomesTheCursor) {
  struct Case {
    int asked;
    int rows;
  };
  for (const Case& c : {Case{25, 25}, Case{43, 43}, Case{50, 50}, Case{30, 25}, Case{0, 25}}) {
    Video video;
    video.setCell(10, 10, {'X', 0x1E});
    video.setCursor(10, 10);
    video.setMode(c.asked);
    EXPECT_EQ(video.rows(), c.rows) << c.asked;
    EXPECT_EQ(video.cell(10, 10), (Cell{' ', 0x07})) << c.asked;
    EXPECT_EQ(video.cursorRow(), 0);
    EXPECT_EQ(video.cursorCol(), 0);
    video.setChar(c.rows - 1, 0, 'L');
    EXPECT_EQ(video.cell(c.rows - 1, 0).ch, 'L') << c.asked;
    video.setChar(c.rows, 0, 'L');
    EXPECT_EQ(video.cell(c.rows, 0).ch, ' ') << c.asked;
  }
}

TEST(VideoCursor, ThePositionIsKeptOnTheScreen) {
  Video video;
  video.setCursor(30, 90);
  EXPECT_EQ(video.cursorRow(), 24);
  EXPECT_EQ(video.cursorCol(), 79);
  video.setCursor(-3, -3);
  EXPECT_EQ(video.cursorRow(), 0);
  EXPECT_EQ(video.cursorCol(), 0);
}

}  // namespace
}  // namespace platform
