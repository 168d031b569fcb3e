#include "vq910/answer_box.h"

#include "console/colours.h"
#include "toolkit/boxes.h"
#include "toolkit/screen_text.h"

namespace vq910 {
namespace {

constexpr int kTop = 9, kBottom = 13, kLeft = 8, kRight = 72;
constexpr int kFramedWithShadow = 6;  // double horizontals, single verticals, shadow
constexpr int kFieldRow = 12, kFieldColumn = 12, kFieldWidth = 57;
constexpr int kFieldAttribute = console::kLightGrey * 16 + console::kBlack;
constexpr char kEnter = '\r', kEsc = 27, kBackspace = 8;
constexpr std::string_view kHint = "(Pressing <ENTER> alone returns you to the menu.)";

// The field shows the answer's tail when it is longer than the field, with room for the
// cursor after it.
void showField(console::Console& con, const std::string& answer) {
  const std::size_t shown = kFieldWidth - 1;
  std::string text = answer.size() > shown ? answer.substr(answer.size() - shown) : answer;
  const int cursorColumn = kFieldColumn + static_cast<int>(text.size());
  text.resize(kFieldWidth, ' ');
  toolkit::VIDPRINT(con.machine(), text, kFieldRow, kFieldColumn, kFieldAttribute);
  con.locate(kFieldRow, cursorColumn, true);
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string askInBox(console::Console& con, std::string_view title, std::string_view question) {
  con.color(console::kYellow, console::kBlue);
  toolkit::DRAWBOX(con.machine(), kTop, kLeft, kBottom, kRight, kFramedWithShadow, console::kYellow,
                   console::kBlue, title);
  toolkit::CENTER(con, question, kTop + 1);
  toolkit::CENTER(con, kHint, kTop + 2);
  std::string answer;
  for (;;) {
    showField(con, answer);
    const std::string key = con.waitKey();
    if (key.size() != 1) continue;  // an extended key
    const char ch = key[0];
    if (ch == kEnter) break;
    if (ch == kEsc) {
      answer.clear();
      break;
    }
    if (ch == kBackspace) {
      if (!answer.empty()) answer.pop_back();
    } else if (static_cast<unsigned char>(ch) >= ' ' && ch != 127 &&
               answer.size() < kLongestAnswer) {
      answer += ch;
    }
  }
  con.showCursor(false);
  return trimmed(answer);
}

}  // namespace vq910
