// The terminal's signal handlers chain: the handler that was there before hears every
// signal too, and is put back when the terminal is given back, unless someone else has put
// a handler in front of ours meanwhile.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/terminal/terminal_signals.h"

namespace platform::terminal {
namespace {

volatile sig_atomic_t heard = 0;
void countingHandler(int) {
  heard = heard + 1;
}
void otherHandler(int) {}

using Handler = void (*)(int);

Handler currentHandler(int signal) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return (current.sa_flags & SA_SIGINFO) ? nullptr : current.sa_handler;
}

class SignalChain : public ::testing::Test {
 protected:
  void SetUp() override {
    heard = 0;
    before_ = std::signal(SIGWINCH, countingHandler);
    std::string error;
    ASSERT_TRUE(installSignalHandlers(-1, error)) << error;
    takeNotedSignals();
  }
  void TearDown() override {
    removeSignalHandlers();
    std::signal(SIGWINCH, before_);
  }
  Handler before_ = SIG_DFL;
};

TEST_F(SignalChain, ThePreviousHandlerHearsTheSignalToo) {
  EXPECT_EQ(currentHandler(SIGWINCH), nullptr);  // ours (with its siginfo) is in front
  raise(SIGWINCH);
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(noted(takeNotedSignals(), SIGWINCH));
}

TEST_F(SignalChain, LeavingPutsThePreviousHandlerBack) {
  removeSignalHandlers();
  EXPECT_EQ(currentHandler(SIGWINCH), countingHandler);
  raise(SIGWINCH);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(noted(takeNotedSignals(), SIGWINCH));
}

TEST_F(SignalChain, AHandlerPutInFrontOfOursStays) {
  std::signal(SIGWINCH, otherHandler);
  removeSignalHandlers();
  EXPECT_EQ(currentHandler(SIGWINCH), otherHandler);
}

TEST(SignalChainFatal, AHangUpReachesThePreviousHandlerAfterTheTerminalIsRestored) {
  // In a child: the previous handler ends it with a code of its own rather than the signal.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGHUP, [](int) { _exit(42); });
    std::string error;
    if (!installSignalHandlers(-1, error)) _exit(1);
    setTerminalTakenOver(true);
    raise(SIGHUP);
    _exit(2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 42);
}

TEST(SignalChainFatal, AnIgnoredSignalStaysIgnored) {
  const Handler before = std::signal(SIGPIPE, SIG_IGN);
  std::string error;
  ASSERT_TRUE(installSignalHandlers(-1, error));
  EXPECT_EQ(currentHandler(SIGPIPE), SIG_IGN);
  removeSignalHandlers();
  std::signal(SIGPIPE, before);
}

}  // namespace
}  // namespace platform::terminal
