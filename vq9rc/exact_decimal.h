#pragma once
// The exact decimal value of a binary floating-point number, worked out on decimal digits
// (a small big integer of our own), never through a wider float.

#include <cstdint>
#include <string>

namespace vq9rc {

// significand x 2^binaryExponent (significand above 0) in scientific form: its significant
// digits with a point after the first (none for one digit), no trailing zeros, "e", the
// exponent's sign and digits: "1e+0", "1.5e-1", "-2.5e+2".
std::string exactScientific(bool negative, std::uint64_t significand, int binaryExponent);

}  // namespace vq9rc
