#include "toolkit/screen_text.h"

#include <gtest/gtest.h>

#include "testing/fake_machine.h"

namespace {

using vellicor_testing::FakeMachine;

struct CenterCase {
  int length;
  int column;
};

class CenterTest : public ::testing::TestWithParam<CenterCase> {};

TEST_P(CenterTest, PutsTextAtTheComputedColumnWithTheCursorHidden) {
  FakeMachine pc;
  console::Console con(pc.machine);
  con.color(14, 1);
  const std::string text(GetParam().length, 'x');
  toolkit::CENTER(con, text, 7);
  const int column = GetParam().column;
  if (column > 1) {
    EXPECT_EQ(pc.cell(7, column - 1).ch, ' ');
  }
  EXPECT_EQ(pc.cell(7, column).ch, 'x');
  EXPECT_EQ(pc.cell(7, column).attr, 0x1E);
  EXPECT_EQ(pc.cell(7, column + GetParam().length - 1).ch, 'x');
  if (column + GetParam().length <= 80) {
    EXPECT_EQ(pc.cell(7, column + GetParam().length).ch, ' ');
  }
  EXPECT_FALSE(pc.video().cursorVisible());
}

INSTANTIATE_TEST_SUITE_P(Columns, CenterTest,
                         ::testing::Values(CenterCase{13, 34}, CenterCase{80, 1}, CenterCase{1, 40},
                                           CenterCase{2, 40}, CenterCase{79, 1},
                                           CenterCase{44, 19}));

TEST(CenterTest, EightyCharactersOnTheBottomRowDoNotScroll) {
  FakeMachine pc;
  console::Console con(pc.machine);
  pc.video().setCell(0, 0, {'T', 0x07});
  toolkit::CENTER(con, std::string(80, 'b'), 25);
  EXPECT_EQ(pc.row(25), std::string(80, 'b'));
  EXPECT_EQ(pc.cell(1, 1).ch, 'T');
}

TEST(CenterTest, ATextLongerThanTheRowStartsInColumnOne) {
  FakeMachine pc;
  console::Console con(pc.machine);
  toolkit::CENTER(con, std::string(90, 'c'), 4);
  EXPECT_EQ(pc.row(4), std::string(80, 'c'));
  EXPECT_EQ(pc.row(5).substr(0, 11), std::string(10, 'c') + " ");
}

void fillScreen(FakeMachine& pc) {
  for (int r = 0; r < pc.video().rows(); ++r)
    for (int c = 0; c < 80; ++c) pc.video().setCell(r, c, {'#', 0x4F});
}

TEST(WipeTest, BlanksRowsTwoToTwentyFourFullWidthAndKeepsTheForeground) {
  FakeMachine pc;
  console::Console con(pc.machine);
  fillScreen(pc);
  con.color(14, 4);
  toolkit::WIPE(con, 1, 25, 0, 81, 1);
  EXPECT_EQ(pc.row(1), std::string(80, '#'));
  EXPECT_EQ(pc.row(25), std::string(80, '#'));
  for (int r = 2; r <= 24; ++r) {
    EXPECT_EQ(pc.row(r), std::string(80, ' ')) << "row " << r;
    EXPECT_EQ(pc.cell(r, 1).attr, 0x1E);
    EXPECT_EQ(pc.cell(r, 80).attr, 0x1E);
  }
  EXPECT_EQ(con.foreground(), 14);
  EXPECT_EQ(con.background(), 1);
}

TEST(WipeTest, WithFortyThreeLinesTheRowsBelowStayUntouched) {
  FakeMachine pc;
  console::Console con(pc.machine);
  pc.video().setMode(43);
  fillScreen(pc);
  toolkit::WIPE(con, 1, 25, 0, 81, 1);
  EXPECT_EQ(pc.row(25), std::string(80, '#'));
  for (int r = 26; r <= 43; ++r) EXPECT_EQ(pc.row(r), std::string(80, '#')) << "row " << r;
  EXPECT_EQ(pc.row(24), std::string(80, ' '));
}

TEST(WipeTest, BlanksOnlyTheInsideOfTheFrame) {
  FakeMachine pc;
  console::Console con(pc.machine);
  fillScreen(pc);
  toolkit::WIPE(con, 1, 24, 0, 80, 0);  // the viewer's start: rows 2-23, columns 1-79
  EXPECT_EQ(pc.row(1), std::string(80, '#'));
  EXPECT_EQ(pc.row(24), std::string(80, '#'));
  EXPECT_EQ(pc.row(2), std::string(79, ' ') + "#");
  EXPECT_EQ(pc.row(23), std::string(79, ' ') + "#");
  EXPECT_EQ(pc.cell(2, 1).attr, 0x07);
}

TEST(ShowTitleTest, DrawsTheEightyCharacterBannerOnRowTwentyFive) {
  FakeMachine pc;
  console::Console con(pc.machine);
  con.color(2, 3);
  toolkit::SHOWTITLE(con);
  const std::string& banner = toolkit::titleBanner();
  ASSERT_EQ(banner.size(), 80u);
  EXPECT_EQ(banner.substr(0, 9), "Vellicor ");
  EXPECT_NE(banner.find("Quandrel"), std::string::npos);
  EXPECT_EQ(banner.substr(66), "  Version 3.10");
  // The notice sits in the middle of the line, give or take one column.
  const std::size_t first = banner.find_first_not_of(' ', 8);
  const std::size_t last = banner.find_last_not_of(' ', 67);
  EXPECT_NE(banner.substr(first, last - first + 1).find("Quandrel"), std::string::npos);
  EXPECT_LE(std::abs(static_cast<int>(first + last) - 79), 1);
  EXPECT_EQ(pc.row(25), banner);
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(pc.cell(25, c).attr, 0x70) << "column " << c;
  EXPECT_EQ(con.foreground(), 14);
  EXPECT_EQ(con.background(), 1);
}

struct OptionsCase {
  const char* tail;
  int rows;
  bool mouseOn;
  bool blackWhite;
};

class OptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OptionsTest, FindsEachOptionAsASubstring) {
  const toolkit::ScreenOptions options = toolkit::readScreenOptions(GetParam().tail);
  EXPECT_EQ(options.rows, GetParam().rows);
  EXPECT_EQ(options.mouseOn, GetParam().mouseOn);
  EXPECT_EQ(options.blackWhite, GetParam().blackWhite);
}

