#include "platform/pc/scancodes.h"

#include <array>
#include <cctype>
#include <string>

namespace platform {
namespace {

// US layout: the characters of each key, unshifted and shifted, by scan code.
struct KeyCaps {
  std::uint8_t scan;
  char plain;
  char shifted;
};

constexpr std::array<KeyCaps, 47> kKeyCaps = {{
    {0x02, '1', '!'}, {0x03, '2', '@'},  {0x04, '3', '#'}, {0x05, '4', '$'}, {0x06, '5', '%'},
    {0x07, '6', '^'}, {0x08, '7', '&'},  {0x09, '8', '*'}, {0x0A, '9', '('}, {0x0B, '0', ')'},
    {0x0C, '-', '_'}, {0x0D, '=', '+'},  {0x10, 'q', 'Q'}, {0x11, 'w', 'W'}, {0x12, 'e', 'E'},
    {0x13, 'r', 'R'}, {0x14, 't', 'T'},  {0x15, 'y', 'Y'}, {0x16, 'u', 'U'}, {0x17, 'i', 'I'},
    {0x18, 'o', 'O'}, {0x19, 'p', 'P'},  {0x1A, '[', '{'}, {0x1B, ']', '}'}, {0x1E, 'a', 'A'},
    {0x1F, 's', 'S'}, {0x20, 'd', 'D'},  {0x21, 'f', 'F'}, {0x22, 'g', 'G'}, {0x23, 'h', 'H'},
    {0x24, 'j', 'J'}, {0x25, 'k', 'K'},  {0x26, 'l', 'L'}, {0x27, ';', ':'}, {0x28, '\'', '"'},
    {0x29, '`', '~'}, {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'}, {0x2D, 'x', 'X'}, {0x2E, 'c', 'C'},
    {0x2F, 'v', 'V'}, {0x30, 'b', 'B'},  {0x31, 'n', 'N'}, {0x32, 'm', 'M'}, {0x33, ',', '<'},
    {0x34, '.', '>'}, {0x35, '/', '?'},
}};

// A named key and the BIOS key of each of its combinations (INT 16h, the enhanced
// keyboard's codes): plain, with Shift, with Ctrl, with Alt. The grey cursor keys give
// character 0, as their numeric-pad twins do with Num Lock off.
struct NamedKey {
  std::string_view name;
  KeyStroke plain, shift, ctrl, alt;
};

constexpr std::array<NamedKey, 17> kNamedKeys = {{
    {"Enter", {0x1C, 0x0D}, {0x1C, 0x0D}, {0x1C, 0x0A}, {0x1C, 0}},
    {"Esc", {0x01, 0x1B}, {0x01, 0x1B}, {0x01, 0x1B}, {0x01, 0}},
    {"Tab", {0x0F, 0x09}, {0x0F, 0}, {0x94, 0}, {0xA5, 0}},
    {"Backspace", {0x0E, 0x08}, {0x0E, 0x08}, {0x0E, 0x7F}, {0x0E, 0}},
    {"Space", {0x39, ' '}, {0x39, ' '}, {0x39, ' '}, {0x39, ' '}},
    {"Up", {0x48, 0}, {0x48, 0}, {0x8D, 0}, {0x98, 0}},
    {"Down", {0x50, 0}, {0x50, 0}, {0x91, 0}, {0xA0, 0}},
    {"Left", {0x4B, 0}, {0x4B, 0}, {0x73, 0}, {0x9B, 0}},
    {"Right", {0x4D, 0}, {0x4D, 0}, {0x74, 0}, {0x9D, 0}},
    {"Home", {0x47, 0}, {0x47, 0}, {0x77, 0}, {0x97, 0}},
    {"End", {0x4F, 0}, {0x4F, 0}, {0x75, 0}, {0x9F, 0}},
    {"PgUp", {0x49, 0}, {0x49, 0}, {0x84, 0}, {0x99, 0}},
    {"PgDn", {0x51, 0}, {0x51, 0}, {0x76, 0}, {0xA1, 0}},
    {"Ins", {0x52, 0}, {0x52, 0}, {0x92, 0}, {0xA2, 0}},
    {"Del", {0x53, 0}, {0x53, 0}, {0x93, 0}, {0xA3, 0}},
    {"F11", {0x85, 0}, {0x87, 0}, {0x89, 0}, {0x8B, 0}},
    {"F12", {0x86, 0}, {0x88, 0}, {0x8A, 0}, {0x8C, 0}},
}};

enum class Modifier { None, Shift, Ctrl, Alt };

struct Prefix {
  std::string_view text;
  Modifier modifier;
};
constexpr std::array<Prefix, 3> kPrefixes = {{
    {"Shift+", Modifier::Shift},
    {"Ctrl+", Modifier::Ctrl},
    {"Alt+", Modifier::Alt},
}};

KeyStroke withModifier(const NamedKey& key, Modifier modifier) {
  switch (modifier) {
    case Modifier::Shift:
      return key.shift;
    case Modifier::Ctrl:
      return key.ctrl;
    case Modifier::Alt:
      return key.alt;
    case Modifier::None:
      break;
  }
  return key.plain;
}

// F1 to F10: plain 3Bh-44h, Shift 54h-5Dh, Ctrl 5Eh-67h, Alt 68h-71h.
std::optional<KeyStroke> functionKey(std::string_view rest, Modifier modifier) {
  if (rest.size() < 2 || rest.size() > 3 || rest[0] != 'F') return std::nullopt;
  int number = 0;
  for (char digit : rest.substr(1)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + (digit - '0');
  }
  if (number < 1 || number > 10 || rest[1] == '0') return std::nullopt;
  constexpr std::uint8_t kFirst[] = {0x3B, 0x54, 0x5E, 0x68};
  return KeyStroke{static_cast<std::uint8_t>(kFirst[static_cast<int>(modifier)] + number - 1), 0};
}

const KeyCaps* capsOf(char ch) {
  for (const KeyCaps& caps : kKeyCaps) {
    if (caps.plain == ch || caps.shifted == ch) return &caps;
  }
  return nullptr;
}

// Ctrl with a key of the typing area: the letters give 01h-1Ah; of the rest only these
// keys send anything (Ctrl+2 gives character 0); Ctrl with any other key sends nothing.
std::optional<KeyStroke> ctrlKeyOf(char ch) {
  const KeyCaps* caps = capsOf(ch);
  if (caps == nullptr) return std::nullopt;
  if (std::isalpha(static_cast<unsigned char>(caps->plain))) {
    return KeyStroke{caps->scan, static_cast<std::uint8_t>(caps->plain - 'a' + 1)};
  }
  struct CtrlCode {
    char plain;
    std::uint8_t ch;
  };
  constexpr CtrlCode kCodes[] = {{'2', 0x00}, {'6', 0x1E}, {'-', 0x1F},
                                 {'[', 0x1B}, {']', 0x1D}, {'\\', 0x1C}};
  for (const CtrlCode& code : kCodes) {
    if (code.plain == caps->plain) return KeyStroke{caps->scan, code.ch};
  }
  return std::nullopt;
}

// The key of a name without its prefix, with the prefix's modifier. Alt with a key of the
// typing area is left to the callers (it is Alt held, then the key).
std::optional<KeyStroke> namedKey(std::string_view rest, Modifier modifier) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == rest) return withModifier(named, modifier);
  }
  if (auto fkey = functionKey(rest, modifier)) return fkey;
  if (rest.size() != 1 || rest[0] <= 0x20 || rest[0] >= 0x7F) return std::nullopt;
  const char ch = rest[0];
  switch (modifier) {
    case Modifier::None:
      return keyOfChar(ch);
    case Modifier::Shift: {
      const KeyCaps* caps = capsOf(ch);
      return keyOfChar(caps ? caps->shifted : ch);
    }
    case Modifier::Ctrl:
      return ctrlKeyOf(ch);
    case Modifier::Alt:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::uint8_t scanOfChar(char ch) {
  for (const KeyCaps& caps : kKeyCaps) {
    if (caps.plain == ch || caps.shifted == ch) return caps.scan;
  }
  if (ch == ' ') return scan::kSpace;
  return 0;
}

KeyStroke keyOfChar(char ch) {
  const auto byte = static_cast<std::uint8_t>(ch);
  switch (ch) {
    case '\r':
      return {scan::kEnter, 0x0D};
    case 0x1B:
      return {scan::kEsc, 0x1B};
    case '\t':
      return {scan::kTab, 0x09};
    case '\b':
      return {scan::kBackspace, 0x08};
    default:
      break;
  }
  if (byte >= 1 && byte <= 26) {  // Ctrl+letter
    return {scanOfChar(static_cast<char>('a' + byte - 1)), byte};
  }
  return {scanOfChar(ch), byte};
}

std::optional<KeyStroke> altKeyOf(char ch) {
  const KeyCaps* caps = capsOf(ch);
  if (caps == nullptr) return std::nullopt;
  // The digit row, - and = have codes of their own (78h-83h); every other key of the
  // typing area gives its own scan code.
  if (caps->scan >= 0x02 && caps->scan <= 0x0D) {
    return KeyStroke{static_cast<std::uint8_t>(caps->scan + 0x76), 0};
  }
  return KeyStroke{caps->scan, 0};
}

char charOfScan(std::uint8_t code) {
  if (code >= 0x78 && code <= 0x80) return static_cast<char>('1' + (code - 0x78));
  if (code == 0x81) return '0';
  for (const KeyCaps& caps : kKeyCaps) {
    if (caps.scan == code && std::isalpha(static_cast<unsigned char>(caps.plain))) {
      return static_cast<char>(std::toupper(static_cast<unsigned char>(caps.plain)));
    }
  }
  return 0;
}

std::optional<KeyStroke> keyByName(std::string_view name) {
  for (const Prefix& prefix : kPrefixes) {
    if (name.size() > prefix.text.size() && name.substr(0, prefix.text.size()) == prefix.text) {
      return namedKey(name.substr(prefix.text.size()), prefix.modifier);
    }
  }
  return namedKey(name, Modifier::None);
}

}  // namespace platform
