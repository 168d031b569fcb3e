#include "peruso/clrscr.h"

#include <string>

namespace peruso {

namespace {
constexpr int kRows = 25;
constexpr int kLastColumns = 78;  // where the last three columns of a row start
}  // namespace

void CLOSEWIPE(console::Console& con, std::string_view fillText) {
  const char fill = fillText.empty() ? ' ' : fillText[0];
  const std::string three(3, fill);
  std::string band;
  for (int step = 1; step <= kRows; ++step) {
    band += three;
    con.locate(step, 1);
    con.print(band);
    for (int row = 1; row <= step; ++row) {
      con.locate(row, 3 * step);
      con.print(three);
    }
  }
  for (int row = 1; row <= kRows; ++row) {
    con.locate(row, kLastColumns);
    con.print(three);
  }
  con.locate(1, 1);
}

}  // namespace peruso
