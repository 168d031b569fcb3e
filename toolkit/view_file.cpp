#include "toolkit/view_file.h"

#include <algorithm>
#include <cstdlib>

#include "console/text_file.h"
#include "toolkit/dos_services.h"
#include "toolkit/view_list.h"

namespace toolkit {

void LOADLINES(platform::Machine& machine, const std::string& fileName, int& count,
               std::vector<std::string>& lines) {
  count = 0;
  int found = 0;
  FILEEXISTS(machine, fileName, found);
  if (found == 0) return;
  // Host text files are read in the character set the settings choose (UTF-8 or CP437).
  console::TextFile file(machine.dos(), fileName, {.charset = machine.settings().textCharset});
  if (!file.ok()) return;
  const int capacity = static_cast<int>(std::min<std::size_t>(lines.size(), 32767));
  for (int n = 1; n <= capacity; ++n) {
    std::optional<std::string> line = file.readLine();
    // The first read of an empty file gives its one empty line.
    if (!line && n > 1) break;
    lines[static_cast<std::size_t>(n - 1)] = line.value_or(std::string());
    count = n;
    if (!line) break;
  }
  if (count == capacity && file.readLine()) count = -count;
  file.close();
}

void VIEWFILE(console::Console& con, const std::string& fileName, int capacity, int top, int left,
              int textFg, int frameFg, int bg, int style, int& count, int& rows, int width,
              std::string_view title, int mode) {
  std::vector<std::string> lines(static_cast<std::size_t>(std::max(0, capacity)));
  LOADLINES(con.machine(), fileName, count, lines);
  if (count == 0 || count == -1) return;
  const int shown = std::abs(count);
  if (count < 0) lines[static_cast<std::size_t>(shown - 1)] = std::string(std::max(0, width), '*');
  VIEWLIST(con, top, left, textFg, frameFg, bg, style, shown, rows, width, lines, title, mode);
}

}  // namespace toolkit
