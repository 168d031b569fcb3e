// The real filefind binary, in a pseudo-terminal and with its output in a file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "testing/dos_temp_tree.h"
#include "testing/pty_program.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string kBinary = VELLICOR_BINARY_DIR "/filefind/filefind";

class FileFindEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access(kBinary.c_str(), X_OK) != 0) FAIL() << "filefind is not built";
    tree_.folder("home");
    tree_.folder("d");
    for (int i = 0; i < 30; ++i) tree_.file("d/f" + std::to_string(i) + ".txt");
  }
  void environment() const {
    setenv("VELLICOR_HOME", tree_.path("home").c_str(), 1);
    setenv("VELLICOR_DRIVES", ("D=" + tree_.path("d")).c_str(), 1);
    setenv("TZ", "UTC", 1);
  }
  vellicor_testing::TempTree tree_;
};

struct PtyRun {
  std::string beforeKey, afterKey;
  int status = 0;
  bool echoAfterwards = false;
  bool canonicalAfterwards = false;
};

constexpr char kPrompt[] = " More ?\r\n";  // its line end too: it can come in a read of its own

// filefind in a terminal up to its More prompt (or as much of it as `seen`); then the key is
// typed (or the signal sent), and the terminal's modes are read once the program has ended.
PtyRun runInTerminal(const std::string& key, int signal = 0, const char* seen = kPrompt) {
  PtyRun run;
  vellicor_testing::PtyProgram program{{kBinary, "D:*.TXT"}, {}};
  if (!program.waitFor(seen)) return run;
  const std::size_t prompt = program.output().find(seen) + std::strlen(seen);
  if (signal != 0) {
    kill(program.pid(), signal);
  } else {
    program.type(key);
  }
  const std::optional<int> status = program.waitExit();
  if (!status) return run;
  run.status = *status;
  run.beforeKey = program.output().substr(0, prompt);
  run.afterKey = program.output().substr(prompt);
  const termios modes = program.modes();
  run.echoAfterwards = modes.c_lflag & ECHO;
  run.canonicalAfterwards = modes.c_lflag & ICANON;
  return run;
}

TEST_F(FileFindEndToEnd, MorePausesInATerminalAndNEndsTheListing) {
  environment();
  const PtyRun run = runInTerminal("n");
  EXPECT_THAT(run.beforeKey, HasSubstr("D:*.TXT---"));
  EXPECT_THAT(run.beforeKey, HasSubstr(" More ?\r\n"));  // the terminal adds the CR
  EXPECT_EQ(std::count(run.beforeKey.begin(), run.beforeKey.end(), '\\'), 23);
  EXPECT_EQ(run.afterKey, "");  // the key is not echoed, nothing follows
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
  EXPECT_TRUE(run.echoAfterwards);
}

TEST_F(FileFindEndToEnd, OtherKeysGoOnAndAnArrowKeyLeavesNoBytesBehind) {
  environment();
  for (const std::string key : {" ", "\x1b[A"}) {
    const PtyRun run = runInTerminal(key);
    EXPECT_EQ(std::count(run.afterKey.begin(), run.afterKey.end(), '\\'), 7) << run.afterKey;
    EXPECT_THAT(run.afterKey, Not(HasSubstr("[A")));
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
  }
}

// Typed as soon as the prompt's text shows, many times: the key may come before the program
// has begun to read it, and must still be read as a key rather than end it with echo off.
TEST_F(FileFindEndToEnd, CtrlCEndsItWithTheTerminalGivenBack) {
  environment();
  for (int i = 0; i < 50; ++i) {
    SCOPED_TRACE(i);
    const PtyRun run = runInTerminal("\x03", 0, " More ?");
    ASSERT_TRUE(WIFSIGNALED(run.status));
    EXPECT_EQ(WTERMSIG(run.status), SIGINT);
    ASSERT_TRUE(run.echoAfterwards);
    ASSERT_TRUE(run.canonicalAfterwards);
  }
}

// A signal from elsewhere while More waits for its key ends the program as that signal does,
// with the terminal's echo and line editing given back.
TEST_F(FileFindEndToEnd, AnEndingSignalAtTheMorePromptGivesTheTerminalBack) {
  environment();
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const PtyRun run = runInTerminal("", signal);
    ASSERT_TRUE(WIFSIGNALED(run.status));
    EXPECT_EQ(WTERMSIG(run.status), signal);
    EXPECT_TRUE(run.echoAfterwards);
    EXPECT_TRUE(run.canonicalAfterwards);
  }
}

std::string contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST_F(FileFindEndToEnd, RedirectedOutputHasNoPausesAndLfLineEnds) {
  environment();
  const std::string out = tree_.path("out.txt");
  const int status = std::system((kBinary + " 'D:*.TXT' </dev/null >'" + out + "'").c_str());
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string text = contents(out);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 32);  // empty line, header, 30
  EXPECT_THAT(text, Not(HasSubstr("More")));
  EXPECT_THAT(text, Not(HasSubstr("\r")));
  EXPECT_THAT(text, HasSubstr("D:\\f0.txt                 "));
}

TEST_F(FileFindEndToEnd, ExitCodesOfTheErrors) {
  environment();
  EXPECT_EQ(WEXITSTATUS(std::system((kBinary + " >/dev/null").c_str())), 2);
  EXPECT_EQ(WEXITSTATUS(std::system((kBinary + " 'D:*.TXT' 'Q:*.*' >/dev/null").c_str())), 2);
}

}  // namespace
