#include "console/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace console {

namespace {

// A magnitude as significant digits d1 d2 ... dn (no trailing zeros) and the decimal
// exponent of d1: value = d1.d2...dn * 10^exponent.
struct Digits {
  std::string digits;
  int exponent = 0;
};

// Rounds |value| to at most `precision` significant digits, half away from zero, from
// its exact binary value (a single widened to double keeps that value exactly).
Digits significantDigits(double value, int precision) {
  char text[64];
  // Far more digits than asked for, so the rounding below sees the true next digits.
  std::snprintf(text, sizeof text, "%.*e", precision + 12, std::fabs(value));
  std::string all;
  const char* p = text;
  for (; *p != 'e'; ++p)
    if (*p != '.') all += *p;
  Digits result;
  result.exponent = std::atoi(p + 1);
  std::string kept = all.substr(0, precision);
  if (all[precision] >= '5') {
    int i = precision - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0) {
      ++kept[i];
    } else {
      kept.insert(kept.begin(), '1');
      kept.pop_back();
      ++result.exponent;
    }
  }
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
  result.digits = kept;
  return result;
}

std::string fixedForm(const Digits& d) {
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return "." + std::string(-d.exponent - 1, '0') + d.digits;
  if (n <= d.exponent + 1) return d.digits + std::string(d.exponent + 1 - n, '0');
  return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
}

std::string exponentForm(const Digits& d, char letter) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "%c%c%02d", letter, d.exponent < 0 ? '-' : '+',
                std::abs(d.exponent));
  return text + exponent;
}

// The runtime's rule: fixed notation when the value shows with at most `precision` digits
// both before and after the point (1E-07 is .0000001, 1E-08 stays 1E-08; 9999999 is fixed,
// 1E+07 is not); otherwise the exponent form.
std::string realText(double value, int precision, char letter) {
  if (std::isnan(value)) return " NaN";  // cannot come from the runtime's arithmetic
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  const std::string sign = value < 0 ? "-" : " ";
  if (value == 0) return " 0";
  const Digits d = significantDigits(value, precision);
  const int n = static_cast<int>(d.digits.size());
  const int digitsAfterPoint = n - d.exponent - 1;
  const bool fixed = d.exponent < precision && digitsAfterPoint <= precision;
  return sign + (fixed ? fixedForm(d) : exponentForm(d, letter));
}

}  // namespace

std::string strInteger(std::int64_t value) {
  if (value < 0) return "-" + std::to_string(-static_cast<std::uint64_t>(value));
  return " " + std::to_string(value);
}

std::string strSingle(float value) {
  return realText(value, 7, 'E');
}
std::string strDouble(double value) {
  return realText(value, 16, 'D');
}

std::string printedInteger(std::int64_t value) {
  return strInteger(value) + " ";
}
std::string printedSingle(float value) {
  return strSingle(value) + " ";
}
std::string printedDouble(double value) {
  return strDouble(value) + " ";
}

}  // namespace console
