// vq910 in a real terminal (tmux), with the suite's programs linked into vqhome: a hand-over
// really replaces the process and the program's "Exit To Main" brings vq910 back in it; a
// Tools item really runs its program as a child and the menu comes back after it.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "testing/temp_folder.h"
#include "testing/tmux_session.h"

namespace {

namespace fs = std::filesystem;
using vellicor_testing::commandOutput;
using vellicor_testing::TmuxSession;

const fs::path kBuild = VELLICOR_BINARY_DIR;

class Vq910InTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    for (const char* program : {"vq910", "vq9cl", "peruso", "filefind"}) {
      const fs::path built = kBuild / program / program;
      if (!fs::exists(built)) FAIL() << program << " is not built";
    }
    char pattern[] = "/tmp/vellicor-vq910-tmux-XXXXXX";
    home_ = mkdtemp(pattern);
    const fs::path vqhome = home_ / "drive_c/vqhome";
    fs::create_directories(vqhome);
    std::ofstream(home_ / "drive_c/vq9.cfg") << "C\r\n";
    for (const char* program : {"vq910", "vq9cl", "peruso", "filefind"})
      fs::create_symlink(kBuild / program / program, vqhome / program);
    std::ofstream(home_ / "drive_c/NOTES.TXT") << "A line of the notes file\r\n";
    session_ = std::make_unique<TmuxSession>("cd " + (home_ / "drive_c").string() +
                                             " && env TERM=xterm-256color LC_ALL=C.UTF-8 "
                                             "VELLICOR_HOME=" +
                                             home_.string() + " " + (vqhome / "vq910").string() +
                                             "; echo ENDED $?; stty -a; echo STTY-SHOWN; sleep 60");
    ASSERT_TRUE(session_->waitFor("Version 3.10")) << session_->screen();
    ASSERT_TRUE(session_->waitForRow(0, "Programs")) << session_->screen();
  }
  void TearDown() override {
    session_.reset();
    if (!home_.empty()) fs::remove_all(home_);
  }

  // The process number of the program running in the pane under this name, or "".
  std::string pidOf(const std::string& name) const {
    std::string pid = commandOutput("pgrep -P " + session_->display("#{pane_pid}") + " -x " + name);
    while (!pid.empty() && pid.back() == '\n') pid.pop_back();
    return pid;
  }

  fs::path home_;
  std::unique_ptr<TmuxSession> session_;
};

TEST_F(Vq910InTmux, ConverterAndCalendarReplacesTheShellAndExitToMainBringsItBack) {
  const std::string shell = pidOf("vq910");
  ASSERT_FALSE(shell.empty());
  session_->sendKeys({"M-p"});
  ASSERT_TRUE(session_->waitForRow(2, "Converter And Calendar")) << session_->screen();
  session_->sendKeys({"Enter"});
  ASSERT_TRUE(session_->waitForRow(0, "English-Metric")) << session_->screen();
  EXPECT_EQ(pidOf("vq9cl"), shell);  // the same process, now vq9cl
  session_->sendKeys({"M-e"});
  ASSERT_TRUE(session_->waitForRow(2, "Inches - Millimeters")) << session_->screen();
  session_->sendKeys({"Left", "m"});
  ASSERT_TRUE(session_->waitForRow(0, "Programs")) << session_->screen();
  EXPECT_EQ(pidOf("vq910"), shell);
  EXPECT_EQ(session_->screen().find("ENDED"), std::string::npos);
}

TEST_F(Vq910InTmux, ViewAFileRunsPerusoAsAChildAndTheMenuComesBack) {
  const std::string shell = pidOf("vq910");
  session_->sendKeys({"M-t"});
  ASSERT_TRUE(session_->waitForRow(2, "View A File")) << session_->screen();
  session_->sendKeys({"v"});
  ASSERT_TRUE(session_->waitFor("What is the name of the file to view?")) << session_->screen();
  session_->sendKeys({"-l", "notes.txt"});
  session_->sendKeys({"Enter"});
  ASSERT_TRUE(session_->waitFor("A line of the notes file")) << session_->screen();
  // peruso is a child of vq910, which waits for it.
  const std::string viewer = commandOutput("pgrep -P " + shell + " -x peruso");
  EXPECT_FALSE(viewer.empty());
  session_->sendKeys({"Escape"});
  ASSERT_TRUE(session_->waitForRow(0, "Programs")) << session_->screen();
  EXPECT_TRUE(session_->waitFor("Version 3.10")) << session_->screen();
  EXPECT_EQ(session_->screen().find("notes file"), std::string::npos) << session_->screen();
  EXPECT_EQ(pidOf("vq910"), shell);
}

