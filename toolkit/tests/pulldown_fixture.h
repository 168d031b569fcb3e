#pragma once
// The menu engine on the tests' fake machine, with its input queued beforehand and its
// screen read by 1-based cells.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/machine/machine.h"
#include "platform/pc/scancodes.h"
#include "testing/fake_machine.h"
#include "toolkit/menu_tables.h"
#include "toolkit/pulldown.h"

namespace pulldown_test {

struct Choice {
  int menu = 0;
  int item = 0;
  friend bool operator==(const Choice&, const Choice&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Choice& choice) {
  return out << "(" << choice.menu << ", " << choice.item << ")";
}

// The menu engine on a fake machine of its own, with the input queued beforehand.
struct EngineRig : vellicor_testing::FakeMachine {
  toolkit::MenuArrays menus;
  toolkit::PulldownArgs args;

  explicit EngineRig(const toolkit::MenuDefinition& definition)
      : menus(toolkit::loadMenus(definition)) {
    machine.video().setMode(25);
    // The mouse cursor shown, as a menu program's start-up leaves it.
    std::int16_t ax = 1, bx = 0, cx = 0, dx = 0;
    machine.mouse().call(ax, bx, cx, dx);
  }

  // --- input, carried out one event per wait ---
  void key(platform::KeyStroke stroke) { frontEnd.key(stroke); }
  void keys(std::initializer_list<platform::KeyStroke> strokes) {
    for (const auto& stroke : strokes) key(stroke);
  }
  void letter(char ch) { key(platform::keyOfChar(ch)); }
  // The pointer to the 1-based cell with these buttons down.
  void mouse(int row, int col, int buttons) { frontEnd.mouse(row - 1, col - 1, buttons); }
  // Looks at the engine's screen between two inputs (it is carried out at a wait, like
  // input, but gives none).
  void observe(std::function<void(const EngineRig&)> look) {
    frontEnd.events.push_back([this, look](platform::Machine&) { look(*this); });
  }
  void click(int row, int col) {
    mouse(row, col, platform::kLeftButton);
    mouse(row, col, 0);
  }

  // Runs the engine from startMenu; chosenItem in is what the caller passes (below 0 asks
  // for the flash).
  Choice run(int startMenu = 1, int chosenItemIn = 1) {
    int menu = startMenu;
    int item = chosenItemIn;
    toolkit::PULLDOWN(machine, menus, args, menu, menu, item);
    return {menu, item};
  }

  // --- the screen, 1-based ---
  platform::Cell cell(int row, int col) const {
    return const_cast<platform::Machine&>(machine).video().cell(row - 1, col - 1);
  }
  int attr(int row, int col) const { return cell(row, col).attr; }
  std::string text(int row, int col, int length) const {
    std::string out;
    for (int c = col; c < col + length; ++c) out += static_cast<char>(cell(row, c).ch);
    return out;
  }
  int beeps() const {
    return static_cast<int>(std::count_if(frontEnd.tones.begin(), frontEnd.tones.end(),
                                          [](const auto& tone) { return tone.first == 700; }));
  }
};

// Keys by name.
inline constexpr platform::KeyStroke kEnter{platform::scan::kEnter, 13};
inline constexpr platform::KeyStroke kEsc{platform::scan::kEsc, 27};
inline constexpr platform::KeyStroke kUp{platform::scan::kUp, 0};
inline constexpr platform::KeyStroke kDown{platform::scan::kDown, 0};
inline constexpr platform::KeyStroke kLeft{platform::scan::kLeft, 0};
inline constexpr platform::KeyStroke kRight{platform::scan::kRight, 0};
inline constexpr platform::KeyStroke kPgUp{platform::scan::kPgUp, 0};
inline constexpr platform::KeyStroke kHome{platform::scan::kHome, 0};
inline constexpr platform::KeyStroke kEnd{platform::scan::kEnd, 0};

}  // namespace pulldown_test
