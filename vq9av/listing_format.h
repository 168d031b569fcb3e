#pragma once
// The texts of the viewer's listing: number fields, date and time, one entry's row items.

#include <cstdint>
#include <string>
#include <vector>

#include "vq9av/archive_entry.h"

namespace vq9av {

inline constexpr std::size_t kNameColumns = 15;
inline constexpr std::size_t kShownNameLength = 12;

// PRINT USING "######" (width 6) or "############" (12): right-justified, a minus sign
// before a negative value; a value too wide for the field is written whole after "%".
std::string numberField(std::int64_t value, int width);

// MM-DD-YY: month and day with a leading 0 when they have one digit, the year's last two
// digits. HH:MM:SS likewise. Nothing is range-checked: what the header holds is shown.
std::string dateText(int month, int day, int year);
std::string timeText(int hour, int minute, int second);

// One entry's row as the items written one after another (the output rule moves an item
// that does not fit to the next row): name, original size, blanks, compressed size,
// blanks, date, blanks, time, blanks, CRC, then blanks and method as one item.
struct RowFields {
  std::string nameField;  // 12 characters
  std::int16_t nameLength = 0;
  std::int32_t originalSize = 0, compressedSize = 0;
  std::int16_t month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  std::int32_t crc = 0;
  std::string method;
};
std::vector<std::string> rowItems(const RowFields& fields);

}  // namespace vq9av
