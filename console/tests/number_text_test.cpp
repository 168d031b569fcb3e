#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using console::printedDouble;
using console::printedInteger;
using console::printedSingle;
using console::strDouble;
using console::strInteger;
using console::strSingle;

struct SingleCase {
  float value;
  const char* text;
};

TEST(NumberText, SinglesRoundToSevenDigitsAndKeepFixedFormWhileItFits) {
  const SingleCase cases[] = {
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {5.0f, " 5"},
      {-5.0f, "-5"},
      {0.1f, " .1"},
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {3.1f, " 3.1"},
      {0.3048f * 10, " 3.048"},
      {32767 * 25.4f, " 832281.8"},
      {1234567.0f, " 1234567"},
      {9999999.0f, " 9999999"},
      {1e7f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"},
      {-12345678.0f, "-1.234568E+07"},
      {9999999.5f, " 1E+07"},  // rounds up into the exponent form
      {1e38f, " 1E+38"},
      {std::numeric_limits<float>::max(), " 3.402823E+38"},
      {0.01f, " .01"},
      {1.0f / 30.0f, " 3.333334E-02"},  // 8 digits after the point
      {0.0123456f, " .0123456"},
      {1e-7f, " .0000001"},
      {1.1e-6f, " .0000011"},
      {1.1e-7f, " 1.1E-07"},
      {1e-8f, " 1E-08"},
      {-1e-8f, "-1E-08"},
      {1e-30f, " 1E-30"},
      {2540.0f, " 2540"},
      {123456.75f, " 123456.8"},
      {1234566.5f, " 1234567"},  // an exact half rounds away from zero
      {-1234566.5f, "-1234567"},
  };
  for (const auto& c : cases) EXPECT_EQ(strSingle(c.value), c.text) << c.value;
}

struct DoubleCase {
  double value;
  const char* text;
};

TEST(NumberText, DoublesShowSixteenDigitsAndTheDExponent) {
  const DoubleCase cases[] = {
      {0.0, " 0"},
      {212.0, " 212"},
      {-1.0, "-1"},
      {0.1, " .1"},
      {1.0 / 3.0, " .3333333333333333"},
      {static_cast<double>(0.62f), " .6200000047683716"},
      {static_cast<double>(0.04f), " 3.999999910593033D-02"},
      {static_cast<double>(0.04f) * 100, " 3.999999910593033"},
      {static_cast<double>(39.37f), " 39.36999893188477"},
      {static_cast<double>(1.3f), " 1.299999952316284"},
      {1234567890123456.0, " 1234567890123456"},
      {1e16, " 1D+16"},
      {-1.5e300, "-1.5D+300"},
      {1e-16, " .0000000000000001"},
      {1e-17, " 1D-17"},
      {123456789012.5, " 123456789012.5"},
      {1234567890123456.5, " 1234567890123457"},
  };
  for (const auto& c : cases) EXPECT_EQ(strDouble(c.value), c.text) << c.value;
}

TEST(NumberText, IntegersAndThePrintedFormsTrailingBlank) {
  EXPECT_EQ(strInteger(0), " 0");
  EXPECT_EQ(strInteger(32767), " 32767");
  EXPECT_EQ(strInteger(-32768), "-32768");
  EXPECT_EQ(strInteger(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(printedInteger(10), " 10 ");
  EXPECT_EQ(printedInteger(-3), "-3 ");
  EXPECT_EQ(printedSingle(3.1f), " 3.1 ");
  EXPECT_EQ(printedSingle(1e7f), " 1E+07 ");
  EXPECT_EQ(printedDouble(-0.5), "-.5 ");
}

}  // namespace
