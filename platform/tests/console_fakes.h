#pragma once
// A machine for console-program tests: a fake front-end (no waiting) and standard streams
// that capture the output and hand out scripted input lines and keys.

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/machine.h"

namespace consoletest {

class FixedTime : public platform::TimeSource {
 public:
  platform::Micros monotonic() override { return 0; }
  platform::Micros localNow() override { return 0; }
};

class QuietFrontEnd : public platform::FrontEnd {
 public:
  platform::TimeSource& timeSource() override { return time_; }
  void wait(platform::Machine&, std::optional<platform::Micros>, platform::WaitKind) override {}
  void tone(int, int) override {}
  void handOver(platform::Machine&, const std::string&, const std::string&) override {}
  void programEnded(int, const std::string&) override {}

 private:
  FixedTime time_;
};

class CapturedStreams : public platform::StdStreams {
 public:
  void write(std::string_view text) override { output.append(text); }
  void flush() override { ++flushes; }
  std::optional<std::string> readLine() override {
    if (lines.empty()) return std::nullopt;
    std::string line = lines.front();
    lines.pop_front();
    return line;
  }
  std::optional<char> readKeyNoEcho() override {
    output += "<key>";
    if (keys.empty()) return std::nullopt;
    const char key = keys.front();
    keys.pop_front();
    return key;
  }
  bool outputIsTerminal() override { return terminal; }

  std::string output;
  std::deque<std::string> lines;
  std::deque<char> keys;
  bool terminal = false;
  int flushes = 0;
};

// Runs a program on a machine with these settings; returns its exit code.
inline int runOnMachine(const platform::Settings& settings, CapturedStreams& streams,
                        const std::function<void(platform::Machine&)>& program) {
  QuietFrontEnd frontEnd;
  platform::Machine machine(frontEnd, streams, settings);
  try {
    program(machine);
  } catch (const platform::ProgramEnd& end) {
    return end.code;
  }
  return 0;
}

}  // namespace consoletest
