#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/terminal/stderr_hold.h"

namespace platform::terminal {
namespace {

// Signals that end the wait and are acted on there; a second interrupt before the wait has
// seen the first acts at once.
constexpr int kNotedSignals[] = {SIGWINCH, SIGINT, SIGTERM, SIGTSTP, SIGCONT};
// Signals after which the program does not go on.
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS,  SIGFPE, SIGILL,
                                 SIGABRT, SIGQUIT, SIGHUP, SIGPIPE};

std::atomic<bool> takenOver{false};
std::atomic<unsigned> notedSet{0};
int wakePipe[2] = {-1, -1};
int restoreFd = -1;
char restoreBytes[512];
std::atomic<std::size_t> restoreLength{0};
termios cookedModes;
bool haveCookedModes = false;

void restoreFromHandler() {
  if (!takenOver.exchange(false)) return;
  const std::size_t length = restoreLength.load();
  std::size_t done = 0;
  while (done < length) {
    const ssize_t n = write(restoreFd, restoreBytes + done, length - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (haveCookedModes) tcsetattr(restoreFd, TCSAFLUSH, &cookedModes);
  releaseStandardError();
}

void dieOf(int signal) {
  struct sigaction dflt {};
  dflt.sa_handler = SIG_DFL;
  sigemptyset(&dflt.sa_mask);
  sigaction(signal, &dflt, nullptr);
  raise(signal);
}

void onFatalSignal(int signal) {
  const int saved = errno;
  restoreFromHandler();
  dieOf(signal);
  errno = saved;
}

void onNotedSignal(int signal) {
  const int saved = errno;
  const unsigned bit = 1u << signal;
  const unsigned before = notedSet.fetch_or(bit);
  if ((signal == SIGINT || signal == SIGTERM) && (before & bit)) {
    restoreFromHandler();
    dieOf(signal);
  }
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] ssize_t ignored = write(wakePipe[1], &byte, 1);
  errno = saved;
}

bool isDefault(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
         !(current.sa_flags & SA_SIGINFO);
}

void install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

void restoreDefault(int signal, void (*ours)(int)) {
  struct sigaction current {};
  if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == ours) {
    install(signal, SIG_DFL, 0);
  }
}

}  // namespace

bool installSignalHandlers(int terminalFd, std::string& error) {
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    return false;
  }
  restoreFd = terminalFd;
  haveCookedModes = tcgetattr(terminalFd, &cookedModes) == 0;
  for (int signal : kNotedSignals) {
    if (isDefault(signal)) install(signal, onNotedSignal, SA_RESTART);
  }
  for (int signal : kFatalSignals) {
    if (isDefault(signal)) install(signal, onFatalSignal, SA_RESETHAND | SA_NODEFER);
  }
  return true;
}

void setEmergencyBytes(const std::string& bytes) {
  restoreLength.store(0);  // a handler meanwhile writes nothing rather than half
  std::memcpy(restoreBytes, bytes.data(), std::min(bytes.size(), sizeof restoreBytes));
  restoreLength.store(std::min(bytes.size(), sizeof restoreBytes));
}

void removeSignalHandlers() {
  for (int signal : kNotedSignals) restoreDefault(signal, onNotedSignal);
  for (int signal : kFatalSignals) restoreDefault(signal, onFatalSignal);
}

int wakeFd() {
  return wakePipe[0];
}

unsigned takeNotedSignals() {
  char drain[64];
  while (read(wakePipe[0], drain, sizeof drain) > 0) {
  }
  return notedSet.exchange(0);
}

void setTerminalTakenOver(bool value) {
  takenOver.store(value);
}

bool claimRestore() {
  return takenOver.exchange(false);
}

void stopProcess() {
  install(SIGTSTP, SIG_DFL, 0);
  raise(SIGTSTP);  // stops here until SIGCONT
  install(SIGTSTP, onNotedSignal, SA_RESTART);
}

}  // namespace platform::terminal
