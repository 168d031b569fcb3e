#pragma once
// Draws frames on the curses screen: only the cells that changed since the frame it drew
// last, each as its code page 437 glyph in its DOS colours; then the text cursor.

#include <array>

#include "platform/terminal/colours.h"
#include "platform/terminal/frame.h"

namespace platform::terminal {

class ScreenPainter {
 public:
  // Sets up the colour pairs for this depth (the curses screen must exist).
  explicit ScreenPainter(ColourDepth depth);

  // The cells of frame that differ from the last painted, and the cursor as the video has it.
  // Returns whether anything was handed to curses.
  void paint(const Frame& frame, const Video& video);
  // Instead of the screen: the notice that the terminal is too small for rows x 80.
  void paintTooSmall(int rows);
  // After a resize or a foreign program: the next paint draws every cell.
  void invalidate();
  // The cursor shape was reset by someone else (a hand-over that failed, a suspend).
  void forgetCursor() { cursorKnown_ = false; }

 private:
  struct Style {
    int pair = 0;
    unsigned attrs = 0;
  };

  void setUpPairs(ColourDepth depth);
  void drawCell(int row, int col, Cell cell);
  void placeCursor(const Video& video);

  std::array<Style, 256> styles_{};
  Frame shown_;
  bool cursorKnown_ = false;
  bool cursorVisible_ = false;
  CursorShape cursorShape_ = CursorShape::Underline;
};

}  // namespace platform::terminal
