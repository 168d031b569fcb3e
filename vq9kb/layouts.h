#pragma once
// The "Keyboards" menu: each item switches the keyboard to a national layout by running
// `keyb` through the command interpreter, then says which layout is set.

#include <span>
#include <string_view>

#include "console/console.h"

namespace vq9kb {

struct NationalLayout {
  std::string_view menuText;
  std::string_view commandLine;
  std::string_view confirmation;
};

// The fourteen layouts, item 1 first.
std::span<const NationalLayout> nationalLayouts();

// Item 1-14 of the "Keyboards" menu: the command run, the confirmation centred on row 4,
// 2 seconds (a key ends them early), then rows 2 to 25 blanked (the banner too).
void setNationalLayout(console::Console& con, int item);

}  // namespace vq9kb
