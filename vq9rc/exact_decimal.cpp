#include "vq9rc/exact_decimal.h"

#include <vector>

namespace vq9rc {
namespace {

// A natural number as decimal limbs of 9 digits each, the lowest first.
class Natural {
 public:
  explicit Natural(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kLimbBase));
      value /= kLimbBase;
    } while (value != 0);
  }

  // Times a factor of at most 2^32: every product and carry stays within 64 bits.
  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % kLimbBase);
      carry = product / kLimbBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
      carry /= kLimbBase;
    }
  }

  // Times factor^count, in steps as large as one multiply takes.
  void multiplyByPower(std::uint32_t factor, int count, std::uint32_t largestStep, int stepCount) {
    for (; count >= stepCount; count -= stepCount) multiply(largestStep);
    for (; count > 0; --count) multiply(factor);
  }

  std::string digits() const {
    std::string text = std::to_string(limbs_.back());
    for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
      const std::string part = std::to_string(*limb);
      text.append(kLimbDigits - part.size(), '0');
      text += part;
    }
    return text;
  }

 private:
  static constexpr std::uint64_t kLimbBase = 1'000'000'000;
  static constexpr std::size_t kLimbDigits = 9;
  std::vector<std::uint32_t> limbs_;
};

constexpr std::uint32_t kTwoToThe31 = std::uint32_t{1} << 31;
constexpr std::uint32_t kFiveToThe13 = 1'220'703'125;

}  // namespace

std::string exactScientific(bool negative, std::uint64_t significand, int binaryExponent) {
  // m x 2^e is m x 2^e for e >= 0 and m x 5^-e / 10^-e for e < 0: a whole number of
  // decimal digits and a power of ten.
  Natural whole(significand);
  int tenPower = 0;
  if (binaryExponent >= 0) {
    whole.multiplyByPower(2, binaryExponent, kTwoToThe31, 31);
  } else {
    whole.multiplyByPower(5, -binaryExponent, kFiveToThe13, 13);
    tenPower = binaryExponent;
  }
  std::string digits = whole.digits();
  const int exponent = static_cast<int>(digits.size()) - 1 + tenPower;
  digits.erase(digits.find_last_not_of('0') + 1);
  std::string text = negative ? "-" : "";
  text += digits[0];
  if (digits.size() > 1) text += "." + digits.substr(1);
  text += exponent < 0 ? "e-" : "e+";
  text += std::to_string(exponent < 0 ? -exponent : exponent);
  return text;
}

}  // namespace vq9rc
