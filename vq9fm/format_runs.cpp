#include "vq9fm/format_runs.h"

#include "console/colours.h"
#include "toolkit/boxes.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/restart.h"
#include "toolkit/screen_text.h"
#include "vq9fm/menu_table.h"
#include "vq9fm/radio.h"

namespace vq9fm {
namespace {

struct FormatItem {
  int menu;
  int item;
  const char* switches;  // after "format " + drive + ":"
};

constexpr FormatItem kFormatItems[] = {
    {kSingleMenu, 1, " /1 /8 /4"}, {kSingleMenu, 2, " /1 /4 /v"}, {kDoubleMenu, 1, " /4 /8"},
    {kDoubleMenu, 2, " /4 /v"},    {kDoubleMenu, 3, " /v"},       {kHighMenu, 1, " /v"},
    {kHighMenu, 2, " /v"},         {kQuickMenu, 1, " /q"},        {kQuickMenu, 2, " /q"},
    {kQuickMenu, 3, " /q"},        {kQuickMenu, 4, " /q"},
};

constexpr char kQuote = '"';

// Nothing may run without a drive letter in the command line: the warning instead, in the
// work area, with the pointer hidden.
bool warnedAboutTheDrive(console::Console& con, const std::string& driveLetter) {
  if (usableDriveLetter(driveLetter)) return false;
  toolkit::MOUSEOFF(con.machine());
  noDriveWarning(con);
  toolkit::MOUSEON(con.machine());
  return true;
}

std::string quoted(const char* text) {
  return std::string(1, kQuote) + text + kQuote;
}

// The first row (1-based) below the hard-disk confirmation box and a blank row.
constexpr int kBelowConfirmationBox = 9;

}  // namespace

std::optional<std::string> formatCommandLine(int menu, int item, const std::string& driveLetter) {
  for (const FormatItem& entry : kFormatItems) {
    if (entry.menu == menu && entry.item == item) {
      return "format " + driveLetter + ":" + entry.switches;
    }
  }
  return std::nullopt;
}

void formatRun(console::Console& con, const std::string& commandLine,
               const std::string& driveLetter, AfterRun after) {
  if (warnedAboutTheDrive(con, driveLetter)) return;
  platform::Machine& machine = con.machine();
  toolkit::MOUSEOFF(machine);
  con.color(console::kLightGrey, console::kBlack);
  con.cls();
  machine.runCommand(commandLine);
  if (after == AfterRun::ClearScreen) {
    con.color(console::kYellow, console::kBlue);
    con.cls();
  }
  toolkit::SHOWTITLE(con);
  toolkit::MOUSEON(machine);
}

void hardDiskConfirmation(console::Console& con, const std::string& driveLetter) {
  if (warnedAboutTheDrive(con, driveLetter)) return;
  platform::Machine& machine = con.machine();
  toolkit::MOUSEOFF(machine);
  con.color(console::kYellow, console::kBlue);
  con.cls();
  toolkit::WIPE(con, 1, 25, 0, 81, console::kBlue);
  toolkit::DRAWBOX(machine, 3, 10, 7, 70, 6, console::kYellow, console::kBlue, "");
  toolkit::CENTER(con, "Are you sure you wish to format this hard drive?", 4);
  toolkit::CENTER(con, "If you press " + quoted("Y") + " all data on this drive will be lost.", 5);
  toolkit::CENTER(con, "Please enter " + quoted("Y") + " or " + quoted("N") + ". ", 6);
  const std::string answer = con.inputText("");
  if (answer == "Y" || answer == "y") {
    // format writes from the cursor on: below the box, so that no message of it (a
    // refusal, its prompt) runs over the box's border.
    con.locate(kBelowConfirmationBox, 1);
    machine.runCommand("format " + driveLetter + ":");
  } else if (answer == "N" || answer == "n") {
    toolkit::RESTART();
  }
  toolkit::SHOWTITLE(con);
  toolkit::MOUSEON(machine);
}

}  // namespace vq9fm
