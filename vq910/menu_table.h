#pragma once
// vq910's menu bar and pull-down menus.

#include "toolkit/menu_tables.h"

namespace vq910 {

// The three menus, in bar order.
enum Menu : int {
  kProgramsMenu = 1,
  kToolsMenu = 2,
  kExitMenu = 3,
};

const toolkit::MenuDefinition& menuDefinition();

}  // namespace vq910
