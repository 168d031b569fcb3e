#include "toolkit/directory_list.h"

#include <algorithm>
#include <cstdio>

#include "toolkit/dos_services.h"
#include "toolkit/pick_list.h"

namespace toolkit {
namespace {

constexpr int kMaskAll = 63;  // normal, R, H, S, V, D, A
constexpr std::size_t kMaxEntries = 255;
constexpr std::string_view kAttributeLetters = "RHSVDA";
constexpr std::size_t kNameWidth = 12;
constexpr std::size_t kSizeWidth = 7;

unsigned byteAt(std::string_view buffer, std::size_t at) {
  return at < buffer.size() ? static_cast<unsigned char>(buffer[at]) : 0;
}

unsigned wordAt(std::string_view buffer, std::size_t at) {
  return byteAt(buffer, at) | byteAt(buffer, at + 1) << 8;
}

std::string attributeLetters(int attribute) {
  std::string letters;
  for (std::size_t bit = 0; bit < kAttributeLetters.size(); ++bit)
    letters += (attribute >> bit) & 1 ? kAttributeLetters[bit] : '_';
  return letters;
}

}  // namespace

bool dirFilterTakes(std::string_view filter, int attribute) {
  const auto has = [filter](char letter) {
    return filter.find(letter) != std::string_view::npos ||
           filter.find(static_cast<char>(letter - 'A' + 'a')) != std::string_view::npos;
  };
  if (has('N') && attribute == 0) return true;
  for (std::size_t bit = 0; bit < kAttributeLetters.size(); ++bit)
    if ((attribute >> bit) & 1 && has(kAttributeLetters[bit])) return true;
  return false;
}

namespace {

std::string rightAligned(std::string text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

void DTAENTRY(std::string_view buffer, FileEntry& entry) {
  entry.attribute = static_cast<int>(byteAt(buffer, 21));
  const unsigned t = wordAt(buffer, 22);
  const unsigned seconds = 2 * (t & 31), minutes = (t >> 5) & 63;
  unsigned hours = (t >> 11) & 31;
  const char* half = "am";
  if (hours > 11) {
    hours -= 12;
    half = "pm";
  }
  if (hours == 0) hours = 12;
  char text[32];
  std::snprintf(text, sizeof text, "%2u:%02u:%02u%s", hours, minutes, seconds, half);
  entry.time = text;
  const unsigned d = wordAt(buffer, 24);
  std::snprintf(text, sizeof text, "%2u-%02u-%04u", (d >> 5) & 15, d & 31, 1980 + (d >> 9));
  entry.date = text;
  entry.size = static_cast<std::uint32_t>(wordAt(buffer, 26) | wordAt(buffer, 28) << 16);
  std::string name;
  for (std::size_t at = 30; at < buffer.size() && buffer[at] != '\0'; ++at) name += buffer[at];
  name.resize(std::max(name.size(), kNameWidth), ' ');
  entry.name = name;
}

void READDIR(platform::Machine& machine, std::string& pattern, DirTable& table,
             std::string_view filter, int& count) {
  count = 0;
  if (pattern.empty()) {
    std::string folder;
    CURDIR(machine, folder);
    pattern = folder + (!folder.empty() && folder.back() == '\\' ? "*.*" : "\\*.*");
  }
  // One row stays for the empty name after the last entry.
  const std::size_t room = table.empty() ? 0 : table.size() - 1;
  std::string buffer;
  int error = 0;
  FINDFIRST(machine, pattern, buffer, error, kMaskAll);
  while (error == 0 && static_cast<std::size_t>(count) < room) {
    FileEntry entry;
    DTAENTRY(buffer, entry);
    if (dirFilterTakes(filter, entry.attribute)) {
      DirRow& row = table[static_cast<std::size_t>(count)];
      ++count;
      row[kDirName] = entry.name;
      row[kDirDate] = entry.date;
      row[kDirTime] = entry.time;
      row[kDirSize] = " " + std::to_string(entry.size);
      row[kDirAttributes] = attributeLetters(entry.attribute);
    }
    FINDNEXT(machine, pattern, buffer, error, kMaskAll);
  }
  if (static_cast<std::size_t>(count) < table.size())
    table[static_cast<std::size_t>(count)][kDirName].clear();
}

int dirListWidth(int layout) {
  return layout == 1 ? 21 : layout == 2 ? 45 : layout == 3 ? 53 : 14;
}

std::string_view dirListTitle(int layout) {
  switch (layout) {
    case 1:
      return "[FileName  -  Size]";
    case 2:
      return "[FileName  -   Size   -   Date   -   Time]";
    case 3:
      return "[FileName  -   Size   -   Date   -   Time  -   Attr]";
    default:
      return "[FileName]";
  }
}

std::string dirListLine(const DirRow& row, int layout) {
  const std::string& name = row[kDirName];
  if (layout < 1 || layout > 3) return name;
  const std::string& letters = row[kDirAttributes];
  std::string size = row[kDirSize];
  if (!size.empty() && size[0] == ' ') size.erase(0, 1);
  if (letters.find('D') != std::string::npos) {
    size = "  <DIR>";
  } else if (letters.find('V') != std::string::npos) {
    size = "  <VOL>";
  }
  // A size of more than 7 digits takes its room from the blanks (and the name's padding)
  // before it, so that no digit is lost and the columns after it stay in place.
  std::string line = name + "  ";
  const std::size_t sizeEnd = kNameWidth + 2 + kSizeWidth;
  size = rightAligned(size, kSizeWidth);
  line.resize(sizeEnd > size.size() ? sizeEnd - size.size() : 0, ' ');
  line += size;
  if (layout >= 2) line += "  " + row[kDirDate] + "  " + row[kDirTime];
  if (layout == 3) line += "  " + letters;
  return line;
}

void DIRLIST(console::Console& con, int top, int left, int itemFg, int frameFg, int bg, int style,
             int layout, int& rows, const DirTable& table, int& chosen, std::string& marks) {
  if (table.empty() || table[0][kDirName].empty()) return;
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < table.size() && i < kMaxEntries && !table[i][kDirName].empty(); ++i)
    lines.push_back(dirListLine(table[i], layout));
  const int count = static_cast<int>(lines.size());
  rows = std::min(rows, count);
  PICKLIST(con, top, left, itemFg, frameFg, bg, style, count, rows, dirListWidth(layout), lines,
           dirListTitle(layout), chosen, marks);
}

}  // namespace toolkit
