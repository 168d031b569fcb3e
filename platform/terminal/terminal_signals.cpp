#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <pthread.h>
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

// Held while the terminal changes hands: every signal that can come from another process.
constexpr int kHeldSignals[] = {SIGWINCH, SIGINT, SIGTERM, SIGTSTP, SIGCONT,
                                SIGQUIT,  SIGHUP, SIGPIPE, SIGABRT, SIGCHLD};

std::atomic<bool> takenOver{false};
std::atomic<bool> childOnTerminal{false};
std::atomic<unsigned> notedSet{0};
int wakePipe[2] = {-1, -1};
int restoreFd = -1;
char restoreBytes[512];
std::atomic<std::size_t> restoreLength{0};
termios cookedModes;
bool haveCookedModes = false;
// The action each signal had before ours, written before ours is installed; ours passes
// every signal on to it, and it is put back when we leave.
struct sigaction previousAction[NSIG];
bool ours[NSIG];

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

bool isHandler(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) ||
         (action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN);
}

// The previous handler, if there was one, hears the signal too.
void passOn(int signal, siginfo_t* info, void* context) {
  const struct sigaction& previous = previousAction[signal];
  if (previous.sa_flags & SA_SIGINFO) {
    previous.sa_sigaction(signal, info, context);
  } else if (isHandler(previous)) {
    previous.sa_handler(signal);
  }
}

// The signal takes the course it had before us: the previous action is put back and
// runs (a handler is called; the default action ends the process).
void takePreviousCourse(int signal, siginfo_t* info, void* context) {
  sigaction(signal, &previousAction[signal], nullptr);
  if (isHandler(previousAction[signal])) {
    passOn(signal, info, context);
  } else {
    raise(signal);  // delivered at once (SA_NODEFER): the default action
  }
}

void wake(int signal) {
  notedSet.fetch_or(1u << signal);
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] ssize_t ignored = write(wakePipe[1], &byte, 1);
}

void onFatalSignal(int signal, siginfo_t* info, void* context) {
  const int saved = errno;
  if (signal == SIGHUP && childOnTerminal.load()) {
    wake(signal);  // passed on to the child, which ends first
    errno = saved;
    return;
  }
  restoreFromHandler();
  takePreviousCourse(signal, info, context);
  errno = saved;
}

void onNotedSignal(int signal, siginfo_t* info, void* context) {
  const int saved = errno;
  const unsigned bit = 1u << signal;
  const bool again = notedSet.load() & bit;
  if ((signal == SIGINT || signal == SIGTERM) && again && !childOnTerminal.load()) {
    restoreFromHandler();
    takePreviousCourse(signal, info, context);
    errno = saved;
    return;
  }
  wake(signal);
  passOn(signal, info, context);
  errno = saved;
}

struct sigaction actionOf(void (*handler)(int, siginfo_t*, void*), int flags) {
  struct sigaction action {};
  action.sa_sigaction = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | flags;
  return action;
}

bool isOurs(const struct sigaction& action, void (*handler)(int, siginfo_t*, void*)) {
  return (action.sa_flags & SA_SIGINFO) && action.sa_sigaction == handler;
}

// Ours in front of whatever handles the signal now; an ignored signal (a background job's
// interrupt) stays ignored.
void install(int signal, void (*handler)(int, siginfo_t*, void*), int flags) {
  struct sigaction current {};
  if (sigaction(signal, nullptr, &current) != 0 || isOurs(current, handler)) return;
  if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) return;
  previousAction[signal] = current;
  const struct sigaction action = actionOf(handler, flags);
  ours[signal] = sigaction(signal, &action, nullptr) == 0;
}

// The previous action back, but only while ours is still installed: a handler someone
// put in front of ours since stays.
void uninstall(int signal, void (*handler)(int, siginfo_t*, void*)) {
  if (!ours[signal]) return;
  ours[signal] = false;
  struct sigaction current {};
  if (sigaction(signal, nullptr, &current) == 0 && isOurs(current, handler)) {
    sigaction(signal, &previousAction[signal], nullptr);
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
  for (int signal : kNotedSignals) install(signal, onNotedSignal, SA_RESTART);
  for (int signal : kFatalSignals) install(signal, onFatalSignal, SA_NODEFER);
  return true;
}

void setEmergencyBytes(const std::string& bytes) {
  restoreLength.store(0);  // a handler meanwhile writes nothing rather than half
  std::memcpy(restoreBytes, bytes.data(), std::min(bytes.size(), sizeof restoreBytes));
  restoreLength.store(std::min(bytes.size(), sizeof restoreBytes));
}

void removeSignalHandlers() {
  for (int signal : kNotedSignals) uninstall(signal, onNotedSignal);
  for (int signal : kFatalSignals) uninstall(signal, onFatalSignal);
}

int wakeFd() {
  return wakePipe[0];
}

unsigned peekNotedSignals() {
  char drain[64];
  while (read(wakePipe[0], drain, sizeof drain) > 0) {
  }
  return notedSet.load();
}

unsigned takeNotedSignals() {
  peekNotedSignals();
  return notedSet.exchange(0);
}

void setTerminalTakenOver(bool value) {
  takenOver.store(value);
}

bool claimRestore() {
  return takenOver.exchange(false);
}

void stopProcess() {
  // The default stop, whatever handled SIGTSTP before us; ours again once continued.
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction mine {};
  sigaction(SIGTSTP, &stop, &mine);
  raise(SIGTSTP);  // stops here until SIGCONT
  sigaction(SIGTSTP, &mine, nullptr);
}

SignalsHeld::SignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : kHeldSignals) sigaddset(&held, signal);
  pthread_sigmask(SIG_BLOCK, &held, &before_);
}

SignalsHeld::~SignalsHeld() {
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

void setChildOnTerminal(bool onTerminal) {
  childOnTerminal.store(onTerminal);
  if (onTerminal) {
    install(SIGCHLD, onNotedSignal, SA_RESTART);
  } else {
    uninstall(SIGCHLD, onNotedSignal);
  }
}

}  // namespace platform::terminal
