// The one run path in a real terminal: an unexpected error in the program shows the fatal
// error report, waits for a key, ends with exit code 1 and gives the terminal back.
#include <gtest/gtest.h>

#include "testing/pty_program.h"

namespace platform {
namespace {

using vellicor_testing::PtyProgram;

const std::string kDemo = VELLICOR_BINARY_DIR "/platform/script/script_demo";

TEST(LaunchInPty, AnUnexpectedErrorShowsTheReportAndGivesTheTerminalBack) {
  for (const char* fault : {"n", "o"}) {
    SCOPED_TRACE(fault);
    PtyProgram demo{{kDemo, "PTY"},
                    {"TERM=xterm-256color", "LC_ALL=C.UTF-8",
                     "VELLICOR_HOME=" + std::string(::testing::TempDir()) + "vellicor-launch-pty"}};
    ASSERT_TRUE(demo.started());
    ASSERT_TRUE(demo.waitFor("Script demo PTY"));  // it waits for a key in raw mode now
    demo.type(fault);
    ASSERT_TRUE(demo.waitFor("return to system"));
    // Only cells that change are written: blanks over blanks are skipped.
    EXPECT_NE(demo.output().find("Internal"), std::string::npos);
    const std::size_t from = demo.output().size();
    demo.type("x");
    const std::optional<int> status = demo.waitExit();
    ASSERT_TRUE(status);
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    const termios modes = demo.modes();
    EXPECT_TRUE(modes.c_lflag & ICANON);
    EXPECT_TRUE(modes.c_lflag & ECHO);
    const std::string after = demo.output().substr(from);
    EXPECT_NE(after.find("\033[?1049l"), std::string::npos);  // the normal screen again
    EXPECT_NE(after.find("\033[?25h"), std::string::npos);    // the cursor visible
  }
}

}  // namespace
}  // namespace platform
