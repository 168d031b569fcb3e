#include "platform/host/host_time.h"

#include <time.h>

namespace platform {

Micros HostTimeSource::monotonic() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000LL + now.tv_nsec / 1000;
}

Micros HostTimeSource::localNow() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  tm local;
  localtime_r(&now.tv_sec, &local);
  return (now.tv_sec + local.tm_gmtoff) * 1'000'000LL + now.tv_nsec / 1000;
}

std::int64_t localSecondsOfUnixTime(std::int64_t unixSeconds) {
  const time_t at = static_cast<time_t>(unixSeconds);
  tm local;
  if (localtime_r(&at, &local) == nullptr) return unixSeconds;
  return unixSeconds + local.tm_gmtoff;
}

}  // namespace platform
