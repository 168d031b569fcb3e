#pragma once
// vq9rc's menu bar and pull-down menus.

#include "toolkit/menu_tables.h"

namespace vq9rc {

// The five menus, in bar order.
enum Menu : int {
  kBasesMenu = 1,
  kRomanMenu = 2,
  kCharactersMenu = 3,
  kFloatsMenu = 4,
  kExitMenu = 5,
};

// The items of "Bases" (4 is a separator), "Roman" and "Floats".
enum BasesItem : int { kDecimal = 1, kHexadecimal = 2, kOctal = 3, kBinary = 4, kAnyBase = 6 };
enum RomanItem : int { kArabicToRoman = 1, kRomanToArabic = 2 };
enum FloatsItem : int {
  kSingleToBits = 1,
  kDoubleToBits = 2,
  kBitsToSingle = 3,
  kBitsToDouble = 4
};

const toolkit::MenuDefinition& menuDefinition();

}  // namespace vq9rc
