#include "vq9fm/radio.h"

#include "console/colours.h"
#include "toolkit/boxes.h"
#include "toolkit/dos_services.h"
#include "toolkit/screen_text.h"

namespace vq9fm {
namespace {

constexpr int kFramedBox = 6;  // double horizontal and single vertical lines, with shadow
constexpr int kSmallBox = 8;   // single lines, with shadow
constexpr int kFirstBoxColumn = 12;
constexpr int kBoxSpacing = 10;
constexpr int kWarningSeconds = 3;

void blankWorkArea(console::Console& con) {
  toolkit::WIPE(con, 1, 25, 0, 81, console::kBlue);
}

void drawBox(console::Console& con, int top, int left, int bottom, int right, int style) {
  toolkit::DRAWBOX(con.machine(), top, left, bottom, right, style, console::kYellow, console::kBlue,
                   "");
}

// The pause of the warning: it ends at its time or at a key, which it takes.
void pauseOrKey(console::Console& con, int seconds) {
  platform::Machine& machine = con.machine();
  const platform::Micros deadline = machine.clock().monotonic() + seconds * 1'000'000LL;
  while (!machine.keyboard().keyAvailable()) {
    const platform::Micros left = deadline - machine.clock().monotonic();
    if (left <= 0) return;
    machine.waitForInput(left);
  }
  machine.keyboard().takeKey();
}

}  // namespace

std::string availableDrives(platform::Machine& machine) {
  std::string drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    int ok = 0;
    toolkit::DRIVEOK(machine, std::string(1, letter), ok);
    if (ok == 1) drives += letter;
  }
  return drives;
}

void noDriveWarning(console::Console& con) {
  con.color(console::kYellow, console::kBlue);
  drawBox(con, 3, 21, 6, 61, kFramedBox);
  toolkit::CENTER(con, "A drive letter must be entered", 4);
  toolkit::CENTER(con, "or you can not format a drive.", 5);
  pauseOrKey(con, kWarningSeconds);
  blankWorkArea(con);
}

bool usableDriveLetter(const std::string& driveLetter) {
  if (driveLetter.size() != 1) return false;
  const auto ch = static_cast<unsigned char>(driveLetter[0]);
  return ch > 0x20 && ch < 0x7F;
}

void SELECTDRIVE(console::Console& con, std::string& driveLetter) {
  blankWorkArea(con);
  drawBox(con, 12, 10, 17, 70, kFramedBox);
  con.color(console::kYellow, console::kBlue);
  toolkit::CENTER(con, "Available Drives", 11);
  toolkit::CENTER(con, "Press The Corresponding Letter", 19);
  for (int box = 0; box < kShownDrives; ++box) {
    const int left = kFirstBoxColumn + box * kBoxSpacing;
    drawBox(con, 13, left, 15, left + 6, kSmallBox);
  }
  const std::string drives = availableDrives(con.machine());
  for (int box = 0; box < kShownDrives && box < static_cast<int>(drives.size()); ++box) {
    con.locate(14, kFirstBoxColumn + 3 + box * kBoxSpacing);
    con.printLine(drives.substr(static_cast<std::size_t>(box), 1));
  }
  const std::string key = con.waitKey();
  if (key == "\r" || key == "\xFF") {
    noDriveWarning(con);
    driveLetter.clear();
    return;
  }
  driveLetter = key;
}

}  // namespace vq9fm
