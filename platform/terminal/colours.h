#pragma once
// DOS text colours on a terminal: which colours the terminal can show, and the colour numbers
// and attributes that stand for a BIOS attribute byte there. No curses in here, so the
// choices are tested without a terminal.

#include <array>
#include <cstdint>

namespace platform::terminal {

// What the terminal can show, best first.
enum class ColourDepth {
  Direct,    // any RGB value (terminfo RGB flag, the *-direct entries)
  Xterm256,  // the xterm 256-colour palette
  Ansi16,    // the 16 ANSI colours, bright ones as colours 8-15
  Ansi8,     // 8 colours; bright foregrounds as bold
  None,      // no colour: plain attributes
};

ColourDepth colourDepthOf(int colours, bool directColour);

// 0xRRGGBB of the VGA's default palette for BIOS colour 0-15.
std::uint32_t vgaRgb(int biosColour);

// The entry of the xterm-256 palette (16-255, never the theme's first 16) nearest to rgb.
int nearestXterm256(std::uint32_t rgb);

// The ANSI colour number of a BIOS colour 0-15 (BIOS 1 = blue, ANSI 1 = red).
int ansiOfBios(int biosColour);

// How one BIOS colour pair is shown: curses colour numbers and whether bold and reverse
// video stand in for what the terminal lacks.
struct CellColours {
  int foreground = 0;
  int background = 0;
  bool bold = false;
  bool reverse = false;
  friend bool operator==(const CellColours&, const CellColours&) = default;
};

// Colours of foreground 0-15 on background 0-7 (the blink bit is not shown).
CellColours cellColoursOf(ColourDepth depth, int foreground, int background);

// The colour pair (1-128) of an attribute byte: 16 foregrounds on 8 backgrounds.
inline constexpr int kPairCount = 128;
inline int pairOfAttribute(std::uint8_t attr) {
  return 1 + (attr & 0x0F) + 16 * ((attr >> 4) & 7);
}

}  // namespace platform::terminal
