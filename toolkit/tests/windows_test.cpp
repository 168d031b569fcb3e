#include "toolkit/windows.h"

#include <gtest/gtest.h>

#include "testing/fake_machine.h"

namespace {

using vellicor_testing::FakeMachine;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area.fill(0);
    pc.fillPattern();
  }
  void open(int top, int left, int bottom, int right, int frame = 2, int shadow = 4,
            const std::string& title = "", int titlePos = 1, int sound = 0, int attr = 0x70) {
    toolkit::OPENWIN(pc.machine, title, titlePos, top, left, bottom, right, attr, frame, shadow,
                     sound, area);
  }
  void close() { toolkit::CLOSEWIN(pc.machine, area); }

  FakeMachine pc;
  toolkit::WindowArea area{};
};

TEST_F(WindowTest, TheTimeBoxSavesEightRowsOfTwentyFourCellsAndItsTail) {
  open(2, 36, 8, 57);
  EXPECT_EQ(area[0], 390);
  // The tail: corners 0-based (rows 1-8, columns 35-58) and the flag.
  EXPECT_EQ(area[1 + 192], (1 << 8) | 35);
  EXPECT_EQ(area[1 + 193], (8 << 8) | 58);
  EXPECT_EQ(area[1 + 194], 0);
}

TEST_F(WindowTest, DrawsTheSingleFrameAndTheShadowBelowRight) {
  const platform::Cell underShadow = pc.cell(9, 40);
  open(2, 36, 8, 57);
  EXPECT_EQ(pc.cell(2, 36), (platform::Cell{0xDA, 0x70}));
  EXPECT_EQ(pc.cell(2, 37), (platform::Cell{0xC4, 0x70}));
  EXPECT_EQ(pc.cell(2, 57), (platform::Cell{0xBF, 0x70}));
  EXPECT_EQ(pc.cell(5, 57), (platform::Cell{0xB3, 0x70}));
  EXPECT_EQ(pc.cell(8, 57), (platform::Cell{0xD9, 0x70}));
  EXPECT_EQ(pc.cell(8, 40), (platform::Cell{0xC4, 0x70}));
  EXPECT_EQ(pc.cell(8, 36), (platform::Cell{0xC0, 0x70}));
  EXPECT_EQ(pc.cell(5, 36), (platform::Cell{0xB3, 0x70}));
  EXPECT_EQ(pc.cell(5, 40), (platform::Cell{' ', 0x70}));
  // Shadow: row 9 from column 38 for 22 cells; columns 58-59 from row 3 for 7 rows.
  EXPECT_EQ(pc.cell(9, 40).ch, underShadow.ch);
  for (int c = 38; c <= 59; ++c) EXPECT_EQ(pc.cell(9, c).attr, 0x08) << "column " << c;
  EXPECT_NE(pc.cell(9, 37).attr, 0x08);
  EXPECT_NE(pc.cell(9, 60).attr, 0x08);
  for (int r = 3; r <= 9; ++r) {
    EXPECT_EQ(pc.cell(r, 58).attr, 0x08) << "row " << r;
    EXPECT_EQ(pc.cell(r, 59).attr, 0x08) << "row " << r;
  }
  EXPECT_NE(pc.cell(2, 58).attr, 0x08);
}

TEST_F(WindowTest, OpeningTwoAndClosingTwiceRestoresExactlyAndAThirdCloseDoesNothing) {
  const auto before = pc.screen();
  open(2, 36, 8, 57);
  const auto withOne = pc.screen();
  open(5, 40, 12, 70, 1, 4, "Inner", 2);
  EXPECT_EQ(area[0], 390 + (9 * 33 + 3) * 2);
  close();
  EXPECT_EQ(pc.screen(), withOne);
  EXPECT_EQ(area[0], 390);
  close();
  EXPECT_EQ(pc.screen(), before);
  EXPECT_EQ(area[0], 0);
  const toolkit::WindowArea emptied = area;
  close();
  EXPECT_EQ(pc.screen(), before);
  EXPECT_EQ(area, emptied);
}

