#include "toolkit/boxes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace toolkit {

namespace {

constexpr int kColumns = platform::Video::kColumns;

struct BoxChars {
  std::uint8_t topLeft, bottomLeft, topRight, bottomRight, vertical, horizontal;
};
constexpr std::array<BoxChars, 4> kBoxStyles = {{
    {0xC9, 0xC8, 0xBB, 0xBC, 0xBA, 0xCD},  // double
    {0xD5, 0xD4, 0xB8, 0xBE, 0xB3, 0xCD},  // double horizontals, single verticals
    {0xD6, 0xD3, 0xB7, 0xBD, 0xBA, 0xC4},  // single horizontals, double verticals
    {0xDA, 0xC0, 0xBF, 0xD9, 0xB3, 0xC4},  // single
}};

struct SeparatorChars {
  std::uint8_t line, firstEnd, secondEnd;
};
constexpr std::array<SeparatorChars, 8> kSeparatorStyles = {{
    {0xCD, 0xCC, 0xB9},
    {0xCD, 0xC6, 0xB5},
    {0xC4, 0xC7, 0xB6},
    {0xC4, 0xC3, 0xB4},
    {0xBA, 0xCB, 0xCA},
    {0xBA, 0xD2, 0xD0},
    {0xB3, 0xD1, 0xCF},
    {0xB3, 0xC2, 0xC1},
}};

constexpr std::uint8_t kShadowAttr = 0x00;

int attributeOf(int fg, int bg) {
  return (bg & 7) * 16 + fg;
}

std::string repeated(int count, std::uint8_t ch) {
  return std::string(static_cast<std::size_t>(std::max(0, count)), static_cast<char>(ch));
}

std::string oneChar(std::uint8_t ch) {
  return std::string(1, static_cast<char>(ch));
}

void drawFramedBox(platform::Machine& machine, int top, int left, int bottom, int right,
                   const BoxChars& c, int attr) {
  const int inner = right - left - 1;
  VIDPRINT(machine, oneChar(c.topLeft) + repeated(inner, c.horizontal) + oneChar(c.topRight), top,
           left, attr);
  const std::string middle = oneChar(c.vertical) + repeated(inner, ' ') + oneChar(c.vertical);
  for (int row = top + 1; row <= bottom - 1; ++row) VIDPRINT(machine, middle, row, left, attr);
  VIDPRINT(machine, oneChar(c.bottomLeft) + repeated(inner, c.horizontal) + oneChar(c.bottomRight),
           bottom, left, attr);
}

}  // namespace

void VIDPRINT(platform::Machine& machine, std::string_view text, int row, int col, int attr) {
  if (text.empty()) return;
  platform::Video& video = machine.video();
  const long start = (static_cast<long>(row) - 1) * kColumns + (col - 1);
  const long end = static_cast<long>(video.rows()) * kColumns;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const long at = start + static_cast<long>(i);
    if (at < 0) continue;
    if (at >= end) break;
    video.setCell(static_cast<int>(at / kColumns), static_cast<int>(at % kColumns),
                  {static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(attr)});
  }
}

void DRAWBOX(platform::Machine& machine, int top, int left, int bottom, int right, int style,
             int fg, int bg, std::string_view title) {
  const int attr = attributeOf(fg, bg);
  if (style == 0) {
    const std::string blanks = repeated(right - left + 1, ' ');
    for (int row = top; row <= bottom; ++row) VIDPRINT(machine, blanks, row, left, attr);
    return;
  }
  if (style < 1 || style > 8) return;
  if (style > 4) {
    style -= 4;
    for (int row = top + 1; row <= bottom; ++row)
      VIDPRINT(machine, " ", row, left - 1, kShadowAttr);
    VIDPRINT(machine, repeated(right - left, ' '), bottom + 1, left - 1, kShadowAttr);
  }
  drawFramedBox(machine, top, left, bottom, right, kBoxStyles[style - 1], attr);
  if (!title.empty()) VIDPRINT(machine, title, top, left + 3, attr);
}

