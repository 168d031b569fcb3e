#pragma once
// Turns what curses reads from the terminal (characters and key codes) into what the stand-in
// PC's devices take: BIOS keys, Alt combinations, mouse reports and the Ctrl+C interrupt.
// No curses in here: the key codes come in a table, so the decoding is tested on its own.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/pc/scancodes.h"

namespace platform::terminal {

// What a curses key code stands for.
struct KeyAction {
  enum class Kind {
    Key,       // a BIOS key
    AltTap,    // F10: Alt pressed and let go, for terminals that never show a lone Alt
    SgrMouse,  // "ESC [ <" began an SGR (1006) mouse report; its parameters follow
    X10Mouse,  // "ESC [ M" began an X10 mouse report; three bytes follow
  };
  Kind kind = Kind::Key;
  KeyStroke key;
};
using KeyCodeMap = std::unordered_map<int, KeyAction>;

// One thing read from curses: a character (a code point) or a key code.
struct InputToken {
  bool isKeyCode = false;
  int value = 0;
  static InputToken character(char32_t ch) { return {false, static_cast<int>(ch)}; }
  static InputToken keyCode(int code) { return {true, code}; }
};

struct MouseReport {
  int row = 0;  // 0-based cell
  int col = 0;
  int buttons = 0;  // kLeftButton | kRightButton held after this report
  bool buttonsChanged = false;
};

struct InputEvent {
  enum class Kind { Key, AltCombo, AltTap, Mouse, Interrupt, Suspend };
  Kind kind = Kind::Key;
  KeyStroke key;                     // Key; AltCombo: the plain key
  std::optional<KeyStroke> withAlt;  // AltCombo: the BIOS Alt+key, if there is one
  MouseReport mouse;                 // Mouse

  static InputEvent ofKey(KeyStroke key) { return {Kind::Key, key, std::nullopt, {}}; }
  std::string describe() const;  // for test messages
};

class InputDecoder {
 public:
  explicit InputDecoder(KeyCodeMap keyCodes) : keyCodes_(std::move(keyCodes)) {}

  // One token; the events it completes are appended to out.
  void feed(InputToken token, std::vector<InputEvent>& out);
  // Nothing more is waiting to be read: an Esc still open is a lone Esc.
  void idle(std::vector<InputEvent>& out);
  // The buttons held as far as the reports so far tell (the reports of a drag name none).
  int heldButtons() const { return held_; }

 private:
  enum class State { Ground, AfterEsc, SkipCsi, SkipSs3, SgrParams, X10Bytes };

  void ground(InputToken token, std::vector<InputEvent>& out);
  void afterEsc(InputToken token, std::vector<InputEvent>& out);
  void character(char32_t ch, std::vector<InputEvent>& out);
  void keyCode(int code, std::vector<InputEvent>& out);
  void sgrParam(InputToken token, std::vector<InputEvent>& out);
  void x10Byte(InputToken token, std::vector<InputEvent>& out);
  void mouseReport(int code, int x, int y, bool released, std::vector<InputEvent>& out);

  KeyCodeMap keyCodes_;
  State state_ = State::Ground;
  std::string params_;
  std::vector<int> x10_;
  int held_ = 0;
};

// The screen byte that types this character (Latin letters of code page 437), if any.
std::optional<std::uint8_t> cp437OfChar(char32_t ch);

}  // namespace platform::terminal
