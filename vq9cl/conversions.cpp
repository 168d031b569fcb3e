// CONVERTS: the 24 unit conversions of the English-Metric and Metric-English menus. Each
// asks for one whole amount, prints one result line and waits for a key.
#include "console/console.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/screen_text.h"
#include "vq9cl/conversion_table.h"
#include "vq9cl/tool_screen.h"
#include "vq9cl/tools.h"

namespace vq9cl {
namespace {

std::int32_t readAmount(console::Console& con, const Conversion& conversion) {
  if (readsLongAmount(conversion)) return con.inputLong(conversion.prompt);
  return con.inputInteger(conversion.prompt);
}

}  // namespace

void convertUnits(console::Console& con, int menu, int item) {
  const Conversion* conversion = findConversion(menu, item);
  if (conversion == nullptr) return;  // a separator line starts nothing
  toolkit::MOUSEOFF(con.machine());
  con.color(14, 1);
  const bool temperature = isTemperature(*conversion);
  con.locate(4, temperature ? 27 : 30);
  const std::int32_t amount = readAmount(con, *conversion);
  const ConversionAnswer answer = convertAmount(*conversion, amount);
  if (answer.fits) {
    con.locate(5, temperature ? 24 : 29);
    con.print(answer.line);
  } else {
    toolkit::CENTER(con, answer.line, 5);
  }
  pressAnyKey(con, 7);
  blankWorkArea(con);
  toolkit::MOUSEON(con.machine());
}

}  // namespace vq9cl
