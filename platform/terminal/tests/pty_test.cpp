// The probe program in a pseudo-terminal of our own: every way out gives the terminal back,
// the hand-over keeps the screen, and small changes cost few bytes.

#include <gtest/gtest.h>

#include "testing/pty_program.h"

namespace platform::terminal {
namespace {

using namespace vellicor_testing;

const std::string kProbe = VELLICOR_BINARY_DIR "/platform/terminal/terminal_probe";
constexpr char kMouseOff[] = "\033[?1000l";
constexpr char kNormalScreen[] = "\033[?1049l";  // xterm's rmcup
// The cursor's shape, an underline: the last thing a drawing of the whole screen writes.
constexpr char kWholeScreenEnd[] = "\033[3 q";

// What a key makes the probe write, whole: the key typed and, once its frame has begun to
// come, the cursor-shape key, whose frame is the cursor style alone (with nothing else
// changing on the screen); the key's frame is everything before that.
std::string frameOf(PtyProgram& probe, const std::string& key) {
  const std::size_t from = probe.output().size();
  probe.type(key);
  if (!probe.waitForMore(from)) return "<nothing written>";
  probe.type("c");
  for (;;) {
    const std::size_t block = probe.output().find("\033[1 q", from);
    const std::size_t underline = probe.output().find("\033[3 q", from);
    if (block != std::string::npos || underline != std::string::npos) {
      return probe.output().substr(from, std::min(block, underline) - from);
    }
    if (!probe.waitForMore(probe.output().size())) return "<no cursor shape written>";
  }
}

std::vector<std::string> probeEnvironment(const char* term = "xterm-256color") {
  return {std::string("TERM=") + term, "LC_ALL=C.UTF-8", "VELLICOR_SOUND=on",
          "VELLICOR_HOME=" + std::string(::testing::TempDir()) + "vellicor-pty-home"};
}

struct ProbeInPty : ::testing::Test {
  PtyProgram probe{{kProbe, "first"}, probeEnvironment()};
  void SetUp() override {
    ASSERT_TRUE(probe.started());
    ASSERT_TRUE(probe.waitFor("probe [first]")) << probe.output().size() << " bytes";
    ASSERT_TRUE(probe.waitFor(kWholeScreenEnd));
  }
  void expectTerminalGivenBack(std::size_t from) {
    const termios modes = probe.modes();
    EXPECT_TRUE(modes.c_lflag & ICANON);
    EXPECT_TRUE(modes.c_lflag & ECHO);
    EXPECT_TRUE(modes.c_lflag & ISIG);
    EXPECT_TRUE(modes.c_oflag & OPOST);
    const std::string after = probe.output().substr(from);
    EXPECT_NE(after.find(kMouseOff), std::string::npos);
    EXPECT_NE(after.find(kNormalScreen), std::string::npos);
    EXPECT_NE(after.find("\033[?25h"), std::string::npos);  // cursor visible
  }
};

struct WayOut {
  const char* name;
  const char* typed;  // or a signal
  int signal;
  bool exits;  // true: exit code; false: ended by the signal
  int result;
};

const WayOut kWaysOut[] = {
    {"quit", "q", 0, true, 0},
    {"exit_code", "e", 0, true, 3},
    {"ctrl_c", "\003", 0, true, 130},
    {"sigterm", "", SIGTERM, false, SIGTERM},
    {"sigint", "", SIGINT, false, SIGINT},
    {"sighup", "", SIGHUP, false, SIGHUP},
    {"sigquit", "", SIGQUIT, false, SIGQUIT},
    {"crash_abort", "!", 0, false, SIGABRT},
    {"crash_segv", "", SIGSEGV, false, SIGSEGV},
};

// Under AddressSanitizer a segmentation fault is the sanitizer's to report: it ends the
// program with its own report and abort, so that way out is not ours to test there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST_F(ProbeInPty, EveryWayOutGivesTheTerminalBack) {
  for (const WayOut& way : kWaysOut) {
    if (kSanitized && way.signal == SIGSEGV) continue;
    SCOPED_TRACE(way.name);
    PtyProgram run{{kProbe, "again"}, probeEnvironment()};
    ASSERT_TRUE(run.waitFor("probe [again]"));
    const std::size_t from = run.output().size();
    if (way.signal) {
      kill(run.pid(), way.signal);
    } else {
      run.type(way.typed);
    }
    const std::optional<int> status = run.waitExit();
    ASSERT_TRUE(status);
    if (way.exits) {
      ASSERT_TRUE(WIFEXITED(*status));
      EXPECT_EQ(WEXITSTATUS(*status), way.result);
    } else {
      ASSERT_TRUE(WIFSIGNALED(*status));
      EXPECT_EQ(WTERMSIG(*status), way.result);
    }
    const termios modes = run.modes();
    EXPECT_TRUE(modes.c_lflag & ICANON);
    EXPECT_TRUE(modes.c_lflag & ECHO);
    const std::string after = run.output().substr(from);
    EXPECT_NE(after.find(kMouseOff), std::string::npos);
    EXPECT_NE(after.find(kNormalScreen), std::string::npos);
  }
}

TEST_F(ProbeInPty, HandOverKeepsTheAlternateScreen) {
  const std::size_t from = probe.output().size();
  probe.type("h");
  ASSERT_TRUE(probe.waitFor("probe [] pid " + std::to_string(probe.pid()), from));
  const std::string between = probe.output().substr(from);
  EXPECT_EQ(between.find(kNormalScreen), std::string::npos);
  EXPECT_NE(between.find(kMouseOff), std::string::npos);
  ASSERT_TRUE(probe.waitFor(kWholeScreenEnd, probe.output().find("probe [] pid", from)));
  const std::size_t before = probe.output().size();
  probe.type("q");
  const std::optional<int> status = probe.waitExit();
  ASSERT_TRUE(status && WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  expectTerminalGivenBack(before);
}

TEST_F(ProbeInPty, FailedHandOverTakesTheTerminalBack) {
  const std::size_t from = probe.output().size();
  probe.type("H");
  ASSERT_TRUE(probe.waitFor("handover-failed-5", from));                   // access denied
  EXPECT_NE(probe.output().find("\033[?1000h", from), std::string::npos);  // the mouse again
  EXPECT_FALSE(probe.modes().c_lflag & ICANON);                            // raw again
  probe.type("q");
  const std::optional<int> status = probe.waitExit();
  ASSERT_TRUE(status && WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
}

TEST_F(ProbeInPty, StopSignalGivesTheTerminalBackAndTakesItAgain) {
  const std::size_t from = probe.output().size();
  kill(probe.pid(), SIGTSTP);  // not stopped for real: nobody here could continue it
  ASSERT_TRUE(probe.waitFor("probe [first]", from));
  const std::string between = probe.output().substr(from);
  EXPECT_NE(between.find(kMouseOff), std::string::npos);
  EXPECT_NE(between.find(kNormalScreen), std::string::npos);
  EXPECT_LT(between.find(kNormalScreen), between.find("\033[?1049h"));
  probe.type("z");
  EXPECT_TRUE(probe.waitFor("2C7A", from));
}

// A paste longer than the 15-key buffer is taken in parts; the terminal is still listened
// to afterwards.
TEST_F(ProbeInPty, KeysAfterAPasteThatFilledTheBufferAreStillRead) {
  probe.type(std::string(40, 'z'));
  ASSERT_TRUE(probe.waitForInputTaken());
  probe.type("q");
  const std::optional<int> status = probe.waitExit();
  ASSERT_TRUE(status && WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
}

// A program that takes no keys (a menu program's idle loop) fills its buffer; what is typed
// after is still read: the keys are lost, as the BIOS lost them, and Ctrl+C ends it.
TEST(ProbeStart, CtrlCAfterTheBufferFilledUpUnreadEndsTheProgram) {
  PtyProgram idle{{kProbe, "idle"}, probeEnvironment()};
  ASSERT_TRUE(idle.waitFor("\033[?1000h"));  // the mouse on: the screen is taken
  idle.type(std::string(40, 'z'));
  ASSERT_TRUE(idle.waitForInputTaken());
  idle.type("\003");
  const std::optional<int> status = idle.waitExit();
  ASSERT_TRUE(status && WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 130);
}

TEST_F(ProbeInPty, OneChangedCellCostsTensOfBytes) {
  const std::string full = frameOf(probe, "f");  // from now on the probe's log is not drawn
  EXPECT_GE(full.size(), 80u * 25);
  const std::string one = frameOf(probe, "x");
  EXPECT_NE(one.find("\033[24;41H"), std::string::npos) << one;  // a move, colours, the glyph
  EXPECT_NE(one.find("A"), std::string::npos) << one;
  EXPECT_LE(one.size(), 40u) << one;
  const std::string again = frameOf(probe, "x");
  EXPECT_NE(again.find("B"), std::string::npos) << again;
  EXPECT_LE(again.size(), 40u) << again;
  // 20 cells back to normal, 20 in the bar colour
  const std::string highlight = frameOf(probe, "g");
  EXPECT_NE(highlight.find("\033[48;5;248m"), std::string::npos) << highlight;
  EXPECT_LE(highlight.size(), 160u) << highlight;
}

TEST_F(ProbeInPty, BellAndCursorShape) {
  std::size_t from = probe.output().size();
  probe.type("b");
  EXPECT_TRUE(probe.waitFor("\a", from));
  from = probe.output().size();
  probe.type("c");
  EXPECT_TRUE(probe.waitFor("\033[1 q", from));  // a blinking block
  from = probe.output().size();
  probe.type("q");
  ASSERT_TRUE(probe.waitExit());
  EXPECT_NE(probe.output().find("\033[2 q", from), std::string::npos);  // the entry's Se
}

TEST_F(ProbeInPty, SmallTerminalShowsANoticeUntilEnlarged) {
  std::size_t from = probe.output().size();
  probe.resize(20, 70);
  ASSERT_TRUE(probe.waitFor("Widen it to 80 columns", from));
  from = probe.output().size();
  probe.resize(30, 100);
  ASSERT_TRUE(probe.waitFor("probe [first]", from));
  from = probe.output().size();
  probe.type("l");  // 43 rows on a terminal of 30: a window of them, no notice
  ASSERT_TRUE(probe.waitFor("rows 43", from));
  EXPECT_EQ(probe.output().find("Widen", from), std::string::npos);
  from = probe.output().size();
  probe.resize(30, 79);  // one column short is too small, whatever the rows
  ASSERT_TRUE(probe.waitFor("Widen it to 80 columns", from));
}

TEST_F(ProbeInPty, CtrlZGivesTheTerminalBackAndContinuingRedrawsIt) {
  std::size_t from = probe.output().size();
  probe.type("\x1a");  // not stopped for real here (an orphaned process group): back at once
  ASSERT_TRUE(probe.waitFor("probe [first]", from));
  const std::string between = probe.output().substr(from);
  EXPECT_NE(between.find(kMouseOff), std::string::npos);
  EXPECT_LT(between.find(kNormalScreen), between.find("\033[?1049h"));
  ASSERT_TRUE(probe.waitFor(kWholeScreenEnd, probe.output().find("probe [first]", from)));
  from = probe.output().size();
  kill(probe.pid(), SIGCONT);  // as a shell's fg continues it: everything drawn again
  ASSERT_TRUE(probe.waitFor("probe [first]", from));
  ASSERT_TRUE(probe.waitFor(kWholeScreenEnd, from));
  EXPECT_GE(probe.output().find(kWholeScreenEnd, from) - from, 80u * 24);
  probe.type("z");  // the keys still arrive, and Ctrl+Z was no key for the program
  EXPECT_TRUE(probe.waitFor("2C7A", from));
  EXPECT_EQ(probe.output().find("2C1A", from), std::string::npos);
}

TEST_F(ProbeInPty, HandOverResetsTheColoursAndKeepsTheScreen) {
  frameOf(probe, "f");  // every cell in colour, the last one too
  const std::size_t from = probe.output().size();
  probe.type("h");
  ASSERT_TRUE(probe.waitFor("probe [] pid", from));
  const std::string between = probe.output().substr(from);
  const std::size_t modesOff = between.find(kMouseOff);
  const std::size_t next = between.find("\033[?1049h");  // the next program takes over
  ASSERT_NE(modesOff, std::string::npos);
  ASSERT_NE(next, std::string::npos);
  const std::string reset = between.substr(modesOff, next - modesOff);
  EXPECT_NE(reset.find("\033[39;49m"), std::string::npos) << reset;    // op: default colours
  EXPECT_NE(reset.find("\033[m"), std::string::npos) << reset;         // sgr0: no attributes
  EXPECT_EQ(reset.find("\033[H\033[2J"), std::string::npos) << reset;  // the screen stays
}

TEST(ProbeStart, ATerminalThatCannotAddressTheCursorIsRefused) {
  for (const char* term : {"dumb", "lpr"}) {
    SCOPED_TRACE(term);
    PtyProgram run{{kProbe}, probeEnvironment(term)};
    const std::optional<int> status = run.waitExit();
    ASSERT_TRUE(status && WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 2);
    EXPECT_NE(run.output().find(std::string("cannot use the terminal type \"") + term + "\""),
              std::string::npos)
        << run.output();
    EXPECT_EQ(run.output().find('\033'), std::string::npos) << run.output();  // no scribbling
  }
}

TEST(ProbeStart, WithoutAnAlternateScreenTheScreenIsClearedAtTheEnd) {
  PtyProgram run{{kProbe, "first"}, probeEnvironment("linux")};
  ASSERT_TRUE(run.waitFor("probe [first]"));
  ASSERT_TRUE(run.waitFor("\033[?25h\033[?0c"));  // the cursor on, as a whole screen ends here
  const std::size_t from = run.output().size();
  run.type("q");
  const std::optional<int> status = run.waitExit();
  ASSERT_TRUE(status && WIFEXITED(*status));
  const std::string after = run.output().substr(from);
  const std::size_t defaults = after.find("\033[39;49m");
  const std::size_t clear = after.find("\033[H\033[J");
  ASSERT_NE(defaults, std::string::npos) << after;
  ASSERT_NE(clear, std::string::npos) << after;
  EXPECT_LT(defaults, clear);  // cleared in the default colours
  EXPECT_EQ(after.find("\033[4", clear), std::string::npos) << after;  // no colour after it
}

TEST(ProbeStart, UnknownTerminalTypeIsReported) {
  PtyProgram run{{kProbe}, probeEnvironment("no-such-terminal")};
  const std::optional<int> status = run.waitExit();
  ASSERT_TRUE(status && WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 2);
  EXPECT_NE(run.output().find("cannot use the terminal type \"no-such-terminal\""),
            std::string::npos);
}

}  // namespace
}  // namespace platform::terminal
