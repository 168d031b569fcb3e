// The probe (and peruso) under tmux: real escape sequences in, the screen read back.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/pc/cp437.h"
#include "testing/tmux_session.h"

namespace platform::terminal {
namespace {

using namespace vellicor_testing;

const std::string kProbe = VELLICOR_BINARY_DIR "/platform/terminal/terminal_probe";
const std::string kPeruso = VELLICOR_BINARY_DIR "/peruso/peruso";

// The probe, then what the terminal looks like after it: its exit code and line settings.
std::string probeCommand(const std::string& term) {
  return "env TERM=" + term + " LC_ALL=C.UTF-8 VELLICOR_HOME=" + ::testing::TempDir() +
         "vellicor-tmux-home " + kProbe +
         " first; echo ENDED $?; stty -a; echo STTY-SHOWN; sleep 60";
}

// The status row is the last text of the probe's first screen: once it shows, all of the
// screen has reached tmux.
bool wholeScreenShown(const TmuxSession& session) {
  return session.waitForRow(20, "cursor on underline");
}

class ProbeUnderTmux : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    session_ = std::make_unique<TmuxSession>(probeCommand(GetParam()));
    ASSERT_TRUE(session_->waitFor("probe [first]")) << session_->screen();
    ASSERT_TRUE(wholeScreenShown(*session_)) << session_->screen();
  }
  // The probe's log of keys (scan code and character in hex), Alt and mouse changes.
  bool logShows(const std::string& text) { return session_->waitForRow(19, text); }

  std::unique_ptr<TmuxSession> session_;
};

TEST_P(ProbeUnderTmux, AllGlyphsShowAsTheirPictures) {
  for (int row = 0; row < 16; ++row) {
    std::string expected;
    for (int col = 0; col < 16; ++col) {
      appendUtf8(expected, cp437Glyph(static_cast<std::uint8_t>(row * 16 + col)));
      expected += ' ';
    }
    while (!expected.empty() && expected.back() == ' ') expected.pop_back();
    EXPECT_EQ(session_->row(2 + row).substr(0, expected.size()), expected) << "row " << row;
  }
}

TEST_P(ProbeUnderTmux, ExtendedKeysBecomeScanCodes) {
  session_->sendKeys({"Up", "Down", "Left", "Right", "Home", "End", "PPage"});
  EXPECT_TRUE(logShows("4800 5000 4B00 4D00 4700 4F00 4900")) << session_->row(19);
  session_->sendKeys({"NPage", "IC", "DC", "F1", "F5", "F11", "F12"});
  EXPECT_TRUE(logShows("5100 5200 5300 3B00 3F00 8500 8600")) << session_->row(19);
  session_->sendKeys({"C-Left", "C-Right", "BTab", "Enter", "BSpace", "Tab", "z"});
  EXPECT_TRUE(logShows("7300 7400 0F00 1C0D 0E08 0F09 2C7A")) << session_->row(19);
  session_->sendKeys({"Escape"});
  EXPECT_TRUE(logShows("7400 0F00 1C0D 0E08 0F09 2C7A 011B")) << session_->row(19);
}

TEST_P(ProbeUnderTmux, AltLetterIsAltHeldThenTheLetterAndF10TapsAlt) {
  session_->sendKeys({"M-s"});
  EXPECT_TRUE(logShows("Alt+ 1F73 Alt-")) << session_->row(19);
  session_->sendKeys({"F10"});
  EXPECT_TRUE(logShows("Alt+ 1F73 Alt- Alt+ Alt-")) << session_->row(19);
}

TEST_P(ProbeUnderTmux, MouseClickAndDragReachTheDriver) {
  session_->sendBytes("\033[<0;10;5M\033[<0;10;5m");
  EXPECT_TRUE(logShows("M4,9,1 M4,9,0")) << session_->row(19);
  session_->sendBytes("\033[<2;30;8M\033[<34;35;9M");  // right button down, dragged
  EXPECT_TRUE(session_->waitForRow(20, "mouse r8 c34 b2")) << session_->row(20);
  session_->sendBytes("\033[<2;35;9m");
  EXPECT_TRUE(session_->waitForRow(20, "mouse r8 c34 b0")) << session_->row(20);
}

TEST_P(ProbeUnderTmux, SmallWindowShowsANoticeUntilEnlarged) {
  session_->tmux("resize-window -x 70 -y 20");
  EXPECT_TRUE(session_->waitFor("Widen it to 80 columns to go on.")) << session_->screen();
  session_->tmux("resize-window -x 80 -y 25");
  EXPECT_TRUE(session_->waitFor("probe [first]")) << session_->screen();
  EXPECT_EQ(session_->screen().find("Widen"), std::string::npos);
}

