// Signals that come while the terminal changes hands (the take-over at start-up, the release
// for a stop, the take-over when continued) and while a child has the terminal: each run
// ends by the signal with the terminal given back, and no child is left behind.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

#include "testing/pty_program.h"

namespace platform::terminal {
namespace {

using namespace vellicor_testing;

const std::string kProbe = VELLICOR_BINARY_DIR "/platform/terminal/terminal_probe";
constexpr char kMouseOff[] = "\033[?1000l";
constexpr char kAlternateScreen[] = "\033[?1049h";  // xterm's smcup
constexpr char kNormalScreen[] = "\033[?1049l";     // xterm's rmcup

std::vector<std::string> probeEnvironment() {
  return {"TERM=xterm-256color", "LC_ALL=C.UTF-8",
          "VELLICOR_HOME=" + std::string(::testing::TempDir()) + "vellicor-races-home"};
}

// Ended by the signal, in cooked mode, on the normal screen if it ever left it.
void expectEndedByWithTheTerminalBack(PtyProgram& run, int signal) {
  const std::optional<int> status = run.waitExit();
  ASSERT_TRUE(status) << "still running";
  ASSERT_TRUE(WIFSIGNALED(*status)) << "exit code " << WEXITSTATUS(*status);
  EXPECT_EQ(WTERMSIG(*status), signal);
  const termios modes = run.modes();
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
  EXPECT_TRUE(modes.c_lflag & ISIG);
  const std::size_t entered = run.output().rfind(kAlternateScreen);
  if (entered != std::string::npos) {
    const std::size_t left = run.output().rfind(kNormalScreen);
    EXPECT_TRUE(left != std::string::npos && left > entered) << "left on the alternate screen";
  }
}

// The moments at which the terminal is half changed, each found by what the probe has just
// written: a hang-up sent then must still find the terminal given back.
enum class Gap { TakeOver, ReleaseForStop, TakeOverWhenContinued };

struct GapCase {
  const char* name;
  Gap gap;
};

constexpr GapCase kGaps[] = {{"take_over", Gap::TakeOver},
                             {"release_for_stop", Gap::ReleaseForStop},
                             {"take_over_when_continued", Gap::TakeOverWhenContinued}};
constexpr int kRunsPerGap = 25;

TEST(SignalRaces, AHangUpWhileTheTerminalChangesHandsFindsItGivenBack) {
  for (const GapCase& gap : kGaps) {
    SCOPED_TRACE(gap.name);
    for (int i = 0; i < kRunsPerGap; ++i) {
      SCOPED_TRACE(i);
      PtyProgram run{{kProbe, "first"}, probeEnvironment()};
      ASSERT_TRUE(run.started());
      if (gap.gap == Gap::TakeOver) {
        ASSERT_TRUE(run.waitForMore(0));  // curses' first drawing: the take-over under way
      } else {
        ASSERT_TRUE(run.waitFor("probe [first]"));
        ASSERT_TRUE(run.waitFor("\033[?1000h"));  // the mouse on: the take-over complete
        const std::size_t from = run.output().size();
        // Not stopped for real (an orphaned process group): it takes the terminal back at once.
        kill(run.pid(), SIGTSTP);
        ASSERT_TRUE(run.waitFor(kMouseOff, from));
        if (gap.gap == Gap::TakeOverWhenContinued) {
          ASSERT_TRUE(run.waitFor(kAlternateScreen, run.output().find(kMouseOff, from)));
        }
      }
      kill(run.pid(), SIGHUP);
      expectEndedByWithTheTerminalBack(run, SIGHUP);
      if (HasFatalFailure() || HasNonfatalFailure()) return;  // one failing run tells it all
    }
  }
}

// The pid the probe shows in its title after "probe [tail] pid ", once all of it has come.
pid_t shownPid(PtyProgram& run, const std::string& tail, std::size_t from) {
  const std::string title = "probe [" + tail + "] pid ";
  if (!run.waitFor(title, from)) return -1;
  const std::size_t digits = run.output().find(title, from) + title.size();
  const long long end = nowMs() + kPatienceMs;
  auto digitsEnd = [&] {
    std::size_t at = digits;
    while (at < run.output().size() && std::isdigit(static_cast<unsigned char>(run.output()[at])))
      ++at;
    return at;
  };
  while (digitsEnd() == run.output().size() && nowMs() < end) run.waitForMore(run.output().size());
  return static_cast<pid_t>(std::atoll(run.output().substr(digits, digitsEnd() - digits).c_str()));
}

struct ChildCase {
  const char* name;
  const char* key;  // k: a child that ends on the signal; K: one that ignores it
  std::vector<int> signals;
};

TEST(SignalRaces, AnEndingSignalWhileAChildRunsEndsBothAndGivesTheTerminalBack) {
  const ChildCase cases[] = {{"hang_up", "k", {SIGHUP}},
                             {"terminate", "k", {SIGTERM}},
                             {"terminate_twice", "k", {SIGTERM, SIGTERM}},
                             {"child_ignores_it", "K", {SIGTERM}}};
  for (const ChildCase& each : cases) {
    SCOPED_TRACE(each.name);
    PtyProgram run{{kProbe, "first"}, probeEnvironment()};
    ASSERT_TRUE(run.waitFor("probe [first]"));
    const std::size_t from = run.output().size();
    run.type(each.key);
    const pid_t child = shownPid(run, each.key == std::string("k") ? "child" : "stubborn", from);
    ASSERT_GT(child, 0);
    ASSERT_TRUE(run.waitFor("\033[?1000h", from));  // the child has taken the terminal
    for (const int signal : each.signals) kill(run.pid(), signal);
    expectEndedByWithTheTerminalBack(run, each.signals.front());
    // Ended and waited for by its parent: nothing of it is left.
    EXPECT_EQ(kill(child, 0), -1);
    EXPECT_EQ(errno, ESRCH);
    if (kill(child, 0) == 0) kill(child, SIGKILL);
  }
}

}  // namespace
}  // namespace platform::terminal
