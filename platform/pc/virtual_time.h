#pragma once
// A clock that moves only when its owner moves it: the script front-end's and the tests'.
// Both views of it move together, so a deadline reached is the same instant on the wall
// clock.

#include "platform/pc/clock.h"

namespace platform {

class VirtualTime : public TimeSource {
 public:
  explicit VirtualTime(Micros localStartAtZero = 0) : localStart(localStartAtZero) {}
  Micros monotonic() override { return now; }
  Micros localNow() override { return localStart + now; }
  // Moves the clock on to this instant; an instant already passed leaves it as it is.
  void advanceTo(Micros monotonic) {
    if (monotonic > now) now = monotonic;
  }

  Micros now = 0;         // monotonic micros since the start
  Micros localStart = 0;  // the local time at monotonic 0
};

}  // namespace platform
