// PRINT USING with numeric fields: "#" digit positions, "," thousands separators, "." the
// decimal point. The picture holds one field; literal text before and after it is copied.
// Only the first field takes the value: as with a PRINT USING list that runs out of
// values, the output stops where a second field would begin.

#include <charconv>
#include <cmath>
#include <cstdint>

#include "console/number_text.h"

namespace console {

namespace {

struct Field {
  std::size_t begin = std::string_view::npos;  // npos: the picture has no field
  std::size_t end = 0;
  int integerWidth = 0;  // positions before the point, commas included
  int decimals = -1;     // "#" after the point; -1: no point
  bool thousands = false;
};

bool fieldStartsAt(std::string_view picture, std::size_t i) {
  if (picture[i] == '#') return true;
  return picture[i] == '.' && i + 1 < picture.size() && picture[i + 1] == '#';
}

Field findField(std::string_view picture, std::size_t from) {
  Field field;
  std::size_t i = from;
  while (i < picture.size() && !fieldStartsAt(picture, i)) ++i;
  if (i == picture.size()) return field;
  field.begin = i;
  for (; i < picture.size() && (picture[i] == '#' || picture[i] == ','); ++i) {
    ++field.integerWidth;
    if (picture[i] == ',') field.thousands = true;
  }
  if (i < picture.size() && picture[i] == '.') {
    field.decimals = 0;
    for (++i; i < picture.size() && picture[i] == '#'; ++i) ++field.decimals;
  }
  field.end = i;
  return field;
}

// Every whole value below this is exact as a double and as an unsigned 64-bit integer.
constexpr double kExactWholes = 9007199254740992.0;  // 2^53

// |value| rounded half away from zero to `decimals` places: integer digits and fraction. A
// whole value takes integer digits alone; any other is written with 12 places more than
// asked (exactly, as printf's %f writes it) and rounded from those digits.
void roundedParts(double magnitude, int decimals, std::string& integer, std::string& fraction) {
  if (magnitude < kExactWholes && magnitude == std::floor(magnitude)) {
    char digits[24];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(magnitude));
    integer.assign(digits, written.ptr);
    fraction.assign(static_cast<std::size_t>(decimals), '0');
    return;
  }
  // Room for the largest double's 309 integer digits, the point and the places.
  std::string all(320 + static_cast<std::size_t>(decimals) + 12, '\0');
  const auto written = std::to_chars(all.data(), all.data() + all.size(), magnitude,
                                     std::chars_format::fixed, decimals + 12);
  all.resize(static_cast<std::size_t>(written.ptr - all.data()));
  const std::size_t point = all.find('.');
  std::string digits = all.substr(0, point) + all.substr(point + 1);
  const std::size_t keep = point + decimals;
  const bool up = digits[keep] >= '5';
  digits.resize(keep);
  if (up) {
    int i = static_cast<int>(keep) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0)
      ++digits[i];
    else
      digits.insert(digits.begin(), '1');
  }
  integer = digits.substr(0, digits.size() - decimals);
  fraction = digits.substr(digits.size() - decimals);
  if (integer.empty()) integer = "0";
}

void appendWithThousands(std::string& out, std::string_view digits) {
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
}

// The field's text appended to out: blank-padded to its width, or "%" and the whole number
// where it does not fit.
void appendField(std::string& out, const Field& field, double value) {
  if (!std::isfinite(value)) {
    out += '%';
    out += strDouble(value);
    return;
  }
  std::string integer, fraction;
  roundedParts(std::fabs(value), std::max(field.decimals, 0), integer, fraction);
  const bool negative = value < 0 && (integer.find_first_not_of('0') != std::string::npos ||
                                      fraction.find_first_not_of('0') != std::string::npos);
  const std::size_t commas = field.thousands ? (integer.size() - 1) / 3 : 0;
  std::size_t wholeSize = integer.size() + commas;
  const int room = field.integerWidth - (negative ? 1 : 0);
  // A zero integer part is left out when the point is the only place left (".50", "-.5").
  const bool wholeLeftOut = integer == "0" && field.decimals >= 0 && room < 1;
  if (wholeLeftOut) wholeSize = 0;
  const std::size_t textSize = wholeSize + (negative ? 1 : 0);
  if (static_cast<int>(textSize) > field.integerWidth)
    out += '%';
  else
    out.append(static_cast<std::size_t>(field.integerWidth) - textSize, ' ');
  if (negative) out += '-';
  if (!wholeLeftOut) {
    if (field.thousands)
      appendWithThousands(out, integer);
    else
      out += integer;
  }
  if (field.decimals >= 0) {
    out += '.';
    out += fraction;
  }
}

}  // namespace

std::string formatUsing(std::string_view picture, double value) {
  const Field field = findField(picture, 0);
  if (field.begin == std::string_view::npos) return std::string(picture);
  const Field next = findField(picture, field.end);
  const std::size_t suffixEnd = next.begin == std::string_view::npos ? picture.size() : next.begin;
  std::string out;
  out.reserve(suffixEnd + 8);
  out.append(picture.substr(0, field.begin));
  appendField(out, field, value);
  out.append(picture.substr(field.end, suffixEnd - field.end));
  return out;
}

}  // namespace console
