#include <gtest/gtest.h>

#include "console/console.h"
#include "testing/fake_machine.h"

namespace {

class ConsolePrint : public ::testing::Test {
 protected:
  vellicor_testing::FakeMachine fake;
  console::Console con{fake.machine};
  const std::string full = std::string(40, 'x') + std::string(40, 'y');
};

TEST_F(ConsolePrint, CellsTakeTheCurrentColoursAndBlinkIsBitSeven) {
  con.color(14, 1);
  con.locate(3, 5);
  con.print("Hi");
  EXPECT_EQ(fake.cell(3, 5), (platform::Cell{'H', 0x1E}));
  EXPECT_EQ(fake.cell(3, 6), (platform::Cell{'i', 0x1E}));
  EXPECT_EQ(con.row(), 3);
  EXPECT_EQ(con.col(), 7);
  con.color(30, 4);  // 16 + 14: yellow, blinking
  EXPECT_EQ(con.attribute(), 0xCE);
  con.setBackground(9);  // backgrounds are 0-7
  EXPECT_EQ(con.attribute(), 0x9E);
}

TEST_F(ConsolePrint, ControlBytesAreDrawnAsGlyphs) {
  con.locate(2, 1);
  con.print(std::string("\a\b\t\n\r\x1a\0", 7));
  const std::uint8_t drawn[] = {7, 8, 9, 10, 13, 26, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(fake.cell(2, i + 1).ch, drawn[i]) << i;
  EXPECT_EQ(con.row(), 2);
  EXPECT_EQ(con.col(), 8);
  EXPECT_TRUE(fake.frontEnd.tones.empty());
}

TEST_F(ConsolePrint, WrapsAtColumnEighty) {
  con.locate(1, 75);
  con.print("abcdefghij");
  EXPECT_EQ(fake.trimmedRow(1), std::string(74, ' ') + "abcdef");
  EXPECT_EQ(fake.trimmedRow(2), "ghij");
  EXPECT_EQ(con.row(), 2);
  EXPECT_EQ(con.col(), 5);
}

TEST_F(ConsolePrint, AFullRowEndedLeavesNoEmptyRow) {
  con.locate(3, 1);
  con.printLine(full);
  EXPECT_EQ(con.row(), 4);
  EXPECT_EQ(con.col(), 1);
  con.printLine("next");
  EXPECT_EQ(fake.trimmedRow(3), full);
  EXPECT_EQ(fake.trimmedRow(4), "next");
  EXPECT_EQ(con.row(), 5);
}

TEST_F(ConsolePrint, AFullRowWithoutLineEndGoesOnAtTheNextRow) {
  con.locate(3, 1);
  con.print(full);
  EXPECT_EQ(con.row(), 4);
  EXPECT_EQ(con.col(), 1);
  con.print("z");
  EXPECT_EQ(fake.trimmedRow(4), "z");
  EXPECT_EQ(con.col(), 2);
}

TEST_F(ConsolePrint, TheBottomRowFilledDoesNotScrollUntilMoreComes) {
  con.locate(1, 1);
  con.print("top");
  con.locate(25, 1);
  con.print(full);
  EXPECT_EQ(fake.trimmedRow(1), "top");
  EXPECT_EQ(fake.trimmedRow(25), full);
  EXPECT_EQ(con.row(), 25);
  EXPECT_EQ(con.col(), 1);
  con.color(14, 1);
  con.print("b");
  EXPECT_EQ(fake.trimmedRow(1), "");
  EXPECT_EQ(fake.trimmedRow(24), full);
  EXPECT_EQ(fake.trimmedRow(25), "b");
  EXPECT_EQ(fake.cell(25, 2), (platform::Cell{' ', 0x1E}));  // opened in the current colours
}

TEST_F(ConsolePrint, ALineEndOnTheBottomRowScrollsInTheCurrentColours) {
  con.locate(1, 1);
  con.print("top");
  con.color(14, 1);
  con.locate(25, 1);
  con.printLine("hi");
  EXPECT_EQ(fake.trimmedRow(1), "");
  EXPECT_EQ(fake.trimmedRow(24), "hi");
  EXPECT_EQ(fake.trimmedRow(25), "");
  EXPECT_EQ(fake.cell(25, 1).attr, 0x1E);
  EXPECT_EQ(con.row(), 25);
  EXPECT_EQ(con.col(), 1);
  // A full bottom row ended scrolls once, not twice.
  con.locate(25, 1);
  con.printLine(full);
  EXPECT_EQ(fake.trimmedRow(23), "hi");
  EXPECT_EQ(fake.trimmedRow(24), full);
}

TEST_F(ConsolePrint, MovingTheCursorAfterAFullRowEndsTheWrap) {
  con.locate(3, 1);
  con.print(full);
  con.locate(10, 5);
  con.printLine("a");
  EXPECT_EQ(fake.trimmedRow(10), "    a");
  EXPECT_EQ(con.row(), 11);
  // A move by someone else (a direct video write) counts too.
  con.locate(3, 1);
  con.print(full);
  fake.machine.video().setCursor(15, 0);
  con.print("q");
  EXPECT_EQ(fake.trimmedRow(16), "q");
}

TEST_F(ConsolePrint, AnItemThatDoesNotFitStartsTheNextRow) {
  con.locate(1, 75);
  con.printItem("123456");  // exactly fits columns 75-80
  EXPECT_EQ(fake.trimmedRow(1), std::string(74, ' ') + "123456");
  con.locate(5, 75);
  con.printItem("1234567");
  EXPECT_EQ(fake.trimmedRow(5), "");
  EXPECT_EQ(fake.trimmedRow(6), "1234567");
  con.locate(8, 1);
  con.printItem(std::string(85, 'w'));  // in column 1 it just wraps
  EXPECT_EQ(fake.trimmedRow(8), std::string(80, 'w'));
  EXPECT_EQ(fake.trimmedRow(9), "wwwww");
  con.locate(12, 1);
  con.print(full);
  con.printItem("after");  // the filled row already went on to the next
  EXPECT_EQ(fake.trimmedRow(13), "after");
}

TEST_F(ConsolePrint, ClsBlanksInTheCurrentColoursAndHomesTheCursor) {
  con.locate(7, 7);
  con.print("junk");
  con.color(14, 1);
  con.cls();
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; c += 13) ASSERT_EQ(fake.cell(r, c), (platform::Cell{' ', 0x1E}));
  EXPECT_EQ(con.row(), 1);
  EXPECT_EQ(con.col(), 1);
}

TEST_F(ConsolePrint, ScrollingFollowsTheScreenMode) {
  fake.machine.video().setMode(43);
  con.locate(43, 1);
  con.printLine("last");
  EXPECT_EQ(fake.trimmedRow(42), "last");
  EXPECT_EQ(con.row(), 43);
}

TEST_F(ConsolePrint, LocateSetsTheCursorVisibility) {
  con.locate(4, 9, false);
  EXPECT_FALSE(fake.machine.video().cursorVisible());
  EXPECT_EQ(fake.machine.video().cursorRow(), 3);
  EXPECT_EQ(fake.machine.video().cursorCol(), 8);
  con.showCursor(true);
  EXPECT_TRUE(fake.machine.video().cursorVisible());
}

}  // namespace
