#include "toolkit/windows.h"

#include <algorithm>
#include <cstdlib>

namespace toolkit {

namespace {

using platform::Micros;

// Eight characters: top-left, top, top-right, right side, bottom-right, bottom,
// bottom-left, left side.
using FrameSet = std::array<std::uint8_t, 8>;
constexpr std::array<FrameSet, 6> kFrames = {{
    {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0xC9, 0xCD, 0xBB, 0xBA, 0xBC, 0xCD, 0xC8, 0xBA},
    {0xDA, 0xC4, 0xBF, 0xB3, 0xD9, 0xC4, 0xC0, 0xB3},
    {0xD5, 0xCD, 0xB8, 0xB3, 0xBE, 0xCD, 0xD4, 0xB3},
    {0xD6, 0xC4, 0xB7, 0xBA, 0xBD, 0xC4, 0xD3, 0xBA},
    {0xDB, 0xDF, 0xDB, 0xDB, 0xDB, 0xDC, 0xDB, 0xDB},
}};

struct Brackets {
  std::uint8_t left;
  std::uint8_t right;
};
// Title brackets by frame on the top border and on the bottom border.
constexpr std::array<Brackets, 6> kTopBrackets = {
    {{0x20, 0x20}, {0xB5, 0xC6}, {0xB4, 0xC3}, {0xB5, 0xC6}, {0xB4, 0xC3}, {0xDF, 0xDF}}};
constexpr std::array<Brackets, 6> kBottomBrackets = {
    {{0x20, 0x20}, {0xB5, 0xC6}, {0xB4, 0xC3}, {0xB5, 0xC6}, {0xB4, 0xC3}, {0xDC, 0xDC}}};

// Where the shadow of codes 2 to 5 lies: above or below, left or right.
struct ShadowSide {
  bool below;
  bool right;
};
constexpr std::array<ShadowSide, 4> kShadowSides = {
    {{false, false}, {false, true}, {true, true}, {true, false}}};

constexpr std::uint8_t kShadowAttr = 0x08;
constexpr int kTimerClock = 1193182;  // the timer's input clock, Hz
constexpr int kSweepStartDivisor = 800;
constexpr int kSweepDivisorStep = 100;
constexpr int kShortToneDivisor = 880;
// The pacing in real time: each half of a sweep step, one of the (51 - rows) row writes
// that come before each fill of a growing rectangle, each tone of the closing sweep, and
// the short tone of sound 2.
constexpr Micros kSweepHalfPause = 10'000;
constexpr Micros kRowWritePause = 400;
constexpr Micros kCloseTone = 12'000;
constexpr Micros kShortTone = 8'000;

// 0-based, inclusive.
struct Rect {
  int top;
  int left;
  int bottom;
  int right;
  int rows() const { return bottom - top + 1; }
  int cols() const { return right - left + 1; }
};

struct Opening {
  platform::Machine& machine;
  Rect window;
  std::uint8_t attr;
  const FrameSet& frame;
  bool animated;
  int sound;
  int divisor = kSweepStartDivisor;
};

int frequencyOfDivisor(int divisor) {
  // The timer takes the low 16 bits, and 0 stands for 65536.
  int count = divisor & 0xFFFF;
  if (count == 0) count = 0x10000;
  return kTimerClock / count;
}

const ShadowSide* shadowSideOf(int magnitude) {
  if (magnitude < 2 || magnitude > 5) return nullptr;
  return &kShadowSides[magnitude - 2];
}

void sweepStep(Opening& o) {
  o.divisor -= kSweepDivisorStep;
  if (o.sound == 1)
    o.machine.toneFor(frequencyOfDivisor(o.divisor), kSweepHalfPause);
  else
    o.machine.pause(kSweepHalfPause);
  o.machine.pause(kSweepHalfPause);
}

void drawFrame(platform::Video& video, const Rect& r, std::uint8_t attr, const FrameSet& f) {
  for (int col = r.left; col <= r.right; ++col) {
    video.setCell(r.top, col, {f[1], attr});
    video.setCell(r.bottom, col, {f[5], attr});
  }
  for (int row = r.top; row <= r.bottom; ++row) {
    video.setCell(row, r.left, {f[7], attr});
    video.setCell(row, r.right, {f[3], attr});
  }
  video.setCell(r.top, r.left, {f[0], attr});
  video.setCell(r.top, r.right, {f[2], attr});
  video.setCell(r.bottom, r.right, {f[4], attr});
  video.setCell(r.bottom, r.left, {f[6], attr});
}

void drawRect(Opening& o, const Rect& r) {
  platform::Video& video = o.machine.video();
  if (o.animated) {
    o.machine.pause(std::max(0, 51 - r.rows()) * kRowWritePause);
    sweepStep(o);
  }
  for (int row = r.top; row <= r.bottom; ++row) {
    for (int col = r.left; col <= r.right; ++col) video.setCell(row, col, {' ', o.attr});
  }
  if (o.animated) sweepStep(o);
  if (r.rows() > 1) drawFrame(video, r, o.attr, o.frame);
}

// Grows the window from its centre cell; the first move that would reach a side ends it.
void animate(Opening& o) {
  const Rect& w = o.window;
  const int rowStep = std::max(1, w.rows() / 6);
  const int colStep = std::max(1, w.cols() / 6);
  const int midRow = (w.top + w.bottom) / 2;
  const int midCol = (w.left + w.right) / 2;
  Rect r{midRow, midCol, midRow, midCol};
  drawRect(o, r);
  for (;;) {
    if (r.top - rowStep <= w.top) return;
    r.top -= rowStep;
    if (r.left - colStep <= w.left) return;
    r.left -= colStep;
    if (r.bottom + rowStep >= w.bottom) return;
    r.bottom += rowStep;
    if (r.right + colStep >= w.right) return;
    r.right += colStep;
    drawRect(o, r);
  }
}

void drawShadow(platform::Video& video, const Rect& w, const ShadowSide& side) {
  const int barRow = side.below ? w.bottom + 1 : w.top - 1;
  const int barCol = side.right ? w.left + 2 : w.left - 2;
  const int stripCol = side.right ? w.right + 1 : w.left - 2;
  const int stripRow = side.below ? w.top + 1 : w.top - 1;
  for (int i = 0; i < w.cols(); ++i) video.setAttr(barRow, barCol + i, kShadowAttr);
  for (int i = 0; i < w.rows(); ++i) {
    video.setAttr(stripRow + i, stripCol, kShadowAttr);
    video.setAttr(stripRow + i, stripCol + 1, kShadowAttr);
  }
}

// The brackets keep the border's attribute; only the title's own characters take titleAttr.
void drawTitle(platform::Video& video, const Rect& w, const std::string& title, int position,
               std::uint8_t titleAttr, int frame) {
  if (title.empty()) return;
  if (position < 1 || position > 6) position = 1;
  const bool onTop = position <= 3;
  const int row = onTop ? w.top : w.bottom;
  const int length = static_cast<int>(title.size());
  const int place = (position - 1) % 3;  // 0 left, 1 centre, 2 right
  const int start = place == 0   ? w.left + 2
                    : place == 1 ? w.left + w.cols() / 2 - (length + 2) / 2
                                 : w.right - 2 - (length + 1);
  const Brackets& brackets = (onTop ? kTopBrackets : kBottomBrackets)[frame];
  video.setChar(row, start, brackets.left);
  for (int i = 0; i < length; ++i) {
    video.setCell(row, start + 1 + i, {static_cast<std::uint8_t>(title[i]), titleAttr});
  }
  video.setChar(row, start + length + 1, brackets.right);
}

// Pushes the cells of the save rectangle; false when the record does not fit.
bool pushRecord(platform::Video& video, const Rect& s, bool flag, std::span<std::uint16_t> area) {
  if (area.empty() || s.rows() <= 0 || s.cols() <= 0) return false;
  const std::size_t used = area[0];
  const std::size_t words = static_cast<std::size_t>(s.rows() * s.cols()) + 3;
  std::size_t at = 1 + used / 2;
  if (used % 2 != 0 || at + words > area.size()) return false;
  for (int row = s.top; row <= s.bottom; ++row) {
    for (int col = s.left; col <= s.right; ++col) {
      const platform::Cell cell = video.cell(row, col);
      area[at++] = static_cast<std::uint16_t>(cell.ch | cell.attr << 8);
    }
  }
  area[at++] = static_cast<std::uint16_t>((s.top & 0xFF) << 8 | (s.left & 0xFF));
  area[at++] = static_cast<std::uint16_t>((s.bottom & 0xFF) << 8 | (s.right & 0xFF));
  area[at++] = flag ? 1 : 0;
  area[0] = static_cast<std::uint16_t>(used + words * 2);
  return true;
}

void playCloseSweep(platform::Machine& machine) {
  for (int divisor = 100; divisor <= 1000; divisor += 100) {
    machine.toneFor(frequencyOfDivisor(divisor), kCloseTone);
  }
}

}  // namespace

void OPENWIN(platform::Machine& machine, const std::string& title, int titlePos, int top, int left,
             int bottom, int right, int attr, int frame, int shadowCode, int sound,
             std::span<std::uint16_t> saveArea) {
  const Rect window{top - 1, left - 1, bottom - 1, right - 1};
  const ShadowSide* shadow = shadowSideOf(std::abs(shadowCode));
  Rect save = window;
  if (shadow) {
    if (shadow->below)
      save.bottom += 1;
    else
      save.top -= 1;
    if (shadow->right)
      save.right += 2;
    else
      save.left -= 2;
  }
  save.top = std::max(save.top, 0);
  save.left = std::max(save.left, 0);
  const bool animated = shadowCode < 0;
  if (!pushRecord(machine.video(), save, animated && sound == 1, saveArea)) return;

  const std::uint8_t boxAttr = static_cast<std::uint8_t>(attr);
  std::uint8_t titleAttr = boxAttr;
  if (titlePos < 0) {
    titleAttr = static_cast<std::uint8_t>((attr & 7) * 16 + (attr & 0xFF) / 16);
    titlePos = -titlePos;
  }
  if (frame < 0 || frame >= static_cast<int>(kFrames.size())) frame = 0;
  Opening opening{machine, window, boxAttr, kFrames[frame], animated, sound};
  if (animated) animate(opening);
  drawRect(opening, window);
  if (shadow) drawShadow(machine.video(), window, *shadow);
  drawTitle(machine.video(), window, title, titlePos, titleAttr, frame);
  if (sound == 2) machine.toneFor(frequencyOfDivisor(kShortToneDivisor), kShortTone);
  if (sound == 3) machine.bell();
  if (animated && sound == 1) {
    while (opening.divisor >= 0) sweepStep(opening);
  }
}

void CLOSEWIN(platform::Machine& machine, std::span<std::uint16_t> saveArea) {
  if (saveArea.empty() || saveArea[0] == 0) return;
  const std::size_t used = saveArea[0];
  const std::size_t end = 1 + used / 2;  // one past the record's flag word
  if (used % 2 != 0 || used < 6 || end > saveArea.size()) {
    saveArea[0] = 0;  // not a stack this service wrote: forget it rather than misread it
    return;
  }
  const std::uint16_t flag = saveArea[end - 1];
  const std::uint16_t corner2 = saveArea[end - 2];
  const std::uint16_t corner1 = saveArea[end - 3];
  const Rect s{corner1 >> 8, corner1 & 0xFF, corner2 >> 8, corner2 & 0xFF};
  const std::size_t cells = s.rows() > 0 && s.cols() > 0 ? s.rows() * s.cols() : 0;
  const std::size_t recordBytes = (cells + 3) * 2;
  if (cells == 0 || recordBytes > used) {
    saveArea[0] = 0;
    return;
  }
  std::size_t at = 1 + (used - recordBytes) / 2;
  platform::Video& video = machine.video();
  for (int row = s.top; row <= s.bottom; ++row) {
    for (int col = s.left; col <= s.right; ++col) {
      const std::uint16_t word = saveArea[at++];
      video.setCell(row, col,
                    {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)});
    }
  }
  saveArea[0] = static_cast<std::uint16_t>(used - recordBytes);
  if (flag == 1) playCloseSweep(machine);
}

}  // namespace toolkit
