#include "toolkit/field_value.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace toolkit {
namespace {

bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Length of the digit run starting at pos.
std::size_t digitsFrom(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - pos;
}

// Length of the number at the start of text: sign, digits, point, digits, exponent.
std::size_t numberLength(std::string_view text) {
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  const std::size_t whole = digitsFrom(text, pos);
  pos += whole;
  std::size_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    fraction = digitsFrom(text, pos + 1);
    pos += 1 + fraction;
  }
  if (whole + fraction == 0) return 0;
  if (pos < text.size() && std::toupper(static_cast<unsigned char>(text[pos])) != 'E' &&
      std::toupper(static_cast<unsigned char>(text[pos])) != 'D') {
    return pos;
  }
  if (pos >= text.size()) return pos;
  std::size_t exponent = pos + 1;
  if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
  const std::size_t exponentDigits = digitsFrom(text, exponent);
  return exponentDigits == 0 ? pos : exponent + exponentDigits;
}

}  // namespace

double fieldValue(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  const std::size_t length = numberLength(text);
  if (length == 0) return 0;
  std::string number(text.substr(0, length));
  for (char& c : number) {
    if (c == 'd' || c == 'D') c = 'E';  // a double's exponent letter
  }
  return std::strtod(number.c_str(), nullptr);  // out of range: +-HUGE_VAL
}

int fieldInteger(std::string_view text) {
  const double value = fieldValue(text);
  if (value >= 32767) return 32767;
  if (value <= -32768) return -32768;
  return static_cast<int>(std::nearbyint(value));  // the default mode rounds halves to even
}

}  // namespace toolkit
