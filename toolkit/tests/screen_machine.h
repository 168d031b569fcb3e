#pragma once
// A machine for the toolkit's screen and input tests: each wait for input carries out the
// next queued event (a key, a mouse change); a wait with a deadline and no event left, and
// every pause, moves the virtual clock to the deadline. A wait for input with nothing left
// ends the program (ProgramEnd), so a test never hangs.

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/machine.h"

namespace toolkit_test {

class VirtualTime : public platform::TimeSource {
 public:
  platform::Micros monotonic() override { return now; }
  platform::Micros localNow() override { return localStart + now; }
  platform::Micros now = 0;
  // 1992-01-01 09:00:00, as local micros since 1970.
  platform::Micros localStart = (8035LL * 86400 + 9 * 3600) * 1'000'000;
};

class EventFrontEnd : public platform::FrontEnd {
 public:
  using Event = std::function<void(platform::Machine&)>;

  platform::TimeSource& timeSource() override { return time; }
  void wait(platform::Machine& machine, std::optional<platform::Micros> deadline,
            platform::WaitKind kind) override {
    ++waits;
    if (kind == platform::WaitKind::Input && !events.empty()) {
      Event event = std::move(events.front());
      events.pop_front();
      event(machine);
      return;
    }
    if (!deadline) throw platform::ProgramEnd{-1, "no more input"};
    time.now = std::max(time.now, *deadline);
  }
  void tone(int frequency, int ticks) override { tones.emplace_back(frequency, ticks); }
  void handOver(platform::Machine&, const std::string&, const std::string&) override {}
  void programEnded(int, const std::string&) override {}

  void key(platform::KeyStroke stroke) {
    events.push_back([stroke](platform::Machine& m) { m.keyboard().pushKey(stroke); });
  }
  void mouse(int row, int col, int buttons) {
    events.push_back([=](platform::Machine& m) { m.mouse().update(row, col, buttons); });
  }

  VirtualTime time;
  std::deque<Event> events;
  std::vector<std::pair<int, int>> tones;  // frequency, ticks
  int waits = 0;
};

class NoStreams : public platform::StdStreams {
 public:
  void write(std::string_view) override {}
  void flush() override {}
  std::optional<std::string> readLine() override { return std::nullopt; }
  std::optional<char> readKeyNoEcho() override { return std::nullopt; }
  bool outputIsTerminal() override { return false; }
};

struct ScreenMachine {
  EventFrontEnd frontEnd;
  NoStreams streams;
  platform::Machine machine{frontEnd, streams, platform::Settings{}};

  platform::Video& video() { return machine.video(); }
  // 1-based cell.
  platform::Cell cell(int row, int col) { return machine.video().cell(row - 1, col - 1); }
  // One screen row (1-based) as its characters, trailing blanks kept.
  std::string row(int r) {
    std::string text;
    for (int c = 0; c < platform::Video::kColumns; ++c)
      text += static_cast<char>(machine.video().cell(r - 1, c).ch);
    return text;
  }
  // Every cell of the screen, for comparing whole screens.
  std::vector<platform::Cell> screen() {
    std::vector<platform::Cell> cells;
    for (int r = 0; r < platform::Video::kMaxRows; ++r)
      for (int c = 0; c < platform::Video::kColumns; ++c) cells.push_back(video().cell(r, c));
    return cells;
  }
  // Fills the screen with a pattern that differs from cell to cell, so that a restore that
  // misplaces a single cell shows; no cell has the shadow's attribute 08h.
  void fillPattern() {
    for (int r = 0; r < video().rows(); ++r)
      for (int c = 0; c < platform::Video::kColumns; ++c)
        video().setCell(r, c,
                        {static_cast<std::uint8_t>('A' + (r * 7 + c) % 26),
                         static_cast<std::uint8_t>(0x20 | (r + c) % 8)});
  }
};

}  // namespace toolkit_test
