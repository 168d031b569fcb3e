#pragma once
// The number texts of the programs' runtime.

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// STR$: a blank or "-", then the digits; no trailing blank. Singles have at most 7
// significant digits, doubles 16; no leading zero before the point; beyond those digits
// the exponent form with E (single) or D (double): 1E+07, 3.999999910593033D-02.
std::string strInteger(std::int64_t value);
std::string strSingle(float value);
std::string strDouble(double value);

// PRINT of a number: the STR$ text and one trailing blank.
std::string printedInteger(std::int64_t value);
std::string printedSingle(float value);
std::string printedDouble(double value);

// PRINT USING with "#" digits and "," thousands ("##,### seconds", "######"): the picture
// with the number put in; a number too wide for its field is shown whole with "%" in front.
std::string formatUsing(std::string_view picture, double value);

// An entry for INPUT of one number, as number_parse.cpp lists the forms; an empty entry is
// 0. Integers: a fraction rounds to the nearest (halves to even), then min..max or overflow.
struct ParsedNumber {
  bool ok = false;        // a number at all
  bool overflow = false;  // a number, but too large for the variable
  double value = 0;
};
ParsedNumber parseInteger(std::string_view text, std::int64_t min, std::int64_t max);
ParsedNumber parseReal(std::string_view text, bool single);

}  // namespace console
