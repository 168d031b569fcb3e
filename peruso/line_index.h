#pragma once
// The viewer's line index: the file position of every display line (a text line cut into
// pieces of 80 characters), in file order, for at most 999 display lines. The file itself
// is never held in memory; each row is read again from its position when it is drawn.

#include <cstdint>
#include <vector>

#include "console/text_file.h"

namespace peruso {

inline constexpr int kMaxDisplayLines = 999;
inline constexpr int kDisplayWidth = 80;

class LineIndex {
 public:
  // Reads the file from its start. An empty line is one blank, so one display line; a line
  // of L characters gives ceil(L / 80). Loading stops at the 999th display line, without
  // reading further (truncated() then tells that the file goes on).
  void load(console::TextFile& file);

  int size() const { return static_cast<int>(positions_.size()); }
  // The file position (from 0) of display line n, 1-based.
  std::int64_t position(int n) const { return positions_[n - 1]; }
  bool truncated() const { return truncated_; }

 private:
  std::vector<std::int64_t> positions_;
  bool truncated_ = false;
};

}  // namespace peruso
