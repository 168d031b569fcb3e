// vq9wc in a real terminal under tmux, at 80 x 24 and at 80 x 25: the table's rows, a click
// on "Planner", Esc back to the live table, the menu from Alt+C.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "testing/temp_folder.h"
#include "testing/tmux_session.h"

namespace {

using vellicor_testing::TmuxSession;

const std::string kVq9wc = VELLICOR_BINARY_DIR "/vq9wc/vq9wc";

class Vq9wcInTmux : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    if (!std::filesystem::exists(kVq9wc)) GTEST_SKIP() << "vq9wc is not built";
    session_ = std::make_unique<TmuxSession>(
        "env TERM=xterm-256color LC_ALL=C.UTF-8 TZ=Asia/Tokyo "
        "VELLICOR_ZONEINFO=" VELLICOR_SOURCE_DIR "/vq9wc/tests/zoneinfo VELLICOR_HOME=" +
            home_.string() + " " + kVq9wc + "; echo ENDED $?; sleep 60",
        80, GetParam());
    ASSERT_TRUE(session_->waitForRow(22, "Here: Asia/Tokyo, JST, UTC+09:00")) << session_->screen();
  }

  vellicor_testing::TempFolder home_{"vellicor-vq9wc-tmux"};
  std::unique_ptr<TmuxSession> session_;
};

TEST_P(Vq9wcInTmux, TheTableTheMenuAndAClickOnPlanner) {
  // Rows 4 to 16 (0-based 3 to 15): the heads and the twelve default cities.
  EXPECT_NE(session_->row(3).find("City                  Time        Date        Offset"),
            std::string::npos)
      << session_->screen();
  EXPECT_NE(session_->row(4).find("Honolulu"), std::string::npos) << session_->screen();
  EXPECT_NE(session_->row(14).find("Tokyo"), std::string::npos) << session_->screen();
  EXPECT_NE(session_->row(14).find("UTC+09:00  JST    0:00"), std::string::npos)
      << session_->screen();
  EXPECT_NE(session_->row(22).find("Time zone data 2025b-test"), std::string::npos);
  session_->sendBytes("\x1b[<0;14;1M");
  session_->sendBytes("\x1b[<0;14;1m");
  ASSERT_TRUE(session_->waitForRow(2, "Planner: ")) << session_->screen();
  EXPECT_TRUE(session_->waitForRow(23, "Left/Right 15 min  Up/Down 1 hour")) << session_->screen();
  // The menu opens only once the planner has given the live table back.
  session_->sendKeys({"Escape"});
  session_->sendKeys({"M-c"});
  ASSERT_TRUE(session_->waitForRow(7, "Default List")) << session_->screen();
  EXPECT_EQ(session_->row(2).find("Planner"), std::string::npos) << session_->screen();
  session_->sendKeys({"Escape"});
  ASSERT_TRUE(session_->waitForRow(7, "Sao Paulo")) << session_->screen();
  EXPECT_NE(session_->row(22).find("Here: Asia/Tokyo"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Rows, Vq9wcInTmux, ::testing::Values(24, 25));

}  // namespace
