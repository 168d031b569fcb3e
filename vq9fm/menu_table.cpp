#include "vq9fm/menu_table.h"

namespace vq9fm {
namespace {

// Character 255 joins the words of a title; it shows as a blank.
constexpr std::string_view kBarText =
    " Select\xFF"
    "Drive   Single   Double   High   Quick\xFF"
    "Format   Hard\xFF"
    "Drive\xFF"
    "Format  Exit ";

// "Select Drive" opens from its "e", "Hard Drive Format" from its "F", "Exit" from its "x".
constexpr toolkit::TitleHotOffset kTitleHotOffsets[] = {
    {kSelectDriveMenu, 2}, {kHardDriveMenu, 12}, {kExitMenu, 2}};

constexpr std::string_view kMenuTable = R"(
0,0
2,21
"SD - 8 Tracks  160K",6,1,0
"SD - 9 Tracks  180K",6,1,0
3,22
"DD -  8 Tracks  320K",7,1,0
"DD -  9 Tracks  360K",7,1,0
"DD - 18 Tracks  720K",6,1,0
2,26
"HD -  9 Tracks   1.2 Meg",7,1,0
"HD - 18 Tracks  1.44 Meg",6,1,0
4,20
"Quick Format 360K",14,1,0
"Quick Format 720K",14,1,0
"Quick Format 1.2M",14,1,0
"Quick Format 1.44M",16,1,0
0,0
3,14
"Exit To DOS",9,1,0
"~",0,0,0
"Exit To Main",9,1,0
)";

constexpr toolkit::MenuDefinition kDefinition{kBarText, kTitleHotOffsets, kMenuTable, 7};

}  // namespace

const toolkit::MenuDefinition& menuDefinition() {
  return kDefinition;
}

}  // namespace vq9fm
