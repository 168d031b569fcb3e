#include "testing/fake_machine.h"

#include <algorithm>
#include <cstdint>

#include "platform/launch/run_program.h"

namespace vellicor_testing {

void FakeFrontEnd::wait(platform::Machine& machine, std::optional<platform::Micros> deadline,
                        platform::WaitKind kind) {
  ++waits;
  cursorVisibleAtWait = machine.video().cursorVisible();
  if (kind == platform::WaitKind::Input && !events.empty()) {
    Event event = std::move(events.front());
    events.pop_front();
    event(machine);
    return;
  }
  if (!deadline) throw platform::ProgramEnd{-1, "no more input"};
  if (kind == platform::WaitKind::Input && onTimedWait) onTimedWait(machine);
  time.advanceTo(*deadline);
}

void FakeFrontEnd::key(platform::KeyStroke stroke) {
  events.push_back([stroke](platform::Machine& m) { m.keyboard().pushKey(stroke); });
}

void FakeFrontEnd::type(const std::string& text) {
  for (char ch : text) key(platform::keyOfChar(ch));
}

void FakeFrontEnd::mouse(int row, int col, int buttons) {
  events.push_back([=](platform::Machine& m) { m.mouse().update(row, col, buttons); });
}

std::optional<std::string> FakeStreams::readLine() {
  if (lines.empty()) return std::nullopt;
  std::string line = std::move(lines.front());
  lines.pop_front();
  return line;
}

std::optional<char> FakeStreams::readKeyNoEcho(std::string_view prompt) {
  output += prompt;
  output += "<key>";
  if (keys.empty()) return std::nullopt;
  const char key = keys.front();
  keys.pop_front();
  return key;
}

std::string FakeMachine::row(int r) {
  std::string text;
  for (int c = 0; c < platform::Video::kColumns; ++c)
    text += static_cast<char>(video().cell(r - 1, c).ch);
  return text;
}

std::string FakeMachine::trimmedRow(int r) {
  std::string text = row(r);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::vector<platform::Cell> FakeMachine::screen() {
  std::vector<platform::Cell> cells;
  for (int r = 0; r < platform::Video::kMaxRows; ++r)
    for (int c = 0; c < platform::Video::kColumns; ++c) cells.push_back(video().cell(r, c));
  return cells;
}

void FakeMachine::fillPattern() {
  for (int r = 0; r < video().rows(); ++r)
    for (int c = 0; c < platform::Video::kColumns; ++c)
      video().setCell(r, c,
                      {static_cast<std::uint8_t>('A' + (r * 7 + c) % 26),
                       static_cast<std::uint8_t>(0x20 | (r + c) % 8)});
}

int runOnMachine(const platform::Settings& settings, FakeStreams& streams,
                 const std::function<void(platform::Machine&)>& program) {
  FakeFrontEnd frontEnd;
  return platform::runProgram(
      frontEnd, streams, settings, "",
      [&](platform::Machine& machine, const std::string&) { program(machine); },
      platform::ProgramKind::Console);
}

}  // namespace vellicor_testing
