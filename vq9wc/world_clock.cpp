/*
 * Ties the screen, zones, city list and local zone together, turns the machine's local clock into
 * an instant, and saves list changes.
 */
#include "vq9wc/world_clock.h"

#include "platform/dos/dos_error.h"
#include "vq9wc/notice_box.h"

namespace vq9wc {

// Members are initialised in the order the struct declares them, so zones must stay declared
// before here, which is looked up through it.
WorldClock::WorldClock(console::Console& console)
    : con(console),
      zones(console.machine().timeZones()),
      cities(readCityList(console.machine().dos())),
      here(zones.localZone()) {}

platform::UnixSeconds WorldClock::now() {
  const platform::LocalSeconds local = con.machine().clock().localNow() / 1'000'000;
  return zones.instantOfLocal(here.name, local);
}

std::int64_t WorldClock::clockMinute() {
  // localNow counts microseconds, hence 60'000'000 to a minute.
  return con.machine().clock().localNow() / 60'000'000;
}

void WorldClock::changeList(CityList changed) {
  cities = std::move(changed);
  const platform::DosError error = saveCityList(con.machine().dos(), cities);
  if (error != platform::DosError::None) {
    showNotice(
        con, "The city list cannot be saved (" + std::string(platform::dosErrorText(error)) + ").");
  }
}

}  // namespace vq9wc
