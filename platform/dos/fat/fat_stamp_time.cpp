// FAT stamps (local time) as host time.
#include "platform/dos/fat/fat_stamp_time.h"

#include <time.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <unordered_map>

namespace platform {
namespace {

time_t localTimeOf(int year, int month, int day, int hour, int minute, int second) {
  tm local{};
  local.tm_year = year;
  local.tm_mon = month;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return mktime(&local);
}

// mktime looks the time zone up again on every call (with TZ unset glibc reads the state of
// /etc/localtime each time), and a folder's stamps mostly share their hours. So the start of
// each hour is converted once, and a stamp in it is that start plus its minutes and seconds
// while the hour and its neighbours last exactly an hour each (no zone change near it: a
// stamp near one is converted on its own, as mktime alone would). Made afresh when TZ changes.
class HourStarts {
 public:
  static constexpr time_t kNearAChange = std::numeric_limits<time_t>::min();

  time_t startOf(std::uint16_t dosDate, int hour) {
    const char* zone = getenv("TZ");
    if ((zone != nullptr) != zoneSet_ || (zone != nullptr && zone != zone_)) {
      starts_.clear();
      zoneSet_ = zone != nullptr;
      zone_ = zone != nullptr ? zone : "";
    }
    if (starts_.size() > kMostHours) starts_.clear();
    const std::uint32_t key =
        static_cast<std::uint32_t>(dosDate) << 5 | static_cast<unsigned>(hour);
    const auto [it, added] = starts_.try_emplace(key, kNearAChange);
    if (added) it->second = computed(dosDate, hour);
    return it->second;
  }

 private:
  static constexpr std::size_t kMostHours = 1 << 14;

  static time_t computed(std::uint16_t dosDate, int hour) {
    const int year = 80 + (dosDate >> 9), month = ((dosDate >> 5) & 0x0F) - 1;
    const int day = dosDate & 0x1F;
    const time_t before = localTimeOf(year, month, day, hour - 1, 0, 0);
    const time_t start = localTimeOf(year, month, day, hour, 0, 0);
    const time_t after = localTimeOf(year, month, day, hour + 1, 0, 0);
    constexpr time_t kHour = 3600;
    const bool steady = before != -1 && start != -1 && after != -1 && start - before == kHour &&
                        after - start == kHour;
    return steady ? start : kNearAChange;
  }

  std::unordered_map<std::uint32_t, time_t> starts_;
  bool zoneSet_ = false;
  std::string zone_;
};

}  // namespace

std::int64_t unixTimeOf(std::uint16_t dosDate, std::uint16_t dosTime) {
  static thread_local HourStarts hourStarts;
  const int hour = dosTime >> 11, minute = (dosTime >> 5) & 0x3F, second = (dosTime & 0x1F) * 2;
  if (minute < 60 && second < 60) {
    const time_t start = hourStarts.startOf(dosDate, hour);
    if (start != HourStarts::kNearAChange)
      return static_cast<std::int64_t>(start) + minute * 60 + second;
  }
  const time_t at = localTimeOf(80 + (dosDate >> 9), ((dosDate >> 5) & 0x0F) - 1, dosDate & 0x1F,
                                hour, minute, second);
  return at == static_cast<time_t>(-1) ? 0 : static_cast<std::int64_t>(at);
}

}  // namespace platform
