#pragma once
// The engine's own test menus: disabled items, check items, a one-of-many group, a title of
// two words joined by character 255, an item text cut to its box and an item-less title.
//
//   column: 3      10          20           30
//   "  File   Options   Big\xFFBox   Run "
//
// File (box columns 2-13), Options (9-24), Big Box (19-32), Run (no box).

#include "toolkit/menu_tables.h"

namespace pulldown_test {

enum TestMenu { kFile = 1, kOptions = 2, kBigBox = 3, kRun = 4 };

inline constexpr toolkit::TitleHotOffset kTestHotOffsets[] = {{kBigBox, 5}};  // the B of Box

inline constexpr std::string_view kTestTable = R"(
4,10
"Open",1,1,0
"Save",1,0,0
"~",5,0,1
"Quit",1,1,0
6,14
"Sound",1,1,-1
"Beeps",1,1,1
"~",0,0,0
"Low",1,1,2
"Medium",1,1,-2
"High",1,1,-2
3,12
"Alpha",1,1,0
"Betadeltax1",1,1,0
"Gammadeltaxy",1,1,0
0,0
)";

inline constexpr toolkit::MenuDefinition kTestMenus{
    "  File   Options   Big\xFF"
    "Box   Run ",
    kTestHotOffsets, kTestTable, 4};

// Rows of the items: the box's top border is row 2, item i is row 2 + i.
inline constexpr int itemRow(int item) {
  return 2 + item;
}

}  // namespace pulldown_test