struct ClampCase {
  int left;
  int shadow;
};

class ShadowClampTest : public WindowTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ShadowClampTest, AShadowLeftOfColumnOneSavesFromColumnOne) {
  const auto before = pc.screen();
  open(5, GetParam().left, 9, GetParam().left + 9, 2, GetParam().shadow);
  const int records = area[0] / 2;
  const std::uint16_t corner1 = area[records - 2];
  const std::uint16_t corner2 = area[records - 1];
  EXPECT_EQ(corner1 & 0xFF, 0);
  EXPECT_EQ(corner2 & 0xFF, GetParam().left + 8);
  const int rows = (corner2 >> 8) - (corner1 >> 8) + 1;
  EXPECT_EQ(area[0], (rows * (GetParam().left + 9) + 3) * 2);
  close();
  EXPECT_EQ(pc.screen(), before);
}

INSTANTIATE_TEST_SUITE_P(Codes, ShadowClampTest,
                         ::testing::Values(ClampCase{1, 2}, ClampCase{2, 2}, ClampCase{1, 5},
                                           ClampCase{2, 5}));

TEST_F(WindowTest, AShadowAboveSavesTheRowAboveUnlessItIsRowOne) {
  open(1, 10, 4, 20, 2, 3);
  EXPECT_EQ(area[area[0] / 2 - 2], (0 << 8) | 9);  // row 0, column 9
  EXPECT_EQ(area[0], (4 * 13 + 3) * 2);
}

TEST_F(WindowTest, FrameZeroDrawsABorderOfBlanks) {
  open(3, 3, 7, 12, 0, 0);
  for (int c = 3; c <= 12; ++c) {
    EXPECT_EQ(pc.cell(3, c), (platform::Cell{' ', 0x70}));
    EXPECT_EQ(pc.cell(7, c), (platform::Cell{' ', 0x70}));
  }
  EXPECT_EQ(pc.cell(5, 3), (platform::Cell{' ', 0x70}));
  EXPECT_EQ(area[0], (5 * 10 + 3) * 2);  // no shadow, no extra cells
}

TEST_F(WindowTest, AOneRowWindowGetsNoFrame) {
  open(4, 10, 4, 20, 1, 0);
  for (int c = 10; c <= 20; ++c) EXPECT_EQ(pc.cell(4, c), (platform::Cell{' ', 0x70}));
}

struct TitleCase {
  int titlePos;
  int row;
  int bracketColumn;
  std::uint8_t titleAttr;
};

class TitleTest : public WindowTest, public ::testing::WithParamInterface<TitleCase> {};

// A window from column 10 to 31 (22 columns), rows 3 to 8, frame 2, title "Hi".
TEST_P(TitleTest, SitsOnItsBorderBetweenBrackets) {
  open(3, 10, 8, 31, 2, 0, "Hi", GetParam().titlePos, 0, 0x1E);
  const int row = GetParam().row;
  const int at = GetParam().bracketColumn;
  EXPECT_EQ(pc.cell(row, at), (platform::Cell{0xB4, 0x1E}));
  EXPECT_EQ(pc.cell(row, at + 1), (platform::Cell{'H', GetParam().titleAttr}));
  EXPECT_EQ(pc.cell(row, at + 2), (platform::Cell{'i', GetParam().titleAttr}));
  EXPECT_EQ(pc.cell(row, at + 3), (platform::Cell{0xC3, 0x1E}));
  EXPECT_EQ(pc.cell(row, at - 1), (platform::Cell{0xC4, 0x1E}));
}

