#pragma once
// A machine for console tests: a front-end that hands over queued keys one at a time when
// the program waits for input, and a clock that moves only when a wait has a deadline. A
// wait for input with no key left ends the program (ProgramEnd), so a test never hangs.

#include <deque>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace console_test {

class FakeTime : public platform::TimeSource {
 public:
  platform::Micros monotonic() override { return now; }
  platform::Micros localNow() override { return now; }
  platform::Micros now = 1'000'000;
};

class FakeFrontEnd : public platform::FrontEnd {
 public:
  platform::TimeSource& timeSource() override { return time; }
  void wait(platform::Machine& machine, std::optional<platform::Micros> deadline,
            platform::WaitKind kind) override {
    ++waits;
    cursorVisibleAtWait = machine.video().cursorVisible();
    if (kind == platform::WaitKind::Input && !keys.empty()) {
      machine.keyboard().pushKey(keys.front());
      keys.pop_front();
      return;
    }
    if (!deadline) throw platform::ProgramEnd{-1, "no more keys"};
    time.now = std::max(time.now, *deadline);
  }
  void tone(int frequency, int ticks) override { tones.push_back({frequency, ticks}); }
  void handOver(platform::Machine&, const std::string&, const std::string&) override {}
  void programEnded(int, const std::string&) override {}

  // Each character as the key that types it; "\r" is Enter, "\b" Backspace.
  void type(const std::string& text) {
    for (char ch : text) keys.push_back(platform::keyOfChar(ch));
  }

  FakeTime time;
  std::deque<platform::KeyStroke> keys;
  std::vector<std::pair<int, int>> tones;
  int waits = 0;
  bool cursorVisibleAtWait = false;  // as the screen was presented at the last wait
};

class NoStreams : public platform::StdStreams {
 public:
  void write(std::string_view) override {}
  void flush() override {}
  std::optional<std::string> readLine() override { return std::nullopt; }
  std::optional<char> readKeyNoEcho() override { return std::nullopt; }
  bool outputIsTerminal() override { return false; }
};

struct FakeMachine {
  FakeFrontEnd frontEnd;
  NoStreams streams;
  platform::Machine machine{frontEnd, streams, platform::Settings{}};

  // Row (1-based) of the screen as text, trailing blanks removed.
  std::string row(int r) {
    std::string text;
    for (int c = 0; c < platform::Video::kColumns; ++c)
      text += static_cast<char>(machine.video().cell(r - 1, c).ch);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  platform::Cell cell(int r, int c) { return machine.video().cell(r - 1, c - 1); }
};

}  // namespace console_test
