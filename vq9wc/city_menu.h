#pragma once
// The "Cities" menu's items: a city added by searching the database's zone names and links,
// removed, moved up or down, and the default list back.

#include <string>
#include <vector>

#include "platform/pc/time_zones.h"
#include "vq9wc/world_clock.h"

namespace vq9wc {

// What "Add A City" and "Zones" say without a database.
inline constexpr std::string_view kNoDatabase =
    "The time zone database is not installed (package tzdata).";

void addACity(WorldClock& clock);
void removeACity(WorldClock& clock);
// Moves the chosen city one place (-1 up, +1 down); the first does not move up, the last
// not down.
void moveACity(WorldClock& clock, int step);
void restoreDefaultList(WorldClock& clock);

// The zone (or link) added under the name the user gives it, "Tokyo" offered for Asia/Tokyo;
// with 18 cities the list is full and says so.
void addZoneAsCity(WorldClock& clock, const std::string& zone);

// Every zone name and link that holds text, case ignored and a blank matching "_", sorted
// in byte order.
std::vector<std::string> zonesMatching(platform::TimeZones& zones, const std::string& text);

// The name offered for a zone: its last part, "_" as blanks, cut at 20 ("New York").
std::string cityNameOfZone(const std::string& zone);

}  // namespace vq9wc
