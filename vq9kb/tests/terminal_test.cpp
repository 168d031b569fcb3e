// vq9kb in a real terminal (tmux): F10, Alt+letter, the mouse and the keys as a terminal
// sends them, with fake setxkbmap and xset on the program's PATH for an X11 session.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "testing/fake_host_tools.h"
#include "testing/tmux_session.h"

namespace {

using vellicor_testing::TmuxSession;
using Calls = std::vector<std::string>;

const std::string kVq9kb = VELLICOR_BINARY_DIR "/vq9kb/vq9kb";

class Vq9kbInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    if (!std::filesystem::exists(kVq9kb)) FAIL() << "vq9kb is not built";
    session_ = std::make_unique<TmuxSession>(
        "env PATH=" + tools_.folder() + ":/usr/bin:/bin TERM=xterm-256color LC_ALL=C.UTF-8" +
        " DISPLAY=:0 VELLICOR_HOME=" + home_.string() + " " + kVq9kb + "; echo ENDED $?; sleep 60");
    ASSERT_TRUE(session_->waitFor("Version 3.10")) << session_->screen();
  }

  // The fakes' log fills when the program has run them.
  Calls callsOnceThere(std::size_t count) const {
    TmuxSession::waitUntil([&] { return tools_.calls().size() >= count; });
    return tools_.calls();
  }

  // How many of the four states of row 13 read ON.
  int statesOn() const {
    const std::string states = session_->row(12);
    int count = 0;
    for (auto at = states.find("ON "); at != std::string::npos; at = states.find("ON ", at + 1)) {
      ++count;
    }
    return count;
  }

  vellicor_testing::TempFolder home_{"vellicor-vq9kb-tmux"};
  vellicor_testing::FakeHostTools tools_{
      {"setxkbmap", "xset"}, 0, vellicor_testing::FakeHostTools::Path::Keep};
  std::unique_ptr<TmuxSession> session_;
};

TEST_F(Vq9kbInTmux, F10ThenGermanySwitchesTheX11Layout) {
  session_->sendKeys({"F10"});
  session_->sendKeys({"Enter"});
  ASSERT_TRUE(session_->waitForRow(2, "Belgium")) << session_->screen();
  session_->sendKeys({"G"});
  ASSERT_TRUE(session_->waitFor("The keyboard is now set for Germany.")) << session_->screen();
  EXPECT_EQ(callsOnceThere(1), Calls{"setxkbmap|de"});
}

TEST_F(Vq9kbInTmux, AClickOnKeyStatusAndCTogglesCapsLock) {
  session_->sendBytes("\x1b[<0;20;1M");
  session_->sendBytes("\x1b[<0;20;1m");
  ASSERT_TRUE(session_->waitFor("Press The Highlighted Letter")) << session_->screen();
  // Row 13 of the screen: Num Lock on, the others off; then Caps Lock on too.
  EXPECT_TRUE(TmuxSession::waitUntil([&] { return statesOn() == 1; })) << session_->screen();
  session_->sendKeys({"c"});
  EXPECT_TRUE(TmuxSession::waitUntil([&] { return statesOn() == 2; })) << session_->screen();
  EXPECT_NE(session_->row(12).find("ON   │  │ ON "), std::string::npos) << session_->row(12);
}

TEST_F(Vq9kbInTmux, TheTypematicRateReachesXsetAndExitToDosEnds) {
  session_->sendKeys({"M-t"});
  ASSERT_TRUE(session_->waitFor("Press \"Y\" if you do.")) << session_->screen();
  session_->sendKeys({"y", "2"});
  ASSERT_TRUE(session_->waitFor("Repeat Rate: Enter 0-31")) << session_->screen();
  session_->sendKeys({"1", "2", "Enter"});
  EXPECT_EQ(callsOnceThere(1), Calls{"xset|r|rate|750|10"});
  session_->sendKeys({"M-x"});
  ASSERT_TRUE(session_->waitFor("Exit To DOS")) << session_->screen();
  session_->sendKeys({"d"});
  EXPECT_TRUE(session_->waitFor("ENDED 0")) << session_->screen();
}

}  // namespace
