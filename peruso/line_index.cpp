#include "peruso/line_index.h"

namespace peruso {

void LineIndex::load(console::TextFile& file) {
  positions_.clear();
  truncated_ = false;
  file.seek(0);
  // A line is taken piece by piece, so a line that never ends (a binary file, a device)
  // costs no more than the pieces that fit in the index.
  bool lineEnded = true;
  for (;;) {
    const std::int64_t position = file.position();
    const auto piece = file.readLinePiece(kDisplayWidth, lineEnded);
    if (!piece) return;
    if (size() == kMaxDisplayLines) {
      truncated_ = true;
      return;
    }
    positions_.push_back(position);
  }
}

}  // namespace peruso
