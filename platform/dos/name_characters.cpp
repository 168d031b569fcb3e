#include "platform/dos/name_characters.h"

#include <clocale>
#include <cwctype>

namespace platform {
namespace {

// The lead bytes of multi-byte sequences: how many bytes follow, the bits the lead keeps,
// and the least value that needs that many (anything less is an overlong form).
struct SequenceKind {
  unsigned char firstLead, lastLead;
  std::size_t bytes;
  unsigned char leadBits;
  char32_t least;
};
constexpr SequenceKind kSequences[] = {
    {0xC2, 0xDF, 2, 0x1F, 0x80},
    {0xE0, 0xEF, 3, 0x0F, 0x800},
    {0xF0, 0xF4, 4, 0x07, 0x10000},
};

bool isAscii(char32_t value) {
  return value < 0x80;
}

bool isSurrogate(char32_t value) {
  return value >= 0xD800 && value <= 0xDFFF;
}

// The locale is made once and never changed, so its tables may be read from any thread.
locale_t caseTables() {
  static const locale_t tables = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  return tables;
}

}  // namespace

NameCharacter firstCharacter(std::string_view text) {
  const auto byteAt = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byteAt(0);
  const NameCharacter notUtf8{kNotUtf8 + lead, 1};
  if (lead < 0x80) return {lead, 1};
  for (const SequenceKind& kind : kSequences) {
    if (lead < kind.firstLead || lead > kind.lastLead) continue;
    if (text.size() < kind.bytes) return notUtf8;
    char32_t value = lead & kind.leadBits;
    for (std::size_t i = 1; i < kind.bytes; ++i) {
      if ((byteAt(i) & 0xC0) != 0x80) return notUtf8;
      value = (value << 6) | (byteAt(i) & 0x3F);
    }
    if (value < kind.least || value >= kNotUtf8 || isSurrogate(value)) return notUtf8;
    return {value, kind.bytes};
  }
  return notUtf8;
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += firstCharacter(text.substr(at)).bytes) ++count;
  return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t n = 0; n < count && at < text.size(); ++n)
    at += firstCharacter(text.substr(at)).bytes;
  return text.substr(0, at);
}

char32_t foldedCase(char32_t value) {
  if (isAscii(value)) return value >= 'A' && value <= 'Z' ? value + ('a' - 'A') : value;
  if (value >= kNotUtf8) return value;
  const locale_t tables = caseTables();
  if (tables == locale_t{}) return value;
  // Upper, then lower: final sigma and sigma, capital sharp s and sharp s come together.
  const wint_t upper = towupper_l(static_cast<wint_t>(value), tables);
  const wint_t lower = towlower_l(upper, tables);
  if (isAscii(upper) || isAscii(lower)) return value;
  return static_cast<char32_t>(lower);
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    const NameCharacter first = firstCharacter(a), second = firstCharacter(b);
    if (foldedCase(first.value) != foldedCase(second.value)) return false;
    a.remove_prefix(first.bytes);
    b.remove_prefix(second.bytes);
  }
  return a.empty() && b.empty();
}

}  // namespace platform
