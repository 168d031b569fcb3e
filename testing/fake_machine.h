#pragma once
// A machine for tests, on a fake front-end with a virtual clock and queued input.
//
// Each wait for input carries out the next queued event (a key, a mouse change, a look at
// the screen). A wait with a deadline and nothing queued moves the clock to its deadline,
// and so does every pause. A wait for input with nothing queued and no deadline ends the
// program (ProgramEnd), so a test never hangs. The standard streams keep what a console
// program writes and hand out the lines and keys a test queued.
//
//   vellicor_testing::FakeMachine pc;
//   pc.frontEnd.type("12\r");
//   ... run the code under test on pc.machine ...
//   EXPECT_EQ(pc.trimmedRow(1), "Amount? 12");

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/pc/virtual_time.h"

namespace vellicor_testing {

// 1992-01-01 09:00:00 as local micros since 1970, where the virtual clock starts.
inline constexpr platform::Micros kStartOfTests = (8035LL * 86400 + 9 * 3600) * 1'000'000;

class FakeFrontEnd : public platform::FrontEnd {
 public:
  using Event = std::function<void(platform::Machine&)>;

  platform::TimeSource& timeSource() override { return time; }
  void wait(platform::Machine& machine, std::optional<platform::Micros> deadline,
            platform::WaitKind kind) override;
  void tone(int frequency, int ticks) override { tones.emplace_back(frequency, ticks); }
  // Does nothing, like a front-end that cannot start the program: the machine goes on.
  void handOver(platform::Machine&, const std::string&, const std::string&,
                const std::vector<std::string>&) override {}
  void programEnded(int, const std::string&) override {}
  // Calls onHostWait when it is set (a test's interruption throws ProgramEnd there), else
  // leaves the wait to the machine.
  bool waitForHost(platform::Machine&, int fd, int timeoutMs) override {
    if (!onHostWait) return false;
    onHostWait(fd, timeoutMs);
    return true;
  }

  // --- input, carried out one event per wait for input ---
  void key(platform::KeyStroke stroke);
  // Each character as the key that types it; "\r" is Enter, "\b" Backspace.
  void type(const std::string& text);
  // The mouse driver's pointer to the 0-based cell with these buttons down.
  void mouse(int row, int col, int buttons);

  platform::VirtualTime time{kStartOfTests};  // moves only when a test or a wait moves it
  std::deque<Event> events;
  // Told at a wait for input that finds nothing queued and moves the clock to its deadline.
  Event onTimedWait;
  // Told while a host program runs (mformat), with its end's fd and the time left.
  std::function<void(int fd, int timeoutMs)> onHostWait;
  std::vector<std::pair<int, int>> tones;  // frequency, ticks
  int waits = 0;
  bool cursorVisibleAtWait = false;  // as the screen was presented at the last wait
};

// Standard streams that keep the output and hand out queued input lines and keys.
class FakeStreams : public platform::StdStreams {
 public:
  void write(std::string_view text) override { output.append(text); }
  void flush() override { ++flushes; }
  std::optional<std::string> readLine() override;
  // Notes "<key>" in the output where the program read a key.
  std::optional<char> readKeyNoEcho(std::string_view prompt) override;
  bool outputIsTerminal() override { return terminal; }
  void writeError(std::string_view text) override { errors.append(text); }

  std::string output;
  std::string errors;  // what was written to standard error
  std::deque<std::string> lines;
  std::deque<char> keys;
  bool terminal = false;
  int flushes = 0;
};

// The machine on the fake front-end and streams, with its screen by 1-based rows and cells.
struct FakeMachine {
  explicit FakeMachine(const platform::Settings& settings = {})
      : machine(frontEnd, streams, settings) {}
  // The machine keeps references to the front-end and the streams.
  FakeMachine(const FakeMachine&) = delete;
  FakeMachine& operator=(const FakeMachine&) = delete;

  FakeFrontEnd frontEnd;
  FakeStreams streams;
  platform::Machine machine;

  platform::Video& video() { return machine.video(); }
  platform::Cell cell(int row, int col) { return video().cell(row - 1, col - 1); }
  // One screen row as its characters, trailing blanks kept.
  std::string row(int r);
  // One screen row as its characters, trailing blanks removed.
  std::string trimmedRow(int r);
  // Every cell of the screen, for comparing whole screens.
  std::vector<platform::Cell> screen();
  // Fills the screen with a pattern that differs from cell to cell, so that a restore that
  // misplaces a single cell shows; no cell has the shadow's attribute 08h.
  void fillPattern();
};

// Runs a console program on a machine with these settings and streams through the one run
// path (platform::runProgram); returns its exit code (0 when it returns).
int runOnMachine(const platform::Settings& settings, FakeStreams& streams,
                 const std::function<void(platform::Machine&)>& program);

}  // namespace vellicor_testing
