#include "vq910/answer_box.h"

#include "console/colours.h"
#include "platform/pc/text_case.h"
#include "toolkit/boxes.h"
#include "toolkit/edit_line.h"
#include "toolkit/screen_text.h"

namespace vq910 {
namespace {

constexpr int kTop = 9, kBottom = 13, kLeft = 8, kRight = 72;
constexpr int kFramedWithShadow = 6;  // double horizontals, single verticals, shadow
constexpr int kFieldRow = 12, kFieldColumn = 12;
constexpr std::string_view kHint = "(Pressing <ENTER> alone returns you to the menu.)";

}  // namespace

std::string askInBox(console::Console& con, std::string_view title, std::string_view question) {
  con.color(console::kYellow, console::kBlue);
  toolkit::DRAWBOX(con.machine(), kTop, kLeft, kBottom, kRight, kFramedWithShadow, console::kYellow,
                   console::kBlue, title);
  toolkit::CENTER(con, question, kTop + 1);
  toolkit::CENTER(con, kHint, kTop + 2);
  int column = kFieldColumn;
  int length = kAnswerFieldWidth;
  std::string answer;
  const bool entered = toolkit::editLineOrEscape(con, kFieldRow, column, length, console::kBlack,
                                                 console::kLightGrey, "", answer);
  con.color(console::kYellow, console::kBlue);
  return entered ? platform::trimmed(answer) : "";
}

}  // namespace vq910
