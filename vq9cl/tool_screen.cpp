#include "vq9cl/tool_screen.h"

#include "toolkit/boxes.h"
#include "toolkit/screen_text.h"

namespace vq9cl {

void blankWorkArea(console::Console& con) {
  toolkit::WIPE(con, 1, 25, 0, 81, 1);
}

void drawToolBox(console::Console& con, int top, int left, int bottom, int right) {
  toolkit::DRAWBOX(con.machine(), top, left, bottom, right, 6, 14, 1, "");
}

void openCalculator(console::Console& con, std::string_view title, int top, int left, int bottom,
                    int right) {
  con.color(14, 1);
  blankWorkArea(con);
  toolkit::CENTER(con, title, 3);
  drawToolBox(con, top, left, bottom, right);
}

void pressAnyKey(console::Console& con, int row) {
  toolkit::CENTER(con, kPressAnyKey, row);
  con.waitKey();
}

}  // namespace vq9cl
