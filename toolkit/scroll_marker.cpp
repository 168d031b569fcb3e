#include "toolkit/scroll_marker.h"

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

// INT(x + 0.5): rounded half up, as the BASIC of the dialogs rounds a position.
int roundedRow(double x) {
  return static_cast<int>(std::floor(x + 0.5));
}

}  // namespace

ScrollMarker pickListMarker(int i, int t, int count, int rows) {
  ScrollMarker marker;
  if (i == 1 && count == 1) marker.glyph = kMarkerSingle;
  if (i == 1 && count > 1) marker.glyph = kMarkerDown;
  if (i > 1 && i < count) marker.glyph = kMarkerBoth;
  if (i > 1 && i == count) marker.glyph = kMarkerUp;
  if (count == 1 || (i == 1 && t == 1)) {
    marker.windowRow = 1;
  } else {
    const double perRow = static_cast<double>(count) / rows;
    marker.windowRow = std::max(1, roundedRow(i / perRow));
  }
  return marker;
}

ScrollMarker viewListMarker(int t, int count, int rows) {
  const int last = count - rows + 1;
  ScrollMarker marker;
  if (t == 1 && count == 1) marker.glyph = kMarkerSingle;
  if (t == 1 && count > 1) marker.glyph = kMarkerDown;
  if (t > 1 && t < count) marker.glyph = kMarkerBoth;
  // On the last page the up arrow wins over the between glyph.
  if (t > 1 && t == last) marker.glyph = kMarkerUp;
  if (count == 1 || last <= 1) {
    marker.windowRow = 1;
  } else {
    const double perRow = static_cast<double>(count - rows) / rows;
    marker.windowRow = std::clamp(roundedRow(t / perRow), 1, rows);
  }
  return marker;
}

}  // namespace toolkit
