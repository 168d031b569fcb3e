#pragma once
// vq9cl's menu bar and pull-down menus.

#include "toolkit/menu_tables.h"

namespace vq9cl {

// The six menus, in bar order.
enum Menu : int {
  kEnglishMetric = 1,
  kMetricEnglish = 2,
  kTimeMenu = 3,
  kDateMenu = 4,
  kNumericMenu = 5,
  kExitMenu = 6,
};

const toolkit::MenuDefinition& menuDefinition();

}  // namespace vq9cl
