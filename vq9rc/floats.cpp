/*
 * Turns a decimal text or a run of hex digits into the bits of a single or a double, and lays
 * those bits out as labelled rows. Both kinds of answer meet in floatResult, which needs only the
 * bits and the precision, so a value shows the same rows however it was typed. Between the steps
 * the value travels as a 64-bit integer, a single in its low half, and a Layout supplies the
 * widths that tell the two formats apart. A decimal's sign is taken off before the number is read
 * and goes back on as a bit afterwards.
 */
#include "vq9rc/floats.h"

#include <bit>
#include <charconv>
#include <limits>
#include <system_error>

#include "vq9rc/bases.h"
#include "vq9rc/exact_decimal.h"

namespace vq9rc {
namespace {

constexpr std::string_view kNotANumber = "Not a number";
constexpr std::string_view kOverflowNote = "Overflow: stored as infinity";
constexpr std::string_view kUnderflowNote = "Underflow: stored as zero";
constexpr int kStoredRow = 7, kBitsRow = 8, kSignRow = 9, kExponentRow = 10, kFractionRow = 11;
constexpr int kExactlyRow = 12;
constexpr std::size_t kExactlyFirstWidth = 61;  // columns 20 to 80
constexpr std::size_t kRowWidth = 80;

// The layout of one format's bits.
struct Layout {
  int fractionBits;
  int exponentBits;
  int hexDigits;
  // 23 fraction bits need 6 hex digits, the first of them at most 7; 52 bits fill 13 exactly.
  int fractionHexDigits;
  // Exponent all ones and the top fraction bit set: what a typed "nan" is stored as, before its
  // sign.
  std::uint64_t quietNan;
};
constexpr Layout kSingle{23, 8, 8, 6, 0x7FC00000};
constexpr Layout kDouble{52, 11, 16, 13, 0x7FF8000000000000};

const Layout& layoutOf(Precision precision) {
  return precision == Precision::Single ? kSingle : kDouble;
}

// The fields of the bits.
struct Fields {
  bool negative;
  int biased;
  std::uint64_t fraction;
  int bias;
  int maxBiased;
};

Fields fieldsOf(std::uint64_t bits, const Layout& layout) {
  // The sign sits just above the exponent: bit 31 for a single (23 + 8), bit 63 for a double (52 +
  // 11).
  const int signBit = layout.fractionBits + layout.exponentBits;
  // 255 or 2047; halved with the remainder dropped it gives the bias, 127 or 1023.
  const int maxBiased = (1 << layout.exponentBits) - 1;
  return Fields{((bits >> signBit) & 1) != 0,
                static_cast<int>((bits >> layout.fractionBits) & static_cast<unsigned>(maxBiased)),
                bits & ((std::uint64_t{1} << layout.fractionBits) - 1), maxBiased / 2, maxBiased};
}

std::uint64_t signBitOf(const Layout& layout) {
  return std::uint64_t{1} << (layout.fractionBits + layout.exponentBits);
}

std::uint64_t infinityBits(const Layout& layout) {
  // The cast has to come before the shift, since 2047 << 52 does not fit an int. For a single, 255
  // << 23 is 7F800000.
  return std::uint64_t((1 << layout.exponentBits) - 1) << layout.fractionBits;
}

// Only text is folded, so lowerWord must already be in lower case.
bool equalsIgnoringCase(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
    if (ch != lowerWord[i]) return false;
  }
  return true;
}

bool isDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// Digits, an optional point, an optional exponent: the whole text, at least one digit.
bool isDecimalNumber(std::string_view text) {
  std::size_t at = 0, digits = 0;
  while (at < text.size() && isDigit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && isDigit(text[at])) ++at, ++digits;
  }
  // Refuses "." and "e5", while "5." and ".5" pass with their one digit.
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t exponentStart = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    if (at == exponentStart) return false;
  }
  return at == text.size();
}

