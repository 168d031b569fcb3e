/*
 * Draws the city table for one given instant and keeps the live version in step with the clock.
 * drawTable works out the offset here once and passes it to each city's row, so all differences
 * share the same base. A city's own offset turns the instant into its wall time, which supplies
 * the texts, the colour and the working-hour mark. drawLiveTable notes the minute it draws for in
 * the shared WorldClock, and followTheMinute compares against that note to decide whether to draw
 * again.
 */
#include "vq9wc/world_table.h"

#include <string>

#include "console/colours.h"
#include "toolkit/boxes.h"
#include "toolkit/mouse_pointer.h"
#include "vq9wc/time_texts.h"

namespace vq9wc {
namespace {

constexpr int kNameColumn = 3, kTimeColumn = 25, kDateColumn = 37, kOffsetColumn = 49;
constexpr int kZoneColumn = 60, kDifferenceColumn = 67, kSavingColumn = 75, kWorkColumn = 77;
constexpr int kVersionColumn = 55;
// Six characters from column 60 end at 65, leaving column 66 blank before the difference at 67.
constexpr std::size_t kAbbreviationWidth = 6;
constexpr char kWorkingHourMark = '\xFE';

// A text-mode attribute holds the background in its high four bits and the foreground in the low
// four, hence the 16.
int onBlue(int foreground) {
  return console::kBlue * 16 + foreground;
}

// Rows are blanked before being written because the texts vary in length and some marks are
// conditional; otherwise the ends of a longer name or an old mark would remain.
void blankRow(platform::Machine& machine, int row) {
  toolkit::VIDPRINT(machine, std::string(80, ' '), row, 1, onBlue(console::kLightGrey));
}

void drawHeads(platform::Machine& machine) {
  blankRow(machine, kHeadRow);
  const int attr = onBlue(console::kWhite);
  toolkit::VIDPRINT(machine, "City", kHeadRow, kNameColumn, attr);
  toolkit::VIDPRINT(machine, "Time", kHeadRow, kTimeColumn, attr);
  toolkit::VIDPRINT(machine, "Date", kHeadRow, kDateColumn, attr);
  toolkit::VIDPRINT(machine, "Offset", kHeadRow, kOffsetColumn, attr);
  toolkit::VIDPRINT(machine, "Zone", kHeadRow, kZoneColumn, attr);
  toolkit::VIDPRINT(machine, "From here", kHeadRow, kDifferenceColumn, attr);
}

// Falls back to 0 when the zone here has no state, so the differences are then counted from UTC.
int hereOffset(WorldClock& clock, platform::UnixSeconds instant) {
  const auto state = clock.zones.stateAt(clock.here.name, instant);
  return state ? state->offsetSeconds : 0;
}

void drawCity(WorldClock& clock, const City& city, int row, platform::UnixSeconds instant,
              int offsetHere) {
  platform::Machine& machine = clock.con.machine();
  blankRow(machine, row);
  // No state means no local time can be worked out, so the row keeps the city's name and gives the
  // reason in place of the time.
  const auto state = clock.zones.stateAt(city.zone, instant);
  if (!state) {
    toolkit::VIDPRINT(machine, city.name, row, kNameColumn, onBlue(console::kLightGrey));
    const char* why = clock.zones.installed() ? "unknown zone" : "no time zone data";
    toolkit::VIDPRINT(machine, why, row, kTimeColumn, onBlue(console::kLightRed));
    return;
  }
  const WallTime there = wallTimeOf(instant + state->offsetSeconds);
  // The whole row takes its colour from daylight in that city, not here: yellow for day, light
  // grey for night.
  const int attr = onBlue(isDaytime(there) ? console::kYellow : console::kLightGrey);
  toolkit::VIDPRINT(machine, city.name, row, kNameColumn, attr);
  toolkit::VIDPRINT(machine, paddedClockText(there), row, kTimeColumn, attr);
  toolkit::VIDPRINT(machine, shortDateText(there), row, kDateColumn, attr);
  toolkit::VIDPRINT(machine, offsetText(state->offsetSeconds), row, kOffsetColumn, attr);
  toolkit::VIDPRINT(machine, state->abbreviation.substr(0, kAbbreviationWidth), row, kZoneColumn,
                    attr);
  // With here at -18'000 and the city at 32'400, the difference is 50'400 seconds, shown as
  // "+14:00".
  toolkit::VIDPRINT(machine, differenceText(state->offsetSeconds - offsetHere), row,
                    kDifferenceColumn, attr);
  if (state->daylightSaving) toolkit::VIDPRINT(machine, "*", row, kSavingColumn, attr);
  if (isWorkingHour(there)) {
    toolkit::VIDPRINT(machine, std::string(1, kWorkingHourMark), row, kWorkColumn, attr);
  }
}

}  // namespace

std::string hereText(WorldClock& clock, platform::UnixSeconds instant) {
  if (!clock.here.found) return "Here: UTC (no local zone found)";
  const auto state = clock.zones.stateAt(clock.here.name, instant);
  if (!state) return "Here: " + clock.here.name;
  return "Here: " + clock.here.name + ", " + state->abbreviation + ", " +
         offsetText(state->offsetSeconds);
}

void drawTable(WorldClock& clock, platform::UnixSeconds instant) {
  platform::Machine& machine = clock.con.machine();
  drawHeads(machine);
  const int offsetHere = hereOffset(clock, instant);
  // Rows 5 to 22 hold 18 cities; later entries in the list are not drawn. Rows past the end of a
  // shorter list are blanked, so a removed city leaves nothing behind.
  for (int row = kFirstCityRow; row < kHereRow; ++row) {
    const auto index = static_cast<std::size_t>(row - kFirstCityRow);
    if (index < clock.cities.size()) {
      drawCity(clock, clock.cities[index], row, instant, offsetHere);
    } else {
      blankRow(machine, row);
    }
  }
  blankRow(machine, kHereRow);
  // The text of here is limited to 55 - 3 - 2 = 50 characters, columns 3 to 52, which keeps two
  // blank columns before the version.
  const int attr = onBlue(console::kLightGrey);
  // Cut before the version's column, for the longest zone names.
  toolkit::VIDPRINT(machine, hereText(clock, instant).substr(0, kVersionColumn - kNameColumn - 2),
                    kHereRow, kNameColumn, attr);
  const std::string version = clock.zones.installed() ? "Time zone data " + clock.zones.version()
                                                      : std::string("No time zone data");
  toolkit::VIDPRINT(machine, version, kHereRow, kVersionColumn, attr);
}

void drawLiveTable(WorldClock& clock) {
  // Noted before the time is read for drawing. If the minute turns between the two reads, the note
  // is the older one and the next pass draws again; the other way round, an old table could stand
  // for a whole minute.
  clock.shownMinute = clock.clockMinute();
  drawTable(clock, clock.now());
}

void followTheMinute(WorldClock& clock) {
  // Tests for a different minute, not a later one, so a clock set back also brings a new drawing.
  // Returning here also leaves the mouse pointer alone on idle passes.
  if (clock.clockMinute() == clock.shownMinute) return;
  platform::Machine& machine = clock.con.machine();
  toolkit::MOUSEOFF(machine);
  drawLiveTable(clock);
  toolkit::MOUSEON(machine);
}

}  // namespace vq9wc
