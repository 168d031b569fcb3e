#pragma once
// The mouse driver behind an INT 33h-style call. Positions are in pixels, 8 per text cell.

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// The driver's functions, by the number the call takes in AX.
inline constexpr std::int16_t kMouseReset = 0;
inline constexpr std::int16_t kMouseShow = 1;
inline constexpr std::int16_t kMouseHide = 2;
inline constexpr std::int16_t kMouseGetState = 3;  // buttons in BX, pixels in CX (x), DX (y)
inline constexpr std::int16_t kMousePressCount = 5;
inline constexpr std::int16_t kMouseReleaseCount = 6;

class MouseDriver {
 public:
  // Functions 0 (reset), 1 (show), 2 (hide), 3 (position and buttons), 5 (press count),
  // 6 (release count); other functions leave the registers as they are.
  void call(std::int16_t& ax, std::int16_t& bx, std::int16_t& cx, std::int16_t& dx);

  bool pointerVisible() const { return visibility_ == 0; }
  int visibilityCounter() const { return visibility_; }
  int buttons() const { return buttons_; }
  // The pointer's cell, 0-based.
  int row() const { return y_ / 8; }
  int col() const { return x_ / 8; }

  // --- the front-end's side ---
  // Moves the pointer to a cell (0-based) and sets the buttons down; each button that goes
  // down or up counts as a press or a release.
  void update(int row, int col, int buttons);

 private:
  int visibility_ = -1;  // hidden until shown: visible only at the ceiling 0
  int x_ = 0;
  int y_ = 0;
  int buttons_ = 0;
  std::array<int, 2> presses_{};
  std::array<int, 2> releases_{};
};

}  // namespace platform
