// "Floats": decimals to bits (rounded to nearest, ties to even), bits to values, and the
// rows. The table's bits, shortest forms and exact expansions come from Python's struct and
// decimal modules (float_cases.py writes its rows).

#include "vq9rc/floats.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using vq9rc::Precision;

// The values stand in column 20 and the later rows of a long expansion in column 1. A position
// without text gives "".
std::string textAt(const std::vector<vq9rc::ResultText>& texts, int row, int col) {
  for (const auto& t : texts) {
    if (t.row == row && t.col == col) return t.text;
  }
  return "";
}

// The rows cover the places where reading can go wrong: signed zeros, the smallest and largest
// values of both formats, a tie, and numbers past either end. 0.1 appears in both precisions
// because its nearest single and nearest double differ, and 1e39 because it overflows a single yet
// is an ordinary double.
TEST(Floats, DecimalsAgreeWithPythonsStructAndDecimal) {
  const struct {
    Precision precision;
    const char* answer;
    const char* bits;
    // The shortest decimal that reads back to the same bits, not the text typed: 4.9e-324 comes
    // back as 5e-324, and 16777217 as 16777216.
    const char* stored;
    // Empty unless the number overflowed or underflowed; a typed "inf" is no overflow and has no
    // note.
    const char* note;
    const char* exactly;
  } cases[] = {
      {Precision::Single, "0", "00000000", "0", "", "0"},
      {Precision::Single, "-0", "80000000", "-0", "", "-0"},
      {Precision::Single, "1e-45", "00000001", "1e-45", "",
       "1."
       "4012984643248170709237295832899161312802619418765157717570682838897910826858606014866381883"
       "6212158203125e-45"},
      {Precision::Single, "3.4028235e38", "7F7FFFFF", "3.4028235e+38", "",
       "3.4028234663852885981170418348451692544e+38"},
      {Precision::Single, "0.1", "3DCCCCCD", "0.1", "", "1.00000001490116119384765625e-1"},
      {Precision::Single, "1e39", "7F800000", "inf", "Overflow: stored as infinity", "infinity"},
      {Precision::Single, "nan", "7FC00000", "nan", "", "NaN"},
      {Precision::Single, "-inf", "FF800000", "-inf", "", "-infinity"},
      {Precision::Single, "1e-50", "00000000", "0", "Underflow: stored as zero", "0"},
      {Precision::Single, "16777217", "4B800000", "16777216", "", "1.6777216e+7"},
      {Precision::Single, "-2.5e2", "C37A0000", "-250", "", "-2.5e+2"},
      {Precision::Double, "0.1", "3FB999999999999A", "0.1", "",
       "1.000000000000000055511151231257827021181583404541015625e-1"},
      {Precision::Double, "-0", "8000000000000000", "-0", "", "-0"},
      {Precision::Double, "4.9e-324", "0000000000000001", "5e-324", "",
       "4."
       "9406564584124654417656879286822137236505980261432476442558568250067550727020875186529983636"
       "1635992379796564695445717730926656710355939796398774796010781878126300713190311404527845817"
       "1678489821036887186360569987307230500063874091535649843873124733972731696151400317153853980"
       "7412623856559117102665855668676818703956031062493194527159149245532930545654440112748012970"
       "9999541931989409080416563324524757147869014726780159355238611550134803526493472019379026810"
       "7107491703332226844753335720832431936092382893458368060106011506169809753078342277318329247"
       "9049825247307763759272478746560847782037344696995336470179726777175851256605511991315048911"
       "0145103786273816725095583738973359899366480994116420570263709027924276754456522908753868250"
       "6419718265533447265625e-324"},
      {Precision::Double, "1.7976931348623157e308", "7FEFFFFFFFFFFFFF", "1.7976931348623157e+308",
       "",
       "1."
       "7976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863"
       "2766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490"
       "0903893289440758685084551339423045832369032229481658085593321233482747978262041447231687381"
       "77180919299881250404026184124858368e+308"},
      {Precision::Double, "1e39", "48078287F49C4A1D", "1e+39", "",
       "9.99999999999999939709166371603178586112e+38"},
      {Precision::Double, "-NaN", "FFF8000000000000", "-nan", "", "NaN"},
      {Precision::Double, "Infinity", "7FF0000000000000", "inf", "", "infinity"},
      {Precision::Double, "1e400", "7FF0000000000000", "inf", "Overflow: stored as infinity",
       "infinity"},
      {Precision::Double, "-1e-400", "8000000000000000", "-0", "Underflow: stored as zero", "-0"},
      {Precision::Double, "100", "4059000000000000", "100", "", "1e+2"},
      {Precision::Double, ".5", "3FE0000000000000", "0.5", "", "5e-1"},
      {Precision::Double, "5.", "4014000000000000", "5", "", "5e+0"},
  };
  for (const auto& c : cases) {
    const vq9rc::Reply reply = vq9rc::decimalToBits(c.answer, c.precision);
    // Stops at the first refused row, since a refused reply has no result rows to compare.
    ASSERT_TRUE(reply.accepted) << c.answer;
    EXPECT_EQ(textAt(reply.texts, 8, 20), c.bits) << c.answer;
    EXPECT_EQ(textAt(reply.texts, 7, 20), c.stored) << c.answer;
    EXPECT_EQ(reply.note, c.note) << c.answer;
    // Starts from the expected bits and not from the reply, so the expansion is tested even if the
    // reading of the decimal went wrong.
    EXPECT_EQ(vq9rc::exactlyText(std::stoull(c.bits, nullptr, 16), c.precision), c.exactly)
        << c.answer;
  }
}

