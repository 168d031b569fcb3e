// The real filefind binary, in a pseudo-terminal and with its output in a file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "testing/dos_temp_tree.h"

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

// Reads from fd until the text has come, the child has closed it, or 5 s have passed.
std::string readUntil(int fd, const std::string& wanted) {
  std::string got;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<std::size_t>(n));
    if (!wanted.empty() && got.find(wanted) != std::string::npos) break;
  }
  return got;
}

struct PtyRun {
  std::string beforeKey, afterKey;
  int status = 0;
  bool echoAfterwards = false;
};

PtyRun runInTerminal(const std::string& key) {
  PtyRun run;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
  if (child == 0) {
    execl(kBinary.c_str(), "filefind", "D:*.TXT", static_cast<char*>(nullptr));
    _exit(127);
  }
  // The prompt's line end too: it can come in a read of its own.
  run.beforeKey = readUntil(master, " More ?\r\n");
  if (write(master, key.data(), key.size()) != static_cast<ssize_t>(key.size())) return run;
  run.afterKey = readUntil(master, "");
  termios modes;
  run.echoAfterwards = tcgetattr(master, &modes) == 0 && (modes.c_lflag & ECHO);
  waitpid(child, &run.status, 0);
  close(master);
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

TEST_F(FileFindEndToEnd, CtrlCEndsItWithTheTerminalGivenBack) {
  environment();
  const PtyRun run = runInTerminal("\x03");
  ASSERT_TRUE(WIFSIGNALED(run.status));
  EXPECT_EQ(WTERMSIG(run.status), SIGINT);
  EXPECT_TRUE(run.echoAfterwards);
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
