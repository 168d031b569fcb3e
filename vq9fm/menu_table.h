#pragma once
// vq9fm's menu bar and pull-down menus.

#include "toolkit/menu_tables.h"

namespace vq9fm {

// The seven menus, in bar order.
enum Menu : int {
  kSelectDriveMenu = 1,
  kSingleMenu = 2,
  kDoubleMenu = 3,
  kHighMenu = 4,
  kQuickMenu = 5,
  kHardDriveMenu = 6,
  kExitMenu = 7,
};

const toolkit::MenuDefinition& menuDefinition();

}  // namespace vq9fm
