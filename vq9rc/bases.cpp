/*
 * Parses a typed whole number into a sign and a 64-bit magnitude, then lays the value out as
 * result rows in several bases and widths. Keeping the sign apart lets one type hold both -2^63
 * and 2^64 - 1. readInteger settles that range, and the result functions assume it, taking
 * negative values through their two's complement bits.
 */
#include "vq9rc/bases.h"

#include <limits>

namespace vq9rc {
namespace {

constexpr std::uint64_t kMaxMagnitude = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;  // magnitude of -2^63
constexpr int kDecimalRow = 7, kHexRow = 8, kOctalRow = 9, kBaseRow = 10, kBinaryRow = 11;
constexpr int kBitsRow = 12, kFirstWidthRow = 14, kCharacterRow = 19;
constexpr int kBitsColumn = 5;
constexpr int kHexDigits64 = 16, kOctalDigits64 = 22;
constexpr int kLargestByte = 255;

// The digit's value, or -1 for a character that is no digit of any base.
int digitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
  return -1;
}

bool ignored(char ch) {
  return ch == ' ' || ch == '_';
}

// The index of the first character from `from` on that is not ignored (or the size).
std::size_t nextSignificant(std::string_view text, std::size_t from) {
  while (from < text.size() && ignored(text[from])) ++from;
  return from;
}

char lower(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// magnitude * base + digit, false when it does not fit 64 bits.
bool appendDigit(std::uint64_t& magnitude, int base, int digit) {
  const auto b = static_cast<std::uint64_t>(base);
  const auto d = static_cast<std::uint64_t>(digit);
  // Dividing the limit avoids a product that could wrap unnoticed. In base 10 with digit 6 the
  // limit is 1844674407370955160, so 1844674407370955161 is refused; with digit 5 the limit is one
  // higher and the same magnitude passes, giving 2^64 - 1.
  if (magnitude > (kMaxMagnitude - d) / b) return false;
  magnitude = magnitude * b + d;
  return true;
}

// Moves the width's top bit up to bit 63 and shifts back, so that copies of it fill the upper
// bits: 200 in 8 bits comes back as -56. The width must be 1 to 64.
std::int64_t signedReading(std::uint64_t lowBits, int bits) {
  const int shift = 64 - bits;
  return static_cast<std::int64_t>(lowBits << shift) >> shift;
}

}  // namespace

ReadInteger readInteger(std::string_view answer, int base, char prefixLetter) {
  Integer value;
  std::size_t at = nextSignificant(answer, 0);
  if (at < answer.size() && answer[at] == '-') {
    value.negative = true;
    at = nextSignificant(answer, at + 1);
  }
  // The "0" is passed over only when the prefix letter follows. Otherwise it stays as a digit, so
  // "0" reads as 0, while "0x" alone ends as "No digits".
  if (prefixLetter != 0 && at < answer.size() && answer[at] == '0') {
    const std::size_t letter = nextSignificant(answer, at + 1);
    if (letter < answer.size() && lower(answer[letter]) == prefixLetter) at = letter + 1;
  }
  int digits = 0;
  bool overflow = false;
  for (; at < answer.size(); ++at) {
    const char ch = answer[at];
    if (ignored(ch)) continue;
    const int digit = digitValue(ch);
    if (digit < 0 || digit >= base) {
      return {std::nullopt, "Not a base " + std::to_string(base) + " digit: " + std::string(1, ch)};
    }
    ++digits;
    // After an overflow the loop still looks at the remaining characters, because a wrong digit
    // further right is reported ahead of "Overflow".
    if (!overflow) overflow = !appendDigit(value.magnitude, base, digit);
  }
  if (digits == 0) return {std::nullopt, "No digits"};
  if (overflow || (value.negative && value.magnitude > kMostNegative)) {
    return {std::nullopt, "Overflow"};
  }
  // A sign left on zero would print as "-0" and make byteGroups show eight bytes.
  if (value.magnitude == 0) value.negative = false;  // "-0" is 0
  return {value, ""};
}

std::optional<int> readBase(std::string_view answer) {
  if (answer.empty()) return std::nullopt;
  int base = 0;
  for (const char ch : answer) {
    if (ch < '0' || ch > '9') return std::nullopt;
    base = base * 10 + (ch - '0');
    if (base > 36) return std::nullopt;  // also keeps a long answer from overflowing
  }
  if (base < 2) return std::nullopt;
  return base;
}

std::string digitsIn(std::uint64_t magnitude, int base, std::size_t width) {
  static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string reversed;
  const auto b = static_cast<std::uint64_t>(base);
  // The remainders come lowest digit first, and the loop runs once even for 0. With width 8, 10 in
  // base 2 gives "0101", is padded to "01010000" and is returned as "00001010". A base of 1 would
  // never end.
  do {
    reversed += kDigits[magnitude % b];
    magnitude /= b;
  } while (magnitude != 0);
  if (reversed.size() < width) reversed.append(width - reversed.size(), '0');
  return std::string(reversed.rbegin(), reversed.rend());
}

std::string byteGroups(const Integer& value) {
  const std::uint64_t bits = value.bits();
  int bytes = 1;
  if (value.negative) {
    bytes = 8;
  } else {
    while (bytes < 8 && (bits >> (8 * bytes)) != 0) ++bytes;
  }
  std::string groups;
  for (int byte = bytes - 1; byte >= 0; --byte) {
    if (!groups.empty()) groups += ' ';
    groups += digitsIn((bits >> (8 * byte)) & 0xFF, 2, 8);
  }
  return groups;
}

std::string widthReading(const Integer& value, int bits) {
  // Width 64 has its own case because shifting a 64-bit value by 64 is undefined.
  const std::uint64_t unsignedLimit = bits == 64 ? kMaxMagnitude : (std::uint64_t{1} << bits) - 1;
  const std::uint64_t negativeLimit = std::uint64_t{1} << (bits - 1);
  // A value fits when either reading can hold it, so 8 bits take -128 to 255. Both 200 and -56
  // give "unsigned 200  signed -56".
  const bool fits =
      value.negative ? value.magnitude <= negativeLimit : value.magnitude <= unsignedLimit;
  if (!fits) return "does not fit";
  const std::uint64_t low = value.bits() & unsignedLimit;
  return "unsigned " + std::to_string(low) + "  signed " + std::to_string(signedReading(low, bits));
}

std::vector<ResultText> integerResult(const Integer& value, int base) {
  const std::string sign = value.negative ? "-" : "";
  const std::uint64_t m = value.magnitude;
  const std::uint64_t bits = value.bits();
  std::vector<ResultText> texts;
  addLabelled(texts, kDecimalRow, "Decimal", sign + digitsIn(m, 10));
  addLabelled(texts, kHexRow, "Hexadecimal",
              value.negative ? digitsIn(bits, 16, kHexDigits64) : digitsIn(m, 16));
  addLabelled(texts, kOctalRow, "Octal",
              value.negative ? digitsIn(bits, 8, kOctalDigits64) : digitsIn(m, 8));
  if (base != 2 && base != 8 && base != 10 && base != 16) {
    addLabelled(texts, kBaseRow, "Base " + std::to_string(base), sign + digitsIn(m, base));
  }
  // The label stands alone because eight groups take 71 columns: they fit from column 5, but not
  // from the value column.
  addLabelled(texts, kBinaryRow, "Binary", "");
  texts.push_back({kBitsRow, kBitsColumn, byteGroups(value)});
  const int widths[] = {8, 16, 32, 64};
  for (int i = 0; i < 4; ++i) {
    addLabelled(texts, kFirstWidthRow + i, std::to_string(widths[i]) + "-bit",
                widthReading(value, widths[i]));
  }
  if (!value.negative && m <= kLargestByte) {
    addLabelled(texts, kCharacterRow, "Character", std::string(1, static_cast<char>(m)));
  }
  return texts;
}

}  // namespace vq9rc