INSTANTIATE_TEST_SUITE_P(
    Tails, OptionsTest,
    ::testing::Values(OptionsCase{"", 25, true, false}, OptionsCase{"43", 43, true, false},
                      OptionsCase{"50", 50, true, false}, OptionsCase{"50 43", 50, true, false},
                      OptionsCase{"43 50", 50, true, false}, OptionsCase{"/BW", 25, true, true},
                      OptionsCase{"/bw", 25, true, true}, OptionsCase{"SIMPLE", 25, false, false},
                      OptionsCase{"im 43", 43, false, false},
                      OptionsCase{"IM43BW", 43, false, true},
                      OptionsCase{"4 3 5 0", 25, true, false},
                      OptionsCase{"I M", 25, true, false}));

TEST(StartScreenTest, SetsTheModeAndClearsInYellowOnBlue) {
  FakeMachine pc;
  console::Console con(pc.machine);
  fillScreen(pc);
  const toolkit::ScreenOptions options = toolkit::startScreen(con, "simple 50");
  EXPECT_FALSE(options.mouseOn);
  EXPECT_EQ(pc.video().rows(), 50);
  for (int r = 1; r <= 50; r += 7) {
    EXPECT_EQ(pc.row(r), std::string(80, ' '));
    EXPECT_EQ(pc.cell(r, 40).attr, 0x1E);
  }
  EXPECT_EQ(con.foreground(), 14);
  EXPECT_EQ(con.background(), 1);
}

TEST(StartScreenTest, BlackAndWhiteChangesNothing) {
  FakeMachine plain;
  FakeMachine bw;
  console::Console a(plain.machine);
  console::Console b(bw.machine);
  toolkit::startScreen(a, "");
  toolkit::startScreen(b, "/BW");
  EXPECT_EQ(plain.screen(), bw.screen());
  EXPECT_EQ(bw.video().rows(), 25);
}

}  // namespace