// The rows stand at the borders between the kinds: the largest subnormals, the smallest normal
// double (biased 1) and the largest finite one (biased 2046). C0490FDB splits into sign 1,
// exponent 128 and fraction 490FDB. 7F800001 shows that any fraction other than zero under a full
// exponent is a NaN, not just the quiet one.
TEST(Floats, TheFieldsOfNormalSubnormalZeroInfinityAndNaN) {
  const struct {
    Precision precision;
    const char* bits;
    const char* sign;
    const char* exponent;
    const char* fraction;
  } cases[] = {
      {Precision::Single, "3F800000", "+", "biased 127, unbiased 0", "000000"},
      {Precision::Single, "C0490FDB", "-", "biased 128, unbiased 1", "490FDB"},
      {Precision::Single, "007FFFFF", "+", "subnormal", "7FFFFF"},
      {Precision::Single, "80000000", "-", "zero", "000000"},
      {Precision::Single, "7F800000", "+", "infinity", "000000"},
      {Precision::Single, "7F800001", "+", "NaN", "000001"},
      {Precision::Double, "0010000000000000", "+", "biased 1, unbiased -1022", "0000000000000"},
      {Precision::Double, "7FEFFFFFFFFFFFFF", "+", "biased 2046, unbiased 1023", "FFFFFFFFFFFFF"},
      {Precision::Double, "800FFFFFFFFFFFFF", "-", "subnormal", "FFFFFFFFFFFFF"},
      {Precision::Double, "FFF8000000000000", "-", "NaN", "8000000000000"},
  };
  for (const auto& c : cases) {
    const vq9rc::Reply reply = vq9rc::bitsToFloat(c.bits, c.precision);
    ASSERT_TRUE(reply.accepted) << c.bits;
    // The typed digits must come back unchanged, a NaN's fraction included. That holds because the
    // row is written from the integer and not from a float.
    EXPECT_EQ(textAt(reply.texts, 8, 20), c.bits);
    EXPECT_EQ(textAt(reply.texts, 9, 20), c.sign) << c.bits;
    EXPECT_EQ(textAt(reply.texts, 10, 20), c.exponent) << c.bits;
    EXPECT_EQ(textAt(reply.texts, 11, 20), c.fraction) << c.bits;
  }
}

