#pragma once
// The host's clock as a time source.

#include "platform/pc/clock.h"

namespace platform {

// A Unix time (seconds since 1970-01-01 00:00 UTC) as local seconds since 1970-01-01 00:00
// local time, in the host's time zone (TZ): the form localNow() uses, in whole seconds.
std::int64_t localSecondsOfUnixTime(std::int64_t unixSeconds);

class HostTimeSource : public TimeSource {
 public:
  Micros monotonic() override;
  Micros localNow() override;
};

}  // namespace platform
