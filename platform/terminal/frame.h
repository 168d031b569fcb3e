#pragma once
// What the terminal should show: the video cells with the mouse pointer drawn in, and the
// cells in which two such frames differ. No curses in here.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/pc/mouse.h"
#include "platform/pc/video.h"

namespace platform::terminal {

// The DOS driver's text pointer with its default masks: (attribute AND 77h) XOR 77h, the
// colours inverted and the bright and blink bits cleared; the character stays.
inline std::uint8_t pointerAttribute(std::uint8_t attr) {
  return static_cast<std::uint8_t>((attr & 0x77) ^ 0x77);
}

struct Frame {
  int rows = 0;  // 0: nothing shown yet
  std::array<Cell, Video::kColumns * Video::kMaxRows> cells{};

  Cell at(int row, int col) const { return cells[row * Video::kColumns + col]; }
};

Frame composeFrame(const Video& video, const MouseDriver& mouse);

struct CellPosition {
  int row;
  int col;
  friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// The cells of next that differ from shown; every cell when the row counts differ.
std::vector<CellPosition> changedCells(const Frame& shown, const Frame& next);

}  // namespace platform::terminal
