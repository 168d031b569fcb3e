#pragma once
// What the world clock works with: the screen, the machine's time zones, the city list and
// where here is; the instant now, and the list's changes saved.

#include <cstdint>

#include "console/console.h"
#include "platform/pc/time_zones.h"
#include "vq9wc/city_list.h"

namespace vq9wc {

struct WorldClock {
  explicit WorldClock(console::Console& console);

  // The stand-in clock's date and time read as local time here.
  platform::UnixSeconds now();
  // The clock's minute (local minutes since 1970): the table follows it.
  std::int64_t clockMinute();

  // The list changed by the user: kept, drawn and saved; when it cannot be saved the list
  // stays in memory and a box says why until a key.
  void changeList(CityList changed);

  console::Console& con;
  platform::TimeZones& zones;
  CityList cities;
  platform::LocalZone here;
  // The clock minute the live table was last drawn for (-1: not since the last change).
  std::int64_t shownMinute = -1;
};

}  // namespace vq9wc