// The answer scrolls sideways in its 57 columns: a name of 91 characters reaches the viewer
// whole, and the box keeps its width.
TEST_F(Vq910InTmux, ALongAnswerScrollsInItsFieldAndReachesTheProgramWhole) {
  const std::string folder = "A-FOLDER-WITH-A-LONG-NAME-FOR-TESTING";
  const std::string name = folder + "/" + std::string(46, 'n') + ".txt";
  fs::create_directories(home_ / "drive_c" / folder);
  std::ofstream(home_ / "drive_c" / name) << "A line of the long-named file\r\n";
  session_->sendKeys({"M-t"});
  ASSERT_TRUE(session_->waitForRow(2, "View A File")) << session_->screen();
  session_->sendKeys({"v"});
  ASSERT_TRUE(session_->waitFor("What is the name of the file to view?")) << session_->screen();
  const std::string typed = "C:\\" + folder + "\\" + std::string(46, 'n') + ".txt";
  ASSERT_EQ(typed.size(), 91u);
  session_->sendKeys({"-l", typed});
  const std::string field = std::string(typed.end() - 56, typed.end()) + " ";
  ASSERT_TRUE(session_->waitForRow(11, field)) << session_->screen();  // its last 56 and the cursor
  EXPECT_EQ(session_->row(11).find(typed.substr(0, 20)), std::string::npos) << session_->screen();
  session_->sendKeys({"Enter"});
  EXPECT_TRUE(session_->waitFor("A line of the long-named file")) << session_->screen();
}

// The viewer's standard output goes to the file; its screen still comes to the terminal.
TEST_F(Vq910InTmux, ViewAFileWithItsOutputRedirectedStillShowsTheFile) {
  session_->sendKeys({"M-t"});
  ASSERT_TRUE(session_->waitForRow(2, "View A File")) << session_->screen();
  session_->sendKeys({"v"});
  ASSERT_TRUE(session_->waitFor("What is the name of the file to view?")) << session_->screen();
  session_->sendKeys({"-l", "notes.txt>OUT.TXT"});
  session_->sendKeys({"Enter"});
  ASSERT_TRUE(session_->waitFor("A line of the notes file")) << session_->screen();
  EXPECT_TRUE(fs::is_regular_file(home_ / "drive_c/OUT.TXT"));
  session_->sendKeys({"Escape"});
  ASSERT_TRUE(session_->waitForRow(0, "Programs")) << session_->screen();
}

TEST_F(Vq910InTmux, FindFilesKeepsTheListingUntilAKeyIsPressed) {
  session_->sendKeys({"M-t"});
  ASSERT_TRUE(session_->waitForRow(2, "View A File")) << session_->screen();
  session_->sendKeys({"f", "-l", "C:NOTES.*", "Enter"});
  ASSERT_TRUE(session_->waitFor("Press any key to return to the menu.")) << session_->screen();
  EXPECT_NE(session_->screen().find("C:\\NOTES.TXT"), std::string::npos) << session_->screen();
  EXPECT_EQ(session_->row(0).find("Programs"), std::string::npos) << session_->screen();
  session_->sendKeys({"x"});
  ASSERT_TRUE(session_->waitForRow(0, "Programs")) << session_->screen();
  EXPECT_EQ(session_->screen().find("NOTES.TXT"), std::string::npos) << session_->screen();
}

// A hang-up or a termination of vq910 while peruso has the terminal: peruso is ended too
// (not left reading the terminal with the shell), vq910 ends by the signal, and the terminal
// is given back as on any other end.
class Vq910SignalledInTmux : public Vq910InTmux, public ::testing::WithParamInterface<int> {};

TEST_P(Vq910SignalledInTmux, WhileAToolRunsEndsItAndGivesTheTerminalBack) {
  const int signal = GetParam();
  const std::string shell = pidOf("vq910");
  ASSERT_FALSE(shell.empty());
  session_->sendKeys({"M-t"});
  ASSERT_TRUE(session_->waitForRow(2, "View A File")) << session_->screen();
  session_->sendKeys({"v"});
  ASSERT_TRUE(session_->waitFor("What is the name of the file to view?")) << session_->screen();
  session_->sendKeys({"-l", "notes.txt"});
  session_->sendKeys({"Enter"});
  ASSERT_TRUE(session_->waitFor("A line of the notes file")) << session_->screen();
  std::string viewer = commandOutput("pgrep -P " + shell + " -x peruso");
  while (!viewer.empty() && viewer.back() == '\n') viewer.pop_back();
  ASSERT_FALSE(viewer.empty());
  kill(std::atoi(shell.c_str()), signal);
  ASSERT_TRUE(session_->waitFor("ENDED " + std::to_string(128 + signal))) << session_->screen();
  ASSERT_TRUE(session_->waitFor("STTY-SHOWN")) << session_->screen();
  const std::string after = session_->screen();
  EXPECT_EQ(after.find("-icanon"), std::string::npos) << after;
  EXPECT_EQ(after.find("-echo "), std::string::npos) << after;
  EXPECT_EQ(after.find("-isig"), std::string::npos) << after;
  EXPECT_EQ(session_->display("#{alternate_on}#{mouse_any_flag}"), "00");
  EXPECT_EQ(kill(std::atoi(viewer.c_str()), 0), -1) << "peruso " << viewer << " is still there";
  EXPECT_EQ(errno, ESRCH);
}

