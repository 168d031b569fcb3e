#include "vq9kb/key_status.h"

#include <cctype>
#include <cstdint>
#include <string_view>

#include "console/colours.h"
#include "toolkit/boxes.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/screen_text.h"
#include "vq9kb/keyboard_flags.h"

namespace vq9kb {
namespace {

using console::kBlue;
using console::kLightRed;
using console::kYellow;

constexpr int kStateRow = 13;
constexpr std::string_view kPrompt = "Press The Highlighted Letter To Toggle The Key Status ";

// One box of the screen: its columns, the label (first letter highlighted), whether "LOCK"
// stands under it, and the key that toggles it.
struct LockBox {
  int left;
  std::string_view label;
  bool lockLabel;
  char key;
};
constexpr LockBox kBoxes[] = {
    {21, "NUM.", true, 'N'},
    {31, "CAPS", true, 'C'},
    {41, "SCRL", true, 'S'},
    {51, "INS.", false, 'I'},
};

int stateColumn(const LockBox& box) {
  return box.left + 2;
}

std::string_view onOff(std::int16_t state) {
  return state ? "ON " : "OFF";
}

void drawScreen(console::Console& con) {
  platform::Machine& machine = con.machine();
  toolkit::WIPE(con, 1, 25, 0, 81, kBlue);
  toolkit::DRAWBOX(machine, 8, 14, 16, 64, 6, kYellow, kBlue, "");
  con.color(kYellow, kBlue);
  toolkit::CENTER(con, "Keyboard Status  ", 6);
  for (const LockBox& box : kBoxes) {
    toolkit::DRAWBOX(machine, 9, box.left, 14, box.left + 7, 8, kYellow, kBlue, "");
    const int col = stateColumn(box);
    toolkit::PRINTAT(con, 10, col, kLightRed, kBlue, box.label.substr(0, 1));
    toolkit::PRINTAT(con, 10, col + 1, kYellow, kBlue, box.label.substr(1));
    if (box.lockLabel) toolkit::PRINTAT(con, 11, col, kYellow, kBlue, "LOCK");
  }
}

void showStates(console::Console& con) {
  std::int16_t insert = 0, capsLock = 0, numLock = 0, scrollLock = 0;
  LOCKSTATES(con.machine(), insert, capsLock, numLock, scrollLock);
  const std::int16_t states[] = {numLock, capsLock, scrollLock, insert};
  for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
    toolkit::PRINTAT(con, kStateRow, stateColumn(kBoxes[i]), kYellow, kBlue, onOff(states[i]));
  }
}

// Num Lock, Caps Lock and Insert through the mask routines, Scroll Lock through its own.
void toggle(console::Console& con, const LockBox& box) {
  platform::Machine& machine = con.machine();
  bool nowOn = false;
  if (box.key == 'S') {
    const std::int16_t wasOn = SCROLLLOCK(machine, 2);  // any other mode only asks
    nowOn = SCROLLLOCK(machine, wasOn ? 0 : 1) != kFalse;
  } else {
    const std::uint8_t mask = box.key == 'N'   ? platform::kNumLockOn
                              : box.key == 'C' ? platform::kCapsLockOn
                                               : platform::kInsertOn;
    if (KBFLAGTEST(machine, mask)) {
      KBFLAGCLEAR(machine, mask);
    } else {
      KBFLAGSET(machine, mask);
    }
    nowOn = KBFLAGTEST(machine, mask) != kFalse;
  }
  toolkit::PRINTAT(con, kStateRow, stateColumn(box), kYellow, kBlue, nowOn ? "ON " : "OFF");
}

}  // namespace

void keyStatusScreen(console::Console& con) {
  drawScreen(con);
  for (;;) {
    toolkit::PRINTAT(con, 18, 13, kYellow, kBlue, kPrompt);
    showStates(con);
    const std::string key = con.waitKey();
    const char ch = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (ch == '\r' || ch == '\x1b') break;
    for (const LockBox& box : kBoxes) {
      if (ch == box.key) toggle(con, box);
    }
  }
  toolkit::WIPE(con, 1, 25, 0, 81, kBlue);
  toolkit::MOUSEON(con.machine());
}

}  // namespace vq9kb
