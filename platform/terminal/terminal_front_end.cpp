#include "platform/terminal/terminal_front_end.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <deque>

#include "platform/host/host_time.h"
#include "platform/machine/machine.h"
#include "platform/terminal/child_process.h"
#include "platform/terminal/frame.h"
#include "platform/terminal/input_decoder.h"
#include "platform/terminal/screen_writer.h"
#include "platform/terminal/stderr_hold.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_session.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminfo_controls.h"
#include "platform/terminal/viewport.h"

namespace platform::terminal {
namespace {

constexpr int kInterruptExitCode = 130;  // as a shell reports a program ended by Ctrl+C

// What delivering an event did: nothing the program must see first, something it must see
// before more input (a button change, Alt held), nothing because the buffer was full, or
// nothing for the program at all (Ctrl+Z).
enum class Delivery { Taken, TakeNoMore, Full, Ignored };

class TerminalFrontEnd : public FrontEnd {
 public:
  explicit TerminalFrontEnd(std::unique_ptr<TerminalSession> session)
      : session_(std::move(session)),
        writer_(terminfoControls(), session_->colourDepth()),
        decoder_(learnTerminalKeys()) {}

  TimeSource& timeSource() override { return time_; }
  void wait(Machine& machine, std::optional<Micros> deadline, WaitKind kind) override;
  void tone(int, int) override { session_->ring(); }
  void handOver(Machine& machine, const std::string& dosPath, const std::string& hostPath,
                const std::vector<std::string>& arguments) override;
  int runChild(Machine& machine, const ChildProgram& child) override;
  bool keepChildScreen(Machine& machine, const std::string& prompt) override;
  bool waitForHost(Machine& machine, int fd, int timeoutMs) override;
  void programEnded(int code, const std::string& reason) override;

 private:
  void actOnSignals();
  // Ctrl+Z or SIGTSTP: the terminal given back, the process stopped; once continued, the
  // terminal taken again and everything drawn afresh.
  void suspend();
  void redrawWhole();
  void present(Machine& machine);
  // The cell the pointer is drawn in, -1 while it is hidden or the mouse not yet reported.
  int pointerCell(const MouseDriver& mouse) const {
    if (!mouseReported_ || !mouse.pointerVisible()) return -1;
    return mouse.row() * Video::kColumns + mouse.col();
  }
  // Gives the devices what the terminal has sent, as far as they take it; true if anything.
  bool readInput(Machine& machine, WaitKind kind);
  Delivery deliver(Machine& machine, const InputEvent& event);
  void block(std::optional<Micros> deadline, bool watchTerminal);
  void endIfTerminalGone(short events);

