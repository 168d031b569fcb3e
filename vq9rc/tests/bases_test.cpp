// "Bases": reading a number in its base (prefixes, separators, signs, the extremes and one
// past them, bad digits) and the result rows.

#include "vq9rc/bases.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using vq9rc::Integer;

// An accepted answer's decimal text, or the fault.
std::string outcome(const std::string& answer, int base, char prefix) {
  const vq9rc::ReadInteger read = vq9rc::readInteger(answer, base, prefix);
  // The "fault: " in front keeps a refusal from being mistaken for a number's text.
  if (!read.value) return "fault: " + read.fault;
  // Sign and magnitude are printed apart, so both 2^64 - 1 and -2^63 come out without a signed
  // type that would have to hold them.
  return (read.value->negative ? "-" : "") + std::to_string(read.value->magnitude);
}

// Without a sign a value may reach 2^64 - 1, with a minus it may go down to -2^63; rows at these
// limits stand next to rows one past them. A wrong digit outranks an overflow, even one that
// happens earlier in the text: the long run of nines ending in "x" must be faulted for the "x".
TEST(ReadInteger, OfEveryBaseSignSeparatorPrefixAndExtreme) {
  const struct {
    int base;
    // The letter that may follow a leading 0, in either case. With 0 the base has no prefix, so
    // "0x10" in base 10 fails at its "x".
    char prefix;
    const char* answer;
    const char* expected;
  } cases[] = {
      {10, 0, "255", "255"},
      {10, 0, "-1", "-1"},
      {10, 0, "-0", "0"},
      {10, 0, "1_000 000", "1000000"},
      {10, 0, "000000000000000000000000042", "42"},
      {10, 0, "18446744073709551615", "18446744073709551615"},
      {10, 0, "18446744073709551616", "fault: Overflow"},
      {10, 0, "-9223372036854775808", "-9223372036854775808"},
      {10, 0, "-9223372036854775809", "fault: Overflow"},
      {10, 0, "99999999999999999999999x", "fault: Not a base 10 digit: x"},
      {10, 0, "12a", "fault: Not a base 10 digit: a"},
      {10, 0, "0x10", "fault: Not a base 10 digit: x"},
      {10, 0, "--5", "fault: Not a base 10 digit: -"},
      {10, 0, "5-", "fault: Not a base 10 digit: -"},
      {10, 0, "1.5", "fault: Not a base 10 digit: ."},
      {10, 0, "\x82", "fault: Not a base 10 digit: \x82"},
      {10, 0, "-", "fault: No digits"},
      {10, 0, "_ _", "fault: No digits"},
      {16, 'x', "0x1F", "31"},
      {16, 'x', "0X1f", "31"},
      {16, 'x', "- 0x_ff", "-255"},
      {16, 'x', "0b1", "177"},  // no prefix here: the digits 0, B and 1
      {16, 'x', "ffff_ffff_ffff_ffff", "18446744073709551615"},
      {16, 'x', "1_0000_0000_0000_0000", "fault: Overflow"},
      {16, 'x', "-8000000000000000", "-9223372036854775808"},
      {16, 'x', "-8000000000000001", "fault: Overflow"},
      {16, 'x', "0x", "fault: No digits"},
      {16, 'x', "1g", "fault: Not a base 16 digit: g"},
      {16, 'x', "0x0x1", "fault: Not a base 16 digit: x"},
      {8, 'o', "0o17", "15"},
      {8, 'o', "0O 17", "15"},
      {8, 'o', "1777777777777777777777", "18446744073709551615"},
      {8, 'o', "2000000000000000000000", "fault: Overflow"},
      {8, 'o', "8", "fault: Not a base 8 digit: 8"},
      {8, 'o', "0x7", "fault: Not a base 8 digit: x"},
      {2, 'b', "0b101", "5"},
      {2, 'b', "0B 1111_1111", "255"},
      {2, 'b', "-1000000000000000000000000000000000000000000000000000000000000000",
       "-9223372036854775808"},
      {2, 'b', "10000000000000000000000000000000000000000000000000000000000000000",
       "fault: Overflow"},
      {2, 'b', "012", "fault: Not a base 2 digit: 2"},
      {36, 0, "zz", "1295"},
      {36, 0, "Z_z", "1295"},
      {36, 0, "3w5e11264sgsf", "18446744073709551615"},
      {36, 0, "3w5e11264sgsg", "fault: Overflow"},
      {36, 0, "0x1", "1189"},  // Any Base has no prefix: x is a digit of base 36
      {36, 0, "a+", "fault: Not a base 36 digit: +"},
      {3, 0, "3", "fault: Not a base 3 digit: 3"},
  };
  for (const auto& c : cases) {
    // All rows share this line, so the base and the answer are printed to tell which one failed;
    // EXPECT lets the remaining rows run.
    EXPECT_EQ(outcome(c.answer, c.base, c.prefix), c.expected) << c.base << " " << c.answer;
  }
}

