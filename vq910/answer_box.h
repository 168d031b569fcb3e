#pragma once
// The boxed question of the Tools menu: a framed box with the question, a hint, and a
// one-line entry field. (A small field of its own; the toolkit's line editor can take its
// place once it is there.)

#include <string>
#include <string_view>

#include "console/console.h"

namespace vq910 {

// The longest answer: a DOS command line holds 127 characters, the command's name included.
inline constexpr std::size_t kLongestAnswer = 118;

// Draws the box with its title and question and reads the answer: printable keys are
// typed at the end (up to kLongestAnswer), Backspace takes back the last one, Enter ends,
// Esc gives up. The answer without blanks before and after; "" when it was empty or given
// up. The box stays on the screen.
std::string askInBox(console::Console& con, std::string_view title, std::string_view question);

}  // namespace vq910