TEST_P(ProbeUnderTmux, TerminalIsSaneAfterSigterm) {
  EXPECT_EQ(session_->display("#{alternate_on}#{mouse_button_flag}#{mouse_sgr_flag}"), "111");
  const std::string title = session_->row(0);
  const int pid = std::atoi(title.substr(title.find("pid ") + 4).c_str());
  ASSERT_GT(pid, 0) << title;
  kill(pid, SIGTERM);
  ASSERT_TRUE(session_->waitFor("ENDED 143")) << session_->screen();
  ASSERT_TRUE(session_->waitFor("STTY-SHOWN")) << session_->screen();
  const std::string after = session_->screen();
  ASSERT_NE(after.find("icanon"), std::string::npos) << after;
  EXPECT_EQ(after.find("-icanon"), std::string::npos) << after;
  EXPECT_EQ(after.find("-echo "), std::string::npos) << after;
  EXPECT_EQ(after.find("-isig"), std::string::npos) << after;
  EXPECT_EQ(after.find("-opost"), std::string::npos) << after;
  EXPECT_EQ(session_->display("#{alternate_on}#{mouse_any_flag}#{mouse_sgr_flag}#{cursor_flag}"),
            "0001");
}

INSTANTIATE_TEST_SUITE_P(Entries, ProbeUnderTmux,
                         ::testing::Values("tmux-256color", "xterm-256color"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

TEST(ColoursUnderTmux, DirectColourEntriesGetTheVgaPalette) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  if (std::system("infocmp xterm-direct >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no xterm-direct entry (Debian's ncurses-term has it)";
  }
  TmuxSession session(probeCommand("xterm-direct"));
  ASSERT_TRUE(session.waitFor("probe [first]"));
  ASSERT_TRUE(wholeScreenShown(session)) << session.screen();
  const std::string colours = session.screenWithColours();
  EXPECT_NE(colours.find("38;2;255;255;85"), std::string::npos);  // yellow, 14
  EXPECT_NE(colours.find("48;2;0;0;170"), std::string::npos);     // blue, 1
  EXPECT_NE(colours.find("38;2;170;85;0"), std::string::npos);    // brown, 6
}

TEST(ColoursUnderTmux, XtermPaletteEntriesOnA256ColourTerminal) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session(probeCommand("tmux-256color"));
  ASSERT_TRUE(session.waitFor("probe [first]"));
  ASSERT_TRUE(wholeScreenShown(session)) << session.screen();
  const std::string colours = session.screenWithColours();
  EXPECT_NE(colours.find("38;5;227"), std::string::npos);
  EXPECT_NE(colours.find("48;5;19"), std::string::npos);
}

// 80 x 24 (xterm's default size): a window of the 25 rows, the top 24 at first, following
// the cursor to row 25; the mouse's rows are the screen's rows seen through it.
TEST(ProbeInAShortTerminal, ShowsAWindowThatFollowsTheCursor) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session(probeCommand("tmux-256color"), 80, 24);
  ASSERT_TRUE(session.waitForRow(0, "probe [first]")) << session.screen();
  EXPECT_EQ(session.screen().find("Widen"), std::string::npos);
  EXPECT_TRUE(session.waitForRow(20, "mouse r0 c0")) << session.screen();  // screen row 21
  session.sendKeys({"r"});  // the cursor to row 25, "bottom row" written there
  ASSERT_TRUE(session.waitForRow(23, "bottom row")) << session.screen();
  EXPECT_EQ(session.screen().find("probe [first]"), std::string::npos);
  EXPECT_TRUE(session.waitForDisplay("#{cursor_y}", "23")) << session.display("#{cursor_y}");
  session.sendBytes("\033[<0;10;5M\033[<0;10;5m");  // terminal row 5 is screen row 6
  EXPECT_TRUE(session.waitForRow(18, "M5,9,1 M5,9,0")) << session.screen();

  // A key after each resize: once it shows, the probe has seen the new size (tmux's own
  // reflow of the old screen would pass for the new one).
  session.tmux("resize-window -x 80 -y 25");  // the whole screen again
  session.sendKeys({"z"});
  ASSERT_TRUE(session.waitForRow(19, "2C7A")) << session.screen();
  EXPECT_TRUE(session.waitForRow(0, "probe [first]")) << session.screen();
  EXPECT_TRUE(session.waitForRow(24, "bottom row")) << session.screen();
  session.tmux("resize-window -x 80 -y 24");
  session.sendKeys({"z"});
  ASSERT_TRUE(session.waitForRow(18, "2C7A 2C7A")) << session.screen();
  EXPECT_TRUE(session.waitForRow(23, "bottom row")) << session.screen();
  session.sendKeys({"r"});  // the cursor back on row 22, still in sight: the window stays
  EXPECT_TRUE(session.waitForRow(18, "2C7A 1372")) << session.screen();
  EXPECT_TRUE(session.waitForDisplay("#{cursor_y}", "20")) << session.display("#{cursor_y}");
  EXPECT_EQ(session.screen().find("probe [first]"), std::string::npos);
  session.sendKeys({"q"});
  EXPECT_TRUE(session.waitFor("ENDED 0")) << session.screen();
}

