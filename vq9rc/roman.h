#pragma once
// Roman numerals from 1 to 3999 both ways, in their standard form only.

#include <optional>
#include <string>
#include <string_view>

#include "vq9rc/calculator_screen.h"

namespace vq9rc {

inline constexpr int kLargestRoman = 3999;

// The standard form of 1 to 3999 (1994 is MCMXCIV); "" outside that range.
std::string romanOf(int number);

// The value of a standard form (letters in either case); nothing for any other text.
std::optional<int> standardRomanValue(std::string_view numeral);

// The usual reading of letters that are all numerals (a letter is subtracted when the next
// is worth more, added otherwise: IIX is 10), when it gives 1 to 3999; nothing else.
std::optional<int> additiveRomanValue(std::string_view numeral);

// The two calculators' replies.
Reply arabicToRoman(std::string_view answer);
Reply romanToArabic(std::string_view answer);

}  // namespace vq9rc
