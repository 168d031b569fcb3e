#include "platform/terminal/input_decoder.h"

#include <array>
#include <cstdio>

#include "platform/pc/cp437.h"
#include "platform/pc/mouse.h"

namespace platform::terminal {
namespace {

constexpr char32_t kEscChar = 0x1B;
constexpr char32_t kCtrlC = 0x03;
constexpr char32_t kCtrlZ = 0x1A;  // the terminal's suspend key, not a key for the program

// Characters whose BIOS key is not the one keyOfChar gives for them.
struct CharKey {
  char32_t ch;
  KeyStroke key;
};
constexpr std::array<CharKey, 5> kCharKeys = {{
    {0x0A, {scan::kEnter, 0x0A}},      // Ctrl+Enter (Enter itself is CR: nonl)
    {0x08, {scan::kBackspace, 0x08}},  // terminals whose Backspace sends ^H
    {0x7F, {scan::kBackspace, 0x08}},  // and those that send DEL
    {0x00, {0x03, 0x00}},              // Ctrl+2 / Ctrl+Space
    {0x1C, {0x2B, 0x1C}},              // Ctrl+Backslash
}};

std::optional<KeyStroke> keyOfCharacter(char32_t ch) {
  for (const CharKey& entry : kCharKeys) {
    if (entry.ch == ch) return entry.key;
  }
  if (ch < 0x80) return keyOfChar(static_cast<char>(ch));
  if (auto byte = cp437OfChar(ch)) return KeyStroke{0, *byte};  // as Alt+keypad typed it
  return std::nullopt;
}

bool isFinalByte(int value) {
  return value >= 0x40 && value <= 0x7E;
}

}  // namespace

std::optional<std::uint8_t> cp437OfChar(char32_t ch) {
  static const auto table = [] {
    std::unordered_map<char32_t, std::uint8_t> map;
    for (int byte = 0x80; byte < 0xFF; ++byte) {
      map.emplace(cp437Glyph(static_cast<std::uint8_t>(byte)), static_cast<std::uint8_t>(byte));
    }
    return map;
  }();
  auto found = table.find(ch);
  if (found == table.end()) return std::nullopt;
  return found->second;
}

std::string InputEvent::describe() const {
  char text[96];
  switch (kind) {
    case Kind::Key:
      std::snprintf(text, sizeof text, "key %02X/%02X", key.scan, key.ch);
      break;
    case Kind::AltCombo:
      std::snprintf(text, sizeof text, "alt %02X/%02X with-alt %02X", key.scan, key.ch,
                    withAlt ? withAlt->scan : 0xFF);
      break;
    case Kind::AltTap:
      return "alt-tap";
    case Kind::Mouse:
      std::snprintf(text, sizeof text, "mouse r%d c%d b%d%s", mouse.row, mouse.col, mouse.buttons,
                    mouse.buttonsChanged ? " changed" : "");
      break;
    case Kind::Interrupt:
      return "interrupt";
    case Kind::Suspend:
      return "suspend";
  }
  return text;
}

void InputDecoder::feed(InputToken token, std::vector<InputEvent>& out) {
  switch (state_) {
    case State::Ground:
      ground(token, out);
      break;
    case State::AfterEsc:
      afterEsc(token, out);
      break;
    case State::SkipCsi:  // a sequence the terminal's entry does not name: dropped whole
      if (token.isKeyCode || isFinalByte(token.value)) state_ = State::Ground;
      break;
    case State::SkipSs3:
      state_ = State::Ground;
      break;
    case State::SgrParams:
      sgrParam(token, out);
      break;
    case State::X10Bytes:
      x10Byte(token, out);
      break;
  }
}

void InputDecoder::idle(std::vector<InputEvent>& out) {
  if (state_ == State::AfterEsc) out.push_back(InputEvent::ofKey(keyOfChar(0x1B)));
  if (state_ == State::SkipSs3)
    out.push_back({InputEvent::Kind::AltCombo, keyOfChar('O'), altKeyOf('O'), {}});
  // A report or sequence cut short by the terminal is not waited for again.
  state_ = State::Ground;
}

void InputDecoder::ground(InputToken token, std::vector<InputEvent>& out) {
  if (token.isKeyCode) {
    keyCode(token.value, out);
  } else if (token.value == static_cast<int>(kEscChar)) {
    state_ = State::AfterEsc;
  } else {
    character(static_cast<char32_t>(token.value), out);
  }
}

// Esc and a printable character at once is Alt with that key; "ESC [" and "ESC O" open
// sequences that curses did not know, which are dropped rather than typed.
void InputDecoder::afterEsc(InputToken token, std::vector<InputEvent>& out) {
  state_ = State::Ground;
  if (!token.isKeyCode && token.value == '[') {
    state_ = State::SkipCsi;
  } else if (!token.isKeyCode && token.value == 'O') {
    state_ = State::SkipSs3;
  } else if (!token.isKeyCode && token.value > 0x20 && token.value < 0x7F) {
    const char ch = static_cast<char>(token.value);
    out.push_back({InputEvent::Kind::AltCombo, keyOfChar(ch), altKeyOf(ch), {}});
  } else {
    out.push_back(InputEvent::ofKey(keyOfChar(0x1B)));
    ground(token, out);
  }
}

void InputDecoder::character(char32_t ch, std::vector<InputEvent>& out) {
  if (ch == kCtrlC) {
    out.push_back({InputEvent::Kind::Interrupt, {}, std::nullopt, {}});
    return;
  }
  if (ch == kCtrlZ) {
    out.push_back({InputEvent::Kind::Suspend, {}, std::nullopt, {}});
    return;
  }
  if (auto key = keyOfCharacter(ch)) out.push_back(InputEvent::ofKey(*key));
}

void InputDecoder::keyCode(int code, std::vector<InputEvent>& out) {
  auto found = keyCodes_.find(code);
  if (found == keyCodes_.end()) return;  // a key the PC keyboard has no code for
  const KeyAction& action = found->second;
  switch (action.kind) {
    case KeyAction::Kind::Key:
      out.push_back(InputEvent::ofKey(action.key));
      break;
    case KeyAction::Kind::AltTap:
      out.push_back({InputEvent::Kind::AltTap, {}, std::nullopt, {}});
      break;
    case KeyAction::Kind::SgrMouse:
      params_.clear();
      state_ = State::SgrParams;
      break;
    case KeyAction::Kind::X10Mouse:
      x10_.clear();
      state_ = State::X10Bytes;
      break;
  }
}

// "b;x;yM" for a press or motion, "b;x;ym" for a release; x and y count from 1.
void InputDecoder::sgrParam(InputToken token, std::vector<InputEvent>& out) {
  const int ch = token.isKeyCode ? -1 : token.value;
  if ((ch >= '0' && ch <= '9') || ch == ';') {
    if (params_.size() < 32) params_ += static_cast<char>(ch);
    return;
  }
  state_ = State::Ground;
  int code = 0, x = 0, y = 0;
  if ((ch == 'M' || ch == 'm') && std::sscanf(params_.c_str(), "%d;%d;%d", &code, &x, &y) == 3) {
    mouseReport(code, x, y, ch == 'm', out);
  }
}

// The old encoding: three bytes, each 32 more than the value; 3 in the low bits is a release.
void InputDecoder::x10Byte(InputToken token, std::vector<InputEvent>& out) {
  if (token.isKeyCode) {
    state_ = State::Ground;
    return;
  }
  x10_.push_back(token.value - 32);
  if (x10_.size() < 3) return;
  state_ = State::Ground;
  const int code = x10_[0];
  mouseReport(code, x10_[1], x10_[2], (code & 3) == 3 && !(code & 32), out);
}

void InputDecoder::mouseReport(int code, int x, int y, bool released,
                               std::vector<InputEvent>& out) {
  constexpr int kMotion = 32, kWheel = 64;
  if (code & kWheel) return;  // the PC mouse has no wheel
  const int before = held_;
  constexpr std::array<int, 4> kButtonOfCode = {kLeftButton, 0, kRightButton, 0};
  const int button = kButtonOfCode[code & 3];
  if (released) {
    // SGR names the button let go; X10 does not, so all are up.
    held_ = (code & 3) == 3 ? 0 : held_ & ~button;
  } else if (!(code & kMotion)) {
    held_ |= button;
  }
  InputEvent event{InputEvent::Kind::Mouse, {}, std::nullopt, {}};
  event.mouse = {y - 1, x - 1, held_, held_ != before};
  out.push_back(event);
}

}  // namespace platform::terminal
