// Standard error while the probe owns the terminal: held, and written after the screen has
// been given back, on every way out (an end, a crash, an end after a hand-over).

#include <gtest/gtest.h>

#include "testing/pty_program.h"

namespace platform::terminal {
namespace {

using namespace vellicor_testing;

const std::string kProbe = VELLICOR_BINARY_DIR "/platform/terminal/terminal_probe";
constexpr char kNormalScreen[] = "\033[?1049l";  // xterm's rmcup

std::vector<std::string> probeEnvironment() {
  return {"TERM=xterm-256color", "LC_ALL=C.UTF-8",
          "VELLICOR_HOME=" + std::string(::testing::TempDir()) + "vellicor-pty-home"};
}

std::string lineOf(pid_t pid) {
  return "probe " + std::to_string(pid) + " wrote to standard error";
}

struct Way {
  const char* name;
  const char* last;  // what ends the run after the line is written
  bool handOver;     // first hand over to itself, which writes its line too
};

TEST(StandardErrorHeld, WrittenAfterTheScreenIsGivenBack) {
  const Way ways[] = {{"quit", "q", false}, {"crash", "!", false}, {"handover", "q", true}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    PtyProgram run{{kProbe, "first"}, probeEnvironment()};
    ASSERT_TRUE(run.waitFor("probe [first]"));
    run.type("w");
    if (way.handOver) {
      const std::size_t from = run.output().size();
      run.type("h");
      ASSERT_TRUE(run.waitFor("probe [] pid", from));
      run.type("w");
    }
    // The cursor-shape key after it: once its change is seen, the line has been written
    // (where it went); nothing of it while the program owns the terminal.
    const std::size_t synced = run.output().size();
    run.type("c");
    ASSERT_TRUE(run.waitFor("\033[1 q", synced));
    EXPECT_EQ(run.output().find(lineOf(run.pid())), std::string::npos) << run.output();
    run.type(way.last);
    ASSERT_TRUE(run.waitExit());  // and everything it wrote read
    const std::string& out = run.output();
    const std::size_t screenBack = out.rfind(kNormalScreen);
    ASSERT_NE(screenBack, std::string::npos);
    const std::size_t line = out.find(lineOf(run.pid()));
    ASSERT_NE(line, std::string::npos);
    EXPECT_GT(line, screenBack);
    if (way.handOver) {  // both programs' lines (one process), in the order written
      EXPECT_NE(out.find(lineOf(run.pid()), line + 1), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace platform::terminal