  HostTimeSource time_;
  std::unique_ptr<TerminalSession> session_;
  ScreenWriter writer_;
  InputDecoder decoder_;
  std::deque<InputEvent> backlog_;  // read from the terminal, not yet taken by the devices
  bool bufferFull_ = false;
  int endingSignal_ = 0;
  // What the screen showed when it was last presented, to skip presenting it again.
  std::uint64_t shownGeneration_ = ~0ull;
  int shownPointer_ = -2;
  // The terminal has reported the mouse: until then the driver's starting cell is no place
  // the mouse is known to be, and the pointer is not drawn.
  bool mouseReported_ = false;
  bool screenValid_ = false;
  int noticeShown_ = 0;  // the size the too-small notice was written for, 0 none
  int windowTop_ = 0;    // the screen row on the terminal's top row (a terminal too short)
  // A child has had the terminal: the next drawing enters the alternate screen again first.
  bool afterChild_ = false;
};

void TerminalFrontEnd::wait(Machine& machine, std::optional<Micros> deadline, WaitKind kind) {
  for (;;) {
    actOnSignals();
    present(machine);
    const bool delivered = readInput(machine, kind);
    if (delivered && kind == WaitKind::Input) return;
    if (deadline && time_.monotonic() >= *deadline) return;
    block(deadline, !bufferFull_);
  }
}

void TerminalFrontEnd::actOnSignals() {
  const unsigned signals = takeNotedSignals();
  if (signals == 0) return;
  for (int ending : {SIGINT, SIGTERM}) {
    if (noted(signals, ending)) {
      endingSignal_ = ending;
      throw ProgramEnd{128 + ending, ""};
    }
  }
  if (noted(signals, SIGTSTP)) session_->suspend();
  if (noted(signals, SIGWINCH) || noted(signals, SIGTSTP) || noted(signals, SIGCONT)) {
    redrawWhole();
  }
}

void TerminalFrontEnd::suspend() {
  session_->suspend();
  redrawWhole();
}

void TerminalFrontEnd::redrawWhole() {
  session_->resize();
  writer_.invalidate();
  screenValid_ = false;
  noticeShown_ = 0;
}

void TerminalFrontEnd::present(Machine& machine) {
  const Video& video = machine.video();
  const MouseDriver& mouse = machine.mouse();
  const int pointer = pointerCell(mouse);
  if (screenValid_ && video.generation() == shownGeneration_ && pointer == shownPointer_) return;
  const int height = session_->height(), width = session_->width();
  if (width < Video::kColumns) {
    // Once per size: a ticking clock behind it must not make the notice flicker.
    const int notice = (video.rows() * 1000 + height) * 1000 + width;
    if (notice != noticeShown_) session_->write(writer_.tooNarrowNotice(height, width));
    noticeShown_ = notice;
  } else {
    noticeShown_ = 0;
    if (afterChild_) session_->write(terminfoString("smcup"));
    afterChild_ = false;
    const bool cursorShows = video.cursorVisible() && video.cursorRow() < video.rows();
    const int top = windowTop(windowTop_, video.rows(), height, rowToFollow(video));
    if (top != windowTop_) writer_.invalidate();  // the window moved: drawn whole
    windowTop_ = top;
    const CursorState cursor{cursorShows, video.cursorRow() - top, video.cursorCol(),
                             video.cursorShape()};
    const Frame frame = composeFrame(video, mouse, mouseReported_);
    const bool whole = height >= video.rows();
    session_->write(
        writer_.update(whole ? frame : windowOf(frame, top, height), cursor, height, width));
  }
  shownGeneration_ = video.generation();
  shownPointer_ = pointer;
  screenValid_ = true;
}

bool TerminalFrontEnd::readInput(Machine& machine, WaitKind kind) {
  // Full only while this read left keys waiting: a mark left from an earlier read would
  // stop the terminal from being listened to.
  bufferFull_ = false;
  bool delivered = false;
  std::vector<InputEvent> decoded;
  for (;;) {
    while (!backlog_.empty()) {
      const Delivery result = deliver(machine, backlog_.front());
      if (result == Delivery::Full && !delivered) {
        // Still full from the last read: the program takes no keys now (an idle loop that
        // watches the Alt flag), so the key is lost, as the BIOS lost it. What follows,
        // Ctrl+C, Alt or the mouse, must not wait behind it.
        backlog_.pop_front();
        continue;
      }
      if (result == Delivery::Full) {
        // Kept for the program to take before the next read: a paste is not cut.
        bufferFull_ = true;
        return delivered;
      }
      backlog_.pop_front();
      if (result == Delivery::Ignored) continue;
      delivered = true;
      if (result == Delivery::TakeNoMore && kind == WaitKind::Input) return true;
    }
    wint_t ch = 0;
    const int got = wget_wch(stdscr, &ch);
    decoded.clear();
    if (got == ERR) {
      decoder_.idle(decoded);
    } else {
      decoder_.feed(got == KEY_CODE_YES ? InputToken::keyCode(static_cast<int>(ch))
                                        : InputToken::character(static_cast<char32_t>(ch)),
                    decoded);
    }
    backlog_.insert(backlog_.end(), decoded.begin(), decoded.end());
    if (got == ERR && backlog_.empty()) return delivered;
  }
}

Delivery TerminalFrontEnd::deliver(Machine& machine, const InputEvent& event) {
  Keyboard& keyboard = machine.keyboard();
  // Behind the "too narrow" notice the program is not seen: what is typed or clicked at
  // the notice is dropped, so that nothing acts unseen. Ctrl+C and Ctrl+Z still act.
  const bool behindNotice = session_->width() < Video::kColumns;
  if (behindNotice && event.kind != InputEvent::Kind::Interrupt &&
      event.kind != InputEvent::Kind::Suspend) {
    return Delivery::Ignored;
  }
  switch (event.kind) {
    case InputEvent::Kind::Key:
      return keyboard.pushKey(event.key) ? Delivery::Taken : Delivery::Full;
    case InputEvent::Kind::AltCombo:
      keyboard.pressAltCombo(event.key, event.withAlt);
      return Delivery::TakeNoMore;
    case InputEvent::Kind::AltTap:
      keyboard.pressAltCombo(std::nullopt, std::nullopt);
      return Delivery::TakeNoMore;
    case InputEvent::Kind::Mouse: {
      const int row = std::clamp(event.mouse.row + windowTop_, 0, machine.video().rows() - 1);
      const int col = std::clamp(event.mouse.col, 0, Video::kColumns - 1);
      machine.mouse().update(row, col, event.mouse.buttons);
      mouseReported_ = true;
      return event.mouse.buttonsChanged ? Delivery::TakeNoMore : Delivery::Taken;
    }
    case InputEvent::Kind::Interrupt:
      backlog_.clear();
      throw ProgramEnd{kInterruptExitCode, ""};
    case InputEvent::Kind::Suspend:
      suspend();
      present(machine);
      return Delivery::Ignored;
  }
  return Delivery::Taken;
}

// Sleeps in poll() until the terminal has input, a signal wakes the pipe, or the deadline.
void TerminalFrontEnd::block(std::optional<Micros> deadline, bool watchTerminal) {
  pollfd fds[2] = {{wakeFd(), POLLIN, 0}, {session_->inputFd(), POLLIN, 0}};
  int timeoutMs = -1;
  if (deadline) {
    const Micros left = std::max<Micros>(0, *deadline - time_.monotonic());
    timeoutMs = static_cast<int>(std::min<Micros>((left + 999) / 1000, 24 * 3600 * 1000));
  }
  const int n = poll(fds, watchTerminal ? 2 : 1, timeoutMs);
  if (n < 0 && errno != EINTR) napms(10);  // never spin on a broken poll
  if (watchTerminal) endIfTerminalGone(fds[1].revents);
}

void TerminalFrontEnd::endIfTerminalGone(short events) {
  if (events & (POLLHUP | POLLERR | POLLNVAL)) {
    endingSignal_ = SIGHUP;  // the terminal has gone: end as a hang-up does
    throw ProgramEnd{128 + SIGHUP, ""};
  }
}

// While a host program runs: what is typed is kept for the program (type-ahead), and
// Ctrl+C or an ending signal ends the program at once, which stops the host program on
// the way out.
bool TerminalFrontEnd::waitForHost(Machine& machine, int fd, int timeoutMs) {
  actOnSignals();
  present(machine);
  readInput(machine, WaitKind::Pause);
  const bool watchTerminal = !bufferFull_;
  pollfd fds[3] = {{wakeFd(), POLLIN, 0}, {fd, POLLIN, 0}, {session_->inputFd(), POLLIN, 0}};
  const int n = poll(fds, watchTerminal ? 3 : 2, timeoutMs);
  if (n < 0 && errno != EINTR) napms(10);  // never spin on a broken poll
  if (watchTerminal) endIfTerminalGone(fds[2].revents);
  actOnSignals();
  if (watchTerminal && (fds[2].revents & POLLIN)) readInput(machine, WaitKind::Pause);
  return true;
}

void TerminalFrontEnd::handOver(Machine& machine, const std::string&, const std::string& hostPath,
                                const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(hostPath.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  present(machine);
  session_->releaseForExec();
  passStandardErrorOnExec();  // what is held comes out when the next program ends
  execv(hostPath.c_str(), argv.data());
  // Still here: the program could not be started, and this one goes on.
  keepStandardErrorAfterFailedExec();
  session_->retakeAfterExec();
  writer_.invalidate();
  screenValid_ = false;
}

int TerminalFrontEnd::runChild(Machine& machine, const ChildProgram& child) {
  present(machine);
  // The child writes from the machine's cursor on, shown or not.
  const Video& video = machine.video();
  session_->write(terminfoControls().moveTo(std::min(video.cursorRow(), session_->height() - 1),
                                            video.cursorCol()));
  session_->releaseForExec();
  const ChildEnd end = runChildOnTerminal(child);
  session_->retakeAfterExec();
  session_->resize();
  // Signals meant for the child (a stop, a resize) are over; an ending one (passed on to the
  // child, which has ended) still ends us, and the terminal is given back as on any end.
  const bool terminated = noted(takeNotedSignals(), SIGTERM);
  if (const int ending = end.endingSignal != 0 ? end.endingSignal : terminated ? SIGTERM : 0) {
    endingSignal_ = ending;
    throw ProgramEnd{128 + ending, ""};
  }
  writer_.invalidate();
  screenValid_ = false;
  noticeShown_ = 0;
  afterChild_ = true;
  return end.code;
}

bool TerminalFrontEnd::keepChildScreen(Machine& machine, const std::string& prompt) {
  if (!afterChild_) return false;
  session_->write("\r\n" + prompt);
  // Shown as it is: nothing is drawn until the program's screen changes.
  shownGeneration_ = machine.video().generation();
  shownPointer_ = pointerCell(machine.mouse());
  screenValid_ = true;
  return true;
}

void TerminalFrontEnd::programEnded(int, const std::string&) {
  session_->restore();
  if (endingSignal_ != 0) {
    // Ended by a signal: the parent learns it as such.
    std::signal(endingSignal_, SIG_DFL);
    raise(endingSignal_);
  }
}

}  // namespace

std::unique_ptr<FrontEnd> makeTerminalFrontEnd(const Settings&, std::string& error) {
  std::unique_ptr<TerminalSession> session = TerminalSession::open(error);
  if (!session) return nullptr;
  return std::make_unique<TerminalFrontEnd>(std::move(session));
}

}  // namespace platform::terminal
