#include "toolkit/boxes.h"

#include <gtest/gtest.h>

#include "testing/fake_machine.h"

namespace {

using platform::Cell;
using vellicor_testing::FakeMachine;

void fillScreen(FakeMachine& pc) {
  for (int r = 0; r < pc.video().rows(); ++r)
    for (int c = 0; c < 80; ++c) pc.video().setCell(r, c, {'.', 0x1E});
}

TEST(VidprintTest, AnEmptyTextWritesNothing) {
  FakeMachine pc;
  const auto generation = pc.video().generation();
  toolkit::VIDPRINT(pc.machine, "", 3, 3, 0x70);
  EXPECT_EQ(pc.video().generation(), generation);
}

TEST(VidprintTest, WritesCellsWithoutMovingTheCursor) {
  FakeMachine pc;
  pc.video().setCursor(10, 10);
  toolkit::VIDPRINT(pc.machine, "Ab\xC4", 2, 5, 0x4F);
  EXPECT_EQ(pc.cell(2, 5), (Cell{'A', 0x4F}));
  EXPECT_EQ(pc.cell(2, 6), (Cell{'b', 0x4F}));
  EXPECT_EQ(pc.cell(2, 7), (Cell{0xC4, 0x4F}));
  EXPECT_EQ(pc.video().cursorRow(), 10);
  EXPECT_EQ(pc.video().cursorCol(), 10);
}

TEST(VidprintTest, RunsOnIntoTheNextRowAndStopsAtTheEndOfTheScreen) {
  FakeMachine pc;
  toolkit::VIDPRINT(pc.machine, "xyz", 3, 79, 0x07);
  EXPECT_EQ(pc.cell(3, 80).ch, 'y');
  EXPECT_EQ(pc.cell(4, 1).ch, 'z');
  toolkit::VIDPRINT(pc.machine, "pqrs", 25, 79, 0x07);  // nothing beyond row 25
  EXPECT_EQ(pc.cell(25, 80).ch, 'q');
  EXPECT_EQ(pc.cell(1, 1).ch, ' ');
}

TEST(VidprintTest, FollowsTheScreenHeight) {
  FakeMachine pc;
  pc.video().setMode(50);
  toolkit::VIDPRINT(pc.machine, "deep", 50, 1, 0x07);
  EXPECT_EQ(pc.row(50).substr(0, 4), "deep");
}

TEST(DrawboxTest, StyleSixDrawsDoubleHorizontalsSingleVerticalsAndABlackShadowLeftAndBelow) {
  FakeMachine pc;
  fillScreen(pc);
  toolkit::DRAWBOX(pc.machine, 3, 10, 6, 20, 6, 14, 1, "");
  const std::uint8_t a = 0x1E;
  EXPECT_EQ(pc.cell(3, 10), (Cell{0xD5, a}));
  for (int c = 11; c <= 19; ++c) EXPECT_EQ(pc.cell(3, c), (Cell{0xCD, a}));
  EXPECT_EQ(pc.cell(3, 20), (Cell{0xB8, a}));
  for (int r = 4; r <= 5; ++r) {
    EXPECT_EQ(pc.cell(r, 10), (Cell{0xB3, a}));
    for (int c = 11; c <= 19; ++c) EXPECT_EQ(pc.cell(r, c), (Cell{' ', a}));
    EXPECT_EQ(pc.cell(r, 20), (Cell{0xB3, a}));
  }
  EXPECT_EQ(pc.cell(6, 10), (Cell{0xD4, a}));
  EXPECT_EQ(pc.cell(6, 15), (Cell{0xCD, a}));
  EXPECT_EQ(pc.cell(6, 20), (Cell{0xBE, a}));
  // The shadow: column 9 of rows 4 to 6, and row 7 from column 9 for 10 cells, in black.
  EXPECT_EQ(pc.cell(3, 9), (Cell{'.', 0x1E}));
  for (int r = 4; r <= 6; ++r) EXPECT_EQ(pc.cell(r, 9), (Cell{' ', 0x00})) << "row " << r;
  for (int c = 9; c <= 18; ++c) EXPECT_EQ(pc.cell(7, c), (Cell{' ', 0x00})) << "column " << c;
  EXPECT_EQ(pc.cell(7, 19), (Cell{'.', 0x1E}));
  EXPECT_EQ(pc.cell(4, 21), (Cell{'.', 0x1E}));
}

struct StyleCase {
  int style;
  std::uint8_t topLeft, bottomLeft, topRight, bottomRight, vertical, horizontal;
};

class DrawboxStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(DrawboxStyleTest, UsesTheFrameCharactersOfItsStyle) {
  FakeMachine pc;
  const StyleCase& s = GetParam();
  toolkit::DRAWBOX(pc.machine, 2, 2, 5, 8, s.style, 0, 7, "");
  EXPECT_EQ(pc.cell(2, 2).ch, s.topLeft);
  EXPECT_EQ(pc.cell(5, 2).ch, s.bottomLeft);
  EXPECT_EQ(pc.cell(2, 8).ch, s.topRight);
  EXPECT_EQ(pc.cell(5, 8).ch, s.bottomRight);
  EXPECT_EQ(pc.cell(3, 2).ch, s.vertical);
  EXPECT_EQ(pc.cell(2, 5).ch, s.horizontal);
  EXPECT_EQ(pc.cell(3, 3).attr, 0x70);
}

INSTANTIATE_TEST_SUITE_P(Styles, DrawboxStyleTest,
                         ::testing::Values(StyleCase{1, 0xC9, 0xC8, 0xBB, 0xBC, 0xBA, 0xCD},
                                           StyleCase{2, 0xD5, 0xD4, 0xB8, 0xBE, 0xB3, 0xCD},
                                           StyleCase{3, 0xD6, 0xD3, 0xB7, 0xBD, 0xBA, 0xC4},
                                           StyleCase{4, 0xDA, 0xC0, 0xBF, 0xD9, 0xB3, 0xC4},
                                           StyleCase{8, 0xDA, 0xC0, 0xBF, 0xD9, 0xB3, 0xC4}));

TEST(DrawboxTest, StyleZeroClearsTheRectangleOnly) {
  FakeMachine pc;
  fillScreen(pc);
  toolkit::DRAWBOX(pc.machine, 3, 5, 4, 9, 0, 7, 0, "ignored");
  EXPECT_EQ(pc.row(3).substr(0, 10), "....     .");
  EXPECT_EQ(pc.row(4).substr(0, 10), "....     .");
  EXPECT_EQ(pc.cell(3, 5), (Cell{' ', 0x07}));
  EXPECT_EQ(pc.cell(4, 9), (Cell{' ', 0x07}));
  EXPECT_EQ(pc.cell(5, 5).ch, '.');
}

TEST(DrawboxTest, TheTitleGoesOverTheTopLineThreeColumnsIn) {
  FakeMachine pc;
  toolkit::DRAWBOX(pc.machine, 3, 15, 5, 65, 2, 14, 0, "[ SET DATE ]");
  EXPECT_EQ(pc.row(3).substr(14, 16), "\xD5\xCD\xCD[ SET DATE ]\xCD");
  EXPECT_EQ(pc.cell(3, 18).attr, 0x0E);
}

TEST(DrawboxTest, TheBackgroundIsMaskedButNotTheForeground) {
  FakeMachine pc;
  toolkit::DRAWBOX(pc.machine, 2, 2, 4, 6, 1, 15, 9, "");
  EXPECT_EQ(pc.cell(2, 2).attr, 0x1F);
}

TEST(DrawsepTest, AHorizontalSeparatorReplacesTheVerticalFrameCharacters) {
  FakeMachine pc;
  toolkit::DRAWBOX(pc.machine, 3, 10, 8, 20, 4, 0, 7, "");
  toolkit::DRAWSEP(pc.machine, 5, 10, 5, 20, 4, 0, 7);
  EXPECT_EQ(pc.cell(5, 10), (Cell{0xC3, 0x70}));
  for (int c = 11; c <= 19; ++c) EXPECT_EQ(pc.cell(5, c).ch, 0xC4);
  EXPECT_EQ(pc.cell(5, 20), (Cell{0xB4, 0x70}));
  EXPECT_EQ(pc.cell(5, 21).ch, ' ');
}

TEST(DrawsepTest, AVerticalSeparatorRunsBetweenItsEnds) {
  FakeMachine pc;
  toolkit::DRAWSEP(pc.machine, 3, 15, 7, 15, 6, 14, 1);
  EXPECT_EQ(pc.cell(3, 15), (Cell{0xD2, 0x1E}));
  for (int r = 4; r <= 6; ++r) EXPECT_EQ(pc.cell(r, 15), (Cell{0xBA, 0x1E}));
  EXPECT_EQ(pc.cell(7, 15), (Cell{0xD0, 0x1E}));
  EXPECT_EQ(pc.cell(8, 15).ch, ' ');
}

TEST(DrawsepTest, EveryStyleHasItsLineAndEnds) {
  const std::uint8_t expected[8][3] = {{0xCD, 0xCC, 0xB9}, {0xCD, 0xC6, 0xB5}, {0xC4, 0xC7, 0xB6},
                                       {0xC4, 0xC3, 0xB4}, {0xBA, 0xCB, 0xCA}, {0xBA, 0xD2, 0xD0},
                                       {0xB3, 0xD1, 0xCF}, {0xB3, 0xC2, 0xC1}};
  for (int style = 1; style <= 8; ++style) {
    FakeMachine pc;
    const bool vertical = style > 4;
    toolkit::DRAWSEP(pc.machine, 5, 5, vertical ? 9 : 5, vertical ? 5 : 9, style, 7, 0);
    EXPECT_EQ(pc.cell(5, 5).ch, expected[style - 1][1]) << "style " << style;
    EXPECT_EQ(pc.cell(vertical ? 7 : 5, vertical ? 5 : 7).ch, expected[style - 1][0]);
    EXPECT_EQ(pc.cell(vertical ? 9 : 5, vertical ? 5 : 9).ch, expected[style - 1][2]);
  }
}

TEST(SeparatorRuleTest, JoinsTheFrameOfEachBoxStyle) {
  const int horizontal[9] = {0, 3, 4, 3, 4, 3, 4, 3, 4};
  const int vertical[9] = {0, 5, 7, 6, 8, 5, 7, 6, 8};
  for (int style = 1; style <= 8; ++style) {
    EXPECT_EQ(toolkit::horizontalSeparatorFor(style), horizontal[style]) << "style " << style;
    EXPECT_EQ(toolkit::verticalSeparatorFor(style), vertical[style]) << "style " << style;
  }
}

struct PrintAtCase {
  int col;
  const char* text;
  int start;
};

class PrintAtTest : public ::testing::TestWithParam<PrintAtCase> {};

TEST_P(PrintAtTest, StartsAtTheColumnOrCentresTheText) {
  FakeMachine pc;
  console::Console con(pc.machine);
  const std::string text = GetParam().text;
  toolkit::PRINTAT(con, 6, GetParam().col, 15, 4, text);
  const int start = GetParam().start;
  EXPECT_EQ(pc.row(6).substr(start - 1, text.size()), text);
  if (start > 1) {
    EXPECT_EQ(pc.cell(6, start - 1).ch, ' ');
  }
  EXPECT_EQ(pc.cell(6, start).attr, 0x4F);
  EXPECT_EQ(con.row(), 6);
  EXPECT_EQ(con.col(), start + static_cast<int>(text.size()));
  EXPECT_EQ(con.foreground(), 15);
  EXPECT_EQ(con.background(), 4);
}

INSTANTIATE_TEST_SUITE_P(Columns, PrintAtTest,
                         ::testing::Values(PrintAtCase{0, "Thirteen char", 34},
                                           PrintAtCase{0, "ab", 39}, PrintAtCase{5, "at five", 5},
                                           PrintAtCase{-20, "abcd", 18},
                                           PrintAtCase{-60, "abcde", 58}));

TEST(ScrollwinTest, ScrollsUpAndWritesTheOpenedBottomRowInTheFrameColours) {
  FakeMachine pc;
  toolkit::DRAWBOX(pc.machine, 3, 10, 8, 30, 4, 0, 7, "");
  toolkit::VIDPRINT(pc.machine, "first", 4, 11, 0x07);
  toolkit::VIDPRINT(pc.machine, "second", 5, 11, 0x07);
  int top = 4, left = 11, bottom = 7, right = 29;
  toolkit::SCROLLWIN(pc.machine, top, left, bottom, right, 1, 1, "new");
  EXPECT_EQ(top, 3);
  EXPECT_EQ(left, 10);
  EXPECT_EQ(bottom, 6);
  EXPECT_EQ(right, 28);
  EXPECT_EQ(pc.row(4).substr(10, 6), "second");
  EXPECT_EQ(pc.row(7).substr(10, 4), "new ");
  EXPECT_EQ(pc.cell(7, 11).attr, 0x70);
  EXPECT_EQ(pc.cell(7, 29).attr, 0x70);
  EXPECT_EQ(pc.cell(3, 10).ch, 0xDA);  // the frame stays
  EXPECT_EQ(pc.cell(8, 10).ch, 0xC0);
}

TEST(ScrollwinTest, ScrollsDownAndWritesTheOpenedTopRow) {
  FakeMachine pc;
  toolkit::DRAWBOX(pc.machine, 3, 10, 8, 30, 1, 14, 1, "");
  toolkit::VIDPRINT(pc.machine, "first", 4, 11, 0x07);
  int top = 4, left = 11, bottom = 7, right = 29;
  toolkit::SCROLLWIN(pc.machine, top, left, bottom, right, 1, -1, "above");
  EXPECT_EQ(pc.row(5).substr(10, 5), "first");
  EXPECT_EQ(pc.row(4).substr(10, 6), "above ");
  EXPECT_EQ(pc.cell(4, 11).attr, 0x1E);
}

TEST(ScrollwinTest, AnotherDirectionOnlyMakesTheCornersZeroBased) {
  FakeMachine pc;
  toolkit::VIDPRINT(pc.machine, "keep", 4, 11, 0x07);
  const auto before = pc.screen();
  int top = 4, left = 11, bottom = 7, right = 29;
  toolkit::SCROLLWIN(pc.machine, top, left, bottom, right, 1, 0, "x");
  EXPECT_EQ(pc.screen(), before);
  EXPECT_EQ(top, 3);
}

TEST(ErrbeepTest, PlaysThreeOneTickTones) {
  FakeMachine pc;
  toolkit::ERRBEEP(pc.machine);
  const std::vector<std::pair<int, int>> expected = {{1000, 1}, {1500, 1}, {600, 1}};
  EXPECT_EQ(pc.frontEnd.tones, expected);
  EXPECT_EQ(pc.frontEnd.time.now, 3 * platform::microsOfTick(1));
}

class WaitsecsTest : public ::testing::Test {
 protected:
  // Starts the machine's clock at this many seconds past midnight.
  void startAt(double secondsPastMidnight) {
    pc.frontEnd.time.localStart =
        8035LL * platform::kMicrosPerDay + static_cast<platform::Micros>(secondsPastMidnight * 1e6);
  }
  platform::Micros elapsed() { return pc.frontEnd.time.now; }
  FakeMachine pc;
};

TEST_F(WaitsecsTest, WaitsTheSecondsAtTickResolution) {
  startAt(9 * 3600 + 0.3);
  toolkit::WAITSECS(pc.machine, 2);
  EXPECT_GE(elapsed(), 2'000'000 - platform::kTickMicros);
  EXPECT_LE(elapsed(), 2'000'000 + platform::kTickMicros);
}

TEST_F(WaitsecsTest, AWaitAcrossMidnightLastsItsSecondsNotADay) {
  startAt(86399.5);
  toolkit::WAITSECS(pc.machine, 2);
  EXPECT_GE(elapsed(), 2'000'000 - platform::kTickMicros);
  EXPECT_LE(elapsed(), 2'000'000 + platform::kTickMicros);
  EXPECT_GE(pc.machine.clock().secondsSinceMidnight(), 1.4);
  EXPECT_LT(pc.machine.clock().secondsSinceMidnight(), 1.6);
}

TEST_F(WaitsecsTest, ATargetJustBeforeMidnightWaitsForTheWrapFirst) {
  startAt(86398.95);
  toolkit::WAITSECS(pc.machine, 1);
  EXPECT_GE(pc.frontEnd.time.now, 1'000'000);
  EXPECT_LE(pc.frontEnd.time.now, 1'000'000 + 2 * platform::kTickMicros);
}

TEST_F(WaitsecsTest, KeysTypedMeanwhileStayInTheBuffer) {
  startAt(100);
  pc.frontEnd.key({0x1E, 'a'});
  pc.machine.keyboard().pushKey({0x30, 'b'});
  toolkit::WAITSECS(pc.machine, 1);
  EXPECT_TRUE(pc.machine.keyboard().keyAvailable());
  EXPECT_EQ(pc.frontEnd.events.size(), 1u);  // a pause takes no input
  EXPECT_GE(elapsed(), 1'000'000 - platform::kTickMicros);
}

TEST_F(WaitsecsTest, ZeroSecondsReturnsAtOnce) {
  startAt(500);
  toolkit::WAITSECS(pc.machine, 0);
  EXPECT_EQ(elapsed(), 0);
}

}  // namespace
