#pragma once
// The 24 unit conversions: one table row each, and the arithmetic and printed line of a row.

#include <cstdint>
#include <span>
#include <string>

namespace vq9cl {

// How the amount is read and the result formed.
enum class Formula {
  Single,               // 16-bit amount times the factor, rounded to single precision
  Double,               // 32-bit amount times the single factor widened to double
  Integer,              // 16-bit amount times a whole factor in 16-bit arithmetic
  FahrenheitToCelsius,  // floor((A * 5 - 160) / 9): 16-bit product, single result
  CelsiusToFahrenheit,  // floor(A * 9 / 5 + 32): 32-bit product, double result
};

struct Conversion {
  int menu;
  int item;
  const char* menuText;
  const char* prompt;
  const char* sourceLabel;
  Formula formula;
  float factor;  // the single-precision value nearest to the decimal factor
  const char* targetLabel;
};

std::span<const Conversion> conversions();
// The row of this menu and item, or nullptr (a separator, or no such item).
const Conversion* findConversion(int menu, int item);

// True when the amount is read as a 32-bit integer, false for a 16-bit one.
bool readsLongAmount(const Conversion& conversion);
bool isTemperature(const Conversion& conversion);

// What a conversion shows for an amount: the result line, or, when the product does not
// fit the integer width the arithmetic uses, a message in its place.
struct ConversionAnswer {
  bool fits = true;
  std::string line;
};
ConversionAnswer convertAmount(const Conversion& conversion, std::int32_t amount);

inline constexpr const char* kAmountOutOfRange = "That amount is too large for this conversion.";

}  // namespace vq9cl