// Both limits are tested from each side: 2 and 36 pass, 1 and 37 do not. "010" must be ten, not
// octal eight, and the long run of nines must be refused, not wrapped into the range.
TEST(ReadBase, TakesAWholeNumberFromTwoTo36) {
  const struct {
    const char* answer;
    int base;  // 0: refused
  } cases[] = {{"2", 2},  {"36", 36}, {"010", 10}, {"1", 0}, {"0", 0},
               {"37", 0}, {"-2", 0},  {"2.0", 0},  {"x", 0}, {"99999999999999999999", 0}};
  for (const auto& c : cases) {
    // value_or turns a refusal into 0, which is no valid base, so one column can hold both
    // outcomes.
    EXPECT_EQ(vq9rc::readBase(c.answer).value_or(0), c.base) << c.answer;
  }
}

// A value is shown as the two readings of its bits at one width: 200 in 8 bits is unsigned 200 and
// signed 200 - 256 = -56. It fits up to 2^bits - 1 when positive and down to -2^(bits - 1) when
// negative, so 256 and -129 fall outside 8 bits.
TEST(WidthReading, UnsignedAndSignedOrDoesNotFit) {
  const struct {
    // A sign flag and a magnitude: {true, 128} is -128.
    Integer value;
    int bits;
    const char* text;
  } cases[] = {
      {{false, 200}, 8, "unsigned 200  signed -56"},
      {{false, 255}, 8, "unsigned 255  signed -1"},
      {{false, 256}, 8, "does not fit"},
      {{true, 128}, 8, "unsigned 128  signed -128"},
      {{true, 129}, 8, "does not fit"},
      {{false, 65535}, 16, "unsigned 65535  signed -1"},
      {{true, 2147483648}, 32, "unsigned 2147483648  signed -2147483648"},
      {{false, 4294967296}, 32, "does not fit"},
      {{true, 1}, 64, "unsigned 18446744073709551615  signed -1"},
      {{false, 9223372036854775808u},
       64,
       "unsigned 9223372036854775808  signed -9223372036854775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vq9rc::widthReading(c.value, c.bits), c.text) << c.value.magnitude << " " << c.bits;
  }
}

// A value that is not negative takes as few whole bytes as it needs, but at least one, so 0 is
// still eight digits. A negative value is written as its 64-bit two's complement, which is why -2
// fills eight bytes.
TEST(ByteGroups, TheWholeBytesThatHoldTheValue) {
  EXPECT_EQ(vq9rc::byteGroups({false, 0}), "00000000");
  EXPECT_EQ(vq9rc::byteGroups({false, 5}), "00000101");
  EXPECT_EQ(vq9rc::byteGroups({false, 256}), "00000001 00000000");
  EXPECT_EQ(vq9rc::byteGroups({true, 2}),
            "11111111 11111111 11111111 11111111 11111111 11111111 11111111 11111110");
}

// The text at (row, col) of a result, "" when there is none.
std::string textAt(const std::vector<vq9rc::ResultText>& texts, int row, int col) {
  for (const auto& t : texts) {
    if (t.row == row && t.col == col) return t.text;
  }
  // An expected "" therefore passes when no text stands at that position, which is how the tests
  // check that a row is absent.
  return "";
}

// 1295 is 35 x 36 + 35, so its base 36 row reads -ZZ, with sign and magnitude. The hexadecimal and
// octal rows show the 64-bit two's complement instead, and the 16-bit row takes 65536 - 1295 =
// 64241 as its unsigned reading. Row 19, the character, must be missing for a negative value.
TEST(IntegerResult, RowsOfANegativeValueInBase36) {
  const auto texts = vq9rc::integerResult({true, 1295}, 36);
  const struct {
    int row, col;
    const char* text;
  } expected[] = {
      {7, 5, "Decimal"},
      {7, 20, "-1295"},
      {8, 5, "Hexadecimal"},
      {8, 20, "FFFFFFFFFFFFFAF1"},
      {9, 5, "Octal"},
      {9, 20, "1777777777777777775361"},
      {10, 5, "Base 36"},
      {10, 20, "-ZZ"},
      {11, 5, "Binary"},
      {14, 5, "8-bit"},
      {14, 20, "does not fit"},
      {15, 20, "unsigned 64241  signed -1295"},
      {19, 5, ""},
  };
  for (const auto& e : expected) EXPECT_EQ(textAt(texts, e.row, e.col), e.text) << e.row;
  // Nine characters cover the first byte and the blank after it. A missing row gives "" and fails
  // the comparison without throwing.
  EXPECT_EQ(textAt(texts, 12, 5).substr(0, 9), "11111111 ");
}

// Row 10 is for a base that has no row of its own, so base 16 leaves it out while base 3 writes
// 256 as 100111 (243 + 9 + 3 + 1). The character row stops after 255.
TEST(IntegerResult, TheBaseRowOnlyForAnOtherBaseAndTheCharacterFor0To255) {
  EXPECT_EQ(textAt(vq9rc::integerResult({false, 65}, 16), 10, 5), "");
  EXPECT_EQ(textAt(vq9rc::integerResult({false, 65}, 16), 19, 20), "A");
  // Built by count, because a "\0" literal would turn into an empty string.
  EXPECT_EQ(textAt(vq9rc::integerResult({false, 0}, 10), 19, 20), std::string(1, '\0'));
  EXPECT_EQ(textAt(vq9rc::integerResult({false, 256}, 3), 10, 20), "100111");
  EXPECT_EQ(textAt(vq9rc::integerResult({false, 256}, 3), 19, 5), "");
  EXPECT_EQ(textAt(vq9rc::integerResult({false, 31}, 10), 8, 20), "1F");
}

// Any value written in any base reads back as itself, signs and the extremes included.
TEST(ReadInteger, RandomValuesInEveryBaseReadBack) {
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(1992);
  for (int i = 0; i < 20'000; ++i) {
    // i % 35 runs from 0 to 34, which gives the bases 2 to 36.
    const int base = 2 + i % 35;
    // The shift spreads the values over all bit lengths; unshifted 64-bit random numbers would
    // nearly all be huge.
    Integer value{i % 3 == 0, random() >> (i % 64)};
    // A negative magnitude may not pass 2^63. Anything larger is still below 2^64, so one halving
    // is enough.
    if (value.negative && value.magnitude > (std::uint64_t{1} << 63)) value.magnitude >>= 1;
    // "-0" reads back as plain 0, so a negative zero would fail the sign comparison.
    if (value.magnitude == 0) value.negative = false;
    const std::string text = (value.negative ? "-" : "") + vq9rc::digitsIn(value.magnitude, base);
    const vq9rc::ReadInteger read = vq9rc::readInteger(text, base, 0);
    // ASSERT leaves the test here, before the lines below use a value that does not exist.
    ASSERT_TRUE(read.value) << text << " in base " << base << ": " << read.fault;
    EXPECT_EQ(read.value->negative, value.negative) << text;
    EXPECT_EQ(read.value->magnitude, value.magnitude) << text;
  }
}

}  // namespace
