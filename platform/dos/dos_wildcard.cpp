// DOS wildcard matching of host names, which may be longer than 8.3.
#include <string_view>

#include "platform/dos/dos.h"
#include "platform/dos/name_characters.h"

namespace platform {
namespace {

struct NameParts {
  std::string_view name;
  std::string_view extension;
};

// Host names with several dots split at the last one; a name without a dot has no extension.
NameParts splitAtLastDot(std::string_view text) {
  const std::size_t dot = text.rfind('.');
  if (dot == std::string_view::npos) return {text, {}};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

bool allQuestionMarks(std::string_view part) {
  return !part.empty() && part.find_first_not_of('?') == std::string_view::npos;
}

// One part: "*" matches the rest; a part of "?" as wide as DOS's field (8 or 3, as "*"
// gives) matches any length; otherwise "?" matches one character, or the blank padding
// of DOS's field past the end of the name.
bool partMatches(std::string_view pattern, std::string_view name, std::size_t dosWidth) {
  if (pattern.size() >= dosWidth && allQuestionMarks(pattern)) return true;
  while (!pattern.empty()) {
    const NameCharacter wanted = firstCharacter(pattern);
    pattern.remove_prefix(wanted.bytes);
    if (wanted.value == '*') return true;
    if (name.empty()) {
      if (wanted.value != '?') return false;
      continue;
    }
    const NameCharacter given = firstCharacter(name);
    name.remove_prefix(given.bytes);
    if (wanted.value != '?' && foldedCase(wanted.value) != foldedCase(given.value)) return false;
  }
  return name.empty();
}

}  // namespace

bool wildcardMatch(const std::string& pattern, const std::string& name) {
  const NameParts wanted = splitAtLastDot(pattern);
  const NameParts given = splitAtLastDot(name);
  return partMatches(wanted.name, given.name, 8) &&
         partMatches(wanted.extension, given.extension, 3);
}

}  // namespace platform
