// vq9kb's main loop under a script: the bar, its activation by Alt and by the mouse, the
// bars without items, the exits and the options.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vq9kb/tests/vq9kb_run.h"
#include "vq9kb/vq9kb.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Vq9kb = vq9kb::testing::Vq9kbRun;

// The bar as the screen shows it: character 255 is a blank glyph.
const std::string kBar =
    "  Keyboards   Key Status   Typematic                                      Exit  ";
const std::string kBlankRow(80, ' ');

TEST_F(Vq9kb, StartsWithTheBarTheStatusLineAndTheBanner) {
  run("snap\nend\n");
  EXPECT_EQ(row(0, 1), kBar);
  EXPECT_EQ(row(0, 2).substr(0, 26), "Wednesday, January 01 1992");
  EXPECT_EQ(row(0, 2).substr(67), " 9:00:00 a.m.");
  EXPECT_THAT(row(0, 25), HasSubstr("Version 3.10"));
}

TEST_F(Vq9kb, TheBarsHotLettersAreKSxAndE) {
  run("hold alt\nrelease alt\nattrs\nkey Esc\nend\n");
  EXPECT_EQ(attr(0, 1, 2), 7);     // " Keyboards " highlighted: the bar used last is the first
  EXPECT_EQ(attr(0, 1, 3), 12);    // its K
  EXPECT_EQ(attr(0, 1, 15), 112);  // "Key Status" opens from its S, not its K
  EXPECT_EQ(attr(0, 1, 19), 124);
  EXPECT_EQ(attr(0, 1, 28), 124);  // T
  EXPECT_EQ(attr(0, 1, 76), 124);  // the x of Exit
  EXPECT_EQ(attr(0, 1, 75), 112);
}

TEST_F(Vq9kb, AltOpensAtTheBarUsedLast) {
  // Key Status chosen and left; Alt then highlights "Key Status", the title joined by 0xFF.
  run("key Alt+s\nkey Esc\nhold alt\nrelease alt\nattrs\nkey Esc\nkey Esc\nend\n");
  EXPECT_EQ(attr(0, 1, 2), 112);
  for (int col = 14; col <= 25; ++col) EXPECT_EQ(attr(0, 1, col) & 0xF0, 0) << col;
}

TEST_F(Vq9kb, SOrSChoosesKeyStatusAtOnce) {
  for (const char* key : {"s", "S"}) {
    run(std::string("hold alt\nrelease alt\nkey ") + key + "\nsnap\nend\n");
    EXPECT_EQ(vq9kb::testing::centred(row(0, 6), "Keyboard Status  "), "Keyboard Status  ") << key;
  }
}

TEST_F(Vq9kb, EscWhileABarWithoutItemsIsHighlightedStartsItsScreen) {
  run("hold alt\nrelease alt\nkey Right Right Esc\nsnap\nend\n");
  EXPECT_THAT(row(0, 4), HasSubstr("Setting the typematic rate is only possible if"));
}

TEST_F(Vq9kb, EscFromKeyboardsChangesNothing) {
  run("snap\nkey Alt+K\nsnap\nkey Esc\nsnap\nend\n");
  EXPECT_THAT(row(1, 3), HasSubstr("Belgium"));
  EXPECT_TRUE(linesStarting("command ").empty());
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(row(2, r), row(0, r)) << r;
}

TEST_F(Vq9kb, BothButtonsOnRowOneDoNothingTheLeftAloneOpens) {
  run("mouse 1 5 both\nsnap\nattrs\nmouse 1 5 none\nmouse 1 5 left\nmouse 1 5 none\nsnap\nend\n");
  EXPECT_EQ(row(0, 3), kBlankRow);
  EXPECT_EQ(attr(0, 1, 5), 0x07);  // the pointer inverts bar colours, not a highlight
  EXPECT_EQ(attr(0, 1, 10), 112);
  EXPECT_THAT(row(1, 3), HasSubstr("Belgium"));
}

TEST_F(Vq9kb, AClickOnKeyStatusStartsItsScreen) {
  run("mouse 1 20 left\nmouse 1 20 none\nsnap\nend\n");
  EXPECT_EQ(vq9kb::testing::centred(row(0, 6), "Keyboard Status  "), "Keyboard Status  ");
}

TEST_F(Vq9kb, ExitToDosLeavesAClearScreenAndExitToMainHandsOver) {
  auto result = run("key Alt+x\nkey d\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_THAT(result.transcript, HasSubstr("exit 0"));
  std::ofstream(driveC() / "vqhome" / "VQ910.EXE") << "";
  result = run("key Alt+x\nkey m\n");
  EXPECT_THAT(result.transcript, HasSubstr("handover C:\\vqhome\\vq910\n"));
}

TEST_F(Vq9kb, ACancelledExitMenuChangesNothing) {
  const auto result = run("key Alt+x\nkey Esc\nsnap\nend\n");
  EXPECT_THAT(result.transcript, HasSubstr("exit ended"));  // still running
  EXPECT_EQ(row(0, 1), kBar);
  EXPECT_THAT(row(0, 25), HasSubstr("Version 3.10"));
}

TEST_F(Vq9kb, TheOptionsSetTheLinesAndTheMouse) {
  run("snap\nend\n", "im 43");
  EXPECT_THAT(last_.transcript, HasSubstr("--- snap 43x80"));
  // IM: the bar still opens on a click (the main loop asks the driver itself), but the
  // engine ignores the mouse: the press that opened it chooses nothing.
  run("mouse 1 20 left\nmouse 1 20 none\nsnap\nkey Esc\nend\n", "IM");
  EXPECT_EQ(row(0, 6), kBlankRow);
  run("snap\nend\n", "50 43 BW");
  EXPECT_THAT(last_.transcript, HasSubstr("--- snap 50x80"));
}

}  // namespace
