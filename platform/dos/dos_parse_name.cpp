// DOS function 29h: a file name parsed into the fields of a file control block.
#include <cctype>
#include <string_view>

#include "platform/dos/dos.h"

namespace platform {
namespace {

bool isWhite(char c) {
  return c == ' ' || c == '\t';
}

// Skipped before a name when the mode says so.
bool isSeparator(char c) {
  return isWhite(c) || std::string_view(":.;,=+").find(c) != std::string_view::npos;
}

// Ends a name (the dot ends only the name part, see below).
bool isTerminator(char c) {
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || isSeparator(c) ||
         std::string_view("\"/\\[]<>|").find(c) != std::string_view::npos;
}

// A part up to its first "*", which stands for all the rest.
std::string partText(std::string_view part, bool& wildcards) {
  const std::size_t star = part.find('*');
  if (star != std::string_view::npos) part = part.substr(0, star + 1);
  if (part.find_first_of("*?") != std::string_view::npos) wildcards = true;
  return std::string(part);
}

}  // namespace

ParseResult Dos::parseFileName(std::string_view text, std::size_t start, std::uint8_t mode,
                               FileNameFields& fields) const {
  ParseResult result;
  std::size_t at = start;
  while (at < text.size() && isWhite(text[at])) ++at;
  if (mode & kParseSkipSeparators) {
    while (at < text.size() && isSeparator(text[at])) ++at;
  }
  if (at + 1 < text.size() && text[at + 1] == ':' &&
      std::isalpha(static_cast<unsigned char>(text[at]))) {
    fields.drive = std::toupper(static_cast<unsigned char>(text[at])) - 'A' + 1;
    if (!drives_.mapped(fields.drive - 1)) result.status = 0xFF;
    at += 2;
  } else if (!(mode & kParseKeepDrive)) {
    fields.drive = 0;
  }
  // The word runs to the first terminator other than ".", and splits at its last ".".
  std::size_t end = at;
  while (end < text.size() && (text[end] == '.' || !isTerminator(text[end]))) ++end;
  const std::string_view word = text.substr(at, end - at);
  const std::size_t dot = word.rfind('.');
  const std::string_view name = word.substr(0, dot);
  bool wildcards = false;
  if (!name.empty() || !(mode & kParseKeepName)) fields.name = partText(name, wildcards);
  if (dot != std::string_view::npos) {
    fields.extension = partText(word.substr(dot + 1), wildcards);
  } else if (!(mode & kParseKeepExtension)) {
    fields.extension.clear();
  }
  if (wildcards && result.status == 0) result.status = 1;
  result.end = end;
  return result;
}

}  // namespace platform
