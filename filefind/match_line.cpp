#include "filefind/match_line.h"

#include <cstdio>

#include "filefind/safe_text.h"

namespace filefind {
namespace {

constexpr int kHeaderWidth = 45;
constexpr int kFirstDateColumn = 25;
constexpr int kLastTabColumn = 65;
constexpr int kDateTab = 8;
constexpr int kLastDateColumn = 73;

}  // namespace

std::string headerText(std::string_view pattern) {
  std::string text = "\n";
  const int columns = static_cast<int>(appendSafe(text, pattern));
  if (columns < kHeaderWidth) text.append(kHeaderWidth - columns, '-');
  text += '\n';
  return text;
}

int dateColumn(int cursorColumn) {
  for (int column = kFirstDateColumn; column <= kLastTabColumn; column += kDateTab) {
    if (column >= cursorColumn) return column;
  }
  return cursorColumn <= kLastDateColumn ? kLastDateColumn : cursorColumn;
}

std::string dateTimeText(std::uint16_t dosDate, std::uint16_t dosTime) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u-%02u-%02u %02u:%02u", (dosDate >> 5) & 15u, dosDate & 31u,
                (1980u + (dosDate >> 9)) % 100u, (dosTime >> 11) & 31u, (dosTime >> 5) & 63u);
  return text;
}

std::string matchLine(char driveLetter, std::string_view folder, std::string_view name,
                      std::uint16_t dosDate, std::uint16_t dosTime) {
  std::string line{driveLetter, ':'};
  std::size_t columns = 2 + appendSafe(line, folder);
  columns += appendSafe(line, name);
  const int cursor = static_cast<int>(columns) + 1;
  line.append(dateColumn(cursor) - cursor, ' ');
  line += "  ";
  line += dateTimeText(dosDate, dosTime);
  line += '\n';
  return line;
}

}  // namespace filefind
