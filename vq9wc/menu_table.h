#pragma once
// vq9wc's menu bar and pull-down menus.

#include "toolkit/menu_tables.h"

namespace vq9wc {

// The four menus, in bar order.
enum Menu : int {
  kCitiesMenu = 1,
  kPlannerMenu = 2,
  kZonesMenu = 3,
  kExitMenu = 4,
};

// The items of "Cities" (5 is a separator).
enum CitiesItem : int {
  kAddACity = 1,
  kRemoveACity = 2,
  kMoveCityUp = 3,
  kMoveCityDown = 4,
  kDefaultList = 6,
};

const toolkit::MenuDefinition& menuDefinition();

}  // namespace vq9wc
