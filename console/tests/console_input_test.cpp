#include <gtest/gtest.h>

#include "console/console.h"
#include "testing/fake_machine.h"

namespace {

class ConsoleInput : public ::testing::Test {
 protected:
  void SetUp() override { con.locate(1, 1); }
  vellicor_testing::FakeMachine fake;
  console::Console con{fake.machine};
};

TEST_F(ConsoleInput, ThePromptIsPrintedAsItIsAndEnterEndsTheLine) {
  fake.frontEnd.type("12\r");
  EXPECT_EQ(con.inputSingle("What is the amount? "), 12.0f);
  EXPECT_EQ(fake.trimmedRow(1), "What is the amount? 12");
  EXPECT_EQ(con.row(), 2);
  EXPECT_EQ(con.col(), 1);
}

TEST_F(ConsoleInput, AnEmptyNumericEntryIsZero) {
  fake.frontEnd.type("\r");
  EXPECT_EQ(con.inputInteger("N? "), 0);
  fake.frontEnd.type("   \r");
  EXPECT_EQ(con.inputDouble("D? "), 0.0);
}

TEST_F(ConsoleInput, ANonNumberIsRefusedWithRedoFromStart) {
  fake.frontEnd.type("abc\r1.5\r");
  EXPECT_EQ(con.inputSingle("Amount? "), 1.5f);
  EXPECT_EQ(fake.trimmedRow(1), "Amount? abc");
  EXPECT_EQ(fake.trimmedRow(2), "Redo from start");
  EXPECT_EQ(fake.trimmedRow(3), "Amount? 1.5");
  EXPECT_EQ(con.row(), 4);
}

TEST_F(ConsoleInput, ANumberTooLargeForItsVariableIsOverflow) {
  fake.frontEnd.type("32768\r-32768\r");
  EXPECT_EQ(con.inputInteger("N? "), -32768);
  EXPECT_EQ(fake.trimmedRow(1), "N? 32768");
  EXPECT_EQ(fake.trimmedRow(2), "Overflow");
  EXPECT_EQ(fake.trimmedRow(3), "Redo from start");
  EXPECT_EQ(fake.trimmedRow(4), "N? -32768");

  fake.frontEnd.type("2147483648\r2147483647\r");
  EXPECT_EQ(con.inputLong("L? "), 2147483647);
  EXPECT_EQ(fake.trimmedRow(6), "Overflow");
  fake.frontEnd.type("1E39\r1E38\r");
  EXPECT_EQ(con.inputSingle("S? "), 1e38f);
  EXPECT_EQ(fake.trimmedRow(10), "Overflow");
  fake.frontEnd.type("1D999\r-2.5D-3\r");
  EXPECT_EQ(con.inputDouble("D? "), -2.5e-3);
  EXPECT_EQ(fake.trimmedRow(14), "Overflow");
}

TEST_F(ConsoleInput, BackspaceAndEscEdit) {
  fake.frontEnd.type("12\b3\r");
  EXPECT_EQ(con.inputInteger("N? "), 13);
  EXPECT_EQ(fake.trimmedRow(1), "N? 13");
  fake.frontEnd.type(
      "\b\b99\x1b"
      "7\r");  // Backspace on nothing does nothing
  EXPECT_EQ(con.inputInteger("N? "), 7);
  EXPECT_EQ(fake.trimmedRow(2), "N? 7");
}

TEST_F(ConsoleInput, BackspaceGoesBackOverAWrappedRow) {
  con.locate(3, 75);
  fake.frontEnd.type("abcdefg\b\b\r");
  EXPECT_EQ(con.inputLine("> "), "abcde");
  EXPECT_EQ(fake.trimmedRow(3), std::string(74, ' ') + "> abcd");
  EXPECT_EQ(fake.trimmedRow(4), "e");
  EXPECT_EQ(con.row(), 5);
}

TEST_F(ConsoleInput, TheCursorShowsWhileTypingAndIsThenAsBefore) {
  con.locate(1, 1, false);
  fake.frontEnd.type("7\r");
  EXPECT_EQ(con.inputInteger(""), 7);
  EXPECT_TRUE(fake.frontEnd.cursorVisibleAtWait);
  EXPECT_FALSE(fake.machine.video().cursorVisible());
}

TEST_F(ConsoleInput, ExtendedKeysAreIgnoredInAnEntry) {
  fake.frontEnd.key({platform::scan::kLeft, 0});
  fake.frontEnd.key({platform::scan::kUp, 0xE0});
  fake.frontEnd.type("5\r");
  EXPECT_EQ(con.inputInteger(""), 5);
  EXPECT_EQ(fake.trimmedRow(1), "5");
}

TEST_F(ConsoleInput, TextEntriesDropBlanksAndRefuseACommaUnlessQuoted) {
  fake.frontEnd.type("a,b\r  Y  \r");
  EXPECT_EQ(con.inputText("Please enter. "), "Y");
  EXPECT_EQ(fake.trimmedRow(1), "Please enter. a,b");
  EXPECT_EQ(fake.trimmedRow(2), "Redo from start");
  EXPECT_EQ(fake.trimmedRow(3), "Please enter.   Y");
  fake.frontEnd.type("\"x, y\"\r");
  EXPECT_EQ(con.inputText(""), "x, y");
  fake.frontEnd.type("\r");
  EXPECT_EQ(con.inputText(""), "");
}

TEST_F(ConsoleInput, LineInputKeepsEverything) {
  fake.frontEnd.type("  a, \"b\"  \r");
  EXPECT_EQ(con.inputLine(""), "  a, \"b\"  ");
}

TEST_F(ConsoleInput, InkeyGivesOneCharacterOrZeroAndTheScanCode) {
  EXPECT_EQ(con.inkey(), "");
  auto& keyboard = fake.machine.keyboard();
  keyboard.pushKey(platform::keyOfChar('a'));
  keyboard.pushKey({platform::scan::kUp, 0});
  keyboard.pushKey({platform::scan::kDown, 0xE0});  // a grey arrow key
  keyboard.pushKey({0, 0xE0});                      // Alt+224 typed: the character
  keyboard.pushKey(platform::keyOfChar('\r'));
  EXPECT_EQ(con.inkey(), "a");
  EXPECT_EQ(con.inkey(), std::string("\0\x48", 2));
  EXPECT_EQ(con.inkey(), std::string("\0\x50", 2));
  EXPECT_EQ(con.inkey(), "\xE0");
  EXPECT_EQ(con.inkey(), "\r");
  EXPECT_EQ(fake.frontEnd.waits, 0);
}

TEST_F(ConsoleInput, WaitKeyWaitsThroughTheMachine) {
  fake.frontEnd.type("q");
  EXPECT_EQ(con.waitKey(), "q");
  EXPECT_EQ(fake.frontEnd.waits, 1);
  const platform::Micros start = fake.frontEnd.time.now;
  EXPECT_EQ(con.waitKey(2'000'000), "");
  EXPECT_EQ(fake.frontEnd.time.now, start + 2'000'000);
  fake.frontEnd.type("k");
  EXPECT_EQ(con.waitKey(2'000'000), "k");
}

TEST_F(ConsoleInput, TheFatalErrorReportWaitsForAKeyAndEndsWithTheDosErrorNumber) {
  con.color(14, 1);
  con.print("partial");
  fake.machine.keyboard().pushKey(platform::keyOfChar('x'));  // typed ahead: discarded
  fake.frontEnd.type("k");
  try {
    con.fatalError(platform::DosError::FileNotFound);
    FAIL() << "fatalError returned";
  } catch (const platform::ProgramEnd& end) {
    EXPECT_EQ(end.code, 2);
  }
  EXPECT_EQ(fake.trimmedRow(1), "partial");
  EXPECT_EQ(fake.trimmedRow(2), "File not found");
  EXPECT_EQ(fake.trimmedRow(3), "Hit any key to return to system");
  EXPECT_EQ(fake.cell(2, 1).attr, 0x1E);
  EXPECT_TRUE(fake.frontEnd.events.empty());  // the key came from the wait
  EXPECT_EQ(fake.frontEnd.waits, 1);
}

TEST_F(ConsoleInput, AFatalErrorTextEndsWithCodeOneFromColumnOne) {
  fake.frontEnd.type(" ");
  try {
    con.fatalError("Something failed");
    FAIL() << "fatalError returned";
  } catch (const platform::ProgramEnd& end) {
    EXPECT_EQ(end.code, 1);
  }
  EXPECT_EQ(fake.trimmedRow(1), "Something failed");
  EXPECT_EQ(fake.trimmedRow(2), "Hit any key to return to system");
}

}  // namespace
