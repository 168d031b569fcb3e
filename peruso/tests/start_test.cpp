// The program's start without a file name, the name rules and the closing wipe.
#include <gtest/gtest.h>

#include "peruso/clrscr.h"
#include "peruso/peruso.h"
#include "peruso/showfile.h"
#include "peruso/tests/peruso_run.h"
#include "testing/fake_machine.h"

namespace {

using peruso_test::kBlankRow;
using peruso_test::PerusoRun;
using peruso_test::screenRow;

void expectUsageBox(const PerusoRun& peruso, int snap) {
  EXPECT_EQ(peruso.row(snap, 3),
            screenRow(std::string(14, ' ') + "\xD5" + std::string(49, '\xCD') + "\xB8"));
  std::string middle = std::string(14, ' ') + "\xB3" + std::string(49, ' ') + "\xB3";
  const std::string usage = "Enter (PERUSO filename.ext) to view a file.";
  middle.replace((80 - usage.size()) / 2, usage.size(), usage);  // centred: column 18
  EXPECT_EQ(peruso.row(snap, 4), screenRow(middle));
  EXPECT_EQ(peruso.row(snap, 5),
            screenRow(std::string(14, ' ') + "\xD4" + std::string(49, '\xCD') + "\xBE"));
  for (int r : {1, 2, 6, 24, 25}) EXPECT_EQ(peruso.row(snap, r), kBlankRow) << "row " << r;
}

TEST(UsageTest, WithoutANameTheBoxShowsForThreeSecondsAndStaysWithoutAWipe) {
  PerusoRun peruso;
  peruso.run("", "snap\nwait 5s\nsnap\nattrs\n");
  ASSERT_EQ(peruso.snaps().size(), 2u);
  expectUsageBox(peruso, 0);
  expectUsageBox(peruso, 1);
  EXPECT_EQ(peruso.ran, 3'000'000);
  EXPECT_EQ(peruso.attrs().at(0).at(3).substr(28, 4), "0E0E");  // yellow on black
}

TEST(UsageTest, AKeyEndsThePauseEarly) {
  PerusoRun peruso;
  peruso.run("   ", "snap\nwait 1s\nkey a\nsnap\n");
  ASSERT_EQ(peruso.snaps().size(), 2u);
  expectUsageBox(peruso, 0);
  expectUsageBox(peruso, 1);
  EXPECT_EQ(peruso.ran, 1'000'000);
}

struct NameCase {
  const char* tail;
  const char* name;
};

class FileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameTest, SkipsBlanksAndUpperCasesTheLetters) {
  EXPECT_EQ(peruso::fileNameOf(GetParam().tail), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Tails, FileNameTest,
    ::testing::Values(NameCase{"", ""}, NameCase{"    ", ""}, NameCase{"readme.txt", "README.TXT"},
                      NameCase{"  Mixed.Txt  ", "MIXED.TXT"}, NameCase{"two words", "TWO WORDS"},
                      NameCase{"name\r ignored", "NAME"},
                      NameCase{"c:\\dos\\x.bat", "C:\\DOS\\X.BAT"}, NameCase{"caf\xE9", "CAF\xE9"},
                      NameCase{"/etc/hostname", "/ETC/HOSTNAME"}));

struct ColumnCase {
  int length;
  int column;
};

class ReadingColumnTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ReadingColumnTest, RoundsAHalfToTheEvenColumn) {
  EXPECT_EQ(peruso::readingColumn(GetParam().length), GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ReadingColumnTest,
                         ::testing::Values(ColumnCase{24, 28}, ColumnCase{25, 28},
                                           ColumnCase{27, 26}, ColumnCase{29, 26},
                                           ColumnCase{31, 24}, ColumnCase{78, 1}, ColumnCase{79, 1},
                                           ColumnCase{80, 1}, ColumnCase{200, 1}));

TEST(StatusTextTest, CarriesTheTruncationNoteAfterTenBlanks) {
  EXPECT_EQ(peruso::statusText(false), "Control Keys:  \x18\x18 \x19 PgUp PgDn ESC");
  EXPECT_EQ(peruso::statusText(true),
            "Control Keys:  \x18\x18 \x19 PgUp PgDn ESC          Truncated");
}

class CloseWipeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 80; ++c) pc.video().setCell(r, c, {'X', 0x4F});
    con.color(7, 0);
  }
  vellicor_testing::FakeMachine pc;
  console::Console con{pc.machine};
};

TEST_F(CloseWipeTest, FillsEveryCellWithTheFillCharacterInTheColoursInForce) {
  peruso::CLOSEWIPE(con, "*#");
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(pc.row(r), std::string(80, '*')) << "row " << r;
    EXPECT_EQ(pc.cell(r, 1).attr, 0x07);
    EXPECT_EQ(pc.cell(r, 80).attr, 0x07);
  }
  EXPECT_EQ(pc.video().cursorRow(), 0);
  EXPECT_EQ(pc.video().cursorCol(), 0);
}

TEST_F(CloseWipeTest, AnEmptyFillTextWipesWithBlanks) {
  peruso::CLOSEWIPE(con, "");
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(pc.row(r), std::string(80, ' ')) << "row " << r;
}

}  // namespace
