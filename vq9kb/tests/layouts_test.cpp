// The "Keyboards" menu under a script: each item's command line and confirmation, the
// pause a key ends, the blanking of rows 2 to 25, and the layout reaching an X11 session.

#include "vq9kb/layouts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/fake_host_tools.h"
#include "vq9kb/tests/vq9kb_run.h"

namespace {

using ::testing::HasSubstr;
using vq9kb::testing::centred;
using Vq9kbLayouts = vq9kb::testing::Vq9kbRun;

const std::string kBlankRow(80, ' ');

struct LayoutCase {
  const char* hotLetter;  // the item's hot letter in the "Keyboards" menu
  const char* commandLine;
  const char* confirmation;
};

const LayoutCase kCases[] = {
    {"B", "keyb be,437 > nul", "The keyboard is now set for Belgium."},
    {"C", "keyb cf,850 > nul", "The keyboard is now set for French Canadian."},
    {"D", "keyb dk,865 > nul", "The keyboard is now set for Denmark."},
    {"F", "keyb su,437 > nul", "The keyboard is now set for Finland/Sweden."},
    {"r", "keyb fr,437 > nul", "The keyboard is now set for France."},
    {"G", "keyb gr,437 > nul", "The keyboard is now set for Germany."},
    {"I", "keyb it,437 > nul", "The keyboard is now set for Italy."},
    {"L", "keyb la,850 > nul", "The keyboard is now set for Latin America."},
    {"N", "keyb nl,437 > nul", "The keyboard is now set for Netherlands"},
    {"o", "keyb no,865 > nul", "The keyboard is now set for Norway."},
    {"P", "keyb po,860 > nul", "The keyboard is now set for Portugal."},
    {"S", "keyb sp,437 > nul", "The keyboard is now set for Spain."},
    {"w", "keyb sf,437 > nul", "The keyboard is now set for Switzerland."},
    {"U", "keyb uk,437 > nul", "The keyboard is now set for the United Kingdom."},
};

TEST_F(Vq9kbLayouts, EachItemRunsItsCommandLineAndShowsItsConfirmation) {
  ASSERT_EQ(vq9kb::nationalLayouts().size(), std::size(kCases));
  for (const LayoutCase& c : kCases) {
    run(std::string("key Alt+K\nkey ") + c.hotLetter + "\nsnap\nwait 2s\nsnap\nend\n");
    EXPECT_EQ(linesStarting("command "),
              std::vector<std::string>{std::string("command ") + c.commandLine})
        << c.hotLetter;
    EXPECT_EQ(centred(row(0, 4), c.confirmation), c.confirmation) << c.hotLetter;
    // Rows 2 to 25 blanked; the next pass of the main loop writes the status line again.
    EXPECT_EQ(row(1, 2).substr(0, 9), "Wednesday") << c.hotLetter;
    for (int r = 3; r <= 25; ++r) EXPECT_EQ(row(1, r), kBlankRow) << c.hotLetter << " row " << r;
  }
}

TEST_F(Vq9kbLayouts, TheConfirmationStaysTwoSecondsUnlessAKeyEndsItAndTheBannerIsGone) {
  run("key Alt+K\nkey G\nwait 36\nsnap\nwait 1\nsnap\nkey Alt+K\nkey N\nkey x\nsnap\nend\n");
  EXPECT_THAT(row(0, 4), HasSubstr("Germany."));  // just under 2 seconds
  EXPECT_EQ(row(1, 4), kBlankRow);
  EXPECT_EQ(row(1, 25), kBlankRow);                // the banner does not come back
  EXPECT_EQ(row(2, 4), kBlankRow);                 // the key ended the pause at once
  EXPECT_EQ(row(2, 2).substr(0, 9), "Wednesday");  // the clock of the next pass
}

TEST_F(Vq9kbLayouts, GermanyUnderX11SwitchesTheSessionsLayout) {
  vellicor_testing::FakeHostTools tools({"setxkbmap", "xset", "loadkeys", "kbdrate"});
  options_.environment["VELLICOR_KEYBOARD_HOST"] = "auto";
  options_.environment["DISPLAY"] = ":0";
  run("key Alt+K\nkey G\nkey x\nend\n");
  EXPECT_EQ(tools.calls(), std::vector<std::string>{"setxkbmap|de"});
  // Headless, the host is left alone unless asked for.
  options_.environment.erase("VELLICOR_KEYBOARD_HOST");
  run("key Alt+K\nkey w\nkey x\nend\n");
  EXPECT_EQ(tools.calls(), std::vector<std::string>{"setxkbmap|de"});
}

}  // namespace
