#pragma once
// The main screen's table: the heads on row 4, one city a row from row 5 to 22 in list
// order, here and the database's version on row 23, all at one instant.

#include "platform/pc/time_zones.h"
#include "vq9wc/world_clock.h"

namespace vq9wc {

inline constexpr int kHeadRow = 4;
inline constexpr int kFirstCityRow = 5;
inline constexpr int kHereRow = 23;

// Every row of the table at this instant (a change of daylight-saving time since now
// applied, here's too).
void drawTable(WorldClock& clock, platform::UnixSeconds instant);

// The live table: drawn at now, for the clock's minute.
void drawLiveTable(WorldClock& clock);
// The idle loop's pass: the live table drawn again only when the clock's minute has moved
// on since it was last drawn, so a waiting program writes one table a minute.
void followTheMinute(WorldClock& clock);

// "Here: Asia/Tokyo, JST, UTC+09:00" (or "Here: UTC (no local zone found)") at this instant.
std::string hereText(WorldClock& clock, platform::UnixSeconds instant);

}  // namespace vq9wc
