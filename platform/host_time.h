#pragma once
// The host's clock as a time source.

#include "platform/clock.h"

namespace platform {

class HostTimeSource : public TimeSource {
 public:
  Micros monotonic() override;
  Micros localNow() override;
};

}  // namespace platform
