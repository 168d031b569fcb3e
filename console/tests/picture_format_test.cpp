#include <gtest/gtest.h>

#include "console/number_text.h"

namespace {

struct PictureCase {
  const char* picture;
  double value;
  const char* text;
};

TEST(PictureFormat, DigitFieldsWithThousandsAndLiteralText) {
  const PictureCase cases[] = {
      {"##,### seconds ", 36300, "36,300 seconds "},
      {"##,### seconds ", 36300.4, "36,300 seconds "},
      {"##,### seconds ", 5, "     5 seconds "},
      {"##,### seconds ", 999, "   999 seconds "},
      {"##,### seconds ", 1000, " 1,000 seconds "},
      {"(or #,### minutes", 605, "(or   605 minutes"},
      {"(or #,### minutes", 1439.99, "(or 1,440 minutes"},
      {" or ## full hours) ", 10, " or 10 full hours) "},
      {" or ## full hours) ", 0, " or  0 full hours) "},
      {"######", 123, "   123"},
      {"######", -45, "   -45"},
      {"######", 0, "     0"},
      {"######", 999999, "999999"},
      {"######", 1234567, "%1234567"},
      {"######", -123456, "%-123456"},
      {"############", 4294967295.0, "  4294967295"},
      {"############", -1234567890, " -1234567890"},
      {"#,###", 1234567, "%1,234,567"},
      {"##", 2.5, " 3"},  // halves away from zero
      {"##", -2.5, "-3"},
      {"##", 99.5, "%100"},
      {"##", -0.4, " 0"},
      {"##.##", 3.14159, " 3.14"},
      {"##.##", 0.5, " 0.50"},
      {"#.##", -0.5, "-.50"},
      {".##", 0.125, ".13"},
      {"##.#", 99.96, "%100.0"},
      {"no field", 5, "no field"},
      {"## and ##", 7, " 7 and "},  // a second field takes no value: output stops there
  };
  for (const auto& c : cases)
    EXPECT_EQ(console::formatUsing(c.picture, c.value), c.text) << c.picture << " " << c.value;
}

}  // namespace