INSTANTIATE_TEST_SUITE_P(Signals, Vq910SignalledInTmux, ::testing::Values(SIGHUP, SIGTERM),
                         [](const auto& info) {
                           return info.param == SIGHUP ? "hang_up" : "terminate";
                         });

}  // namespace

// ./run-suite.sh started from a folder of the user's: vq910 runs in that folder, so a name
// typed in it is the user's file.
TEST(RunSuiteInTmux, TheSuiteStartsInTheCallersFolder) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  for (const char* program : {"vq910", "peruso"}) {
    if (!fs::exists(kBuild / program / program)) GTEST_SKIP() << program << " is not built";
  }
  vellicor_testing::TempFolder folder{"vellicor-run-suite"};
  const fs::path docs = folder.path() / "docs";
  fs::create_directories(docs);
  std::ofstream(docs / "notes.txt") << "A line of the caller's notes\r\n";
  TmuxSession session("cd " + docs.string() +
                      " && env TERM=xterm-256color LC_ALL=C.UTF-8 VELLICOR_BUILD_DIR=" +
                      kBuild.string() + " VELLICOR_HOME=" + (folder.path() / "home").string() +
                      " " VELLICOR_SOURCE_DIR "/run-suite.sh; echo ENDED $?; sleep 60");
  ASSERT_TRUE(session.waitForRow(0, "Programs", 60000)) << session.screen();
  session.sendKeys({"M-t"});
  ASSERT_TRUE(session.waitForRow(2, "View A File")) << session.screen();
  session.sendKeys({"v"});
  ASSERT_TRUE(session.waitFor("What is the name of the file to view?")) << session.screen();
  session.sendKeys({"-l", "notes.txt"});
  session.sendKeys({"Enter"});
  EXPECT_TRUE(session.waitFor("A line of the caller's notes")) << session.screen();
}

// "vq910 50", a round trip through a program that takes no options (the archive viewer's
// empty name hands over to vq910 without any): the shell comes back in 50 rows. In an
// 80 x 50 terminal the rows below the 25th are the shell's (blue) only in 50-row mode.
TEST(Vq910RoundTrip, TheShellKeepsItsOptions) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  for (const char* program : {"vq910", "vq9av"}) {
    if (!fs::exists(kBuild / program / program)) GTEST_SKIP() << program << " is not built";
  }
  vellicor_testing::TempFolder home{"vellicor-round-trip"};
  const fs::path vqhome = home.path() / "drive_c/vqhome";
  fs::create_directories(vqhome);
  std::ofstream(home.path() / "drive_c/vq9.cfg") << "C\r\n";
  for (const char* program : {"vq910", "vq9av"})
    fs::create_symlink(kBuild / program / program, vqhome / program);
  TmuxSession session(
      "env -u VELLICOR_SHELL_OPTIONS TERM=xterm-256color LC_ALL=C.UTF-8 "
      "VELLICOR_HOME=" +
          home.path().string() + " " + (vqhome / "vq910").string() + " 50; echo ENDED $?; sleep 60",
      80, 50);
  // The 26th row as tmux shows it with its colours: empty unless the screen reaches it.
  const auto row26 = [&session] {
    const std::string screen = session.screenWithColours();
    std::size_t at = 0;
    for (int i = 0; i < 25 && at != std::string::npos; ++i) at = screen.find('\n', at) + 1;
    return screen.substr(at, screen.find('\n', at) - at);
  };
  ASSERT_TRUE(session.waitForRow(24, "Version 3.10")) << session.screen();
  ASSERT_FALSE(row26().empty()) << "not in 50 rows at the start";
  session.sendKeys({"M-p"});
  ASSERT_TRUE(session.waitForRow(2, "Converter And Calendar")) << session.screen();
  session.sendKeys({"a"});
  ASSERT_TRUE(session.waitFor("What is the name of the archive to view?")) << session.screen();
  session.sendKeys({"Enter"});  // an empty name: back to the main shell
  ASSERT_TRUE(session.waitForRow(0, "Programs")) << session.screen();
  ASSERT_TRUE(session.waitForRow(24, "Version 3.10")) << session.screen();
  EXPECT_FALSE(row26().empty()) << "back in 25 rows";
}
