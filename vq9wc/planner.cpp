/*
 * Shows the world table for an instant the user moves with the keys. runPlanner starts at the
 * quarter hour plannerStart finds, then draws the title and the table, waits for a key and applies
 * it, until Esc or Enter. Steps are added to UTC seconds, and the title turns them into local time
 * only when it is drawn.
 */
#include "vq9wc/planner.h"

#include "console/colours.h"
#include "toolkit/boxes.h"
#include "toolkit/dialog_keys.h"
#include "toolkit/screen_text.h"
#include "vq9wc/time_texts.h"
#include "vq9wc/world_table.h"

namespace vq9wc {
namespace {

constexpr int kTitleRow = 3, kKeysRow = 24;
constexpr int kWhiteOnRed = 79;
constexpr platform::UnixSeconds kQuarter = 15 * 60, kHour = 3600, kDay = 86'400;
constexpr std::string_view kKeys =
    "Left/Right 15 min  Up/Down 1 hour  PgUp/PgDn 1 day  Home now  Esc back";

void drawTitle(WorldClock& clock, platform::UnixSeconds instant) {
  const auto state = clock.zones.stateAt(clock.here.name, instant);
  // Without a state for the local zone the offset is 0, so the title shows UTC.
  const WallTime here = wallTimeOf(instant + (state ? state->offsetSeconds : 0));
  const std::string title = "Planner: " + longDateText(here) + "  " + clockText(here) + " here";
  // The row is filled to all 80 columns, so a shorter title leaves nothing of a longer one before
  // it.
  std::string row(80, ' ');
  row.replace((80 - title.size()) / 2, title.size(), title);
  toolkit::VIDPRINT(clock.con.machine(), row, kTitleRow, 1, kWhiteOnRed);
}

// How far a key moves the instant; 0 for a key that does not move it.
platform::UnixSeconds stepOfKey(const std::string& key) {
  switch (toolkit::keys::extended(key)) {
    case platform::scan::kRight:
      return kQuarter;
    case platform::scan::kLeft:
      return -kQuarter;
    case platform::scan::kDown:
      return kHour;
    case platform::scan::kUp:
      return -kHour;
    case platform::scan::kPgDn:
      return kDay;
    case platform::scan::kPgUp:
      return -kDay;
    default:
      return 0;
  }
}

}  // namespace

platform::UnixSeconds plannerStart(platform::UnixSeconds now) {
  // % keeps the sign of its left side, so a time before 1970 needs the second step to round down
  // too: -100 gives -100, then 800, and the start is -900. For 1000 the rest is 100 and the start
  // 900.
  const platform::UnixSeconds into = ((now % kQuarter) + kQuarter) % kQuarter;
  return now - into;
}

void runPlanner(WorldClock& clock) {
  console::Console& con = clock.con;
  // Taken once on entry, so Home returns to this same quarter hour however long the planner stays
  // open.
  const platform::UnixSeconds start = plannerStart(clock.now());
  platform::UnixSeconds instant = start;
  toolkit::PRINTAT(con, kKeysRow, 0, console::kYellow, console::kBlue, kKeys);
  for (;;) {
    drawTitle(clock, instant);
    drawTable(clock, instant);
    const std::string key = con.waitKey();
    const char plain = toolkit::keys::plain(key);
    if (plain == toolkit::keys::kEsc || plain == toolkit::keys::kEnter) return;
    if (toolkit::keys::extended(key) == platform::scan::kHome) {
      instant = start;
    } else {
      // A key without a meaning adds 0, and the same instant is drawn again.
      instant += stepOfKey(key);
    }
  }
}

}  // namespace vq9wc
