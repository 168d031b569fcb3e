#pragma once
// The facts of one archive entry as the viewer lists them, and the walk's status values.

#include <cstdint>
#include <string>

namespace vq9av {

// Walk status: 0 while an entry is current; the other values end the walk.
inline constexpr int kStatusEntry = 0;
inline constexpr int kStatusEndOfFile = -1;     // nothing at the next offset, or nothing open
inline constexpr int kStatusNotArchive = 9999;  // unknown ending or a header failed its test
// Any other value above 0 is a DOS error number (19 to 31: a critical error code + 19).

// Archive kinds, chosen by the last three characters of the name.
enum class ArchiveKind : int { None = 0, Arc = 1, Lzh = 2, Zip = 3, Zoo = 4, Arj = 5 };

struct EntryStamp {
  std::int16_t month = 0, day = 0, year = 0;
  std::int16_t hour = 0, minute = 0, second = 0;
};

struct ArchiveEntry {
  std::string name;  // as it is shown; empty for an entry that is not listed
  std::int32_t originalSize = 0;
  std::int32_t compressedSize = 0;
  EntryStamp stamp;
  std::int32_t crc = 0;  // 16-bit CRCs as 0 to 65535, CRC-32 as signed
  std::string method = std::string(8, ' ');
};

// DOS date and time words as they are written, without a range check.
EntryStamp stampOfDosWords(std::uint16_t date, std::uint16_t time);
// A Unix time (unsigned seconds since 1970, UTC) in the process's local time zone.
EntryStamp stampOfUnixTime(std::uint32_t seconds);

}  // namespace vq9av
