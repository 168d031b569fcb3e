#pragma once
// The low-level keyboard, mouse and display services of the menu programs: the mouse call
// that can be switched off, the wait for a key or a click with a time-out, and the display
// adapter detection.

#include <cstdint>

#include "platform/machine/machine.h"

namespace toolkit {

// KEYWAIT's result codes: 0 = time-out, 1-255 a character, 256 + scan code an extended key,
// 512 + button mask a mouse click.
inline constexpr std::int16_t kKeyTimeOut = 0;
inline constexpr std::int16_t kExtendedKeyBase = 256;
inline constexpr std::int16_t kMouseClickBase = 512;

// The menu engine's mouse call: with enable 0 nothing happens and the four values stay as
// they are; otherwise the driver is called with them and they hold its answer.
void MOUSE(platform::Machine& machine, std::int16_t& ax, std::int16_t& bx, std::int16_t& cx,
           std::int16_t& dx, int enable);

// Waits for a key or a mouse click for at most ticks clock ticks (0 = no limit); on return
// ticks holds the code. A click counts once its button is released. Typed-ahead keys are
// discarded before and after the wait.
void KEYWAIT(platform::Machine& machine, std::int16_t& ticks);

// A pause of this many seconds that ends early when a key is typed; true when a key ended
// it. The key stays in the buffer for whatever reads next.
bool pauseUntilKey(platform::Machine& machine, int seconds);

// The display adapter type (0 MDA, 1 Hercules, 2 CGA, 3 EGA, 4 VGA).
void VIDTYPE(platform::Machine& machine, std::int16_t& type);

// The text video segment that goes with an adapter type: B000h for 0 and 1, else B800h.
std::uint16_t textSegmentOf(int adapterType);

}  // namespace toolkit
