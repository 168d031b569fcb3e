#pragma once
// The boxed question of the Tools menu: a framed box with the question, a hint, and the
// toolkit's scrolling line editor as its entry field.

#include <string>
#include <string_view>

#include "console/console.h"

namespace vq910 {

// The entry field: 57 columns on the screen; the answer scrolls sideways in it and takes up
// to 126 characters, a DOS command line's room.
inline constexpr int kAnswerFieldWidth = 57;
inline constexpr int kAnswerRoom = 126;

// Draws the box with its title and question and reads the answer with the scrolling line
// editor (toolkit/scrolling_edit_line.h): Enter ends, Esc gives up. The answer without blanks
// before and after; "" when it was empty or given up. The box stays on the screen.
std::string askInBox(console::Console& con, std::string_view title, std::string_view question);

}  // namespace vq910
