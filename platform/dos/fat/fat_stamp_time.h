#pragma once
// A FAT directory entry's date and time words, local time as DOS kept it, as host time
// (seconds since 1970, UTC): what mktime makes of them, 0 where it fails. Out-of-range
// fields (day 0, minute 63) are carried over as mktime carries them.

#include <cstdint>

namespace platform {

std::int64_t unixTimeOf(std::uint16_t dosDate, std::uint16_t dosTime);

}  // namespace platform
