#pragma once
// The "Key Status" screen: Num Lock, Caps Lock, Scroll Lock and Insert shown ON or OFF, each
// switched by its highlighted letter, until Enter or Esc.

#include "console/console.h"

namespace vq9kb {

// Called with the mouse pointer hidden; shows it again at its end.
void keyStatusScreen(console::Console& con);

}  // namespace vq9kb
