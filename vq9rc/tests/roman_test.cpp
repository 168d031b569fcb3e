// "Roman": the standard forms both ways, the refused forms and the standard form offered.

#include "vq9rc/roman.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Roman, StandardFormsOfASpreadOfValuesReadBack) {
  const struct {
    int value;
    const char* roman;
  } cases[] = {{1, "I"},           {4, "IV"},         {9, "IX"},        {14, "XIV"},
               {40, "XL"},         {90, "XC"},        {400, "CD"},      {444, "CDXLIV"},
               {900, "CM"},        {1994, "MCMXCIV"}, {2024, "MMXXIV"}, {3888, "MMMDCCCLXXXVIII"},
               {3999, "MMMCMXCIX"}};
  for (const auto& c : cases) {
    EXPECT_EQ(vq9rc::romanOf(c.value), c.roman) << c.value;
    // A refused form gives no value and so reads as 0, which is outside 1 to 3999 and can't pass
    // for a right answer.
    EXPECT_EQ(vq9rc::standardRomanValue(c.roman).value_or(0), c.value) << c.roman;
  }
  EXPECT_EQ(vq9rc::standardRomanValue("mcmxciv").value_or(0), 1994);
  // Every value from 1 to 3999 goes there and back.
  for (int value = 1; value <= vq9rc::kLargestRoman; ++value) {
    // ASSERT stops at the first value that fails, instead of reporting up to 3999 of them.
    ASSERT_EQ(vq9rc::standardRomanValue(vq9rc::romanOf(value)).value_or(0), value) << value;
  }
}

TEST(Roman, NonStandardFormsAreRefusedWithTheStandardFormWhereTheyAddUp) {
  // The note comes from adding up the letters, each one subtracted when the next is larger: IC is
  // 100 - 1 = 99, and IIX is 1 - 1 + 10 = 10. It stays empty where no standard form exists, as for
  // MMMM (4000), or where a character is not a Roman digit, as in XIZ and "X I".
  const struct {
    const char* answer;
    const char* note;
  } cases[] = {
      {"IIII", "Standard form of 4: IV"},
      {"IC", "Standard form of 99: XCIX"},
      {"VX", "Standard form of 5: V"},
      {"IIX", "Standard form of 10: X"},
      {"xm", "Standard form of 990: CMXC"},
      {"VV", "Standard form of 10: X"},
      {"MMMM", ""},
      {"MMMMCMXCIX", ""},
      {"XIZ", ""},
      {"X I", ""},
      {"IM", "Standard form of 999: CMXCIX"},
  };
  for (const auto& c : cases) {
    const vq9rc::Reply reply = vq9rc::romanToArabic(c.answer);
    EXPECT_FALSE(reply.accepted) << c.answer;
    EXPECT_EQ(reply.message, "Not a standard Roman numeral") << c.answer;
    EXPECT_EQ(reply.note, c.note) << c.answer;
  }
  // A field full of I's (77 of them) adds up without overflow.
  EXPECT_EQ(vq9rc::romanToArabic(std::string(77, 'I')).note, "Standard form of 77: LXXVII");
}

TEST(Roman, ArabicAnswersAreDigitsFrom1To3999) {
  // Leading zeros don't count, however many there are, while a sign, a point or an exponent is
  // refused. The long row of nines must be refused as too large and not wrap round into the range.
  const struct {
    const char* answer;
    const char* roman;  // "": refused
  } cases[] = {{"012", "XII"},
               {"1", "I"},
               {"3999", "MMMCMXCIX"},
               {"0000000000000000000000001994", "MCMXCIV"},
               {"0", ""},
               {"4000", ""},
               {"-5", ""},
               {"12.0", ""},
               {"1e3", ""},
               {"99999999999999999999999", ""}};
  for (const auto& c : cases) {
    const vq9rc::Reply reply = vq9rc::arabicToRoman(c.answer);
    if (*c.roman == '\0') {
      EXPECT_FALSE(reply.accepted) << c.answer;
      EXPECT_EQ(reply.message, "Roman numerals run from 1 to 3999");
    } else {
      // ASSERT here and on the size, because texts[0] and texts[1] are read next and would be out
      // of range after a refusal.
      ASSERT_TRUE(reply.accepted) << c.answer;
      ASSERT_EQ(reply.texts.size(), 2u);
      EXPECT_EQ(reply.texts[0].text, "Roman numeral");
      EXPECT_EQ(reply.texts[1].col, 20);
      EXPECT_EQ(reply.texts[1].text, c.roman);
    }
  }
}

}  // namespace
