// What the menu engine draws, the confirmation flash, the marks, the texts it gives back,
// closeOnExit, and the engine with the mouse switched off.

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/tests/pulldown_fixture.h"
#include "toolkit/tests/pulldown_menus.h"

namespace {

using namespace pulldown_test;

constexpr int kNormal = 112;
constexpr int kSelect = 7;
constexpr int kHotNormal = 124;  // light red on light grey
constexpr int kHotSelect = 12;   // light red on black
constexpr int kShadow = 8;

TEST(PulldownScreen, InTheBarStateTheCurrentTitleIsHighlightedAndTheHotLettersColoured) {
  EngineRig rig(kTestMenus);
  std::vector<int> bar;
  rig.observe([&](const EngineRig& r) {
    for (int c = 1; c <= 33; ++c) bar.push_back(r.attr(1, c));
  });
  rig.key(kEsc);
  rig.run(kOptions);
  std::vector<int> expected(33, kNormal);
  for (int c = 9; c <= 17; ++c) expected[c - 1] = kSelect;  // " Options " with its blanks
  expected[3 - 1] = kHotNormal;                             // F
  expected[10 - 1] = kHotSelect;                            // O
  expected[24 - 1] = kHotNormal;                            // the B of "Box"
  expected[30 - 1] = kHotNormal;                            // R
  EXPECT_EQ(bar, expected);
}

TEST(PulldownScreen, WithABoxOpenTheHotLettersArePlainAndTheItemsDrawn) {
  EngineRig rig(kTestMenus);
  rig.args.disabledAttr = 0x78;
  rig.key(kEnter);
  rig.observe([](const EngineRig& r) {
    EXPECT_EQ(r.attr(1, 3), kSelect);   // F, plain, inside the highlight
    EXPECT_EQ(r.attr(1, 10), kNormal);  // O, plain
    EXPECT_EQ(r.cell(2, 2).ch, 0xDA);   // single frame from column 2
    EXPECT_EQ(r.cell(2, 13).ch, 0xBF);  // to column 13 (width 10 + 2)
    EXPECT_EQ(r.cell(7, 2).ch, 0xC0);   // bottom border: 4 items + 2
    EXPECT_EQ(r.text(itemRow(1), 3, 10), " Open     ");
    EXPECT_EQ(r.attr(itemRow(1), 3), kSelect);     // item 1 highlighted
    EXPECT_EQ(r.attr(itemRow(1), 4), kHotSelect);  // its hot letter
    EXPECT_EQ(r.attr(itemRow(4), 4), kHotNormal);  // Quit's hot letter
    EXPECT_EQ(r.attr(itemRow(2), 5), 0x78);        // Save, disabled
    EXPECT_EQ(r.attr(itemRow(2), 4), 0x78);        // with no hot letter
    EXPECT_EQ(r.text(itemRow(3), 2, 12), "\xC3" + std::string(10, '\xC4') + "\xB4");
    EXPECT_EQ(r.attr(8, 4), kShadow);   // shadow below, from two columns in
    EXPECT_EQ(r.attr(3, 14), kShadow);  // and two columns to the right
    EXPECT_EQ(r.attr(3, 15), kShadow);
  });
  rig.key(kEsc);
  rig.run();
}

TEST(PulldownScreen, MarkedItemsShowABulletInPlaceOfTheirLeadingBlank) {
  EngineRig rig(kTestMenus);
  rig.key(kEnter);
  rig.observe([](const EngineRig& r) {
    EXPECT_EQ(r.text(itemRow(1), 10, 6), " Sound");  // -1: a check item, unmarked
    EXPECT_EQ(r.text(itemRow(2), 10, 6),
              "\x07"
              "Beeps");
    EXPECT_EQ(r.text(itemRow(4), 10, 4),
              "\x07"
              "Low");
    EXPECT_EQ(r.text(itemRow(5), 10, 7), " Medium");
  });
  rig.key(kEsc);
  rig.run(kOptions);
}

TEST(PulldownScreen, ItemTextsAreCutToTheBoxWidthLessOne) {
  EngineRig rig(kTestMenus);
  rig.key(kEnter);
  rig.observe([](const EngineRig& r) {
    EXPECT_EQ(r.text(itemRow(2), 20, 13), " Betadeltax1\xB3");  // width - 1 fills it exactly
    EXPECT_EQ(r.text(itemRow(3), 20, 13), " Gammadeltax\xB3");  // one more is cut
  });
  rig.key(kEsc);
  rig.run(kBigBox);
}

TEST(PulldownScreen, TheTextsComeBackTrimmedAndSeparatorsNormalised) {
  EngineRig rig(kTestMenus);
  rig.keys({kEnter, kEnter});
  rig.run();
  EXPECT_EQ(rig.menus.itemText[kFile][1], "Open");
  EXPECT_EQ(rig.menus.itemText[kBigBox][3], "Gammadeltax");  // what the box held
  EXPECT_EQ(rig.menus.itemText[kFile][3], "~");
  EXPECT_EQ(rig.menus.itemHot[kFile][3], 0);  // the record said 5, 0, 1
  EXPECT_EQ(rig.menus.itemEnabled[kFile][3], 1);
  EXPECT_EQ(rig.menus.itemMark[kFile][3], 0);
}

TEST(PulldownScreen, CloseOnExitRemovesTheBoxAndOtherwiseLeavesIt) {
  for (int closeOnExit : {1, 0}) {
    EngineRig rig(kTestMenus);
    rig.args.closeOnExit = closeOnExit;
    rig.keys({kEnter, kEnter});
    EXPECT_EQ(rig.run(), (Choice{kFile, 1}));
    EXPECT_EQ(rig.cell(2, 2).ch, closeOnExit == 1 ? ' ' : 0xDA) << closeOnExit;
    EXPECT_EQ(rig.attr(1, 3), kSelect) << "the title highlight stays for the caller to redraw";
  }
}

TEST(PulldownScreen, TheFlashBlinksTheChosenItemThreeTimes) {
  EngineRig rig(kTestMenus);
  rig.args.closeOnExit = 0;
  std::vector<int> seen;
  rig.frontEnd.onTimedWait = [&](platform::Machine& m) {
    seen.push_back(m.video().cell(itemRow(4) - 1, 5).attr);
  };
  rig.keys({kEnter, kUp});
  rig.key(kEnter);
  EXPECT_EQ(rig.run(kFile, -1), (Choice{kFile, 4}));
  EXPECT_EQ(seen, (std::vector<int>{kSelect, kNormal, kSelect, kNormal, kSelect, kNormal}));
  EXPECT_EQ(rig.attr(itemRow(4), 6), kSelect);  // and ends highlighted
}

TEST(PulldownScreen, AKeyDuringTheFlashEndsThatWaitAndIsConsumed) {
  EngineRig rig(kTestMenus);
  int timedWaits = 0;
  rig.frontEnd.onTimedWait = [&](platform::Machine&) { ++timedWaits; };
  rig.keys({kEnter, kEnter, platform::keyOfChar('x')});
  EXPECT_EQ(rig.run(kFile, -1), (Choice{kFile, 1}));
  EXPECT_EQ(timedWaits, 5);
  EXPECT_FALSE(rig.machine.keyboard().keyAvailable());
}

TEST(PulldownScreen, NoFlashWithoutTheRequestOrWithoutAChoice) {
  for (const auto& [chosenIn, keys] :
       {std::pair{1, std::vector{kEnter, kEnter}}, std::pair{-1, std::vector{kEnter, kEsc}}}) {
    EngineRig rig(kTestMenus);
    int timedWaits = 0;
    rig.frontEnd.onTimedWait = [&](platform::Machine&) { ++timedWaits; };
    for (const auto& key : keys) rig.key(key);
    rig.run(kFile, chosenIn);
    EXPECT_EQ(timedWaits, 0);
  }
}

struct MarkCase {
  const char* name;
  std::vector<platform::KeyStroke> keys;
  std::vector<int> marks;  // Options items 1-6 afterwards
};

void PrintTo(const MarkCase& c, std::ostream* out) {
  *out << c.name;
}

class PulldownMarkTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(PulldownMarkTest, ChoosingUpdatesTheMarks) {
  EngineRig rig(kTestMenus);
  for (const auto& key : GetParam().keys) rig.key(key);
  rig.run(kOptions);
  std::vector<int> marks;
  for (int i = 1; i <= 6; ++i) marks.push_back(rig.menus.itemMark[kOptions][i]);
  EXPECT_EQ(marks, GetParam().marks);
}

const platform::KeyStroke kM = platform::keyOfChar('m');

INSTANTIATE_TEST_SUITE_P(
    Marks, PulldownMarkTest,
    ::testing::Values(
        MarkCase{"AnUnmarkedCheckItemBecomesMarked", {kEnter, kEnter}, {1, 1, 0, 2, -2, -2}},
        MarkCase{
            "AMarkedCheckItemBecomesUnmarked", {kEnter, kDown, kEnter}, {-1, -1, 0, 2, -2, -2}},
        // Every other marked item of the menu is unmarked, the check item too.
        MarkCase{
            "AGroupItemBecomesTheOneMarked", {kEnter, kUp, kUp, kEnter}, {-1, -1, 0, -2, 2, -2}},
        MarkCase{"AGroupItemByItsHotLetter", {kEnter, kM}, {-1, -1, 0, -2, 2, -2}},
        MarkCase{
            "AMarkedGroupItemStaysMarked", {kEnter, kDown, kDown, kEnter}, {-1, 1, 0, 2, -2, -2}},
        MarkCase{"EscLeavesTheMarksAsTheyWere", {kEnter, kDown, kEsc}, {-1, 1, 0, 2, -2, -2}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// --- the mouse switched off ---

struct DriverState {
  int visibility;
  int presses;
  int releases;
};

// The visibility counter and the left button's counts (reading the counts clears them).
DriverState driverState(platform::Machine& m) {
  std::int16_t ax = 5, bx = 0, cx = 0, dx = 0;
  m.mouse().call(ax, bx, cx, dx);
  const int presses = bx;
  ax = 6, bx = 0;
  m.mouse().call(ax, bx, cx, dx);
  return {m.mouse().visibilityCounter(), presses, bx};
}

TEST(PulldownMouseOff, TheEngineMakesNoDriverCallAndWorksFromTheKeyboard) {
  EngineRig rig(kTestMenus);
  rig.args.mouseOn = 0;
  // A click the driver has counted and a button held on a title: the engine must see
  // neither, and must leave the counts to the caller.
  rig.machine.mouse().update(0, 10, platform::kLeftButton);
  rig.machine.mouse().update(0, 10, 0);
  rig.machine.mouse().update(0, 10, platform::kLeftButton);
  const int visibility = rig.machine.mouse().visibilityCounter();
  rig.keys({kRight, kEnter, kDown, kEnter});
  EXPECT_EQ(rig.run(kFile, -1), (Choice{kOptions, 2}));  // with the flash
  const DriverState after = driverState(rig.machine);
  EXPECT_EQ(after.visibility, visibility);
  EXPECT_EQ(after.presses, 2);
  EXPECT_EQ(after.releases, 1);
}

}  // namespace
