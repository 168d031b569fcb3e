#pragma once
// "Zones": every zone of the database in a pick list, and a zone's details in a box (now
// there, its daylight-saving state and its next change), from which A adds it to the list.

#include <string>
#include <vector>

#include "vq9wc/world_clock.h"

namespace vq9wc {

void browseZones(WorldClock& clock);

// The details box's lines for the zone at this instant: the name, "Now: ...", the
// daylight-saving state and the next change.
std::vector<std::string> zoneDetails(WorldClock& clock, const std::string& zone,
                                     platform::UnixSeconds instant);

}  // namespace vq9wc
