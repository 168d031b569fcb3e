#pragma once
// PULLDOWN, the one menu engine of the suite. It takes over the keyboard and the mouse, lets
// the user move along the bar, open the pull-down boxes, move inside them and choose, and
// returns the chosen (menu, item) pair, item 0 when nothing was chosen. Every menu program
// calls it with its own bar, menu arrays and the arguments below.

#include "platform/machine/machine.h"
#include "toolkit/menu_tables.h"

namespace toolkit {

// The engine's fixed arguments, with the values that every menu program of the suite
// passes.
struct PulldownArgs {
  int barRow = 1;        // screen row of the bar
  int barColumn = 1;     // column where the bar text starts
  int normalAttr = 112;  // the bar and the box contents
  int hotAttr = 124;     // only the low 4 bits: the foreground of the hot letters
  int selectAttr = 7;    // the highlighted title and item
  int disabledAttr = 7;  // items that cannot be chosen
  int mouseOn = 1;       // 0 = the engine makes no mouse driver call at all
  int closeOnExit = 1;   // 1 = an open box is removed before return
  int shadowCode = 4;    // shadow of the boxes, for the window service
  int beepOn = 1;        // non-zero = the engine beeps
};

// Runs the engine from startMenu until the user chooses or cancels. On return chosenMenu is
// the menu current then (on a cancel too) and chosenItem the item chosen, or 0. A chosenItem
// below 0 on entry asks for the confirmation flash of the chosen item. The item texts are
// given back trimmed; choosing an item updates the marks of its menu (a check item toggles,
// a group item becomes the one marked). startMenu and chosenMenu may be the same variable.
void PULLDOWN(platform::Machine& machine, MenuArrays& menus, const PulldownArgs& args,
              const int& startMenu, int& chosenMenu, int& chosenItem);

}  // namespace toolkit
