#include "demo_program.h"

#include <cstdio>
#include <optional>
#include <string>

namespace script_demo {
namespace {

using platform::Machine;

void put(Machine& machine, int row, int col, const std::string& text, std::uint8_t attr) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    machine.video().setCell(row, col + static_cast<int>(i),
                            {static_cast<std::uint8_t>(text[i]), attr});
  }
}

// Fixed-width fields, so a shorter text overwrites a longer one.
std::string padded(std::string text, std::size_t width = 40) {
  text.resize(width, ' ');
  return text;
}

void showStatus(Machine& machine) {
  platform::Clock& clock = machine.clock();
  put(machine, 1, 0,
      padded(clock.dateText() + " " + clock.timeText() + " tick " + std::to_string(clock.ticks())),
      0x1F);
  const bool alt = machine.keyboard().flags() & platform::kAltHeld;
  put(machine, 2, 0, alt ? "Alt held" : "        ", 0x1E);
  const platform::MouseDriver& mouse = machine.mouse();
  put(machine, 3, 0,
      padded("Mouse " + std::to_string(mouse.row() + 1) + "," + std::to_string(mouse.col() + 1) +
             " buttons " + std::to_string(mouse.buttons())),
      0x1E);
}

struct Action {
  char key;
  void (*run)(Machine&);
};

void waitWithTimeout(Machine& machine) {
  const bool key = machine.waitForInput(2'000'000);
  put(machine, 5, 0, padded(key ? "Key before the time-out" : "Timed out"), 0x1E);
}

void handOverToMain(Machine& machine) {
  const platform::DosError error = machine.handOver("C:\\vqhome\\vq910");
  put(machine, 5, 0, padded(std::string(platform::dosErrorText(error))), 0x4F);
}

constexpr Action kActions[] = {
    {'b', [](Machine& m) { m.bell(); }},
    {'p', [](Machine& m) { m.pauseTicks(18); }},
    {'w', waitWithTimeout},
    {'c', [](Machine& m) { m.video().setCursorVisible(false); }},
    {'h', handOverToMain},
    {'q', [](Machine& m) { m.exit(5); }},
    // Faults the run path must catch: a bad value reaching std::stoi, an empty optional.
    {'n', [](Machine& m) { m.exit(std::stoi("none")); }},
    {'o', [](Machine& m) { m.exit(std::optional<int>().value()); }},
};

// The last key in full, and every key so far as its character ("~" for none).
void showKey(Machine& machine, platform::KeyStroke key, std::string& typed) {
  typed += key.ch >= 0x20 && key.ch < 0x7F ? static_cast<char>(key.ch) : '~';
  if (typed.size() > 60) typed.erase(0, typed.size() - 60);
  put(machine, 6, 0, padded("Typed: " + typed, 80), 0x1E);
  char text[48];
  const char letter = platform::charOfScan(key.scan);
  if (key.ch == 0 && letter != 0) {
    std::snprintf(text, sizeof text, "Alt+%c", letter);
  } else {
    std::snprintf(text, sizeof text, "Key %02X/%02X", key.scan, key.ch);
  }
  put(machine, 4, 0, padded(text), 0x1E);
  machine.video().setCursor(4, 12);
}

}  // namespace

void demoMain(Machine& machine, const std::string& commandTail) {
  machine.video().scrollUp(0, 0, 24, 79, 0, 0x17);
  put(machine, 0, 0, padded("Script demo " + commandTail, 80), 0x70);
  std::string typed;
  for (;;) {
    while (auto key = machine.keyboard().takeKey()) {
      showKey(machine, *key, typed);
      for (const Action& action : kActions) {
        if (key->ch == action.key) action.run(machine);
      }
    }
    showStatus(machine);  // the screen is up to date whenever the program waits
    machine.waitForInputOrTick();
  }
}

}  // namespace script_demo
