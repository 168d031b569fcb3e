#include "srcprint/include_rule.h"

namespace srcprint {
namespace {

struct Prefix {
  std::string_view text;  // built at start from "{$" or "(*$" and "I" or "i"
  std::size_t tested;     // the offset of the tested character from the prefix
};

const Prefix kPrefixes[] = {{"{$I", 3}, {"(*$I", 4}, {"{$i", 3}, {"(*$i", 4}};

constexpr std::size_t kLongestName = 66;

}  // namespace

bool ISINCLUDE(std::string_view line) {
  for (const Prefix& prefix : kPrefixes) {
    const std::size_t at = line.find(prefix.text);
    if (at == std::string_view::npos) continue;
    const std::size_t tested = at + prefix.tested;
    if (tested >= line.size()) return false;
    return line[tested] != '+' && line[tested] != '-';
  }
  return false;
}

std::string INCLUDENAME(std::string_view line) {
  std::size_t at = line.find("$I");
  if (at == std::string_view::npos) at = line.find("$i");
  if (at == std::string_view::npos) return "";
  std::size_t start = at + 2;
  while (start < line.size() && line[start] == ' ') ++start;
  std::size_t end = start;
  while (end < line.size() && line[end] != ' ' && line[end] != '}' && line[end] != '*' &&
         end - start < kLongestName) {
    ++end;
  }
  return std::string(line.substr(start, end - start));
}

}  // namespace srcprint
