// libFuzzer target for the terminal input decoder: the bytes as what curses hands over.
// A byte 0xFE is a pause (nothing more waiting); 0xFF and the next byte a key code (one
// of the codes the key map knows, or one it does not); other bytes characters, with UTF-8
// sequences as one code point. A mouse report holds no buttons but the two (its cell may
// lie off the screen, as a terminal's report can: the front-end clamps it).
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/pc/mouse.h"
#include "platform/terminal/input_decoder.h"

namespace {

using platform::terminal::InputDecoder;
using platform::terminal::InputEvent;
using platform::terminal::InputToken;
using platform::terminal::KeyAction;
using platform::terminal::KeyCodeMap;

constexpr int kSgrCode = 0x1000, kX10Code = 0x1001;

KeyCodeMap keyMap() {
  return {{0x103, {KeyAction::Kind::Key, {platform::scan::kUp, 0}}},
          {0x102, {KeyAction::Kind::Key, {platform::scan::kDown, 0}}},
          {0x112, {KeyAction::Kind::AltTap, {}}},
          {kSgrCode, {KeyAction::Kind::SgrMouse, {}}},
          {kX10Code, {KeyAction::Kind::X10Mouse, {}}}};
}

// One UTF-8 sequence from data[at], or the byte itself when it is not one.
char32_t codePointAt(const std::uint8_t* data, std::size_t size, std::size_t& at) {
  const std::uint8_t lead = data[at++];
  const int length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (length == 0 || at + length > size) return lead;
  char32_t ch = lead & (0x3F >> length);
  for (int i = 0; i < length; ++i) ch = ch << 6 | (data[at++] & 0x3F);
  return ch;
}

void check(const std::vector<InputEvent>& events) {
  constexpr int kButtons = platform::kLeftButton | platform::kRightButton;
  for (const InputEvent& event : events) {
    if (event.kind == InputEvent::Kind::Mouse && (event.mouse.buttons & ~kButtons) != 0) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const KeyCodeMap keys = keyMap();
  constexpr int kCodes[] = {0x103, 0x102, 0x112, kSgrCode, kX10Code, 0x999};
  InputDecoder decoder(keys);
  std::vector<InputEvent> events;
  for (std::size_t at = 0; at < size;) {
    if (data[at] == 0xFE) {
      ++at;
      decoder.idle(events);
    } else if (data[at] == 0xFF && at + 1 < size) {
      decoder.feed(InputToken::keyCode(kCodes[data[at + 1] % 6]), events);
      at += 2;
    } else {
      decoder.feed(InputToken::character(codePointAt(data, size, at)), events);
    }
    check(events);
    events.clear();
  }
  decoder.idle(events);
  check(events);
  return 0;
}
