#pragma once
// The value of a text field as the date and time routines read their digit fields: leading
// blanks skipped, the longest prefix that reads as a decimal number, nothing readable is 0.

#include <string_view>

namespace toolkit {

// The decimal number at the start of text ("12", " 7", "-3", "1.5", "2E1"); 0 when none.
double fieldValue(std::string_view text);

// fieldValue rounded to a whole number as an assignment to a 16-bit integer rounds (halves to
// even), held inside the 16-bit range so that a field such as "9E9" cannot overflow.
int fieldInteger(std::string_view text);

}  // namespace toolkit
