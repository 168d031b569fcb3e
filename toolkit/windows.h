#pragma once
// The window service: OPENWIN saves the screen cells a window will cover (its shadow
// included) on a stack in a caller-owned save area, then draws the window straight into
// video memory; CLOSEWIN copies the newest saved cells back.
//
// Save area layout (16-bit words): word 0 = bytes in use by records (0 = empty), then the
// records, oldest first. A record is the saved rectangle's cells (character + attribute
// words, row by row), corner 1 (top row << 8 | left column), corner 2 (bottom row << 8 |
// right column), both 0-based, and a flag word (1 = play the closing sweep).

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/machine/machine.h"

namespace toolkit {

// The menu engine's save area: 2001 words, zeroed before first use.
inline constexpr std::size_t kWindowAreaWords = 2001;
using WindowArea = std::array<std::uint16_t, kWindowAreaWords>;

// Frame sets: 0 blanks, 1 double, 2 single, 3 double top and bottom, 4 double sides,
// 5 solid blocks (any other number draws blanks). Shadow codes 2-5 (above left, above right, below
// right, below left); a negative code also grows the window from its centre. Sound 0 none, 1 sweeps
// with the animation, 2 a short tone, 3 the bell. titlePos 1-3 top border left/centre/right, 4-6
// bottom border; negative swaps the title's colours.
//
// A record that would not fit in the save area is neither saved nor drawn, so a full area
// never overwrites memory and open and close stay paired.
void OPENWIN(platform::Machine& machine, const std::string& title, int titlePos, int top, int left,
             int bottom, int right, int attr, int frame, int shadowCode, int sound,
             std::span<std::uint16_t> saveArea);

// Restores the newest saved window and takes it off the stack; nothing when it is empty.
void CLOSEWIN(platform::Machine& machine, std::span<std::uint16_t> saveArea);

}  // namespace toolkit
