#pragma once
// The scroll marker of the toolkit's list windows: a glyph in the narrow column at the
// right edge of the box, on a row that tells roughly where in the list the window is.

#include <cstdint>

namespace toolkit {

inline constexpr std::uint8_t kMarkerSingle = 0x08;  // a list of one entry
inline constexpr std::uint8_t kMarkerDown = 0x19;    // at the first entry
inline constexpr std::uint8_t kMarkerBoth = 0x12;    // between
inline constexpr std::uint8_t kMarkerUp = 0x18;      // at the last entry or the last page

struct ScrollMarker {
  std::uint8_t glyph = ' ';  // a blank where no rule picks a glyph
  int windowRow = 1;         // 1 to rows: the row below the top frame
  friend bool operator==(const ScrollMarker&, const ScrollMarker&) = default;
};

// The pick list's marker for current item i with the window's top item t.
ScrollMarker pickListMarker(int i, int t, int count, int rows);

// The viewer's marker for top line t, with L = count - rows + 1 the last top line.
ScrollMarker viewListMarker(int t, int count, int rows);

}  // namespace toolkit