INSTANTIATE_TEST_SUITE_P(Positions, TitleTest,
                         ::testing::Values(TitleCase{1, 3, 12, 0x1E}, TitleCase{2, 3, 19, 0x1E},
                                           TitleCase{3, 3, 26, 0x1E}, TitleCase{4, 8, 12, 0x1E},
                                           TitleCase{5, 8, 19, 0x1E}, TitleCase{6, 8, 26, 0x1E},
                                           TitleCase{-2, 3, 19, 0x61}, TitleCase{9, 3, 12, 0x1E},
                                           TitleCase{0, 3, 12, 0x1E}));

TEST_F(WindowTest, TheSolidFrameUsesHalfBlocksAsBracketsOnEachBorder) {
  open(3, 10, 8, 31, 5, 0, "T", 1);
  EXPECT_EQ(pc.cell(3, 12).ch, 0xDF);
  EXPECT_EQ(pc.cell(3, 14).ch, 0xDF);
  open(10, 10, 14, 31, 5, 0, "T", 4);
  EXPECT_EQ(pc.cell(14, 12).ch, 0xDC);
  EXPECT_EQ(pc.cell(14, 14).ch, 0xDC);
  EXPECT_EQ(pc.cell(14, 10).ch, 0xDB);
}

TEST_F(WindowTest, TheAnimatedOpeningEndsWithTheSameScreenAndIsPacedInTime) {
  FakeMachine plain;
  plain.fillPattern();
  toolkit::WindowArea plainArea{};
  toolkit::OPENWIN(plain.machine, "Box", 2, 4, 10, 16, 60, 0x70, 1, 4, 0, plainArea);

  open(4, 10, 16, 60, 1, -4, "Box", 2, 0);
  EXPECT_EQ(pc.screen(), plain.screen());
  EXPECT_EQ(area[area[0] / 2], 0);  // no sweep to play without sound 1
  EXPECT_GT(pc.frontEnd.time.now, 0);
  EXPECT_EQ(plain.frontEnd.time.now, 0);
  EXPECT_TRUE(pc.frontEnd.tones.empty());
}

TEST_F(WindowTest, AnAnimatedOpeningWithSoundSweepsAndItsCloseSweepsDown) {
  open(4, 10, 16, 60, 1, -4, "", 1, 1);
  const auto& tones = pc.frontEnd.tones;
  ASSERT_GE(tones.size(), 8u);
  // Divisors 700, 600, ... : a rising sweep, ending once the divisor is below 0.
  EXPECT_EQ(tones[0].first, 1193182 / 700);
  EXPECT_EQ(tones[1].first, 1193182 / 600);
  EXPECT_EQ(tones.back().first, 1193182 / (65536 - 100));
  EXPECT_EQ(area[area[0] / 2], 1);
  const std::size_t opening = tones.size();
  close();
  ASSERT_EQ(tones.size(), opening + 10);
  EXPECT_EQ(tones[opening].first, 1193182 / 100);
  EXPECT_EQ(tones.back().first, 1193182 / 1000);
}

TEST_F(WindowTest, SoundTwoIsOneShortToneAndSoundThreeTheBell) {
  open(4, 10, 8, 30, 2, 4, "", 1, 2);
  ASSERT_EQ(pc.frontEnd.tones.size(), 1u);
  EXPECT_EQ(pc.frontEnd.tones[0].first, 1193182 / 880);
  open(10, 10, 14, 30, 2, 4, "", 1, 3);
  ASSERT_EQ(pc.frontEnd.tones.size(), 2u);
  EXPECT_EQ(pc.frontEnd.tones[1].first, 800);
}

TEST_F(WindowTest, AWindowThatDoesNotFitTheSaveAreaIsNeitherSavedNorDrawn) {
  std::array<std::uint16_t, 20> small{};
  const auto before = pc.screen();
  toolkit::OPENWIN(pc.machine, "", 1, 2, 2, 10, 40, 0x70, 2, 4, 0, small);
  EXPECT_EQ(small[0], 0);
  EXPECT_EQ(pc.screen(), before);
}

}  // namespace
