/*
 * Keeps pointer position, button state and click counts, fed by update() and read through call(),
 * which answers in the caller's registers. Counts build up between calls until they are read or
 * reset.
 */
#include "platform/pc/mouse.h"

namespace platform {

void MouseDriver::call(std::int16_t& ax, std::int16_t& bx, std::int16_t& cx, std::int16_t& dx) {
  switch (ax) {
    case kMouseReset:  // driver present, two buttons, pointer hidden
      visibility_ = -1;
      presses_ = {};
      releases_ = {};
      ax = -1;
      bx = 2;
      break;
    case kMouseShow:
      // Hides nest: after two hides from 0 the counter is -2, and two shows are needed. Extra
      // shows stop at 0.
      if (visibility_ < 0) ++visibility_;
      break;
    case kMouseHide:
      --visibility_;
      break;
    case kMouseGetState:
      bx = static_cast<std::int16_t>(buttons_);
      cx = static_cast<std::int16_t>(x_);
      dx = static_cast<std::int16_t>(y_);
      break;
    case kMousePressCount:
    case kMouseReleaseCount: {
      auto& counts = ax == kMousePressCount ? presses_ : releases_;
      // Any BX other than 1 selects the left button.
      const int button = bx == 1 ? 1 : 0;
      bx = static_cast<std::int16_t>(counts[button]);
      counts[button] = 0;
      cx = static_cast<std::int16_t>(x_);
      dx = static_cast<std::int16_t>(y_);
      break;
    }
    default:
      break;
  }
}

void MouseDriver::update(int row, int col, int buttons) {
  x_ = col * 8;
  y_ = row * 8;
  for (int b = 0; b < 2; ++b) {
    const int bit = 1 << b;
    // Only a change against the previous state counts, so buttons_ is replaced after the loop.
    const bool was = buttons_ & bit;
    const bool now = buttons & bit;
    if (now && !was) ++presses_[b];
    if (was && !now) ++releases_[b];
  }
  buttons_ = buttons & 3;
}

}  // namespace platform