void DRAWSEP(platform::Machine& machine, int row1, int col1, int row2, int col2, int style, int fg,
             int bg) {
  if (style < 1 || style > 8) return;
  const int attr = attributeOf(fg, bg);
  const SeparatorChars& c = kSeparatorStyles[style - 1];
  if (style <= 4) {
    VIDPRINT(machine, repeated(col2 - col1, c.line), row1, col1, attr);
  } else {
    for (int row = row1 + 1; row <= row2 - 1; ++row)
      VIDPRINT(machine, oneChar(c.line), row, col1, attr);
  }
  VIDPRINT(machine, oneChar(c.firstEnd), row1, col1, attr);
  VIDPRINT(machine, oneChar(c.secondEnd), row2, col2, attr);
}

int horizontalSeparatorFor(int boxStyle) {
  const int s = boxStyle > 4 ? boxStyle - 4 : boxStyle;
  return (s == 1 || s == 3) ? 3 : 4;
}

int verticalSeparatorFor(int boxStyle) {
  static constexpr std::array<int, 4> kVertical = {5, 7, 6, 8};
  const int s = boxStyle > 4 ? boxStyle - 4 : boxStyle;
  return kVertical[std::clamp(s, 1, 4) - 1];
}

void PRINTAT(console::Console& con, int row, int col, int fg, int bg, std::string_view text) {
  con.color(fg, bg);
  const int half = static_cast<int>(text.size()) / 2;
  int start = col;
  if (col == 0) start = 40 - half;
  if (col < 0) start = -col - half;
  con.locate(row, std::max(1, start));
  con.print(text);
}

void SCROLLWIN(platform::Machine& machine, int& top, int& left, int& bottom, int& right, int lines,
               int direction, std::string_view text) {
  --top;
  --left;
  --bottom;
  --right;
  if (direction != 1 && direction != -1) return;
  platform::Video& video = machine.video();
  // The cell diagonally above and left of the window (1-based top - 1, left - 1 as passed).
  const std::uint8_t attr = video.cell(top - 1, left - 1).attr;
  if (direction == 1) {
    video.scrollUp(top, left, bottom, right, lines, attr);
    VIDPRINT(machine, text, bottom + 1, left + 1, attr);
  } else {
    video.scrollDown(top, left, bottom, right, lines, attr);
    VIDPRINT(machine, text, top + 1, left + 1, attr);
  }
}

void ERRBEEP(platform::Machine& machine) {
  machine.tone(1000, 1);
  machine.tone(1500, 1);
  machine.tone(600, 1);
}

void WAITSECS(platform::Machine& machine, int seconds) {
  constexpr double kSecondsPerDay = 86400.0;
  platform::Clock& clock = machine.clock();
  // The time of day at tick resolution, as the BIOS counter gives it.
  double target = clock.secondsSinceMidnight() + seconds;
  const auto pauseFor = [&machine](double secondsLeft) {
    const auto micros = static_cast<platform::Micros>(std::ceil(secondsLeft * 1e6));
    machine.pause(std::max<platform::Micros>(micros, 1));
  };
  // A clock set backwards (or a second midnight) must not hold the program for a day: the
  // wait never lasts longer than the seconds asked for plus a tick.
  const platform::Micros started = clock.monotonic();
  const platform::Micros longest = seconds * 1'000'000LL + platform::kTickMicros;
  const auto overdue = [&] { return clock.monotonic() - started >= longest; };
  if (target > kSecondsPerDay - 0.1) {
    target -= kSecondsPerDay;
    // First the counter's wrap at midnight.
    while (clock.secondsSinceMidnight() > 1.0 && !overdue()) {
      pauseFor(kSecondsPerDay - clock.secondsSinceMidnight());
    }
  }
  while (clock.secondsSinceMidnight() < target && !overdue()) {
    pauseFor(target - clock.secondsSinceMidnight());
  }
}

void drawListBox(platform::Machine& machine, int top, int left, int bottom, int right, int style,
                 int fg, int bg, std::string_view title) {
  DRAWBOX(machine, top, left, bottom, right, style, fg, bg, title);
  DRAWSEP(machine, top, right - 2, bottom, right - 2, verticalSeparatorFor(style), fg, bg);
}

}  // namespace toolkit