// True when a decimal number (isDecimalNumber) that is not zero is 1 or more: the place of
// its first significant digit plus its exponent, the exponent saturated.
bool atLeastOne(std::string_view text) {
  const std::size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::size_t at = e + 1;
    const bool negative = text[at] == '-';
    if (text[at] == '+' || text[at] == '-') ++at;
    // Stopping at a thousand million keeps a long exponent from overflowing the long long; by then
    // only its sign and rough size matter.
    for (; at < text.size() && exponent < 1'000'000'000; ++at)
      exponent = exponent * 10 + (text[at] - '0');
    if (negative) exponent = -exponent;
  }
  // Without a point, find gives npos and the minimum is the mantissa's length, as if the point
  // followed the last digit.
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  // The power of ten of the first significant digit: "250" gives 3 - 0 - 1 = 2, "0.001" gives -(4
  // - 1) = -3. With an exponent, "0.000001e9" gives -6 + 9 = 3, so it is 1 or more.
  const long long place = first < point ? static_cast<long long>(point - first) - 1
                                        : -static_cast<long long>(first - point);
  return place + exponent >= 0;
}

// Reads a text whose sign is already stripped. Adding the sign as a bit at the end lets zeros and
// underflows keep it: "-1e-400" becomes 8000000000000000.
template <typename Float, typename Bits>
ReadFloat readFinite(std::string_view text, bool negative, const Layout& layout) {
  Float value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  ReadFloat read{true, 0, ""};
  // from_chars gives this one error for too large and too small alike and leaves value unchanged,
  // so the text itself has to tell which it was.
  if (error == std::errc::result_out_of_range) {
    const bool overflow = atLeastOne(text);
    read.bits = overflow ? infinityBits(layout) : 0;
    read.note = std::string(overflow ? kOverflowNote : kUnderflowNote);
  } else if (error != std::errc() || end != text.data() + text.size()) {
    return ReadFloat{};
  } else {
    // Bits is the unsigned type of Float's size; widening it leaves the upper half zero for a
    // single.
    read.bits = std::bit_cast<Bits>(value);
  }
  if (negative) read.bits |= signBitOf(layout);
  return read;
}

std::string hexOf(std::uint64_t value, int digits) {
  return digitsIn(value, 16, static_cast<std::size_t>(digits));
}

template <typename Float, typename Bits>
std::string shortestOf(std::uint64_t bits) {
  const Float value = std::bit_cast<Float>(static_cast<Bits>(bits));
  // The shortest form of a double takes at most 24 characters, as in "-2.2250738585072014e-308",
  // so the conversion cannot run out of room.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero; result.ptr marks the end.
  return std::string(buffer, result.ptr);
}

std::string exponentText(const Fields& f) {
  if (f.biased == f.maxBiased) return f.fraction == 0 ? "infinity" : "NaN";
  if (f.biased == 0) return f.fraction == 0 ? "zero" : "subnormal";
  return "biased " + std::to_string(f.biased) + ", unbiased " + std::to_string(f.biased - f.bias);
}

// The hex digits of a "Bits To" answer ("0x" allowed, blanks and "_" ignored), or its fault.
struct HexBits {
  std::string digits;
  std::string fault;
};
HexBits hexDigitsOf(std::string_view answer) {
  std::string kept;
  for (const char ch : answer) {
    if (ch != ' ' && ch != '_') kept += ch;
  }
  std::string_view digits = kept;
  // Blanks and "_" are gone by now, so "0X 3FF0" and even "0 x3FF0" have a prefix. Only one is
  // removed: a second "x" is a fault.
  if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    digits.remove_prefix(2);
  }
  for (const char ch : digits) {
    const bool hex = isDigit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
    if (!hex) return {"", "Not a hexadecimal digit: " + std::string(1, ch)};
  }
  return {std::string(digits), ""};
}

}  // namespace

ReadFloat readDecimal(std::string_view answer, Precision precision) {
  const Layout& layout = layoutOf(precision);
  bool negative = false;
  std::string_view text = answer;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const std::uint64_t sign = negative ? signBitOf(layout) : 0;
  if (equalsIgnoringCase(text, "inf") || equalsIgnoringCase(text, "infinity")) {
    return ReadFloat{true, sign | infinityBits(layout), ""};
  }
  if (equalsIgnoringCase(text, "nan")) return ReadFloat{true, sign | layout.quietNan, ""};
  // Keeps out forms that from_chars would take by itself, such as "nan(1)" or the second minus of
  // "--1".
  if (!isDecimalNumber(text)) return ReadFloat{};
  // A single is read directly as a float, because reading a double and narrowing it would round
  // twice.
  if (precision == Precision::Single)
    return readFinite<float, std::uint32_t>(text, negative, layout);
  return readFinite<double, std::uint64_t>(text, negative, layout);
}

