#include "toolkit/input_services.h"

#include <algorithm>
#include <optional>

namespace toolkit {

namespace {

constexpr std::int64_t kTickWordModulus = 65536;

int mouseButtonsDown(platform::Machine& machine) {
  std::int16_t ax = platform::kMouseGetState, bx = 0, cx = 0, dx = 0;
  machine.mouse().call(ax, bx, cx, dx);
  return bx & 3;
}

int releasesOf(platform::Machine& machine, int button) {
  std::int16_t ax = platform::kMouseReleaseCount, bx = static_cast<std::int16_t>(button), cx = 0,
               dx = 0;
  machine.mouse().call(ax, bx, cx, dx);
  return bx;
}

// The key waiting in the buffer as DOS function 07h delivers it: the character, or 0 and
// then the scan code (+ 256) for an extended key.
std::optional<std::int16_t> takeKeyCode(platform::Machine& machine) {
  const std::optional<platform::KeyStroke> key = machine.keyboard().takeKey();
  if (!key) return std::nullopt;
  if (key->ch != 0) return static_cast<std::int16_t>(key->ch);
  return static_cast<std::int16_t>(kExtendedKeyBase + key->scan);
}

// A click: the buttons first seen down, answered once every button is up again. A click
// pressed and released between two looks (the host delivers both at once) still counts,
// through the release count that the wait cleared at its start.
std::optional<std::int16_t> takeClickCode(platform::Machine& machine) {
  int mask = mouseButtonsDown(machine);
  if (mask == 0) {
    const bool left = releasesOf(machine, 0) > 0;
    const bool right = releasesOf(machine, 1) > 0;
    mask = (left ? platform::kLeftButton : 0) | (right ? platform::kRightButton : 0);
    if (mask == 0) return std::nullopt;
  }
  while (mouseButtonsDown(machine) != 0) machine.waitForInput();
  return static_cast<std::int16_t>(kMouseClickBase + mask);
}

}  // namespace

void MOUSE(platform::Machine& machine, std::int16_t& ax, std::int16_t& bx, std::int16_t& cx,
           std::int16_t& dx, int enable) {
  if (enable == 0) return;
  machine.mouse().call(ax, bx, cx, dx);
}

void KEYWAIT(platform::Machine& machine, std::int16_t& ticks) {
  platform::Clock& clock = machine.clock();
  machine.keyboard().discardTypeAhead();
  releasesOf(machine, 0);
  releasesOf(machine, 1);  // a right click released before the wait is old news as well
  const std::int64_t limit = static_cast<std::uint16_t>(ticks);
  const std::int64_t start = clock.ticks() % kTickWordModulus;
  std::int16_t result = kKeyTimeOut;
  for (;;) {
    if (auto key = takeKeyCode(machine)) {
      result = *key;
      break;
    }
    if (auto click = takeClickCode(machine)) {
      result = *click;
      break;
    }
    if (limit == 0) {
      machine.waitForInput();
      continue;
    }
    const std::int64_t now = clock.ticks();
    const std::int64_t elapsed =
        ((now - start) % kTickWordModulus + kTickWordModulus) % kTickWordModulus;
    if (elapsed >= limit) break;
    // Sleep until the tick that completes the wait begins, or until input comes.
    const platform::Micros until = platform::microsOfTick(now + (limit - elapsed));
    machine.waitForInput(std::max<platform::Micros>(1, until - clock.sinceMidnight()));
  }
  ticks = result;
  machine.keyboard().discardTypeAhead();
}

void VIDTYPE(platform::Machine& machine, std::int16_t& type) {
  type = static_cast<std::int16_t>(machine.video().adapter());
}

std::uint16_t textSegmentOf(int adapterType) {
  return adapterType <= 1 ? 0xB000 : 0xB800;
}

bool pauseUntilKey(platform::Machine& machine, int seconds) {
  const platform::Micros deadline = machine.clock().monotonic() + seconds * 1'000'000LL;
  while (!machine.keyboard().keyAvailable()) {
    const platform::Micros left = deadline - machine.clock().monotonic();
    if (left <= 0) return false;
    machine.waitForInput(left);
  }
  return true;
}

}  // namespace toolkit
