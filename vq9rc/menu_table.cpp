#include "vq9rc/menu_table.h"

#include <string_view>

namespace vq9rc {
namespace {

using namespace std::string_view_literals;

// The titles begin in columns 3, 11, 19, 32 and 75.
constexpr std::string_view kBarText =
    "  Bases   Roman   Characters   Floats                                     Exit  "sv;
static_assert(kBarText.size() == 80);

// "Exit" opens from its "x".
constexpr toolkit::TitleHotOffset kTitleHotOffsets[] = {{kExitMenu, 2}};

// "Characters" has no items: its title acts at once. "Bits To Single" is chosen by its
// "i" and "Bits To Double" by the "o" of "To", since "S", "D" and "B" are taken.
constexpr std::string_view kMenuTable = R"(
6,13
"Decimal",1,1,0
"Hexadecimal",1,1,0
"Octal",1,1,0
"Binary",1,1,0
"~",0,0,0
"Any Base",1,1,0
2,17
"Arabic To Roman",1,1,0
"Roman To Arabic",1,1,0
0,0
4,16
"Single To Bits",1,1,0
"Double To Bits",1,1,0
"Bits To Single",2,1,0
"Bits To Double",7,1,0
)";

constexpr toolkit::MenuDefinition kDefinition{kBarText, kTitleHotOffsets, kMenuTable, 5,
                                              toolkit::kExitMenuTable};

}  // namespace

const toolkit::MenuDefinition& menuDefinition() {
  return kDefinition;
}

}  // namespace vq9rc
