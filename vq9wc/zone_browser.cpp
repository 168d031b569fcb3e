/*
 * Lets the user walk through the database's zones and look at one in a box, going back and forth
 * until the list is left or a zone is added. browseZones owns the loop; showDetails draws the
 * lines that zoneDetails builds and hands back the key that closed the box, and that key decides
 * whether to add the zone or show the list again. The screen is not restored here on leaving, as
 * dispatch wipes and redraws it afterwards.
 */
#include "vq9wc/zone_browser.h"

#include <algorithm>

#include "console/colours.h"
#include "toolkit/boxes.h"
#include "toolkit/screen_text.h"
#include "vq9wc/city_menu.h"
#include "vq9wc/notice_box.h"
#include "vq9wc/time_texts.h"

namespace vq9wc {
namespace {

constexpr int kBoxTop = 8, kBoxBottom = 16, kBoxLeft = 8, kBoxRight = 72;
constexpr int kFramedWithShadow = 6;
constexpr int kTextColumn = 11;
constexpr std::string_view kHint = "A adds it to the list; any other key goes back";

// "Sat Jan 02 2027 10:05 p.m. JST (UTC+09:00)" and its like, the local time there.
std::string momentText(platform::UnixSeconds at, const platform::ZoneState& state) {
  const WallTime there = wallTimeOf(at + state.offsetSeconds);
  return longDateText(there) + " " + clockText(there);
}

// The database's zones without the placeholder "Factory", in byte order.
std::vector<std::string> browsableZones(platform::TimeZones& zones) {
  std::vector<std::string> names = zones.zoneNames();
  std::erase(names, "Factory");
  return names;
}

// The box over the pick list; the key that closed it.
std::string showDetails(WorldClock& clock, const std::string& zone) {
  console::Console& con = clock.con;
  // At most four lines come back, filling rows 10 to 13; the hint is on row 15. Another line or
  // two would run into the hint, so the box's size and the number of lines belong together.
  const std::vector<std::string> lines = zoneDetails(clock, zone, clock.now());
  toolkit::DRAWBOX(con.machine(), kBoxTop, kBoxLeft, kBoxBottom, kBoxRight, kFramedWithShadow,
                   console::kYellow, console::kBlue, "");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    toolkit::PRINTAT(con, kBoxTop + 2 + static_cast<int>(i), kTextColumn, console::kYellow,
                     console::kBlue, lines[i]);
  }
  toolkit::PRINTAT(con, kBoxBottom - 1, 0, console::kYellow, console::kBlue, kHint);
  return con.waitKey();
}

}  // namespace

std::vector<std::string> zoneDetails(WorldClock& clock, const std::string& zone,
                                     platform::UnixSeconds instant) {
  std::vector<std::string> lines{zone};
  const auto state = clock.zones.stateAt(zone, instant);
  // A zone without a state yields its name alone, so callers can count on at least one line.
  if (!state) return lines;
  lines.push_back("Now: " + momentText(instant, *state) + " " + state->abbreviation + " (" +
                  offsetText(state->offsetSeconds) + ")");
  lines.push_back(std::string("Daylight saving time: ") +
                  (state->daylightSaving ? "in effect" : "not in effect"));
  const auto change = clock.zones.nextChange(zone, instant);
  if (!change) {
    lines.push_back("No change ahead");
  } else {
    // The moment is given in the offset that holds after the change. A step from UTC-05:00 to
    // UTC-04:00 at 07:00 UTC therefore reads 3:00 a.m., not 2:00 a.m.
    lines.push_back("Next change: " + momentText(change->at, change->after) + ", to " +
                    offsetText(change->after.offsetSeconds) + " " + change->after.abbreviation);
  }
  return lines;
}

void browseZones(WorldClock& clock) {
  if (!clock.zones.installed()) {
    showNotice(clock.con, kNoDatabase);
    return;
  }
  const std::vector<std::string> zones = browsableZones(clock.zones);
  // Positions count from 1, as 0 stands for leaving the list. The value is passed back in each
  // round, so the list reopens on the zone just viewed.
  int at = 1;
  for (;;) {
    // Repeated each round because the details box was drawn over the list and would otherwise stay
    // on the screen around it.
    toolkit::WIPE(clock.con, 2, 25, 0, 81, console::kBlue);
    at = pickFromList(clock.con, zones, " Zones ", at);
    if (at == 0) return;
    // The 1-based choice becomes a vector index; the reference stays valid because zones is not
    // changed during the loop.
    const std::string& zone = zones[static_cast<std::size_t>(at - 1)];
    const std::string key = showDetails(clock, zone);
    if (key == "A" || key == "a") {
      addZoneAsCity(clock, zone);
      return;
    }
  }
}

}  // namespace vq9wc
