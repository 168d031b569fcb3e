#include "vq9cl/conversion_table.h"

#include <gtest/gtest.h>

#include <set>

namespace vq9cl {
namespace {

struct Case {
  int menu, item;
  std::int32_t amount;
  const char* line;
};

// Every conversion, with the edge values of its arithmetic: the empty entry (0), the
// 16-bit limits, the single factor's representation error in the double rows, and the
// rounding toward minus infinity of the temperature rows.
const Case kCases[] = {
    {1, 1, 100, " 100 inches = 2540 millimeters"},
    {1, 1, 32767, " 32767 inches = 832281.8 millimeters"},
    {1, 1, -32768, "-32768 inches =-832307.2 millimeters"},
    {1, 2, 10, " 10 inches = .3 meters"},
    {1, 3, 10, " 10 feet = 3.1 meters"},
    {1, 3, 0, " 0 feet = 0 meters"},
    {1, 4, 100, " 100 miles = 161 kilometers"},
    {1, 6, 3, " 3 teaspoons = 15 milliliters"},
    {1, 6, 6553, " 6553 teaspoons = 32765 milliliters"},
    {1, 6, -6553, "-6553 teaspoons =-32765 milliliters"},
    {1, 7, 2, " 2 tablespoons = 30 milliliters"},
    {1, 7, 2184, " 2184 tablespoons = 32760 milliliters"},
    {1, 8, 1, " 1 pints = .47 liters"},
    {1, 9, 4, " 4 quarts = 3.8 liters"},
    {1, 10, 1, " 1 gallons = 3.79 liters"},
    {1, 12, 16, " 16 ounces = 453.6 grams"},
    {1, 13, 100, " 100 pounds = 45 kilograms"},
    {1, 15, 100, " 100 \xF8 fahrenheit = 37 \xF8 celsius"},
    {1, 15, 0, " 0 \xF8 fahrenheit =-18 \xF8 celsius"},
    {1, 15, -40, "-40 \xF8 fahrenheit =-40 \xF8 celsius"},
    {1, 15, 32, " 32 \xF8 fahrenheit = 0 \xF8 celsius"},
    {1, 15, 6553, " 6553 \xF8 fahrenheit = 3622 \xF8 celsius"},
    {1, 15, -6521, "-6521 \xF8 fahrenheit =-3641 \xF8 celsius"},
    {2, 1, 100, " 100 millimeters = 3.999999910593033 inches"},
    {2, 2, 1, " 1 meters = 39.36999893188477 inches"},
    {2, 3, 1, " 1 meters = 3.279999971389771 feet"},
    {2, 4, 1, " 1 kilometers = .6200000047683716 miles"},
    {2, 4, 0, " 0 kilometers = 0 miles"},
    {2, 6, 5, " 5 milliliters = 1.000000014901161 teaspoons"},
    {2, 7, 100, " 100 milliliters = 7.000000029802322 tablespoons"},
    {2, 8, 1, " 1 liters = 2.109999895095825 pints"},
    {2, 9, 1, " 1 liters = 1.059999942779541 quarts"},
    {2, 10, 1, " 1 liters = .2599999904632568 gallons"},
    {2, 12, 100, " 100 grams = 3.999999910593033 ounces"},
    {2, 13, 1, " 1 kilograms = 2.200000047683716 pounds"},
    {2, 13, 2147483647, " 2147483647 kilograms = 4724464125.8 pounds"},
    {2, 15, 37, " 37 \xF8 celsius = 98 \xF8 fahrenheit"},
    {2, 15, 100, " 100 \xF8 celsius = 212 \xF8 fahrenheit"},
    {2, 15, -18, "-18 \xF8 celsius =-1 \xF8 fahrenheit"},
    {2, 15, 238609294, " 238609294 \xF8 celsius = 429496761 \xF8 fahrenheit"},
};

TEST(ConversionTable, PrintedLines) {
  for (const Case& c : kCases) {
    const Conversion* conversion = findConversion(c.menu, c.item);
    ASSERT_NE(conversion, nullptr) << c.menu << "," << c.item;
    const ConversionAnswer answer = convertAmount(*conversion, c.amount);
    EXPECT_TRUE(answer.fits) << c.line;
    EXPECT_EQ(answer.line, c.line) << conversion->menuText << " of " << c.amount;
  }
}

TEST(ConversionTable, ProductsThatDoNotFitGetTheMessage) {
  const Case kRefused[] = {
      {1, 6, 6554, ""},  {1, 6, -6554, ""},  {1, 7, 2185, ""},       {1, 7, -2185, ""},
      {1, 15, 6554, ""}, {1, 15, -6522, ""}, {2, 15, 238609295, ""}, {2, 15, -238609295, ""},
  };
  for (const Case& c : kRefused) {
    const ConversionAnswer answer = convertAmount(*findConversion(c.menu, c.item), c.amount);
    EXPECT_FALSE(answer.fits) << c.menu << "," << c.item << " of " << c.amount;
    EXPECT_EQ(answer.line, kAmountOutOfRange);
  }
}

TEST(ConversionTable, EveryItemOfBothMenusButTheSeparators) {
  std::set<std::pair<int, int>> seen;
  for (const Conversion& c : conversions()) seen.insert({c.menu, c.item});
  EXPECT_EQ(seen.size(), 24u);
  for (int menu : {1, 2}) {
    for (int item = 1; item <= 15; ++item) {
      const bool separator = item == 5 || item == 11 || item == 14;
      EXPECT_EQ(findConversion(menu, item) == nullptr, separator) << menu << "," << item;
    }
  }
  EXPECT_EQ(findConversion(3, 1), nullptr);
}

TEST(ConversionTable, AmountWidthsAndTemperatureRows) {
  EXPECT_FALSE(readsLongAmount(*findConversion(1, 1)));
  EXPECT_TRUE(readsLongAmount(*findConversion(2, 1)));
  EXPECT_TRUE(isTemperature(*findConversion(1, 15)));
  EXPECT_TRUE(isTemperature(*findConversion(2, 15)));
  EXPECT_FALSE(isTemperature(*findConversion(2, 13)));
  EXPECT_STREQ(findConversion(1, 15)->prompt, "What is the temperature? ");
  EXPECT_STREQ(findConversion(2, 4)->prompt, "What is the amount? ");
}

}  // namespace
}  // namespace vq9cl
