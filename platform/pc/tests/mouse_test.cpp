// The mouse driver: the visibility counter, position and buttons, press and release counts.
#include "platform/pc/mouse.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The driver takes its four registers by reference and answers in them, so they travel together
// here and a test can look at each one after the call.
struct Registers {
  std::int16_t ax = 0, bx = 0, cx = 0, dx = 0;
};

Registers call(MouseDriver& mouse, std::int16_t function, std::int16_t bx = 0) {
  Registers r{function, bx, 0, 0};
  mouse.call(r.ax, r.bx, r.cx, r.dx);
  return r;
}

// Three shows can undo at most three hides, which is what the cases of
// ShowsUndoHidesUpToTheCeiling turn on.
void mouseOn(MouseDriver& mouse) {  // as the suite shows its pointer: function 1, three times
  for (int i = 0; i < 3; ++i) call(mouse, 1);
}

TEST(MouseVisibility, ResetAnswersPresentWithTwoButtonsAndHidesThePointer) {
  MouseDriver mouse;
  // Shown first, so that the hidden pointer checked below is the reset's doing and not just the
  // starting state.
  call(mouse, 1);
  const Registers r = call(mouse, 0);
  EXPECT_EQ(r.ax, -1);
  EXPECT_EQ(r.bx, 2);
  EXPECT_FALSE(mouse.pointerVisible());
  EXPECT_EQ(mouse.visibilityCounter(), -1);
}

TEST(MouseVisibility, ShowsUndoHidesUpToTheCeiling) {
  struct Case {
    int hides;
    bool visibleAfterMouseOn;
  };
  // The counter stands at 0 after mouseOn. Three hides take it to -3 and three shows bring it back
  // to 0; four take it to -4, and the shows then reach only -1, still hidden.
  for (const Case& c : {Case{0, true}, Case{1, true}, Case{3, true}, Case{4, false}}) {
    MouseDriver mouse;
    mouseOn(mouse);  // the program shows the pointer at its start
    ASSERT_TRUE(mouse.pointerVisible());
    for (int i = 0; i < c.hides; ++i) call(mouse, 2);
    EXPECT_EQ(mouse.pointerVisible(), c.hides == 0) << c.hides;
    mouseOn(mouse);
    EXPECT_EQ(mouse.pointerVisible(), c.visibleAfterMouseOn) << c.hides;
  }
}

TEST(MouseVisibility, ExtraShowsDoNotStoreUp) {
  MouseDriver mouse;
  mouseOn(mouse);
  mouseOn(mouse);
  EXPECT_EQ(mouse.visibilityCounter(), 0);
  call(mouse, 2);
  EXPECT_FALSE(mouse.pointerVisible());
}

TEST(MousePosition, PositionAndButtonsInPixelsEightPerCell) {
  MouseDriver mouse;
  mouse.update(24, 79, kLeftButton | kRightButton);
  const Registers r = call(mouse, 3);
  // Both button bits together make 3. The column comes back in cx (632) and the row in dx (192),
  // the reverse of update's order.
  EXPECT_EQ(r.bx, 3);
  EXPECT_EQ(r.cx, 79 * 8);
  EXPECT_EQ(r.dx, 24 * 8);
  EXPECT_EQ(mouse.row(), 24);
  EXPECT_EQ(mouse.col(), 79);
}

TEST(MouseCounts, PressesAndReleasesAreCountedPerButtonAndClearedOnReading) {
  MouseDriver mouse;
  // Left goes down, up and down again, right goes down once: two presses and one release for left,
  // one press for right.
  mouse.update(0, 0, kLeftButton);
  mouse.update(1, 2, 0);
  mouse.update(1, 2, kLeftButton | kRightButton);
  mouse.update(1, 3, kLeftButton | kRightButton);  // a move alone counts nothing
  struct Case {
    std::int16_t function;
    std::int16_t button;  // 0 = left, 1 = right
    std::int16_t count;
  };
  // The order matters, as all cases read one driver: the first {5, 0} takes the 2 presses and the
  // second finds 0. Function 5 reads presses, 6 releases.
  const Case cases[] = {{5, 0, 2}, {5, 0, 0}, {5, 1, 1}, {6, 0, 1}, {6, 1, 0}, {6, 0, 0}};
  for (const Case& c : cases) {
    const Registers r = call(mouse, c.function, c.button);
    EXPECT_EQ(r.bx, c.count) << c.function << " " << c.button;
    // The position is that of the last update, column 3, not column 2 where the buttons last
    // changed.
    EXPECT_EQ(r.cx, 3 * 8);
    EXPECT_EQ(r.dx, 1 * 8);
  }
}

TEST(MouseCounts, ResetClearsTheCounts) {
  MouseDriver mouse;
  mouse.update(0, 0, kLeftButton);
  call(mouse, 0);
  EXPECT_EQ(call(mouse, 5, 0).bx, 0);
}

}  // namespace
}  // namespace platform
