#include "vq9kb/menu_table.h"

#include <string_view>

namespace vq9kb {
namespace {

using namespace std::string_view_literals;

// Character 255 joins "Key" and "Status" into one title; the titles begin in columns 3, 15,
// 28 and 75.
constexpr std::string_view kBarText =
    "  Keyboards   Key\xFFStatus   Typematic                                      Exit  "sv;

// "Key Status" opens from the "S" of "Status", "Exit" from its "x".
constexpr toolkit::TitleHotOffset kTitleHotOffsets[] = {{kKeyStatusMenu, 5}, {kExitMenu, 2}};

constexpr std::string_view kMenuTable = R"(
14,16
"Belgium",1,1,0
"Canada",1,1,0
"Denmark",1,1,0
"Finland/Sweden",1,1,0
"France",2,1,0
"Germany",1,1,0
"Italy",1,1,0
"Latin America",1,1,0
"Netherlands",1,1,0
"Norway",2,1,0
"Portugal",1,1,0
"Spain",1,1,0
"Switzerland",2,1,0
"United Kingdom",1,1,0
0,0
0,0
3,14
"Exit To DOS",9,1,0
"~",0,0,0
"Exit To Main",9,1,0
)";

constexpr toolkit::MenuDefinition kDefinition{kBarText, kTitleHotOffsets, kMenuTable, 4};

}  // namespace

const toolkit::MenuDefinition& menuDefinition() {
  return kDefinition;
}

}  // namespace vq9kb
