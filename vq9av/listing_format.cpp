#include "vq9av/listing_format.h"

#include <algorithm>

#include "console/number_text.h"

namespace vq9av {

namespace {

std::string twoDigits(int value) {
  const std::string digits = std::to_string(value);
  return digits.size() == 1 ? "0" + digits : digits;
}

}  // namespace

std::string numberField(std::int64_t value, int width) {
  return console::formatUsing(std::string(static_cast<std::size_t>(width), '#'),
                              static_cast<double>(value));
}

std::string dateText(int month, int day, int year) {
  const std::string yearDigits = std::to_string(year);
  const std::string lastTwo =
      yearDigits.size() > 2 ? yearDigits.substr(yearDigits.size() - 2) : yearDigits;
  return twoDigits(month) + "-" + twoDigits(day) + "-" + lastTwo;
}

std::string timeText(int hour, int minute, int second) {
  return twoDigits(hour) + ":" + twoDigits(minute) + ":" + twoDigits(second);
}

std::vector<std::string> rowItems(const RowFields& f) {
  const std::size_t shown = std::min<std::size_t>(
      static_cast<std::size_t>(std::max<int>(f.nameLength, 0)), kShownNameLength);
  std::string name = f.nameField.substr(0, shown);
  name.resize(kNameColumns, ' ');
  const std::string gap(3, ' ');
  return {
      name, numberField(f.originalSize, 6),   gap,           numberField(f.compressedSize, 6),
      gap,  dateText(f.month, f.day, f.year), gap,           timeText(f.hour, f.minute, f.second),
      gap,  numberField(f.crc, 12),           gap + f.method};
}

}  // namespace vq9av
