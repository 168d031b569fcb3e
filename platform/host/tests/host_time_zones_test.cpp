// The time-zone service on the host's database: offsets and abbreviations next to Python's
// zoneinfo on the same instants, the daylight-saving marks, the next change, wall-clock
// times in a change's gap and overlap, the local zone's sources in order, no database.

#include "platform/host/host_time_zones.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testing/shell_command.h"
#include "testing/temp_folder.h"

namespace {

using platform::HostZoneSources;
using platform::UnixSeconds;

// 07:00 UTC is 2 a.m. EST, when the clocks go to 3 a.m. EDT.
constexpr UnixSeconds k2027Mar14At0700 = 1'805'007'600;  // New York springs forward
// 16:00 UTC is 3 a.m. on 4 April in Sydney's daylight time, UTC+11, when the clocks go back to 2
// a.m.
constexpr UnixSeconds k2027Apr03At1600 = 1'806'768'000;  // Sydney falls back
constexpr UnixSeconds k2027Jan02At1500 = 1'798'902'000;
constexpr UnixSeconds k2027Jul01At1200 = 1'814'443'200;

struct StateCase {
  const char* zone;
  UnixSeconds at;
  bool daylightSaving;  // as the database marks it
};
// Pairs one second apart check that a change takes effect exactly at its instant. Lord Howe
// changes an hour before Sydney, and by half an hour only. Kolkata, Kathmandu and Chatham have
// offsets that are not whole hours, Kiritimati and Pago Pago lie at the far ends of the range, and
// US/Eastern and Asia/Calcutta are links to other zones.
const StateCase kStates[] = {
    {"America/New_York", k2027Mar14At0700 - 1, false},
    {"America/New_York", k2027Mar14At0700, true},
    {"US/Eastern", k2027Mar14At0700, true},
    {"Australia/Sydney", k2027Apr03At1600 - 1, true},
    {"Australia/Sydney", k2027Apr03At1600, false},
    {"Australia/Lord_Howe", k2027Apr03At1600 - 3600 - 1, true},
    {"Australia/Lord_Howe", k2027Apr03At1600 - 3600, false},
    {"Asia/Kolkata", k2027Jan02At1500, false},
    {"Asia/Calcutta", k2027Jan02At1500, false},
    {"Asia/Kathmandu", k2027Jan02At1500, false},
    {"Pacific/Chatham", k2027Jan02At1500, true},
    {"Pacific/Kiritimati", k2027Jan02At1500, false},
    {"Pacific/Pago_Pago", k2027Jan02At1500, false},
    {"Europe/Dublin", k2027Jan02At1500, true},  // the database counts its winter as saving
    {"Europe/Dublin", k2027Jul01At1200, false},
    {"Europe/London", k2027Jul01At1200, true},
};

// "offset abbreviation" of each case, as Python's zoneinfo computes it.
std::vector<std::string> pythonStates() {
  // All cases go into one Python program as a list of tuples, so the interpreter starts once. It
  // prints one line per case in the order of kStates, and the caller pairs lines and cases by
  // index.
  std::ostringstream program;
  program << "import datetime, zoneinfo\n"
          << "for z, t in [";
  for (const StateCase& c : kStates) program << "('" << c.zone << "'," << c.at << "),";
  program << "]:\n"
          << "    d = datetime.datetime.fromtimestamp(t, zoneinfo.ZoneInfo(z))\n"
          << "    print(int(d.utcoffset().total_seconds()), d.tzname())\n";
  int code = 0;
  const std::string out = vellicor_testing::commandOutput(
      "python3 -c " + vellicor_testing::shellQuoted(program.str()), &code);
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Empty sources mean the host's own database, so the test needs tzdata and python3 installed. The
// offsets and abbreviations are compared with Python's; the daylight-saving mark, which Python is
// not asked for, comes from the table.
TEST(HostTimeZones, StatesAgreeWithPythonsZoneinfo) {
  auto zones = platform::makeHostTimeZones({});
  ASSERT_TRUE(zones->installed());
  const std::vector<std::string> expected = pythonStates();
  // Without this check, a Python that failed or lacks a zone would print too few lines and the
  // loop would read past the end of expected.
  ASSERT_EQ(expected.size(), std::size(kStates));
  for (std::size_t i = 0; i < std::size(kStates); ++i) {
    const StateCase& c = kStates[i];
    const auto state = zones->stateAt(c.zone, c.at);
    ASSERT_TRUE(state) << c.zone;
    EXPECT_EQ(std::to_string(state->offsetSeconds) + " " + state->abbreviation, expected[i])
        << c.zone << " at " << c.at;
    EXPECT_EQ(state->daylightSaving, c.daylightSaving) << c.zone << " at " << c.at;
  }
}

// nextChange looks strictly after the instant given: asked again at the very second of the March
// change, it answers with the one in November. A zone with no change ahead, such as Kathmandu,
// gives nothing, and so does an unknown name.
TEST(HostTimeZones, TheNextChangeIsTheFirstThatShows) {
  auto zones = platform::makeHostTimeZones({});
  const auto spring = zones->nextChange("America/New_York", k2027Jan02At1500);
  ASSERT_TRUE(spring);
  EXPECT_EQ(spring->at, k2027Mar14At0700);
  EXPECT_EQ(spring->after, (platform::ZoneState{-4 * 3600, "EDT", true}));
  const auto autumn = zones->nextChange("America/New_York", spring->at);
  ASSERT_TRUE(autumn);
  EXPECT_EQ(autumn->at, 1'825'567'200);  // 2027-11-07 06:00 UTC
  EXPECT_EQ(autumn->after.abbreviation, "EST");
  EXPECT_FALSE(zones->nextChange("Asia/Kathmandu", k2027Jan02At1500));
  EXPECT_FALSE(zones->nextChange("Atlantic/Atlantis", k2027Jan02At1500));
}

TEST(HostTimeZones, WallClockTimesInAGapMoveOnAndRepeatedOnesAreTheEarlier) {
  auto zones = platform::makeHostTimeZones({});
  struct Case {
    const char* zone;
    // A wall-clock reading counted in seconds as if it were UTC. 3 p.m. in New York on 2 January
    // is therefore k2027Jan02At1500, and its instant is 5 hours later, 20:00 UTC. Kathmandu is
    // ahead of UTC, so its 5 h 45 min are taken off. For a zone that is not known the reading
    // comes back unchanged.
    platform::LocalSeconds local;
    UnixSeconds instant;
  } cases[] = {
      {"America/New_York", k2027Jan02At1500, k2027Jan02At1500 + 5 * 3600},
      // 2:30 a.m. on the day of the gap is 3:30 a.m. EDT.
      {"America/New_York", k2027Mar14At0700 - 5 * 3600 + 1800, k2027Mar14At0700 + 1800},
      // 1:30 a.m. on 2027-11-07 occurs twice: the first, EDT.
      {"America/New_York", 1'825'567'200 - 5 * 3600 - 1800, 1'825'567'200 - 3600 - 1800},
      {"Asia/Kathmandu", k2027Jan02At1500, k2027Jan02At1500 - (5 * 3600 + 2700)},
      {"Atlantic/Atlantis", k2027Jan02At1500, k2027Jan02At1500},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zones->instantOfLocal(c.zone, c.local), c.instant) << c.zone << " " << c.local;
  }
}

// Callers may search both lists by halves, since each is sorted. A link such as Japan is kept out
// of the zone names and listed only among the links, yet knows() takes a link as well as a zone.
// The version is a year and letters, in the form 2027a.
TEST(HostTimeZones, TheListsComeFromTzdataZi) {
  auto zones = platform::makeHostTimeZones({});
  const auto& names = zones->zoneNames();
  const auto& links = zones->linkNames();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_TRUE(std::is_sorted(links.begin(), links.end()));
  EXPECT_TRUE(std::binary_search(names.begin(), names.end(), "Asia/Tokyo"));
  EXPECT_FALSE(std::binary_search(names.begin(), names.end(), "Japan"));
  EXPECT_TRUE(std::binary_search(links.begin(), links.end(), "Japan"));
  EXPECT_TRUE(zones->knows("US/Eastern"));
  EXPECT_FALSE(zones->knows("Mars/Olympus_Mons"));
  EXPECT_THAT(zones->version(), ::testing::MatchesRegex("[0-9][0-9][0-9][0-9][a-z]+"));
}

class LocalZone : public ::testing::Test {
 protected:
  // Points the link and the name file into the test's own folder, so the zone set on the host
  // running the test has no influence. An empty linkTarget leaves no link at all.
  HostZoneSources sources(std::optional<std::string> tz, const std::string& linkTarget,
                          const std::string& named) {
    HostZoneSources s;
    s.tz = std::move(tz);
    s.localtimeLink = folder_.string() + "/localtime";
    s.timezoneFile = folder_.string() + "/timezone";
    // The cases of one test share the folder, and create_symlink fails where a link already
    // exists. Removing takes away the link, not its target, and does nothing when there is none.
    std::filesystem::remove(s.localtimeLink);
    if (!linkTarget.empty()) std::filesystem::create_symlink(linkTarget, s.localtimeLink);
    std::ofstream(s.timezoneFile) << named << "\n";
    return s;
  }
  vellicor_testing::TempFolder folder_{"vellicor-local-zone"};
};

// Each source is used only when those before it give no known zone. A colon before the name in TZ
// is dropped, and spaces around the name in the file are trimmed. A link pointing outside the
// database is passed over. In the last case TZ holds a rule instead of a zone name and the other
// two name unknown zones, so UTC is left.
TEST_F(LocalZone, TzThenTheLinkThenTheNameThenUtc) {
  const std::string tokyo = "/usr/share/zoneinfo/Asia/Tokyo";
  struct Case {
    std::optional<std::string> tz;
    std::string link, named, expected;
    // Tells a UTC that was asked for, as in the second case, from the UTC that is the last resort.
    bool found;
  } cases[] = {
      {":America/New_York", tokyo, "Europe/Paris", "America/New_York", true},
      {"UTC", tokyo, "Europe/Paris", "UTC", true},
      {"US/Eastern", tokyo, "Europe/Paris", "US/Eastern", true},
      {"Mars/Olympus_Mons", tokyo, "Europe/Paris", "Asia/Tokyo", true},
      {std::nullopt, tokyo, "Europe/Paris", "Asia/Tokyo", true},
      {std::nullopt, "/somewhere/else", "Europe/Paris", "Europe/Paris", true},
      {"", "", "  Europe/Paris  ", "Europe/Paris", true},
      {"EST5EDT,M3.2.0,M11.1.0", "/usr/share/zoneinfo/Mars/Base", "Nowhere", "UTC", false},
  };
  for (const Case& c : cases) {
    auto zones = platform::makeHostTimeZones(sources(c.tz, c.link, c.named));
    const platform::LocalZone here = zones->localZone();
    EXPECT_EQ(here.name, c.expected) << c.tz.value_or("(unset)") << " " << c.link;
    EXPECT_EQ(here.found, c.found) << c.tz.value_or("(unset)");
  }
}

// All three sources name Asia/Tokyo, yet without a database the name cannot be confirmed, so the
// local zone falls back to UTC and is marked as not found.
TEST_F(LocalZone, WithoutADatabaseNothingIsKnown) {
  HostZoneSources s = sources("Asia/Tokyo", "/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo");
  s.zoneInfo = folder_.string();  // no tzdata.zi here
  auto zones = platform::makeHostTimeZones(s);
  EXPECT_FALSE(zones->installed());
  EXPECT_TRUE(zones->zoneNames().empty());
  EXPECT_TRUE(zones->version().empty());
  EXPECT_FALSE(zones->stateAt("Asia/Tokyo", k2027Jan02At1500));
  EXPECT_EQ(zones->localZone().name, "UTC");
  EXPECT_FALSE(zones->localZone().found);
}

}  // namespace
