#pragma once
// The world clock's boxes: a question answered with the line editor, a yes-or-no question
// and a notice that stays until a key; all in the box of vq910's questions.

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace vq9wc {

// The box with its title, the question and the entry field of width columns, holding
// defaultText to edit (overwrite mode) or nothing (insert mode). The answer without blanks
// around it; "" when it was empty or given up with Esc.
std::string askInBox(console::Console& con, std::string_view title, std::string_view question,
                     int width, const std::string& defaultText = "");

// The box with the text in it until a key; with an error the error sound first.
void showNotice(console::Console& con, std::string_view text, bool error = false);

// The box with the question; true for Y or y.
bool askYesOrNo(console::Console& con, std::string_view question);

// The items in a pick list in the middle of the work area, as wide as the longest, the bar
// starting on item startAt; the item chosen (1 = the first), 0 when Esc gave up.
int pickFromList(console::Console& con, const std::vector<std::string>& items,
                 std::string_view title, int startAt = 1);

}  // namespace vq9wc
