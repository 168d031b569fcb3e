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
