#include "platform/terminal/frame.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

TEST(Frame, PointerInvertsTheColoursAndDropsBrightAndBlink) {
  struct Case {
    std::uint8_t attr, shown;
  };
  const Case cases[] = {{0x07, 0x70}, {0x70, 0x07}, {0x1E, 0x61}, {0x8F, 0x70}, {0xFF, 0x00}};
  for (const Case& c : cases) EXPECT_EQ(pointerAttribute(c.attr), c.shown) << int(c.attr);
}

struct FrameTest : ::testing::Test {
  Video video;
  MouseDriver mouse;
  void showPointer() {
    std::int16_t ax = 1, bx = 0, cx = 0, dx = 0;
    mouse.call(ax, bx, cx, dx);
  }
};

TEST_F(FrameTest, PointerCellIsInvertedOnlyWhileVisible) {
  video.setCell(3, 10, {'A', 0x1E});
  mouse.update(3, 10, 0);
  EXPECT_EQ(composeFrame(video, mouse).at(3, 10), (Cell{'A', 0x1E}));
  showPointer();
  EXPECT_EQ(composeFrame(video, mouse).at(3, 10), (Cell{'A', 0x61}));
  EXPECT_EQ(composeFrame(video, mouse).at(3, 11), video.cell(3, 11));
  // Visible, but where the mouse is not yet known: not drawn.
  EXPECT_EQ(composeFrame(video, mouse, false).at(3, 10), (Cell{'A', 0x1E}));
}

TEST_F(FrameTest, OnlyChangedCellsAreListed) {
  const Frame before = composeFrame(video, mouse);
  video.setCell(24, 79, {'Z', 0x07});
  video.setAttr(0, 0, 0x70);
  const std::vector<CellPosition> changed = changedCells(before, composeFrame(video, mouse));
  EXPECT_EQ(changed, (std::vector<CellPosition>{{0, 0}, {24, 79}}));
}

TEST_F(FrameTest, MovingThePointerChangesTwoCells) {
  showPointer();
  mouse.update(5, 5, 0);
  const Frame before = composeFrame(video, mouse);
  mouse.update(5, 6, 0);
  EXPECT_EQ(changedCells(before, composeFrame(video, mouse)),
            (std::vector<CellPosition>{{5, 5}, {5, 6}}));
}

TEST_F(FrameTest, ModeChangeOrFirstFrameListsEveryCell) {
  EXPECT_EQ(changedCells(Frame{}, composeFrame(video, mouse)).size(), 80u * 25);
  const Frame before = composeFrame(video, mouse);
  video.setMode(50);
  EXPECT_EQ(changedCells(before, composeFrame(video, mouse)).size(), 80u * 50);
}

}  // namespace
}  // namespace platform::terminal
