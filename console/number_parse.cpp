// The entries that INPUT takes for a number. Accepted: blanks around the number, an
// optional sign, digits with an optional point (".5", "5.", "-1.25"), an optional exponent
// with E or D ("1E3", "2.5D-3", "1e+2"), and the integer forms "&H1F" and "&O17" (as the
// runtime's number reader takes them). Blanks inside the number, a type suffix ("5%"),
// several numbers ("1,2") and a sign or point without digits are not numbers.

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "console/number_text.h"

namespace console {

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// &H / &O forms: a 16-bit pattern when it fits 4 hex (6 octal) digits, as the runtime read
// them (&HFFFF is -1), else a 32-bit one.
std::optional<double> radixNumber(std::string_view text, bool& overflow) {
  if (text.size() < 3 || text[0] != '&') return std::nullopt;
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])));
  const int base = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
  if (base == 0) return std::nullopt;
  std::uint64_t value = 0;
  const auto digits = text.substr(2);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (end != digits.data() + digits.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range || value > 0xFFFFFFFFu) {
    overflow = true;
    return 0.0;
  }
  if (value <= 0xFFFF) return static_cast<double>(static_cast<std::int16_t>(value));
  return static_cast<double>(static_cast<std::int32_t>(value));
}

// The decimal form, rewritten for from_chars (D exponent as E); nullopt when it is not one.
std::optional<std::string> decimalForm(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') out += '-';
    ++i;
  }
  int mantissaDigits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      ++mantissaDigits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    out += c;
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
    out += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
    int exponentDigits = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
      out += text[i];
      ++exponentDigits;
    }
    if (exponentDigits == 0) out += '0';  // "1E" reads as 1, as the runtime's reader did
  }
  if (i != text.size()) return std::nullopt;
  return out;
}

template <class Real>
ParsedNumber parseDecimal(const std::string& form) {
  ParsedNumber result;
  result.ok = true;
  Real value = 0;
  auto [end, ec] = std::from_chars(form.data(), form.data() + form.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Too large overflows; too small (1E-99 for a single) is a zero, as on the old machine.
    long double wide = 0;
    auto [wideEnd, wideEc] = std::from_chars(form.data(), form.data() + form.size(), wide);
    const bool tooSmall = wideEc == std::errc::result_out_of_range
                              ? form.find("e-") != std::string::npos
                              : std::fabs(wide) < 1;
    result.overflow = !tooSmall;
    value = 0;
  } else if (end != form.data() + form.size()) {
    result.ok = false;
  }
  result.value = value;
  return result;
}

ParsedNumber parseAny(std::string_view entry, bool single) {
  ParsedNumber result;
  const std::string_view text = trimmed(entry);
  if (text.empty()) {
    result.ok = true;
    return result;
  }
  if (auto value = radixNumber(text, result.overflow)) {
    result.ok = true;
    result.value = *value;
    return result;
  }
  const auto form = decimalForm(text);
  if (!form) return result;
  return single ? parseDecimal<float>(*form) : parseDecimal<double>(*form);
}

}  // namespace

ParsedNumber parseInteger(std::string_view text, std::int64_t min, std::int64_t max) {
  ParsedNumber result = parseAny(text, false);
  if (!result.ok || result.overflow) return result;
  // A fraction is rounded to the nearest integer, halves to the even one, as the runtime's
  // conversion to an integer variable did (2.5 gives 2, 3.5 gives 4).
  const double rounded = std::nearbyint(result.value);
  if (rounded < static_cast<double>(min) || rounded > static_cast<double>(max)) {
    result.overflow = true;
    return result;
  }
  result.value = rounded;
  return result;
}

ParsedNumber parseReal(std::string_view text, bool single) {
  return parseAny(text, single);
}

}  // namespace console
