/*
 * Asks and tells the user things in one shared box on rows 9 to 13, and offers choices in a pick
 * list of its own size. Each function draws, waits for the user and returns the answer as a plain
 * value. Giving up has no separate signal: it comes back as "", false or 0, which callers must
 * test before they use the answer.
 */
#include "vq9wc/notice_box.h"

#include <algorithm>

#include "console/colours.h"
#include "platform/pc/text_case.h"
#include "toolkit/boxes.h"
#include "toolkit/edit_line.h"
#include "toolkit/pick_list.h"
#include "toolkit/screen_text.h"

namespace vq9wc {
namespace {

constexpr int kTop = 9, kBottom = 13, kLeft = 8, kRight = 72;
constexpr int kFramedWithShadow = 6;  // double horizontals, single verticals, shadow
constexpr int kFieldRow = 12;
constexpr std::string_view kHint = "(Pressing <ENTER> alone returns you to the menu.)";

void drawBox(console::Console& con, std::string_view title) {
  con.color(console::kYellow, console::kBlue);
  toolkit::DRAWBOX(con.machine(), kTop, kLeft, kBottom, kRight, kFramedWithShadow, console::kYellow,
                   console::kBlue, title);
}

}  // namespace

std::string askInBox(console::Console& con, std::string_view title, std::string_view question,
                     int width, const std::string& defaultText) {
  drawBox(con, title);
  toolkit::CENTER(con, question, kTop + 1);
  toolkit::CENTER(con, kHint, kTop + 2);
  // The field in the middle of the box; a default is edited in place.
  int column = 40 - width / 2;
  // The sign carries the editing mode: negative to overwrite a default text, positive to insert
  // into an empty field.
  int length = defaultText.empty() ? width : -width;
  std::string answer = defaultText;
  const bool entered = toolkit::editLineOrEscape(con, kFieldRow, column, length, console::kBlack,
                                                 console::kLightGrey, "", answer);
  con.color(console::kYellow, console::kBlue);
  // Esc, an empty field and one with only blanks all end as "", so a caller cannot tell them
  // apart.
  return entered ? platform::trimmed(answer) : "";
}

void showNotice(console::Console& con, std::string_view text, bool error) {
  drawBox(con, "");
  toolkit::CENTER(con, text, kTop + 2);
  // The sound comes once the text is on the screen and before the wait, so the user hears it with
  // the message in view.
  if (error) toolkit::ERRBEEP(con.machine());
  con.waitKey();
}

bool askYesOrNo(console::Console& con, std::string_view question) {
  drawBox(con, "");
  toolkit::CENTER(con, question, kTop + 2);
  const std::string key = con.waitKey();
  // Any other key, Esc too, counts as no.
  return key == "Y" || key == "y";
}

int pickFromList(console::Console& con, const std::vector<std::string>& items,
                 std::string_view title, int startAt) {
  constexpr int kListTop = 4;
  constexpr int kListRows = 18;  // the frame's bottom on row 23, above the work area's end
  // The width starts from the title, so that a title longer than the items still fits.
  std::size_t longest = title.size();
  for (const std::string& item : items) longest = std::max(longest, item.size());
  const int width = static_cast<int>(std::min<std::size_t>(longest, 68));
  // The 6 is the room the list takes besides its items. A width of 14 makes 20 columns and starts
  // at (80 - 20) / 2 + 1 = 31; the widest, 68, makes 74 and starts at column 4.
  const int left = (80 - (width + 6)) / 2 + 1;
  int rows = kListRows;
  int chosen = 0;
  toolkit::pickListOrEscape(con, kListTop, left, console::kYellow, console::kYellow, console::kBlue,
                            kFramedWithShadow, static_cast<int>(items.size()), rows, width, items,
                            title, chosen, startAt);
  return chosen;
}

}  // namespace vq9wc
