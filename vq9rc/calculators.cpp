/*
 * Builds Calculator objects by pairing a prompt with a function that turns an answer into a Reply.
 * The whole number calculators go through integerReply, and the others pass the answer on to the
 * Roman and float conversions. Only the one for any base keeps state between answers.
 */
#include "vq9rc/calculators.h"

#include <memory>

#include "vq9rc/bases.h"
#include "vq9rc/roman.h"

namespace vq9rc {
namespace {

Reply integerReply(std::string_view answer, int base, char prefixLetter) {
  const ReadInteger read = readInteger(answer, base, prefixLetter);
  if (!read.value) return refusedReply(read.fault);
  return acceptedReply(integerResult(*read.value, base));
}

}  // namespace

Calculator baseCalculator(int base) {
  struct Prompt {
    int base;
    const char* text;
    char prefixLetter;
  };
  static constexpr Prompt kPrompts[] = {{10, "Decimal number:", 0},
                                        {16, "Hexadecimal number:", 'x'},
                                        {8, "Octal number:", 'o'},
                                        {2, "Binary number:", 'b'}};
  // A base that is not in the table keeps this decimal entry, and the answer is then read as
  // decimal too, since evaluate uses prompt.base.
  Prompt prompt = kPrompts[0];
  for (const Prompt& p : kPrompts) {
    if (p.base == base) prompt = p;
  }
  return Calculator{[prompt] { return std::string(prompt.text); },
                    [prompt](std::string_view answer) {
                      return integerReply(answer, prompt.base, prompt.prefixLetter);
                    }};
}

Calculator anyBaseCalculator() {
  // The base taken stays for the rest of the loop.
  const auto base = std::make_shared<int>(0);
  // Both functions hold the same shared integer, so a base stored by evaluate shows in the next
  // prompt. 0 means that no base is taken yet; readBase never returns it.
  return Calculator{[base] {
                      return *base == 0 ? std::string("Base (2 to 36):")
                                        : "Number in base " + std::to_string(*base) + ":";
                    },
                    [base](std::string_view answer) {
                      // No prefix is recognised here: in base 16 "0x1F" is refused at the "x", and
                      // in base 36 "x" is a digit.
                      if (*base != 0) return integerReply(answer, *base, 0);
                      const std::optional<int> read = readBase(answer);
                      if (!read) return refusedReply("Base must be 2 to 36");
                      *base = *read;
                      // Accepting without texts clears the result rows, and the next prompt asks
                      // for a number.
                      return acceptedReply({});
                    }};
}

Calculator arabicToRomanCalculator() {
  return Calculator{[] { return std::string("Arabic number (1 to 3999):"); }, arabicToRoman};
}

Calculator romanToArabicCalculator() {
  return Calculator{[] { return std::string("Roman numeral:"); }, romanToArabic};
}

Calculator decimalToBitsCalculator(Precision precision) {
  return Calculator{
      [] { return std::string("Decimal number:"); },
      [precision](std::string_view answer) { return decimalToBits(answer, precision); }};
}

Calculator bitsToFloatCalculator(Precision precision) {
  return Calculator{
      [] { return std::string("Hexadecimal bits:"); },
      [precision](std::string_view answer) { return bitsToFloat(answer, precision); }};
}

}  // namespace vq9rc
