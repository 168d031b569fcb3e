// clang-format off
#include "platform/terminal/terminal_session.h"
// Ours before curses: term.h defines macros named lines, buttons, columns.
#include "platform/terminal/stderr_hold.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminfo_controls.h"

#include <curses.h>
#include <langinfo.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
// clang-format on

namespace platform::terminal {
namespace {

// Button-event tracking (1002, drags report motion) in SGR form (1006, no limit at column
// 223); 1000 first for terminals that know only that. Off again in the reverse order.
constexpr char kMouseOn[] = "\033[?1000h\033[?1002h\033[?1006h";
constexpr char kMouseOff[] = "\033[?1006l\033[?1002l\033[?1000l";
constexpr int kEscDelayMs = 25;

TerminalSession* openSession = nullptr;

// Box drawing and the other glyphs need a UTF-8 locale; a terminal in another one is rare
// enough that we assume it speaks UTF-8 too.
void chooseLocale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

void restoreAtExit() {
  if (openSession) openSession->restore();
}

// A full screen needs the cursor moved anywhere and the screen cleared: a printing terminal
// or TERM=dumb has neither, and would get the cells as a stream of text. Looked up before
// curses starts, which would otherwise take such a terminal without a word.
bool canDrawScreens(int terminalFd) {
  int status = 0;
  if (setupterm(nullptr, terminalFd, &status) != OK) return false;
  auto has = [](const char* name) {
    const char* value = tigetstr(const_cast<char*>(name));
    return value != nullptr && value != reinterpret_cast<const char*>(-1) && *value != '\0';
  };
  const bool usable = has("cup") && has("clear");
  del_curterm(cur_term);
  return usable;
}

// The terminal to draw on: standard output, or when that is not a terminal, the terminal
// of standard input opened afresh (by its name, or as the controlling terminal when that
// is the same one). -1 when there is none.
int openTerminalOutput() {
  if (isatty(1)) return 1;
  if (!isatty(0)) return -1;
  struct stat input {};
  if (fstat(0, &input) != 0) return -1;
  const char* const names[] = {ttyname(0), "/dev/tty"};
  for (const char* name : names) {
    if (!name) continue;
    const int fd = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat output {};
    if (isatty(fd) && fstat(fd, &output) == 0 && output.st_rdev == input.st_rdev) return fd;
    ::close(fd);
  }
  return -1;
}

ColourDepth probeColourDepth() {
  if (!has_colors()) return ColourDepth::None;
  // COLORS is known only after start_color, which the painter calls.
  return colourDepthOf(tigetnum(const_cast<char*>("colors")),
                       tigetflag(const_cast<char*>("RGB")) > 0);
}

}  // namespace

std::unique_ptr<TerminalSession> TerminalSession::open(std::string& error) {
  if (openSession) {
    error = "the terminal is already in use";
    return nullptr;
  }
  const int outputFd = isatty(0) ? openTerminalOutput() : -1;
  if (outputFd < 0) {
    error = "a full-screen program needs a terminal on standard input and output";
    return nullptr;
  }
  std::unique_ptr<TerminalSession> session(new TerminalSession);
  session->outputFd_ = outputFd;
  session->outputFile_ = outputFd == 1 ? stdout : fdopen(outputFd, "w");
  if (!session->outputFile_) {
    ::close(outputFd);
    error = "cannot use the terminal";
    return nullptr;
  }
  if (!session->start(error)) return nullptr;
  return session;
}

bool TerminalSession::start(std::string& error) {
  chooseLocale();
  // Before curses: it puts its own handlers only where it finds the default.
  if (!installSignalHandlers(outputFd_, error)) return false;
  // Armed before the terminal is changed, and harmless while nothing is: until the bytes
  // below are known, the restore gives back the line settings only (curses changes them as
  // it starts, and writes nothing before its first refresh). What comes from outside waits
  // until the take-over is complete.
  setEmergencyBytes("");
  setTerminalTakenOver(true);
  SignalsHeld held;
  if (!canDrawScreens(outputFd_) || newterm(nullptr, outputFile_, stdin) == nullptr) {
    const char* term = std::getenv("TERM");
    error = std::string("cannot use the terminal type \"") + (term ? term : "") + "\"";
    claimRestore();
    removeSignalHandlers();
    return false;
  }
  raw();  // Ctrl+C and Ctrl+Z arrive as keys; Ctrl+C ends the program as Ctrl-Break did
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(kEscDelayMs);
  depth_ = probeColourDepth();

  // Curses draws its empty screen once, so that reading keys never makes it draw again;
  // the cells are written by the front-end's own writer.
  refresh();

  modesOn_ = kMouseOn;
  // Curses never learns of the colours and cursor we set, so its end would not undo them.
  // The default colours (op) besides the attributes (sgr0), so that whatever comes next,
  // a hand-over's program too, does not start in the last cell's colours.
  const std::string modesReset = std::string(kMouseOff) + terminfoString("Se") +
                                 terminfoString("sgr0") + terminfoString("op") +
                                 terminfoString("cnorm");
  // Leaving the alternate screen, tmux fits it to the size the normal screen had when it was
  // entered: rows wider than that wrap and scroll into the shell's scrollback. An empty
  // screen leaves nothing. A terminal without an alternate screen (the Linux console) is
  // cleared in the default colours too, so the last screen is not left behind the prompt;
  // after curses has ended, which moves the cursor to the bottom row, so the prompt comes at
  // the top as after `clear`.
  const std::string rmcup = terminfoString("rmcup");
  const std::string emptyScreen = terminfoString("clear");
  modesOff_ = modesReset + (rmcup.empty() ? "" : emptyScreen);
  clearAfterEnd_ = rmcup.empty() ? terminfoString("sgr0") + terminfoString("op") + emptyScreen : "";
  execReset_ = modesReset + terminfoString("rmkx");  // a hand-over keeps the screen
  setEmergencyBytes(execReset_ + emptyScreen + rmcup);
  write(modesOn_);
  holdStandardError();
  open_ = true;
  openSession = this;
  static bool atExitRegistered = false;
  if (!atExitRegistered) atExitRegistered = std::atexit(restoreAtExit) == 0;
  return true;
}

TerminalSession::~TerminalSession() {
  restore();
  if (openSession == this) openSession = nullptr;
  if (outputFile_ && outputFile_ != stdout) std::fclose(outputFile_);
}

int TerminalSession::height() const {
  return LINES;
}
int TerminalSession::width() const {
  return COLS;
}

void TerminalSession::write(const std::string& bytes) const {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(outputFd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void TerminalSession::restore() {
  if (!open_) return;
  open_ = false;
  SignalsHeld held;
  if (!claimRestore()) return;  // a signal handler has done it
  doupdate();                   // what curses still holds goes out before our modes end
  write(modesOff_);
  endwin();
  write(clearAfterEnd_);
  releaseStandardError();
  tcflush(inputFd(), TCIFLUSH);  // mouse reports still in flight must not reach the shell
  removeSignalHandlers();
}

void TerminalSession::releaseForExec() {
  SignalsHeld held;
  doupdate();
  claimRestore();
  write(execReset_);
  reset_shell_mode();
}

void TerminalSession::retakeAfterExec() {
  SignalsHeld held;
  setTerminalTakenOver(true);  // armed before the terminal changes
  reset_prog_mode();
  write(terminfoString("smkx") + modesOn_);
}

void TerminalSession::suspend() {
  {
    SignalsHeld held;
    doupdate();
    claimRestore();
    write(modesOff_);
    endwin();
    write(clearAfterEnd_);
    releaseStandardError();
  }
  stopProcess();
  SignalsHeld held;
  setTerminalTakenOver(true);  // armed before the terminal changes
  refresh();  // after endwin, curses takes the terminal back (program modes, screen, key pad)
  write(modesOn_);
  holdStandardError();
}

void TerminalSession::resize() {
  winsize size{};
  if (ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
    refresh();  // curses' own (empty) screen now, not over the front-end's redraw later
  }
}

void TerminalSession::ring() {
  beep();
}

}  // namespace platform::terminal