TEST(Floats, TheLongestExpansionFillsRows12To21) {
  // The largest subnormal double has 767 significant digits: 774 characters with its point,
  // sign and exponent, of the 781 that columns 20-80 of row 12 and rows 13-21 hold.
  const vq9rc::Reply reply = vq9rc::bitsToFloat("800FFFFFFFFFFFFF", Precision::Double);
  const std::string exactly = vq9rc::exactlyText(0x800FFFFFFFFFFFFF, Precision::Double);
  // The minus, the digits, the point and the five characters of "e-308".
  EXPECT_EQ(exactly.size(), 1u + 767 + 1 + 5);
  EXPECT_EQ(exactly.substr(exactly.size() - 5), "e-308");
  std::string shown = textAt(reply.texts, 12, 20);
  EXPECT_EQ(shown.size(), 61u);
  // Joining the rows in order must rebuild the whole text; a lost or doubled character at a row's
  // edge would show in the comparison.
  for (int row = 13; row <= 21; ++row) shown += textAt(reply.texts, row, 1);
  EXPECT_EQ(shown, exactly);
  // 774 - 61 - 640 leaves 73 characters for row 21, so rows 13 to 20 are full.
  EXPECT_EQ(textAt(reply.texts, 21, 1).size(), exactly.size() - 61 - 8 * 80);
}

// Decimals are held to a narrow form: no hex floats, no comma, no blanks between digits and no
// exponent without digits. Answers given as bits may contain blanks and "_", but no sign, and
// their digits must number exactly 8 or 16 once the prefix is gone: "0x3F8000000" has nine.
TEST(Floats, RefusedAnswers) {
  const struct {
    Precision precision;
    bool bits;  // a "Bits To" answer
    const char* answer;
    const char* message;
  } cases[] = {
      {Precision::Single, false, ".", "Not a number"},
      {Precision::Single, false, "1e", "Not a number"},
      {Precision::Single, false, "1e+", "Not a number"},
      {Precision::Single, false, "--1", "Not a number"},
      {Precision::Single, false, "0x1p3", "Not a number"},
      {Precision::Single, false, "1,5", "Not a number"},
      {Precision::Single, false, "nan(1)", "Not a number"},
      {Precision::Single, false, "infinit", "Not a number"},
      {Precision::Double, false, "1 000", "Not a number"},
      {Precision::Single, true, "3F80000", "8 hex digits for a single"},
      {Precision::Single, true, "0x3F8000000", "8 hex digits for a single"},
      {Precision::Double, true, "3F800000", "16 hex digits for a double"},
      {Precision::Single, true, "3F80000G0", "Not a hexadecimal digit: G"},  // before the length
      {Precision::Single, true, "-3F800000", "Not a hexadecimal digit: -"},
      {Precision::Single, true, "3F8x0000", "Not a hexadecimal digit: x"},
  };
  for (const auto& c : cases) {
    // The two functions take the same arguments, so the flag only picks which one is called.
    const vq9rc::Reply reply = c.bits ? vq9rc::bitsToFloat(c.answer, c.precision)
                                      : vq9rc::decimalToBits(c.answer, c.precision);
    EXPECT_FALSE(reply.accepted) << c.answer;
    EXPECT_EQ(reply.message, c.message) << c.answer;
  }
}

