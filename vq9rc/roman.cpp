/*
 * Converts whole numbers to Roman numerals and back through one table of letter groups. Reading is
 * done in two stages: a loose pass adds and subtracts letters, then the result is written out
 * again and must match what was typed. An answer that passes only the loose stage is refused, with
 * its standard form as a note.
 */
#include "vq9rc/roman.h"

namespace vq9rc {
namespace {

constexpr int kResultRow = 7;
constexpr std::string_view kRangeFault = "Roman numerals run from 1 to 3999";
constexpr std::string_view kNotStandard = "Not a standard Roman numeral";

struct Numeral {
  std::string_view letters;
  int value;
};
// The falling order matters, with each subtractive pair ahead of the smaller single letters: if D
// came before CM, 900 would be written DCCCC.
constexpr Numeral kNumerals[] = {{"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400}, {"C", 100},
                                 {"XC", 90},  {"L", 50},   {"XL", 40}, {"X", 10},   {"IX", 9},
                                 {"V", 5},    {"IV", 4},   {"I", 1}};

// The worth of one letter (either case), 0 for a letter that is no numeral.
int letterValue(char ch) {
  switch (ch) {
    case 'I':
    case 'i':
      return 1;
    case 'V':
    case 'v':
      return 5;
    case 'X':
    case 'x':
      return 10;
    case 'L':
    case 'l':
      return 50;
    case 'C':
    case 'c':
      return 100;
    case 'D':
    case 'd':
      return 500;
    case 'M':
    case 'm':
      return 1000;
    default:
      return 0;
  }
}

std::string upperCase(std::string_view text) {
  std::string upper(text);
  for (char& ch : upper) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return upper;
}

}  // namespace

std::string romanOf(int number) {
  if (number < 1 || number > kLargestRoman) return "";
  std::string roman;
  for (const Numeral& numeral : kNumerals) {
    // 1994 takes M (994 left), CM (94), XC (4) and IV (0).
    while (number >= numeral.value) {
      roman += numeral.letters;
      number -= numeral.value;
    }
  }
  return roman;
}

std::optional<int> additiveRomanValue(std::string_view numeral) {
  if (numeral.empty()) return std::nullopt;
  long total = 0;  // at most 78 letters of 1000 each: no overflow
  for (std::size_t i = 0; i < numeral.size(); ++i) {
    const int worth = letterValue(numeral[i]);
    if (worth == 0) return std::nullopt;
    // Past the end the next worth is 0, so the last letter is added. A next letter that is no
    // numeral also gives 0 here and is refused on the following turn.
    const int next = i + 1 < numeral.size() ? letterValue(numeral[i + 1]) : 0;
    total += next > worth ? -worth : worth;
  }
  if (total < 1 || total > kLargestRoman) return std::nullopt;
  return static_cast<int>(total);
}

std::optional<int> standardRomanValue(std::string_view numeral) {
  const std::optional<int> value = additiveRomanValue(numeral);
  // IIX reads as 10, but 10 is written X, so it fails; "mcmxciv" passes because it is compared in
  // upper case.
  if (value && romanOf(*value) == upperCase(numeral)) return value;
  return std::nullopt;
}

Reply arabicToRoman(std::string_view answer) {
  int number = 0;
  for (const char ch : answer) {
    if (ch < '0' || ch > '9') return refusedReply(std::string(kRangeFault));
    number = number * 10 + (ch - '0');
    // Testing after each digit keeps number at 39999 or less, so a long answer cannot overflow the
    // int.
    if (number > kLargestRoman) return refusedReply(std::string(kRangeFault));
  }
  // An empty answer skips the loop and is refused here, like "0" and "000".
  if (number < 1) return refusedReply(std::string(kRangeFault));
  std::vector<ResultText> texts;
  addLabelled(texts, kResultRow, "Roman numeral", romanOf(number));
  return acceptedReply(std::move(texts));
}

Reply romanToArabic(std::string_view answer) {
  if (const std::optional<int> value = standardRomanValue(answer)) {
    std::vector<ResultText> texts;
    addLabelled(texts, kResultRow, "Arabic number", std::to_string(*value));
    return acceptedReply(std::move(texts));
  }
  std::string note;
  if (const std::optional<int> read = additiveRomanValue(answer)) {
    // For IIX this gives "Standard form of 10: X".
    note = "Standard form of " + std::to_string(*read) + ": " + romanOf(*read);
  }
  return refusedReply(std::string(kNotStandard), note);
}

}  // namespace vq9rc
