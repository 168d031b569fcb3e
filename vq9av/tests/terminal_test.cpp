// vq9av in a real terminal of 80 x 24 (xterm's default size) under tmux: the page bar on the
// screen's last row is the only word on what to press, so it stays in sight.

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/tmux_session.h"

namespace {

using vellicor_testing::TmuxSession;

const std::string kVq9av = VELLICOR_BINARY_DIR "/vq9av/vq9av";
const std::string kFixtures = VELLICOR_SOURCE_DIR "/vq9av/tests/fixtures";

TEST(Vq9avInAShortTerminal, ThePageBarStaysInSightAndEnterGoesOn) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  if (!std::filesystem::exists(kVq9av)) FAIL() << "vq9av is not built";
  TmuxSession session(
      "env TERM=tmux-256color LC_ALL=C.UTF-8 VELLICOR_HOME=" + ::testing::TempDir() +
          "vellicor-vq9av-tmux VELLICOR_DRIVES=D=" + kFixtures + " " + kVq9av +
          " D:TWENTY; echo ENDED $?; sleep 60",
      80, 24);
  ASSERT_TRUE(session.waitForRow(23, "Press the ENTER key to continue.")) << session.screen();
  EXPECT_NE(session.screen().find("FILE20.TXT"), std::string::npos) << session.screen();
  session.sendKeys({"Enter"});
  EXPECT_TRUE(session.waitFor("What is the name of the archive to view?")) << session.screen();
  session.sendKeys({"Enter"});  // an empty name hands over to the shell, missing here
  EXPECT_TRUE(session.waitFor("Hit any key to return to system")) << session.screen();
}

}  // namespace
