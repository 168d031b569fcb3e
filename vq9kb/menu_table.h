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

const toolkit::MenuDefinition& menuDefinition();

}  // namespace vq9kb
