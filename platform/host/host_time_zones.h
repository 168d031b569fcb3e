#pragma once
// The time-zone service on the host's database: Debian's tzdata (/usr/share/zoneinfo), read
// through the date library's tz.h on the system database.

#include <memory>
#include <optional>
#include <string>

#include "platform/pc/time_zones.h"

namespace platform {

// Where the host keeps what the service reads.
struct HostZoneSources {
  std::optional<std::string> tz;                 // the TZ environment variable
  std::string zoneInfo = "/usr/share/zoneinfo";  // holds tzdata.zi, the list of zones
  std::string localtimeLink = "/etc/localtime";  // a link into zoneinfo/
  std::string timezoneFile = "/etc/timezone";    // a zone name on its first line
};

// Nothing is read until the first question; the zone list and the local zone are read once,
// and each zone's answer is kept for the stretch of time it holds.
std::unique_ptr<TimeZones> makeHostTimeZones(HostZoneSources sources);

}  // namespace platform
