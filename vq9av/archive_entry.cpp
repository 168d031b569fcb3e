#include "vq9av/archive_entry.h"

#include "platform/host/host_time.h"
#include "platform/pc/clock.h"

namespace vq9av {

EntryStamp stampOfDosWords(std::uint16_t date, std::uint16_t time) {
  EntryStamp stamp;
  stamp.year = static_cast<std::int16_t>((date >> 9) + 1980);
  stamp.month = static_cast<std::int16_t>((date >> 5) & 15);
  stamp.day = static_cast<std::int16_t>(date & 31);
  stamp.hour = static_cast<std::int16_t>(time >> 11);
  stamp.minute = static_cast<std::int16_t>((time >> 5) & 63);
  stamp.second = static_cast<std::int16_t>((time & 31) * 2);
  return stamp;
}

EntryStamp stampOfUnixTime(std::uint32_t seconds) {
  const std::int64_t local = platform::localSecondsOfUnixTime(seconds);
  std::int64_t days = local / 86400;
  std::int64_t ofDay = local % 86400;
  if (ofDay < 0) {  // a zone west of Greenwich before 1970-01-02
    ofDay += 86400;
    --days;
  }
  const platform::CivilDate date = platform::civilFromDays(days);
  EntryStamp stamp;
  stamp.year = static_cast<std::int16_t>(date.year);
  stamp.month = static_cast<std::int16_t>(date.month);
  stamp.day = static_cast<std::int16_t>(date.day);
  stamp.hour = static_cast<std::int16_t>(ofDay / 3600);
  stamp.minute = static_cast<std::int16_t>(ofDay / 60 % 60);
  stamp.second = static_cast<std::int16_t>(ofDay % 60);
  return stamp;
}

}  // namespace vq9av
