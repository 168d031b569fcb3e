// FAT stamps as host time agree with mktime's own conversion of each stamp, in zones with
// daylight saving (whole hours and half an hour) and near their changes.
#include "platform/dos/fat/fat_stamp_time.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::unixTimeOf;

std::uint16_t dosDate(int year, int month, int day) {
  return static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day);
}

std::uint16_t dosTime(int hour, int minute, int second) {
  return static_cast<std::uint16_t>(hour << 11 | minute << 5 | second / 2);
}

std::int64_t byMktime(std::uint16_t date, std::uint16_t time) {
  tm local{};
  local.tm_year = 80 + (date >> 9);
  local.tm_mon = ((date >> 5) & 0x0F) - 1;
  local.tm_mday = date & 0x1F;
  local.tm_hour = time >> 11;
  local.tm_min = (time >> 5) & 0x3F;
  local.tm_sec = (time & 0x1F) * 2;
  local.tm_isdst = -1;
  const time_t at = mktime(&local);
  return at == static_cast<time_t>(-1) ? 0 : at;
}

// A wall-clock time that a change back shows twice may be taken either way; both read back
// as the same wall clock.
bool sameWallClock(std::int64_t a, std::int64_t b) {
  const time_t at = static_cast<time_t>(a), bt = static_cast<time_t>(b);
  tm x{}, y{};
  localtime_r(&at, &x);
  localtime_r(&bt, &y);
  return x.tm_hour == y.tm_hour && x.tm_min == y.tm_min && x.tm_sec == y.tm_sec &&
         x.tm_mday == y.tm_mday;
}

class FatStampTime : public ::testing::Test {
 protected:
  void TearDown() override {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> saved_ =
      getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};

TEST_F(FatStampTime, EveryMinuteOfChangeDaysAsMktimeHasIt) {
  struct Day {
    int year, month, day;
  };
  const struct {
    const char* zone;
    std::vector<Day> days;
  } zones[] = {
      {"UTC", {{1995, 6, 15}}},
      {"Europe/Berlin", {{2023, 3, 26}, {2023, 10, 29}, {1995, 6, 15}}},
      {"America/New_York", {{2023, 3, 12}, {2023, 11, 5}}},
      {"Australia/Lord_Howe", {{2023, 4, 2}, {2023, 10, 1}}},  // half-hour changes
      {"EST5", {{2023, 3, 12}}},
  };
  for (const auto& zone : zones) {
    setenv("TZ", zone.zone, 1);
    tzset();
    for (const Day& d : zone.days) {
      for (int minutes = 0; minutes < 24 * 60; ++minutes) {
        const std::uint16_t date = dosDate(d.year, d.month, d.day);
        const std::uint16_t time = dosTime(minutes / 60, minutes % 60, 58);
        const std::int64_t ours = unixTimeOf(date, time), theirs = byMktime(date, time);
        if (ours != theirs) {
          EXPECT_TRUE(sameWallClock(ours, theirs) && std::llabs(ours - theirs) <= 3600)
              << zone.zone << " " << d.year << "-" << d.month << "-" << d.day << " minute "
              << minutes << ": " << ours << " vs " << theirs;
        }
      }
    }
  }
}

TEST_F(FatStampTime, FieldsOutOfRangeCarryOverAndTheZoneFollowsTz) {
  setenv("TZ", "UTC", 1);
  tzset();
  const std::uint16_t date = dosDate(2000, 1, 31);
  // Minute 63, second 62 and hour 25 carry into the next hour and day.
  for (std::uint16_t time : {dosTime(23, 63, 62), dosTime(25, 0, 0), dosTime(0, 0, 0)})
    EXPECT_EQ(unixTimeOf(date, time), byMktime(date, time));
  EXPECT_EQ(unixTimeOf(dosDate(2000, 0, 0), 0), byMktime(dosDate(2000, 0, 0), 0));
  EXPECT_EQ(unixTimeOf(date, dosTime(12, 0, 0)), 949320000);
  setenv("TZ", "EST5", 1);
  tzset();
  EXPECT_EQ(unixTimeOf(date, dosTime(12, 0, 0)), 949320000 + 5 * 3600);
}

}  // namespace
