#pragma once
// The calculators of "Bases", "Roman" and "Floats", each a prompt and a reply to an answer.

#include "vq9rc/calculator_screen.h"
#include "vq9rc/floats.h"

namespace vq9rc {

// Decimal, hexadecimal, octal or binary: the prompt's base.
Calculator baseCalculator(int base);
// "Any Base": the base first, then numbers in it.
Calculator anyBaseCalculator();
Calculator arabicToRomanCalculator();
Calculator romanToArabicCalculator();
Calculator decimalToBitsCalculator(Precision precision);
Calculator bitsToFloatCalculator(Precision precision);

}  // namespace vq9rc
