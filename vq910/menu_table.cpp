#include "vq910/menu_table.h"

namespace vq910 {
namespace {

constexpr std::string_view kBarText =
    "  Programs   Tools                                                         Exit ";
static_assert(kBarText.size() == 80);

constexpr std::string_view kMenuTable = R"(
6,24
"Converter And Calendar",1,1,0
"Keyboard Settings",1,1,0
"Disk Format",1,1,0
"Archive Viewer",1,1,0
"World Clock",1,1,0
"Numeric Converter",1,1,0
3,21
"View A File",1,1,0
"Find Files",1,1,0
"Print A Source File",1,1,0
1,13
"Exit To DOS",9,1,0
)";

// Every title opens from its first letter.
constexpr toolkit::MenuDefinition kDefinition{kBarText, {}, kMenuTable, 3};

}  // namespace

const toolkit::MenuDefinition& menuDefinition() {
  return kDefinition;
}

}  // namespace vq910
