#pragma once
// vq9kb's menu bar and pull-down menus.

#include "toolkit/menu_tables.h"

namespace vq9kb {

// The four menus, in bar order.
enum Menu : int {
  kKeyboardsMenu = 1,
  kKeyStatusMenu = 2,
  kTypematicMenu = 3,
  kExitMenu = 4,
};

// The items of the "Exit" menu (2 is its separator).
inline constexpr int kExitToDos = 1;
inline constexpr int kExitToMain = 3;

const toolkit::MenuDefinition& menuDefinition();

}  // namespace vq9kb
