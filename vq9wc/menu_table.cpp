/*
 * Holds the bar's text, the hot letter's offset and the pull-down items as constants, joined in
 * the one definition that menuDefinition returns.
 */
#include "vq9wc/menu_table.h"

#include <string_view>

namespace vq9wc {
namespace {

using namespace std::string_view_literals;

// The titles begin in columns 3, 12, 22 and 75.
constexpr std::string_view kBarText =
    "  Cities   Planner   Zones                                                Exit  "sv;
static_assert(kBarText.size() == 80);

// "Exit" opens from its "x".
constexpr toolkit::TitleHotOffset kTitleHotOffsets[] = {{kExitMenu, 2}};

// The order of the items must match CitiesItem: "Move City Up" stands third for kMoveCityUp = 3,
// and the separator "~" takes number 5, so "Default List" is 6.
constexpr std::string_view kMenuTable = R"(
6,16
"Add A City",1,1,0
"Remove A City",1,1,0
"Move City Up",11,1,0
"Move City Down",11,1,0
"~",0,0,0
"Default List",9,1,0
0,0
0,0
)";

constexpr toolkit::MenuDefinition kDefinition{kBarText, kTitleHotOffsets, kMenuTable, 4,
                                              toolkit::kExitMenuTable};

}  // namespace

const toolkit::MenuDefinition& menuDefinition() {
  return kDefinition;
}

}  // namespace vq9wc
