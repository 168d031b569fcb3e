#pragma once
// BIOS keyboard scan codes and the key names that front-ends and scripts share.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// A key as the BIOS buffer holds it: scan code and character. Extended keys (arrows,
// function keys, Alt+letter) have character 0.
struct KeyStroke {
  std::uint8_t scan = 0;
  std::uint8_t ch = 0;
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

namespace scan {
inline constexpr std::uint8_t kEsc = 0x01;
inline constexpr std::uint8_t kBackspace = 0x0E;
inline constexpr std::uint8_t kTab = 0x0F;
inline constexpr std::uint8_t kEnter = 0x1C;
inline constexpr std::uint8_t kSpace = 0x39;
inline constexpr std::uint8_t kF1 = 0x3B;  // F1-F10 are 0x3B-0x44
inline constexpr std::uint8_t kF10 = 0x44;
inline constexpr std::uint8_t kHome = 0x47;
inline constexpr std::uint8_t kUp = 0x48;
inline constexpr std::uint8_t kPgUp = 0x49;
inline constexpr std::uint8_t kLeft = 0x4B;
inline constexpr std::uint8_t kRight = 0x4D;
inline constexpr std::uint8_t kEnd = 0x4F;
inline constexpr std::uint8_t kDown = 0x50;
inline constexpr std::uint8_t kPgDn = 0x51;
inline constexpr std::uint8_t kIns = 0x52;
inline constexpr std::uint8_t kDel = 0x53;
inline constexpr std::uint8_t kCtrlLeft = 0x73;
inline constexpr std::uint8_t kCtrlRight = 0x74;
inline constexpr std::uint8_t kCtrlEnd = 0x75;
inline constexpr std::uint8_t kCtrlPgDn = 0x76;
inline constexpr std::uint8_t kCtrlHome = 0x77;
inline constexpr std::uint8_t kCtrlPgUp = 0x84;
inline constexpr std::uint8_t kF11 = 0x85;
inline constexpr std::uint8_t kF12 = 0x86;
}  // namespace scan

// The scan code of the key that types an ASCII character on a US keyboard (0 if none).
std::uint8_t scanOfChar(char ch);

// The plain key for a printable or control character as the BIOS delivers it
// (Enter = 1C/0D, Esc = 01/1B, Ctrl+A = 1E/01, ...).
KeyStroke keyOfChar(char ch);

// The BIOS key for Alt held with a key of the typing area (a letter, digit or punctuation
// key, by either of its characters): scan code (78h-83h for the digit row, - and =),
// character 0.
std::optional<KeyStroke> altKeyOf(char ch);

// The letter or digit whose key has this scan code, upper case (0x12 -> 'E'), or 0.
char charOfScan(std::uint8_t scan);

// Keys by name, as scripts write them: "Enter", "F5", "Ctrl+Left", "Shift+Tab", "a", with
// the BIOS code of each combination a PC keyboard sends (Alt+Up, Ctrl+Tab, Shift+F11,
// Ctrl+[). A combination that sends nothing (Ctrl+1) has no key. "Alt+X" with a key of the
// typing area is not a single key (it is Alt held, then X) and is parsed by the callers.
std::optional<KeyStroke> keyByName(std::string_view name);

}  // namespace platform
