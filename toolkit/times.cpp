#include "toolkit/times.h"

#include <cstdio>

#include "toolkit/field_value.h"

namespace toolkit {
namespace {

constexpr std::int32_t kSecondsPerDay = 86400;

std::string twoDigits(int value) {
  const std::string text = "0" + std::to_string(value);
  return text.substr(text.size() - 2);
}

// Tens and units of the two characters at pos, from their codes.
int digitPair(std::string_view text, std::size_t pos) {
  const auto code = [&](std::size_t i) { return i < text.size() ? text[i] - '0' : 0; };
  return code(pos) * 10 + code(pos + 1);
}

void putDigits(std::string& buffer, std::size_t pos, std::int32_t value) {
  buffer[pos] = static_cast<char>('0' + value / 10 % 10);
  buffer[pos + 1] = static_cast<char>('0' + value % 10);
}

}  // namespace

void SPLITTIME(std::string_view timeText, int& hours, int& minutes, int& seconds) {
  if (timeText.size() < 8) return;
  hours = fieldInteger(timeText.substr(0, 2));
  minutes = fieldInteger(timeText.substr(3, 2));
  seconds = fieldInteger(timeText.substr(timeText.size() - 2));
}

void MAKETIME(int hours, int minutes, int seconds, std::string& timeText) {
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
    return;
  }
  char text[40];  // wide enough for any int
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds);
  timeText = text;
}

void FMTTIME(std::string_view timeText, std::string& display) {
  if (timeText.size() < 8) return;
  int h = 0, m = 0, s = 0;
  SPLITTIME(timeText, h, m, s);
  std::string suffix = " am";
  if (h > 12) {
    h -= 12;
    suffix = " pm";
  }
  if (h == 12) suffix = " pm";
  const std::string hour = "  " + std::string(h >= 0 ? " " : "") + std::to_string(h);
  display = hour.substr(hour.size() - 2) + ":" + twoDigits(m) + ":" + twoDigits(s) + suffix;
}

std::int32_t TIME2SECS(std::string_view timeText) {
  return digitPair(timeText, 0) * 3600 + digitPair(timeText, 3) * 60 + digitPair(timeText, 6);
}

const std::string& SECS2TIME(std::int32_t seconds) {
  static std::string buffer = "##:##:##";
  if (seconds < 0) seconds = 0;
  putDigits(buffer, 0, seconds / 3600);
  putDigits(buffer, 3, seconds % 3600 / 60);
  putDigits(buffer, 6, seconds % 60);
  return buffer;
}

void ELAPSED(std::string_view startText, std::string_view endText, std::string& resultText) {
  std::int32_t difference = TIME2SECS(endText) - TIME2SECS(startText);
  if (difference < 0) difference += kSecondsPerDay;
  resultText = SECS2TIME(difference);
}

}  // namespace toolkit
