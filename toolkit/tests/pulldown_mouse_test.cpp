// The menu engine's mouse: the press cycle, drags, releases on and off the box, the right
// button and the entry press.

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/tests/pulldown_fixture.h"
#include "toolkit/tests/pulldown_menus.h"

namespace {

using namespace pulldown_test;
using platform::kLeftButton;
using platform::kRightButton;

constexpr int kOptionsColumn = 11;  // inside the title "Options"
constexpr int kItemColumn = 12;     // inside the Options box
constexpr int kNormal = 112;
constexpr int kSelect = 7;

std::vector<platform::Cell> screenRows(const EngineRig& rig, int top, int bottom) {
  std::vector<platform::Cell> cells;
  for (int r = top; r <= bottom; ++r)
    for (int c = 1; c <= 80; ++c) cells.push_back(rig.cell(r, c));
  return cells;
}

TEST(PulldownMouse, AClickOpensItemOneAndASecondClickClosesWithoutABeep) {
  EngineRig rig(kTestMenus);
  const auto before = screenRows(rig, 2, 25);
  rig.click(1, kOptionsColumn);
  int highlighted = -1;
  rig.observe([&](const EngineRig& r) { highlighted = r.attr(itemRow(1), kItemColumn); });
  rig.click(1, kOptionsColumn);
  EXPECT_EQ(rig.run(), (Choice{kOptions, 0}));
  EXPECT_EQ(highlighted, kSelect);
  EXPECT_EQ(rig.beeps(), 0);
  EXPECT_EQ(screenRows(rig, 2, 25), before) << "the box was not removed";
}

TEST(PulldownMouse, PressOnATitleAndDragToAnItemChoosesItOnRelease) {
  EngineRig rig(kTestMenus);
  rig.mouse(1, kOptionsColumn, kLeftButton);
  rig.mouse(itemRow(2), kItemColumn, kLeftButton);
  rig.mouse(itemRow(5), kItemColumn, kLeftButton);
  rig.mouse(itemRow(5), kItemColumn, 0);
  EXPECT_EQ(rig.run(), (Choice{kOptions, 5}));
  EXPECT_EQ(rig.beeps(), 0);
}

TEST(PulldownMouse, DraggingMovesTheHighlight) {
  EngineRig rig(kTestMenus);
  std::vector<int> seen;
  const auto look = [&](const EngineRig& r) {
    seen.push_back(r.attr(itemRow(2), kItemColumn));
    seen.push_back(r.attr(itemRow(4), kItemColumn));
  };
  rig.mouse(1, kOptionsColumn, kLeftButton);
  rig.mouse(itemRow(2), kItemColumn, kLeftButton);
  rig.observe(look);
  rig.mouse(itemRow(4), kItemColumn, kLeftButton);
  rig.observe(look);
  rig.mouse(itemRow(4), kItemColumn, 0);
  EXPECT_EQ(rig.run(), (Choice{kOptions, 4}));
  EXPECT_EQ(seen, (std::vector<int>{kSelect, kNormal, kNormal, kSelect}));
}

TEST(PulldownMouse, AReleaseOnASeparatorReturnsNothingWithoutABeep) {
  EngineRig rig(kTestMenus);
  rig.mouse(1, kOptionsColumn, kLeftButton);
  rig.mouse(itemRow(3), kItemColumn, kLeftButton);
  rig.mouse(itemRow(3), kItemColumn, 0);
  EXPECT_EQ(rig.run(), (Choice{kOptions, 0}));
  EXPECT_EQ(rig.beeps(), 0);
}

TEST(PulldownMouse, AReleaseOutsideTheBoxCancelsWithABeep) {
  EngineRig rig(kTestMenus);
  rig.mouse(1, kOptionsColumn, kLeftButton);
  rig.mouse(20, 60, kLeftButton);
  rig.mouse(20, 60, 0);
  EXPECT_EQ(rig.run(), (Choice{kOptions, 0}));
  EXPECT_EQ(rig.beeps(), 1);
}

TEST(PulldownMouse, AClickOutsideABoxOpenedByKeyCancelsWithABeep) {
  EngineRig rig(kTestMenus);
  rig.key(kEnter);
  rig.click(20, 60);
  EXPECT_EQ(rig.run(), (Choice{kFile, 0}));
  EXPECT_EQ(rig.beeps(), 1);
}

TEST(PulldownMouse, TheRightButtonCancelsWithABeepEvenWithNoBoxOpen) {
  EngineRig rig(kTestMenus);
  rig.mouse(10, 10, kRightButton);
  rig.mouse(10, 10, 0);  // the engine waits for it before returning
  EXPECT_EQ(rig.run(kBigBox), (Choice{kBigBox, 0}));
  EXPECT_EQ(rig.beeps(), 1);
  EXPECT_TRUE(rig.frontEnd.events.empty());
}

TEST(PulldownMouse, BothButtonsTogetherDoNothing) {
  EngineRig rig(kTestMenus);
  rig.mouse(1, kOptionsColumn, kLeftButton | kRightButton);
  rig.mouse(1, kOptionsColumn, 0);
  rig.key(kEsc);
  EXPECT_EQ(rig.run(), (Choice{kFile, 0}));
  EXPECT_EQ(rig.beeps(), 0);
}

TEST(PulldownMouse, AClickOnAnItemlessTitleChoosesIt) {
  EngineRig rig(kTestMenus);
  rig.click(1, 31);
  EXPECT_EQ(rig.run(), (Choice{kRun, 0}));
}

TEST(PulldownMouse, ThePressOnAJoinedTitleHitsItsSecondWord) {
  EngineRig rig(kTestMenus);
  rig.click(1, 25);  // the "Box" of "Big Box"
  rig.key(kEnter);
  EXPECT_EQ(rig.run(), (Choice{kBigBox, 1}));
}

TEST(PulldownMouse, AReleaseOnADisabledItemBeepsAndTheBoxStaysOpen) {
  EngineRig rig(kTestMenus);
  rig.click(1, 4);
  rig.click(itemRow(2), 5);  // "Save"
  rig.key(kEsc);             // Esc beeps only with a box open
  EXPECT_EQ(rig.run(), (Choice{kFile, 0}));
  EXPECT_EQ(rig.beeps(), 2);
}

TEST(PulldownMouse, HoldingOnTheOpenTitleAndPressingUpHighlightsTheLastItem) {
  EngineRig rig(kTestMenus);
  rig.click(1, kOptionsColumn);
  rig.mouse(1, kOptionsColumn, kLeftButton);  // removes the item highlight
  rig.key(kUp);
  rig.key(kEnter);
  rig.mouse(1, kOptionsColumn, 0);
  EXPECT_EQ(rig.run(), (Choice{kOptions, 6}));
  EXPECT_TRUE(rig.frontEnd.events.empty()) << "the engine returned with the button down";
}

TEST(PulldownMouse, EnterWithNoItemHighlightedBeeps) {
  EngineRig rig(kTestMenus);
  rig.mouse(1, kOptionsColumn, kLeftButton);  // opens, nothing highlighted
  rig.key(kEnter);
  rig.mouse(1, kOptionsColumn, 0);  // the first release on the bar highlights item 1
  rig.key(kEnter);
  EXPECT_EQ(rig.run(), (Choice{kOptions, 1}));
  EXPECT_EQ(rig.beeps(), 1);
}

TEST(PulldownMouse, APressOnTheTopBorderRowDoesNothing) {
  EngineRig rig(kTestMenus);
  rig.click(1, kOptionsColumn);
  rig.mouse(2, kItemColumn, kLeftButton);
  rig.key(kDown);
  rig.key(kEnter);
  rig.mouse(2, kItemColumn, 0);
  EXPECT_EQ(rig.run(), (Choice{kOptions, 2}));
  EXPECT_EQ(rig.beeps(), 0);
}

TEST(PulldownMouse, EnteredWithTheButtonDownOnATitleTheEntryPressOpensIt) {
  EngineRig rig(kTestMenus);
  rig.machine.mouse().update(0, kOptionsColumn - 1, kLeftButton);  // as the idle loop saw it
  rig.mouse(1, kOptionsColumn, 0);
  rig.key(kEnter);
  EXPECT_EQ(rig.run(kFile), (Choice{kOptions, 1}));
}

TEST(PulldownMouse, AnEntryPressOnAGapLeavesNoHighlightUntilAKey) {
  EngineRig rig(kTestMenus);
  rig.machine.mouse().update(0, 7, kLeftButton);  // column 8, between File and Options
  rig.mouse(1, 8, 0);
  std::vector<int> bar;
  rig.observe([&](const EngineRig& r) {
    for (int c = 1; c <= 33; ++c) bar.push_back(r.attr(1, c));
  });
  rig.key(kRight);
  int optionsAfterKey = 0;
  rig.observe([&](const EngineRig& r) { optionsAfterKey = r.attr(1, kOptionsColumn); });
  rig.key(kEsc);
  EXPECT_EQ(rig.run(kFile), (Choice{kOptions, 0}));
  EXPECT_EQ(bar, std::vector<int>(33, kNormal));
  EXPECT_EQ(optionsAfterKey, kSelect);
}

}  // namespace
