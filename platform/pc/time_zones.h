#pragma once
// The machine's time-zone service: the zones and links of the host's time zone database,
// its version, and for a zone and an instant its offset, abbreviation, daylight-saving state
// and next change; also the local zone. Programs ask the machine; only the host side
// (host_time_zones.cpp) knows where the database lives and how it is read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// An instant: seconds since 1970-01-01 00:00 UTC.
using UnixSeconds = std::int64_t;
// A wall-clock time: seconds since 1970-01-01 00:00 of the same wall clock.
using LocalSeconds = std::int64_t;

// What a zone's clocks show during one stretch of time.
struct ZoneState {
  int offsetSeconds = 0;        // east of UTC
  std::string abbreviation;     // as the database gives it ("JST", "CEST", "+0545")
  bool daylightSaving = false;  // as the database marks it (Europe/Dublin's winter, too)
  bool operator==(const ZoneState&) const = default;
};

// The first instant at which a zone's clocks change, and what they show from then on.
struct ZoneChange {
  UnixSeconds at = 0;
  ZoneState after;
};

// Where this machine is: the zone's name, or "UTC" with found false when nothing names one.
struct LocalZone {
  std::string name;
  bool found = false;
};

class TimeZones {
 public:
  virtual ~TimeZones() = default;

  // False when the host has no time zone database; every other answer is then empty.
  virtual bool installed() = 0;
  // The database's version ("2025b"), "" when unknown.
  virtual std::string version() = 0;
  // The zones (the database's Z lines) and the links (its L lines' own names), each sorted
  // in byte order.
  virtual const std::vector<std::string>& zoneNames() = 0;
  virtual const std::vector<std::string>& linkNames() = 0;
  // Whether name is a zone or a link of the database.
  virtual bool knows(const std::string& name) = 0;

  // The zone's clocks at this instant; nullopt for a name the database does not know.
  virtual std::optional<ZoneState> stateAt(const std::string& zone, UnixSeconds at) = 0;
  // The zone's first change after this instant; nullopt when none is ahead (or the zone is
  // unknown).
  virtual std::optional<ZoneChange> nextChange(const std::string& zone, UnixSeconds after) = 0;
  // The instant a wall-clock time of the zone names: a time that occurs twice (a change
  // back) is the earlier one; a time that does not occur (a change forward) is moved on by
  // the length of the gap. An unknown zone reads it as UTC.
  virtual UnixSeconds instantOfLocal(const std::string& zone, LocalSeconds local) = 0;

  // The local zone: TZ (without a leading ":"), else the zone /etc/localtime points to, else
  // the name in /etc/timezone, else UTC; a name the database does not know passes on.
  virtual LocalZone localZone() = 0;
};

}  // namespace platform
