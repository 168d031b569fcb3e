#include "platform/terminal/viewport.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

TEST(Viewport, TheWindowMovesOnlyAsFarAsTheShownCursorNeeds) {
  struct Case {
    int shownTop, screenRows, terminalRows;
    std::optional<int> cursorRow;
    int top;
  };
  const Case cases[] = {
      {0, 25, 25, 24, 0},            // the whole screen fits
      {3, 25, 30, 24, 0},            // a taller terminal too, whatever was shown
      {0, 25, 24, 20, 0},            // the cursor in sight: at the top
      {0, 25, 24, 24, 1},            // on row 25: down by one
      {1, 25, 24, 3, 1},             // still in sight: the window stays
      {1, 25, 24, 0, 0},             // above it: up to the cursor's row
      {1, 25, 24, std::nullopt, 1},  // hidden: the window stays
      {0, 25, 24, std::nullopt, 0},
      {0, 50, 25, 49, 25},  // 50 rows in 25
      {25, 50, 25, 30, 25},
      {25, 43, 25, std::nullopt, 18},  // a smaller mode: back within the screen
      {0, 25, 23, 24, 2},              // tmux's 80x23
      {5, 25, 1, 10, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(windowTop(c.shownTop, c.screenRows, c.terminalRows, c.cursorRow), c.top)
        << c.shownTop << " " << c.screenRows << " " << c.terminalRows << " "
        << c.cursorRow.value_or(-1);
  }
}

TEST(Viewport, AHiddenCursorLeavesTheRowTheProgramKeepsInSight) {
  Video video;
  video.setCursor(24, 10);
  video.setCursorVisible(true);
  EXPECT_EQ(rowToFollow(video), std::optional<int>(24));
  video.setCursorVisible(false);
  EXPECT_EQ(rowToFollow(video), std::nullopt);
  video.setRowInSight(24);  // a "press a key" bar on row 25
  EXPECT_EQ(rowToFollow(video), std::optional<int>(24));
  video.setCursor(3, 0);
  video.setCursorVisible(true);  // a shown cursor comes first
  EXPECT_EQ(rowToFollow(video), std::optional<int>(3));
  video.setMode(25);
  video.setCursorVisible(false);
  EXPECT_EQ(rowToFollow(video), std::nullopt);
}

TEST(Viewport, TheWindowHoldsTheRowsFromItsTop) {
  Frame frame;
  frame.rows = 25;
  for (int row = 0; row < 25; ++row) frame.cells[row * Video::kColumns + 7] = {'a', 0x07};
  for (int row = 0; row < 25; ++row) {
    frame.cells[row * Video::kColumns] = {static_cast<std::uint8_t>('A' + row), 0x1E};
  }
  const Frame window = windowOf(frame, 1, 24);
  EXPECT_EQ(window.rows, 24);
  EXPECT_EQ(window.at(0, 0), (Cell{'B', 0x1E}));
  EXPECT_EQ(window.at(23, 0), (Cell{'Y', 0x1E}));
  EXPECT_EQ(window.at(23, 7), (Cell{'a', 0x07}));
  EXPECT_EQ(windowOf(frame, 0, 30).rows, 25);  // never past the screen
}

}  // namespace
}  // namespace platform::terminal
