#pragma once
// The PC's clock: date, time of day and the 18.2 Hz tick count, on a time source that a
// front-end provides (the host's clock, or the virtual clock of a script).

#include <cstdint>
#include <string>

namespace platform {

using Micros = std::int64_t;

inline constexpr std::int64_t kTicksPerDay = 0x1800B0;  // 1,573,040
inline constexpr Micros kMicrosPerDay = 86'400'000'000;

// Micros that tick n of the day starts at, and the tick a time of day falls in.
Micros microsOfTick(std::int64_t tick);
std::int64_t tickOfMicros(Micros sinceMidnight);

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // A steady count for deadlines; never goes back.
  virtual Micros monotonic() = 0;
  // Local wall-clock time, as microseconds since 1970-01-01 00:00 local time.
  virtual Micros localNow() = 0;
};

struct CivilDate {
  int year = 1980;
  int month = 1;
  int day = 1;
};

// Days since 1970-01-01 and back, on the proleptic Gregorian calendar.
std::int64_t daysFromCivil(CivilDate date);
CivilDate civilFromDays(std::int64_t days);

class Clock {
 public:
  explicit Clock(TimeSource& source) : source_(source) {}

  Micros monotonic() { return source_.monotonic(); }
  // Local time with the offset that setting the date or time left.
  Micros localNow() { return source_.localNow() + offset_; }

  std::string dateText();  // mm-dd-yyyy
  std::string timeText();  // hh:mm:ss
  CivilDate date();
  int weekday();  // 0 = Sunday
  Micros sinceMidnight();
  // Seconds past midnight at tick resolution, as the BIOS counter gives them.
  double secondsSinceMidnight();
  std::int64_t ticks();  // ticks since midnight, 0 to 0x1800AF

  // Setting the date or time moves only this machine's clock, never the host's.
  bool setDate(CivilDate date);
  bool setTime(int hours, int minutes, int seconds, int hundredths);

 private:
  TimeSource& source_;
  Micros offset_ = 0;
};

}  // namespace platform
