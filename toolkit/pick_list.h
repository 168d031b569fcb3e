#pragma once
// The boxed pick list: a highlight bar over a list of texts, optional marks, Enter chooses.

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace toolkit {

// Shows items 1 to count (items[0] is item 1) in a box of rows window rows whose top left
// corner is (top, left): bottom = top + rows + 1, right = left + width + 5. rows is lowered
// to count when count is smaller (and raised to 1 when below 1). On entry marks "Y" or "y"
// allows marking with Space; it is replaced by count "0" characters and holds the marks
// ("1" marked) on return. The only way out is Enter: chosen is the item under the bar.
// With count 0 nothing is drawn and chosen is 0.
void PICKLIST(console::Console& con, int top, int left, int itemFg, int frameFg, int bg, int style,
              int count, int& rows, int width, const std::vector<std::string>& items,
              std::string_view title, int& chosen, std::string& marks);

// PICKLIST without marks, with a way back and a starting item, for a choice that may be
// given up: Esc ends it too (chosen 0), and the bar starts on item startAt (1 = the first;
// out of range: the nearest end), the window scrolled only as far as it needs.
void pickListOrEscape(console::Console& con, int top, int left, int itemFg, int frameFg, int bg,
                      int style, int count, int& rows, int width,
                      const std::vector<std::string>& items, std::string_view title, int& chosen,
                      int startAt = 1);

// One window row of the list: the lead character, the item cut or padded to width, the
// trail character (">" and "<" for a marked item, blanks otherwise).
std::string pickListLine(std::string_view item, int width, bool marked);

}  // namespace toolkit
