#include "toolkit/mouse_pointer.h"

#include <cmath>

namespace toolkit {

void MOUSECALL(platform::Machine& machine, std::int16_t& ax, std::int16_t& bx, std::int16_t& cx,
               std::int16_t& dx) {
  machine.mouse().call(ax, bx, cx, dx);
}

void MOUSEOFF(platform::Machine& machine) {
  std::int16_t ax = platform::kMouseHide, bx = 0, cx = 0, dx = 0;
  MOUSECALL(machine, ax, bx, cx, dx);
}

void MOUSEON(platform::Machine& machine) {
  for (int i = 0; i < 3; ++i) {
    std::int16_t ax = platform::kMouseShow, bx = 0, cx = 0, dx = 0;
    MOUSECALL(machine, ax, bx, cx, dx);
  }
}

int cellOfPixels(int pixels) {
  return static_cast<int>(std::nearbyint(pixels / 8.0 + 1));
}

}  // namespace toolkit
