#pragma once
// The planner: the table turned to a chosen instant, moved by 15 minutes, an hour or a day
// (24 hours of real time), kept as a UTC instant so that a change here moves the time shown.

#include "platform/pc/time_zones.h"
#include "vq9wc/world_clock.h"

namespace vq9wc {

void runPlanner(WorldClock& clock);

// The instant the planner starts at: now rounded down to the quarter hour.
platform::UnixSeconds plannerStart(platform::UnixSeconds now);

}  // namespace vq9wc