std::string exactlyText(std::uint64_t bits, Precision precision) {
  const Layout& layout = layoutOf(precision);
  const Fields f = fieldsOf(bits, layout);
  const std::string sign = f.negative ? "-" : "";
  if (f.biased == f.maxBiased) return f.fraction == 0 ? sign + "infinity" : "NaN";
  // Zero must leave here: exactScientific needs a significand above 0.
  if (f.biased == 0 && f.fraction == 0) return sign + "0";
  // A normal number has a leading 1 that is not stored, just above the fraction; a subnormal has
  // none.
  const std::uint64_t hidden = f.biased == 0 ? 0 : std::uint64_t{1} << layout.fractionBits;
  // The significand counts as a whole number, so the fraction's width comes off the exponent: 1.0
  // as a single is 2^23 x 2^(127 - 127 - 23). Subnormals share the scale of biased exponent 1,
  // hence the max: bits 00000001 are 1 x 2^-149.
  const int exponent = std::max(f.biased, 1) - f.bias - layout.fractionBits;
  return exactScientific(f.negative, hidden | f.fraction, exponent);
}

std::vector<ResultText> floatResult(std::uint64_t bits, Precision precision) {
  const Layout& layout = layoutOf(precision);
  const Fields f = fieldsOf(bits, layout);
  std::vector<ResultText> texts;
  addLabelled(texts, kStoredRow, "Stored value",
              precision == Precision::Single ? shortestOf<float, std::uint32_t>(bits)
                                             : shortestOf<double, std::uint64_t>(bits));
  addLabelled(texts, kBitsRow, "Bits", hexOf(bits, layout.hexDigits));
  addLabelled(texts, kSignRow, "Sign", f.negative ? "-" : "+");
  addLabelled(texts, kExponentRow, "Exponent", exponentText(f));
  addLabelled(texts, kFractionRow, "Fraction", hexOf(f.fraction, layout.fractionHexDigits));
  const std::string exactly = exactlyText(bits, precision);
  addLabelled(texts, kExactlyRow, "Exactly", exactly.substr(0, kExactlyFirstWidth));
  int row = kExactlyRow + 1;
  // Later rows start at column 1 and use the full width: 774 characters make 61, eight rows of 80
  // and a last one of 73.
  for (std::size_t at = kExactlyFirstWidth; at < exactly.size(); at += kRowWidth, ++row) {
    texts.push_back({row, 1, exactly.substr(at, kRowWidth)});
  }
  return texts;
}

Reply decimalToBits(std::string_view answer, Precision precision) {
  const ReadFloat read = readDecimal(answer, precision);
  if (!read.accepted) return refusedReply(std::string(kNotANumber));
  // Overflow and underflow are accepted too; the note is what tells the user.
  return acceptedReply(floatResult(read.bits, precision), read.note);
}

Reply bitsToFloat(std::string_view answer, Precision precision) {
  const Layout& layout = layoutOf(precision);
  const HexBits hex = hexDigitsOf(answer);
  // The fault goes before the length, so a wrong character is named even when the count is wrong
  // as well.
  if (!hex.fault.empty()) return refusedReply(hex.fault);
  if (hex.digits.size() != static_cast<std::size_t>(layout.hexDigits)) {
    return refusedReply(precision == Precision::Single ? "8 hex digits for a single"
                                                       : "16 hex digits for a double");
  }
  // Exactly 8 or 16 checked hex digits fit 64 bits, which is why value is used without a test. The
  // prefix is 0 because "0x" is already removed.
  const ReadInteger read = readInteger(hex.digits, 16, 0);
  return acceptedReply(floatResult(read.value->magnitude, precision));
}

}  // namespace vq9rc