// Ctrl+Z in a shell with job control: the shell gets the terminal, fg gives it back.
TEST(ProbeUnderAShell, CtrlZStopsItAndFgRedrawsIt) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session("env PS1='shell: ' bash --norc --noprofile -i");
  ASSERT_TRUE(session.waitFor("shell:")) << session.screen();
  session.sendKeys({"env TERM=tmux-256color LC_ALL=C.UTF-8 VELLICOR_HOME=" + ::testing::TempDir() +
                        "vellicor-tmux-home " + kProbe + " first",
                    "Enter"});
  ASSERT_TRUE(session.waitForRow(0, "probe [first]")) << session.screen();
  session.sendKeys({"C-z"});
  ASSERT_TRUE(session.waitFor("Stopped")) << session.screen();
  EXPECT_EQ(session.display("#{alternate_on}#{mouse_any_flag}"), "00");
  session.sendKeys({"fg", "Enter"});
  ASSERT_TRUE(session.waitForRow(0, "probe [first]")) << session.screen();
  EXPECT_TRUE(session.waitForRow(2, cp437ToUtf8(std::string(1, '\x03')))) << session.screen();
  session.sendKeys({"z"});
  EXPECT_TRUE(session.waitForRow(19, "2C7A")) << session.screen();
  session.sendKeys({"q"});
  session.sendKeys({"echo ENDED $?", "Enter"});
  EXPECT_TRUE(session.waitFor("ENDED 0")) << session.screen();
}

// A file of 200 numbered lines for peruso, and the command line that shows it.
std::string perusoCommand(const std::string& redirection = "") {
  const std::string file = ::testing::TempDir() + "vellicor-peruso-lines.txt";
  if (FILE* out = std::fopen(file.c_str(), "w")) {
    for (int i = 1; i <= 200; ++i) std::fprintf(out, "line number %03d\n", i);
    std::fclose(out);
  }
  return "env TERM=tmux-256color LC_ALL=C.UTF-8 VELLICOR_HOME=" + ::testing::TempDir() +
         "vellicor-tmux-home " + kPeruso + " " + file + redirection + "; echo ENDED $?; sleep 60";
}

TEST(PerusoUnderTmux, ShowsAFileAndScrollsIt) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  if (!std::filesystem::exists(kPeruso)) FAIL() << "peruso is not built";
  TmuxSession session(perusoCommand());
  ASSERT_TRUE(session.waitForRow(0, "line number 001")) << session.screen();
  session.sendKeys({"PgDn"});
  EXPECT_TRUE(session.waitForRow(0, "line number 025")) << session.screen();
  session.sendKeys({"Down"});
  EXPECT_TRUE(session.waitForRow(0, "line number 026")) << session.screen();
  session.sendKeys({"Up"});
  EXPECT_TRUE(session.waitForRow(0, "line number 025")) << session.screen();
  session.sendKeys({"PgUp"});
  EXPECT_TRUE(session.waitForRow(0, "line number 001")) << session.screen();
  session.sendKeys({"Escape"});
  EXPECT_TRUE(session.waitFor("ENDED 0")) << session.screen();
  EXPECT_EQ(session.display("#{alternate_on}#{mouse_any_flag}"), "00");
}

// A DOS program's screen never went to its standard output: redirected, it is drawn on the
// terminal all the same.
TEST(PerusoUnderTmux, DrawsOnTheTerminalWithItsStandardOutputRedirected) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  if (!std::filesystem::exists(kPeruso)) GTEST_SKIP() << "peruso is not built";
  const std::string output = ::testing::TempDir() + "vellicor-peruso-redirected.txt";
  TmuxSession session(perusoCommand(" > " + output));
  ASSERT_TRUE(session.waitForRow(0, "line number 001")) << session.screen();
  session.sendKeys({"PgDn"});
  EXPECT_TRUE(session.waitForRow(0, "line number 025")) << session.screen();
  session.sendKeys({"Escape"});
  EXPECT_TRUE(session.waitFor("ENDED 0")) << session.screen();
  EXPECT_EQ(std::filesystem::file_size(output), 0u);
}

// tmux fits the alternate screen to the normal screen's old size when it is left; rows wider
// than that size wrap and scroll into the shell's scrollback unless the screen is empty.
TEST(PerusoUnderTmux, StartedTooSmallAndEnlargedLeavesNothingInTheScrollback) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  if (!std::filesystem::exists(kPeruso)) FAIL() << "peruso is not built";
  TmuxSession session("echo BEFORE; " + perusoCommand(), 70, 20);
  ASSERT_TRUE(session.waitFor("Widen it to 80 columns to go on.")) << session.screen();
  session.tmux("resize-window -x 80 -y 25");
  ASSERT_TRUE(session.waitForRow(0, "line number 001")) << session.screen();
  session.sendKeys({"Escape"});
  ASSERT_TRUE(session.waitFor("ENDED 0")) << session.screen();
  const std::string all = session.screenAndHistory();
  EXPECT_NE(all.find("BEFORE"), std::string::npos) << all;
  EXPECT_EQ(all.find("line number"), std::string::npos) << all;
}

}  // namespace
}  // namespace platform::terminal
