#include "platform/terminal/frame.h"

namespace platform::terminal {

Frame composeFrame(const Video& video, const MouseDriver& mouse, bool drawPointer) {
  Frame frame;
  frame.rows = video.rows();
  for (int row = 0; row < frame.rows; ++row) {
    for (int col = 0; col < Video::kColumns; ++col) {
      frame.cells[row * Video::kColumns + col] = video.cell(row, col);
    }
  }
  if (drawPointer && mouse.pointerVisible() && mouse.row() < frame.rows &&
      mouse.col() < Video::kColumns) {
    Cell& under = frame.cells[mouse.row() * Video::kColumns + mouse.col()];
    under.attr = pointerAttribute(under.attr);
  }
  return frame;
}

std::vector<CellPosition> changedCells(const Frame& shown, const Frame& next) {
  std::vector<CellPosition> changed;
  const bool all = shown.rows != next.rows;
  for (int row = 0; row < next.rows; ++row) {
    for (int col = 0; col < Video::kColumns; ++col) {
      if (all || shown.at(row, col) != next.at(row, col)) changed.push_back({row, col});
    }
  }
  return changed;
}

}  // namespace platform::terminal
