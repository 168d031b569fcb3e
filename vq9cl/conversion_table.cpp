#include "vq9cl/conversion_table.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "console/number_text.h"

namespace vq9cl {
namespace {

constexpr const char* kAmount = "What is the amount? ";
constexpr const char* kTemperature = "What is the temperature? ";

using F = Formula;

constexpr std::array<Conversion, 24> kConversions = {{
    {1, 1, "Inches - Millimeters", kAmount, "inches =", F::Single, 25.4f, "millimeters"},
    {1, 2, "Inches - Meters", kAmount, "inches =", F::Single, 0.03f, "meters"},
    {1, 3, "Feet - Meters", kAmount, "feet =", F::Single, 0.31f, "meters"},
    {1, 4, "Miles - Kilometers", kAmount, "miles =", F::Single, 1.61f, "kilometers"},
    {1, 6, "TSP - Milliliters", kAmount, "teaspoons =", F::Integer, 5, "milliliters"},
    {1, 7, "TBS - Milliliters", kAmount, "tablespoons =", F::Integer, 15, "milliliters"},
    {1, 8, "Pints - Liters", kAmount, "pints =", F::Single, 0.47f, "liters"},
    {1, 9, "Quarts - Liters", kAmount, "quarts =", F::Single, 0.95f, "liters"},
    {1, 10, "Gallons - Liters", kAmount, "gallons =", F::Single, 3.79f, "liters"},
    {1, 12, "Ounces - Grams", kAmount, "ounces =", F::Single, 28.35f, "grams"},
    {1, 13, "Pounds - Kilograms", kAmount, "pounds =", F::Single, 0.45f, "kilograms"},
    {1, 15, "Fahrenheit - Celsius", kTemperature, "\xF8 fahrenheit =", F::FahrenheitToCelsius, 0,
     "\xF8 celsius"},
    {2, 1, "Millimeters - Inches", kAmount, "millimeters =", F::Double, 0.04f, "inches"},
    {2, 2, "Meters - Inches", kAmount, "meters =", F::Double, 39.37f, "inches"},
    {2, 3, "Meters - Feet", kAmount, "meters =", F::Double, 3.28f, "feet"},
    {2, 4, "Kilometers - Miles", kAmount, "kilometers =", F::Double, 0.62f, "miles"},
    {2, 6, "Milliliters - TSP", kAmount, "milliliters =", F::Double, 0.2f, "teaspoons"},
    {2, 7, "Milliliters - TBS", kAmount, "milliliters =", F::Double, 0.07f, "tablespoons"},
    {2, 8, "Liters - Pints", kAmount, "liters =", F::Double, 2.11f, "pints"},
    {2, 9, "Liters - Quarts", kAmount, "liters =", F::Double, 1.06f, "quarts"},
    {2, 10, "Liters - Gallons", kAmount, "liters =", F::Double, 0.26f, "gallons"},
    {2, 12, "Grams - Ounces", kAmount, "grams =", F::Double, 0.04f, "ounces"},
    {2, 13, "Kilograms - Pounds", kAmount, "kilograms =", F::Double, 2.2f, "pounds"},
    {2, 15, "Celsius - Fahrenheit", kTemperature, "\xF8 celsius =", F::CelsiusToFahrenheit, 0,
     "\xF8 fahrenheit"},
}};

template <typename Int>
std::optional<Int> fitting(std::int64_t value) {
  if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
    return std::nullopt;
  }
  return static_cast<Int>(value);
}

// The result as the standard number text, or nullopt when an integer step overflows.
std::optional<std::string> printedResult(const Conversion& c, std::int32_t amount) {
  switch (c.formula) {
    case Formula::Single: {
      const float product = static_cast<float>(amount) * c.factor;
      return console::printedSingle(product);
    }
    case Formula::Double:
      return console::printedDouble(static_cast<double>(amount) * static_cast<double>(c.factor));
    case Formula::Integer: {
      const auto product = fitting<std::int16_t>(std::int64_t{amount} * std::lround(c.factor));
      if (!product) return std::nullopt;
      return console::printedInteger(*product);
    }
    case Formula::FahrenheitToCelsius: {
      const auto times5 = fitting<std::int16_t>(std::int64_t{amount} * 5);
      if (!times5) return std::nullopt;
      const auto shifted = fitting<std::int16_t>(std::int64_t{*times5} - 160);
      if (!shifted) return std::nullopt;
      return console::printedSingle(std::floor(static_cast<float>(*shifted) / 9.0f));
    }
    case Formula::CelsiusToFahrenheit: {
      const auto times9 = fitting<std::int32_t>(std::int64_t{amount} * 9);
      if (!times9) return std::nullopt;
      return console::printedDouble(std::floor(static_cast<double>(*times9) / 5.0 + 32.0));
    }
  }
  return std::nullopt;
}

}  // namespace

std::span<const Conversion> conversions() {
  return kConversions;
}

const Conversion* findConversion(int menu, int item) {
  for (const Conversion& c : kConversions) {
    if (c.menu == menu && c.item == item) return &c;
  }
  return nullptr;
}

bool readsLongAmount(const Conversion& conversion) {
  return conversion.menu == 2;
}

bool isTemperature(const Conversion& conversion) {
  return conversion.formula == Formula::FahrenheitToCelsius ||
         conversion.formula == Formula::CelsiusToFahrenheit;
}

ConversionAnswer convertAmount(const Conversion& conversion, std::int32_t amount) {
  const std::optional<std::string> result = printedResult(conversion, amount);
  if (!result) return {false, kAmountOutOfRange};
  return {true, console::printedInteger(amount) + conversion.sourceLabel + *result +
                    conversion.targetLabel};
}

}  // namespace vq9cl
