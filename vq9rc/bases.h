#pragma once
// The arithmetic of "Bases": a whole number read in a base from 2 to 36 with 64-bit
// overflow checks (no floating point anywhere), and its result rows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vq9rc/calculator_screen.h"

namespace vq9rc {

// A value from -9223372036854775808 to 18446744073709551615: a sign and a magnitude.
struct Integer {
  bool negative = false;
  std::uint64_t magnitude = 0;
  // The value's 64-bit two's complement (the value itself when it is not negative).
  std::uint64_t bits() const { return negative ? 0 - magnitude : magnitude; }
};

// An answer read, or the message that refuses it.
struct ReadInteger {
  std::optional<Integer> value;
  std::string fault;
};

// An optional "-", then "0" and prefixLetter (either case; 0 for none) when given, then
// digits of the base (letters in either case from 11 on); blanks and "_" are ignored
// anywhere. The first fault from the left: "Not a base N digit: C", then "No digits", then
// "Overflow".
ReadInteger readInteger(std::string_view answer, int base, char prefixLetter);

// "Any Base"'s first answer: a whole number from 2 to 36 in decimal digits, or nothing.
std::optional<int> readBase(std::string_view answer);

// The magnitude in the base, upper-case digits, no leading zeros ("0" for 0); with a width,
// padded with zeros to it.
std::string digitsIn(std::uint64_t magnitude, int base, std::size_t width = 0);

// The bits of the whole bytes that hold the value (all 64 for a negative value), in groups
// of 8 separated by blanks.
std::string byteGroups(const Integer& value);

// "unsigned U  signed S" of the value's low bits of this width, or "does not fit".
std::string widthReading(const Integer& value, int bits);

// The result rows of a value read in this base: decimal, hexadecimal, octal, the base
// itself when it is none of 2, 8, 10 and 16, binary, the four widths and the character.
std::vector<ResultText> integerResult(const Integer& value, int base);

}  // namespace vq9rc
