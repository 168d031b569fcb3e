#pragma once
// The arithmetic of "Floats": IEEE-754 singles and doubles from a decimal (rounded to
// nearest, ties to even, by std::from_chars) or from their bits, and their result rows:
// the shortest round-trip decimal (std::to_chars), the fields and the exact expansion.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vq9rc/calculator_screen.h"

namespace vq9rc {

enum class Precision { Single, Double };

// The bits of a decimal answer, or its fault.
struct ReadFloat {
  bool accepted = false;
  std::uint64_t bits = 0;  // a single's in the low 32
  std::string note;        // "Overflow: stored as infinity", "Underflow: stored as zero"
};

// An optional sign, digits with an optional point (at least one digit), an optional
// exponent; or "inf", "infinity" or "nan" in any case with an optional sign.
ReadFloat readDecimal(std::string_view answer, Precision precision);

// The rows of a value given by its bits.
std::vector<ResultText> floatResult(std::uint64_t bits, Precision precision);

// "Single To Bits" / "Double To Bits" and "Bits To Single" / "Bits To Double".
Reply decimalToBits(std::string_view answer, Precision precision);
Reply bitsToFloat(std::string_view answer, Precision precision);

// The value's exact decimal in scientific form, or "0", "-0", "infinity", "-infinity", "NaN".
std::string exactlyText(std::uint64_t bits, Precision precision);

}  // namespace vq9rc
