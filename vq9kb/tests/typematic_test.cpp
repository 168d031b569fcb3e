// The "Typematic" dialog under a script: the screens, the bytes given to the keyboard's
// typematic service (transcript lines `typematic BH BL`), and the way back without one.

#include "vq9kb/typematic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/fake_host_tools.h"
#include "vq9kb/tests/vq9kb_run.h"

namespace {

using ::testing::HasSubstr;
using vq9kb::testing::centred;
using Vq9kbTypematic = vq9kb::testing::Vq9kbRun;
using Lines = std::vector<std::string>;

const std::string kBlankRow(80, ' ');

TEST_F(Vq9kbTypematic, TheQuestionTheDelayBoxesAndTheRateEntry) {
  run("key Alt+t\nsnap\nkey y\nsnap\nkey 2\nsnap\nend\n");
  EXPECT_EQ(row(0, 3).substr(9, 61), "\xD5" + std::string(59, '\xCD') + "\xB8");
  EXPECT_EQ(centred(row(0, 4), "Setting the typematic rate is only possible if"),
            "Setting the typematic rate is only possible if");
  const std::string second = "you have an enhanced keyboard.  Press \"Y\" if you do.";
  EXPECT_EQ(centred(row(0, 5), second), second);
  EXPECT_EQ(centred(row(1, 6), "Keyboard Typematic Rate"), "Keyboard Typematic Rate");
  EXPECT_EQ(row(1, 7).substr(13, 51), "\xD5" + std::string(49, '\xCD') + "\xB8");
  EXPECT_EQ(row(1, 9).substr(21, 35),
            "\xB3 0 \xB3     \xB3 1 \xB3     \xB3 2 \xB3     \xB3 3 \xB3");
  EXPECT_EQ(centred(row(1, 14), "0 = Fastest, 3 = Slowest"), "0 = Fastest, 3 = Slowest");
  EXPECT_EQ(centred(row(2, 8), "Repeat Rate: Enter 0-31"), "Repeat Rate: Enter 0-31");
  EXPECT_EQ(centred(row(2, 10), "0 = 30 CPS, 31 = 2 CPS"), "0 = 30 CPS, 31 = 2 CPS");
  EXPECT_EQ(row(2, 9).substr(14, 49), std::string(49, ' '));  // the box's inside blanked
  EXPECT_EQ(row(2, 14), kBlankRow);
  EXPECT_THAT(last_.transcript, HasSubstr("cursor 11,39 on"));  // the entry, no "? "
}

TEST_F(Vq9kbTypematic, TheBytesGivenToTheService) {
  struct Case {
    const char* keys;  // the delay key, then the rate entry
    const char* line;
    int delay, rate;  // the keyboard's values afterwards (1, 11 unless set)
  };
  const Case cases[] = {
      {"key 2\ntype 12\nkey Enter", "typematic 2 12", 2, 12},
      {"key q\ntype 5\nkey Enter", "typematic 0 5", 0, 5},     // a letter for the delay is 0
      {"key 3\nkey Enter", "typematic 3 0", 3, 0},             // an empty rate is 0
      {"key 1\ntype 40\nkey Enter", "typematic 1 40", 1, 11},  // out of range: ignored
      {"key 9\ntype 12\nkey Enter", "typematic 9 12", 1, 11},
      {"key 0\ntype -1\nkey Enter", "typematic 0 255", 1, 11},                 // its low byte
      {"key 1\ntype x\nkey Enter\ntype 7\nkey Enter", "typematic 1 7", 1, 7},  // Redo from start
  };
  for (const Case& c : cases) {
    run(std::string("key Alt+t\nkey y\n") + c.keys + "\nsnap\nkey Alt+x d\n");
    EXPECT_EQ(linesStarting("typematic "), Lines{c.line}) << c.keys;
    EXPECT_EQ(finalDelay_, c.delay) << c.keys;
    EXPECT_EQ(finalRate_, c.rate) << c.keys;
    for (int r = 3; r <= 24; ++r) EXPECT_EQ(row(0, r), kBlankRow) << c.keys << " row " << r;
  }
}

TEST_F(Vq9kbTypematic, AnyKeyButYReturnsToTheMenuAfterTwoSeconds) {
  for (const char* key : {"n", "Enter", "Esc", "Space"}) {
    run(std::string("key Alt+t\nkey ") + key + "\nsnap\nwait 2s\nsnap\nend\n");
    EXPECT_EQ(centred(row(0, 4), "Returning to the main menu."), "Returning to the main menu.")
        << key;
    EXPECT_EQ(row(0, 3).substr(24, 31), "\xD5" + std::string(29, '\xCD') + "\xB8") << key;
    EXPECT_EQ(row(1, 4), kBlankRow) << key;
    EXPECT_TRUE(linesStarting("typematic ").empty()) << key;
  }
}

TEST_F(Vq9kbTypematic, UnderX11TheRateReachesXset) {
  vellicor_testing::FakeHostTools tools({"setxkbmap", "xset", "loadkeys", "kbdrate"});
  options_.environment["VELLICOR_KEYBOARD_HOST"] = "auto";
  options_.environment["DISPLAY"] = ":1";
  run("key Alt+t\nkey y 2\ntype 12\nkey Enter\nkey Alt+t\nkey y 5\ntype 12\nkey Enter\nend\n");
  EXPECT_EQ(linesStarting("typematic "), (Lines{"typematic 2 12", "typematic 5 12"}));
  EXPECT_EQ(tools.calls(), Lines{"xset|r|rate|750|10"});  // nothing for the ignored call
}

}  // namespace
