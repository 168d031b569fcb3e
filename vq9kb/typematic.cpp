#include "vq9kb/typematic.h"

#include <string>

#include "console/colours.h"
#include "toolkit/boxes.h"
#include "toolkit/screen_text.h"

namespace vq9kb {
namespace {

using console::kBlue;
using console::kYellow;

constexpr platform::Micros kNoticeTime = 2'000'000;

// The four small boxes of the delays 0 to 3, by their left column.
constexpr int kDelayBoxes[] = {22, 32, 42, 52};

void blankWorkArea(console::Console& con) {
  toolkit::WIPE(con, 1, 25, 0, 81, kBlue);
}

// The delay is the numeric value of the key: "0" to "9" give 0 to 9, anything else 0.
std::int16_t delayOfKey(const std::string& key) {
  const char ch = key.empty() ? '\0' : key[0];
  return ch >= '0' && ch <= '9' ? static_cast<std::int16_t>(ch - '0') : 0;
}

void askAndSet(console::Console& con) {
  platform::Machine& machine = con.machine();
  blankWorkArea(con);
  toolkit::DRAWBOX(machine, 7, 14, 12, 64, 6, kYellow, kBlue, "");
  toolkit::CENTER(con, "Keyboard Typematic Rate", 6);
  for (int i = 0; i < 4; ++i) {
    const int left = kDelayBoxes[i];
    toolkit::DRAWBOX(machine, 8, left, 10, left + 4, 8, kYellow, kBlue, "");
    con.locate(9, left + 2);
    con.print(std::to_string(i));
  }
  toolkit::CENTER(con, "0 = Fastest, 3 = Slowest", 14);
  const std::int16_t delay = delayOfKey(con.waitKey());
  toolkit::WIPE(con, 7, 12, 14, 64, kBlue);
  toolkit::WIPE(con, 13, 15, 0, 81, kBlue);
  toolkit::CENTER(con, "Repeat Rate: Enter 0-31", 8);
  toolkit::CENTER(con, "0 = 30 CPS, 31 = 2 CPS", 10);
  con.locate(11, 39);
  const std::int16_t rate = con.inputInteger("");
  SETTYPEMATIC(machine, delay, rate);
  blankWorkArea(con);
}

void returnToMenu(console::Console& con) {
  blankWorkArea(con);
  toolkit::DRAWBOX(con.machine(), 3, 25, 5, 55, 6, kYellow, kBlue, "");
  toolkit::CENTER(con, "Returning to the main menu.", 4);
  con.waitKey(kNoticeTime);
  blankWorkArea(con);
}

}  // namespace

void SETTYPEMATIC(platform::Machine& machine, std::int16_t delay, std::int16_t rate) {
  machine.setTypematicRate(static_cast<std::uint8_t>(delay & 0xFF),
                           static_cast<std::uint8_t>(rate & 0xFF));
}

void typematicDialog(console::Console& con) {
  con.color(kYellow, kBlue);
  blankWorkArea(con);
  toolkit::DRAWBOX(con.machine(), 3, 10, 6, 70, 6, kYellow, kBlue, "");
  toolkit::CENTER(con, "Setting the typematic rate is only possible if", 4);
  toolkit::CENTER(con, "you have an enhanced keyboard.  Press \"Y\" if you do.", 5);
  const std::string key = con.waitKey();
  if (key == "Y" || key == "y") {
    askAndSet(con);
  } else {
    returnToMenu(con);
  }
}

}  // namespace vq9kb
