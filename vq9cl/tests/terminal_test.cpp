// vq9cl in a real terminal (tmux): Alt+letter, Enter and the mouse as a terminal sends them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "testing/tmux_session.h"

namespace {

using vellicor_testing::TmuxSession;

const std::string kVq9cl = VELLICOR_BINARY_DIR "/vq9cl/vq9cl";

class Vq9clInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    if (!std::filesystem::exists(kVq9cl)) FAIL() << "vq9cl is not built";
    char pattern[] = "/tmp/vellicor-vq9cl-tmux-XXXXXX";
    home_ = mkdtemp(pattern);
    session_ = std::make_unique<TmuxSession>(
        "env TERM=xterm-256color LC_ALL=C.UTF-8 VELLICOR_HOME=" + home_ + " " + kVq9cl +
        "; echo ENDED $?; sleep 60");
    ASSERT_TRUE(session_->waitFor("Version 3.10")) << session_->screen();
  }
  void TearDown() override {
    session_.reset();
    if (!home_.empty()) std::filesystem::remove_all(home_);
  }

  std::string home_;
  std::unique_ptr<TmuxSession> session_;
};

TEST_F(Vq9clInTmux, AltEThenEnterRunsTheFirstConversion) {
  session_->sendKeys({"M-e"});
  ASSERT_TRUE(session_->waitForRow(2, "Inches - Millimeters")) << session_->screen();
  session_->sendKeys({"Enter"});
  ASSERT_TRUE(session_->waitForRow(3, "What is the amount?")) << session_->screen();
  session_->sendKeys({"4", "Enter"});
  EXPECT_TRUE(session_->waitForRow(4, "4 inches = 101.6 millimeters")) << session_->screen();
}

TEST_F(Vq9clInTmux, AClickOnDateOpensItsMenuAndASecondClickClosesIt) {
  // SGR mouse reports: press and release of the left button at column 45, row 1.
  const std::string press = "\x1b[<0;45;1M";
  const std::string release = "\x1b[<0;45;1m";
  session_->sendBytes(press);
  session_->sendBytes(release);
  ASSERT_TRUE(session_->waitForRow(2, "Julian Calculator")) << session_->screen();
  session_->sendBytes(press);
  session_->sendBytes(release);
  EXPECT_TRUE(TmuxSession::waitUntil([&] {
    return session_->row(2).find("Julian") == std::string::npos;
  })) << session_->screen();
}

TEST_F(Vq9clInTmux, ExitToMainExecsTheShellInPlaceOfTheProgram) {
  // The main shell: a host program that tells its process number and stays.
  const std::filesystem::path shell = std::filesystem::path(home_) / "drive_c/vqhome/vq910";
  std::ofstream(shell) << "#!/bin/sh\necho HANDED $$\nsleep 60\n";
  std::filesystem::permissions(shell, std::filesystem::perms::owner_all);
  const std::string panePid = session_->display("#{pane_pid}");
  std::string pid = vellicor_testing::commandOutput("pgrep -P " + panePid + " -x vq9cl");
  while (!pid.empty() && pid.back() == '\n') pid.pop_back();
  ASSERT_FALSE(pid.empty());
  session_->sendKeys({"M-e"});
  ASSERT_TRUE(session_->waitForRow(2, "Inches - Millimeters")) << session_->screen();
  session_->sendKeys({"Left", "m"});
  // The same process, now the shell: the program was replaced, not ended.
  EXPECT_TRUE(session_->waitFor("HANDED " + pid)) << session_->screen();
  EXPECT_EQ(session_->screen().find("ENDED"), std::string::npos);
}

TEST_F(Vq9clInTmux, ExitToDosEndsTheProgram) {
  session_->sendKeys({"M-e"});
  ASSERT_TRUE(session_->waitForRow(2, "Inches - Millimeters")) << session_->screen();
  session_->sendKeys({"Left", "d"});
  EXPECT_TRUE(session_->waitFor("ENDED 0")) << session_->screen();
}

}  // namespace
