#include "platform/terminal/colours.h"

namespace platform::terminal {
namespace {

constexpr std::array<std::uint32_t, 16> kVgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// BIOS order is blue-green-red from bit 0, ANSI order red-green-blue.
constexpr std::array<int, 8> kAnsiOfBios = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr std::array<int, 6> kCubeLevels = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

constexpr int channel(std::uint32_t rgb, int shift) {
  return static_cast<int>((rgb >> shift) & 0xFF);
}

constexpr std::uint32_t xterm256Rgb(int index) {
  if (index >= 232) {
    const auto level = static_cast<std::uint32_t>(8 + 10 * (index - 232));
    return level << 16 | level << 8 | level;
  }
  const int cube = index - 16;
  return static_cast<std::uint32_t>(kCubeLevels[cube / 36] << 16 | kCubeLevels[cube / 6 % 6] << 8 |
                                    kCubeLevels[cube % 6]);
}

constexpr int distance(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (int shift : {16, 8, 0}) {
    const int d = channel(a, shift) - channel(b, shift);
    sum += d * d;
  }
  return sum;
}

constexpr int nearestInPalette(std::uint32_t rgb) {
  int best = 16;
  for (int index = 16; index < 256; ++index) {
    if (distance(xterm256Rgb(index), rgb) < distance(xterm256Rgb(best), rgb)) best = index;
  }
  return best;
}

// The search above for each VGA colour, made by the compiler: a terminal's first screen
// needs these 16 of the 240 entries, and searching them at start-up cost more than the rest
// of the start.
constexpr std::array<int, 16> kXterm256OfBios = [] {
  std::array<int, 16> nearest{};
  for (int bios = 0; bios < 16; ++bios) nearest[bios] = nearestInPalette(kVgaPalette[bios]);
  return nearest;
}();

// A direct-colour terminfo sends values below 8 as the theme's ANSI colours, so black goes
// as the darkest grey it cannot mistake for one.
constexpr std::uint32_t kDirectBlack = 0x010101;

int directColour(int biosColour) {
  const std::uint32_t rgb = vgaRgb(biosColour);
  return static_cast<int>(rgb < 8 ? kDirectBlack : rgb);
}

}  // namespace

ColourDepth colourDepthOf(int colours, bool directColour) {
  if (directColour && colours >= 0x1000000) return ColourDepth::Direct;
  if (colours >= 256) return ColourDepth::Xterm256;
  if (colours >= 16) return ColourDepth::Ansi16;
  if (colours >= 8) return ColourDepth::Ansi8;
  return ColourDepth::None;
}

std::uint32_t vgaRgb(int biosColour) {
  return kVgaPalette[biosColour & 15];
}

int nearestXterm256(std::uint32_t rgb) {
  return nearestInPalette(rgb);
}

int ansiOfBios(int biosColour) {
  return kAnsiOfBios[biosColour & 7] + (biosColour & 8);
}

CellColours cellColoursOf(ColourDepth depth, int foreground, int background) {
  foreground &= 15;
  background &= 7;
  switch (depth) {
    case ColourDepth::Direct:
      return {directColour(foreground), directColour(background)};
    case ColourDepth::Xterm256:
      return {kXterm256OfBios[foreground], kXterm256OfBios[background]};
    case ColourDepth::Ansi16:
      return {ansiOfBios(foreground), ansiOfBios(background)};
    case ColourDepth::Ansi8:
      return {ansiOfBios(foreground & 7), ansiOfBios(background), (foreground & 8) != 0};
    case ColourDepth::None:
      // Light on dark stays as it is; dark on light (the bars, the highlight) is reverse video.
      return {0, 0, (foreground & 8) != 0, background > (foreground & 7)};
  }
  return {};
}

}  // namespace platform::terminal