// The prefix may be in either case, and blanks and underscores may stand anywhere among the bits.
// Decimals may have a plus sign in front and a capital "E".
TEST(Floats, AcceptedFormsOfBitsAndDecimals) {
  EXPECT_EQ(textAt(vq9rc::bitsToFloat("0x3f80_0000", Precision::Single).texts, 7, 20), "1");
  EXPECT_EQ(textAt(vq9rc::bitsToFloat("0X 3FF0 0000 0000 0000", Precision::Double).texts, 7, 20),
            "1");
  // Ties to even: 2^24 + 1 is halfway between two singles and goes to the even one.
  EXPECT_EQ(vq9rc::readDecimal("16777217", Precision::Single).bits, 0x4B800000u);
  // 2^24 + 3 lies halfway between 2^24 + 2 and 2^24 + 4. The second has the even significand, so
  // this tie goes up where the one above goes down.
  EXPECT_EQ(vq9rc::readDecimal("16777219", Precision::Single).bits, 0x4B800002u);
  EXPECT_EQ(vq9rc::readDecimal("+1E+0", Precision::Single).bits, 0x3F800000u);
  EXPECT_EQ(vq9rc::readDecimal("-INFINITY", Precision::Double).bits, 0xFFF0000000000000u);
  // Zero stays zero under any exponent, so there must be no note, however long the exponent is.
  EXPECT_EQ(vq9rc::readDecimal("0e999999999999999999", Precision::Double).note, "");
  // An exponent this long only has to be recognised as hugely negative; its exact size does not
  // matter.
  EXPECT_EQ(vq9rc::readDecimal("1e-999999999999999999", Precision::Double).note,
            "Underflow: stored as zero");
  // The first significant digit stands at 10^-6, yet the exponent outweighs it. Judging by the
  // leading zeros alone would call this an underflow.
  EXPECT_EQ(vq9rc::readDecimal("0.000001e999999999999999999", Precision::Single).note,
            "Overflow: stored as infinity");
}

// Every finite value's shortest form and its exact expansion read back to the same bits, and
// the expansion never has more significant digits than the format allows.
TEST(Floats, ShortestAndExactFormsOfRandomBitsReadBack) {
  // A fixed seed, so each run tests the same bits and a failure comes back.
  std::mt19937_64 random(1992);
  for (const Precision precision : {Precision::Single, Precision::Double}) {
    const bool single = precision == Precision::Single;
    // The largest subnormal reaches these counts. For a double its digits run from the 308th
    // decimal place to the 1074th, which makes 767; for a single from the 38th to the 149th, which
    // makes 112.
    const std::size_t mostDigits = single ? 112 : 767;
    for (int i = 0; i < 20'000; ++i) {
      std::uint64_t bits = random();
      // A single's bits belong in the low 32, and the upper half must be zero for the comparisons
      // below.
      if (single) bits &= 0xFFFFFFFF;
      // The mask clears the exponent and keeps the sign and fraction. Left to chance, an exponent
      // of zero would turn up once in 256 singles and once in 2048 doubles; this makes a quarter
      // of the values subnormal or zero.
      if (i % 4 == 1) bits &= single ? 0x807FFFFF : 0x800FFFFFFFFFFFFF;  // subnormals too
      const std::string stored = textAt(vq9rc::floatResult(bits, precision), 7, 20);
      // A NaN cannot pass the round trip: its text does not hold its fraction, and reading "nan"
      // gives one fixed pattern. Infinities have no digits to count.
      if (stored.find("nan") != std::string::npos || stored.find("inf") != std::string::npos) {
        continue;
      }
      // Comparing bits and not values also tells -0 from 0.
      EXPECT_EQ(vq9rc::readDecimal(stored, precision).bits, bits) << stored;
      const std::string exactly = vq9rc::exactlyText(bits, precision);
      // The expansion is the value itself, so reading it back involves no rounding and must hit
      // the same bits.
      EXPECT_EQ(vq9rc::readDecimal(exactly, precision).bits, bits) << exactly;
      // Cuts off the exponent, whose digits are not part of the count. Zero has no "e"; find then
      // gives npos and the whole text stays.
      const std::string mantissa = exactly.substr(0, exactly.find('e'));
      std::size_t digits = 0;
      // Adds 1 for a digit and 0 for the sign and the point.
      for (const char ch : mantissa) digits += ch >= '0' && ch <= '9';
      EXPECT_LE(digits, mostDigits) << exactly;
    }
  }
}

}  // namespace
