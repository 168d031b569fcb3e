#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "console/number_text.h"

namespace {

struct ParseCase {
  const char* entry;
  bool ok;
  bool overflow;
  double value;
};

void expectCases(const std::vector<ParseCase>& cases, const auto& parse) {
  for (const auto& c : cases) {
    const console::ParsedNumber n = parse(c.entry);
    EXPECT_EQ(n.ok, c.ok) << '"' << c.entry << '"';
    EXPECT_EQ(n.overflow, c.overflow) << '"' << c.entry << '"';
    if (c.ok && !c.overflow) {
      EXPECT_EQ(n.value, c.value) << '"' << c.entry << '"';
    }
  }
}

TEST(NumberParse, SixteenBitIntegers) {
  expectCases(
      {
          {"", true, false, 0},
          {"   ", true, false, 0},
          {"12", true, false, 12},
          {"  -3 ", true, false, -3},
          {"+7", true, false, 7},
          {"32767", true, false, 32767},
          {"-32768", true, false, -32768},
          {"32768", true, true, 0},
          {"-32769", true, true, 0},
          {"1E3", true, false, 1000},
          {"1D3", true, false, 1000},
          {"1e9", true, true, 0},
          {"2.5", true, false, 2},  // halves to even, as the runtime converted
          {"3.5", true, false, 4},
          {"32767.5", true, true, 0},
          {"&H1F", true, false, 31},
          {"&hFFFF", true, false, -1},
          {"&O17", true, false, 15},
          {"abc", false, false, 0},
          {"12abc", false, false, 0},
          {"1 2", false, false, 0},
          {"1,2", false, false, 0},
          {"-", false, false, 0},
          {".", false, false, 0},
          {"5%", false, false, 0},
          {"&H", false, false, 0},
          {"&HZZ", false, false, 0},
      },
      [](const char* e) { return console::parseInteger(e, -32768, 32767); });
}

TEST(NumberParse, LongIntegers) {
  expectCases(
      {
          {"2147483647", true, false, 2147483647.0},
          {"-2147483648", true, false, -2147483648.0},
          {"2147483648", true, true, 0},
          {"1999331", true, false, 1999331},
      },
      [](const char* e) { return console::parseInteger(e, INT32_MIN, INT32_MAX); });
}

TEST(NumberParse, SinglesAndDoubles) {
  expectCases(
      {
          {"1.5", true, false, 1.5},
          {".5", true, false, 0.5},
          {"5.", true, false, 5},
          {"-.25", true, false, -0.25},
          {"0.1", true, false, static_cast<double>(0.1f)},
          {"1E38", true, false, static_cast<double>(1e38f)},
          {"1E39", true, true, 0},
          {"-1e39", true, true, 0},
          {"1E-99", true, false, 0},
          {"2.5D-3", true, false, static_cast<double>(2.5e-3f)},
          {"1E", true, false, 1},
          {"1E+", true, false, 1},
          {"E5", false, false, 0},
          {"1.2.3", false, false, 0},
      },
      [](const char* e) { return console::parseReal(e, true); });
  expectCases(
      {
          {"0.1", true, false, 0.1},
          {"1E39", true, false, 1e39},
          {"1D308", true, false, 1e308},
          {"1D309", true, true, 0},
          {"1D-400", true, false, 0},
      },
      [](const char* e) { return console::parseReal(e, false); });
}

}  // namespace
