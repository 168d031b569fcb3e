#include "peruso/peruso.h"

#include "console/colours.h"
#include "console/console.h"
#include "peruso/clrscr.h"
#include "peruso/showfile.h"
#include "toolkit/boxes.h"
#include "toolkit/screen_text.h"

namespace peruso {

namespace {

constexpr platform::Micros kUsagePause = 3'000'000;

void showUsage(console::Console& con) {
  toolkit::DRAWBOX(con.machine(), 3, 15, 5, 65, 2, console::kYellow, console::kBlack, "");
  toolkit::CENTER(con, "Enter (PERUSO filename.ext) to view a file.", 4);
  con.waitKey(kUsagePause);  // a key ends the pause early
}

}  // namespace

std::string fileNameOf(std::string_view commandTail) {
  const std::size_t start = commandTail.find_first_not_of(' ');
  if (start == std::string_view::npos) return "";
  std::string_view rest = commandTail.substr(start);
  rest = rest.substr(0, rest.find('\r'));
  std::string name(rest.substr(0, rest.find_last_not_of(' ') + 1));
  for (char& ch : name) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return name;
}

void PERUSO(platform::Machine& machine, const std::string& commandTail) {
  console::Console con(machine);
  con.cls();
  con.color(console::kYellow, console::kBlack);
  toolkit::WIPE(con, 1, 24, 0, 80, console::kBlack);
  const std::string fileName = fileNameOf(commandTail);
  if (fileName.empty()) {
    showUsage(con);
    return;
  }
  SHOWFILE(con, fileName, 1, 25, console::kYellow, console::kBlue);
  con.color(console::kLightGrey,
            console::kBlack);  // the border black too: a terminal has none to colour
  CLOSEWIPE(con, " ");
}

void programMain(platform::Machine& machine, const std::string& commandTail) {
  PERUSO(machine, commandTail);
}

}  // namespace peruso
