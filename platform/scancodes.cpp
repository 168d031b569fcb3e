/*
 * Translates between characters, key names and keystrokes, a keystroke being a scan code and the
 * character byte that goes with it. Two constant tables hold the layout and the named keys, and
 * the functions search them from the front without keeping any state. keyByName is the widest
 * entry: it tries the exact names, then the computed function keys, and hands single characters to
 * keyOfChar, which finds the key through scanOfChar.
 */
#include "platform/scancodes.h"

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

struct NamedKey {
  std::string_view name;
  KeyStroke key;
};

// Full names, modifier included, matched exactly and before any rule is tried. The count has to
// follow the entries: if one is removed and 52 stays, the array ends in an element with a blank
// name, which an empty name would then match.
constexpr std::array<NamedKey, 52> kNamedKeys = {{
    {"Enter", {scan::kEnter, 0x0D}},
    {"Esc", {scan::kEsc, 0x1B}},
    {"Tab", {scan::kTab, 0x09}},
    {"Backspace", {scan::kBackspace, 0x08}},
    {"Space", {scan::kSpace, ' '}},
    {"Up", {scan::kUp, 0}},
    {"Down", {scan::kDown, 0}},
    {"Left", {scan::kLeft, 0}},
    {"Right", {scan::kRight, 0}},
    {"Home", {scan::kHome, 0}},
    {"End", {scan::kEnd, 0}},
    {"PgUp", {scan::kPgUp, 0}},
    {"PgDn", {scan::kPgDn, 0}},
    {"Ins", {scan::kIns, 0}},
    {"Del", {scan::kDel, 0}},
    {"F1", {0x3B, 0}},
    {"F2", {0x3C, 0}},
    {"F3", {0x3D, 0}},
    {"F4", {0x3E, 0}},
    {"F5", {0x3F, 0}},
    {"F6", {0x40, 0}},
    {"F7", {0x41, 0}},
    {"F8", {0x42, 0}},
    {"F9", {0x43, 0}},
    {"F10", {0x44, 0}},
    {"F11", {scan::kF11, 0}},
    {"F12", {scan::kF12, 0}},
    {"Shift+Tab", {scan::kTab, 0}},
    {"Shift+F1", {0x54, 0}},
    {"Shift+F10", {0x5D, 0}},
    {"Ctrl+F1", {0x5E, 0}},
    {"Ctrl+F10", {0x67, 0}},
    {"Alt+F1", {0x68, 0}},
    {"Alt+F10", {0x71, 0}},
    {"Ctrl+Left", {scan::kCtrlLeft, 0}},
    {"Ctrl+Right", {scan::kCtrlRight, 0}},
    {"Ctrl+Home", {scan::kCtrlHome, 0}},
    {"Ctrl+End", {scan::kCtrlEnd, 0}},
    {"Ctrl+PgUp", {scan::kCtrlPgUp, 0}},
    {"Ctrl+PgDn", {scan::kCtrlPgDn, 0}},
    {"Ctrl+Up", {0x8D, 0}},
    {"Ctrl+Down", {0x91, 0}},
    {"Ctrl+Ins", {0x92, 0}},
    {"Ctrl+Del", {0x93, 0}},
    {"Ctrl+Enter", {scan::kEnter, 0x0A}},
    {"Ctrl+Backspace", {scan::kBackspace, 0x7F}},
    {"Shift+Up", {scan::kUp, 0}},
    {"Shift+Down", {scan::kDown, 0}},
    {"Shift+Left", {scan::kLeft, 0}},
    {"Shift+Right", {scan::kRight, 0}},
    {"Shift+Home", {scan::kHome, 0}},
    {"Shift+End", {scan::kEnd, 0}},
}};

// Shift+F2..F9, Ctrl+F2..F9, Alt+F2..F9 follow their F1 codes one by one.
std::optional<KeyStroke> functionKeyWithModifier(std::string_view name) {
  struct Row {
    std::string_view prefix;
    std::uint8_t f1;
  };
  // F1 of each group; the codes for F2 to F9 are counted on from it.
  constexpr Row rows[] = {{"", 0x3B}, {"Shift+", 0x54}, {"Ctrl+", 0x5E}, {"Alt+", 0x68}};
  for (const Row& row : rows) {
    // The empty prefix fits every name, but "Shift+F2" then fails the length test below and the
    // loop goes on to its own row. A name shorter than the prefix only yields a shorter piece,
    // which does not match.
    if (name.substr(0, row.prefix.size()) != row.prefix) continue;
    std::string_view rest = name.substr(row.prefix.size());
    // Takes a single digit from 1 to 9, so F10 has to come from the table. "Ctrl+F9" gives 0x5E +
    // 8 = 0x66.
    if (rest.size() == 2 && rest[0] == 'F' && rest[1] >= '1' && rest[1] <= '9') {
      return KeyStroke{static_cast<std::uint8_t>(row.f1 + (rest[1] - '1')), 0};
    }
  }
  return std::nullopt;
}

}  // namespace

// Finds the key that types a character, shifted or not; 0 means that no key does.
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
    // Byte 3 becomes 'c' and so scan code 0x2E; the byte itself stays 3.
    return {scanOfChar(static_cast<char>('a' + byte - 1)), byte};
  }
  // A character that no key types still passes on its byte, with scan code 0.
  return {scanOfChar(ch), byte};
}

std::optional<KeyStroke> altKeyOf(char ch) {
  // '3' gives 0x78 + 2 = 0x7A. Zero follows 9, as on the keyboard, and so needs its own line.
  if (ch >= '1' && ch <= '9') return KeyStroke{static_cast<std::uint8_t>(0x78 + (ch - '1')), 0};
  if (ch == '0') return KeyStroke{0x81, 0};
  if (std::isalpha(static_cast<unsigned char>(ch))) {
    // The character byte is 0, which tells Alt+letter from the plain letter on the same scan code.
    return KeyStroke{scanOfChar(static_cast<char>(std::tolower(static_cast<unsigned char>(ch)))),
                     0};
  }
  return std::nullopt;
}

// The way back from altKeyOf, with letters in upper case. Only the Alt codes give digits: 0x02,
// the plain 1 key, gives 0, because the table search lets nothing but letters through.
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
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  if (auto fkey = functionKeyWithModifier(name)) return fkey;
  // Printable ASCII only, the space included; control characters and bytes from 0x7F up are not
  // names.
  if (name.size() == 1 && name[0] >= 0x20 && name[0] < 0x7F) return keyOfChar(name[0]);
  // The length is tested first, so name[5] is certain to exist.
  if (name.size() == 6 && name.substr(0, 5) == "Ctrl+" &&
      std::isalpha(static_cast<unsigned char>(name[5]))) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(name[5])));
    // Upper and lower case give the same key: "Ctrl+C" and "Ctrl+c" are both scan code 0x2E with
    // byte 3.
    return KeyStroke{scanOfChar(lower), static_cast<std::uint8_t>(lower - 'a' + 1)};
  }
  if (name.size() == 7 && name.substr(0, 6) == "Shift+" && name[6] >= 0x20 && name[6] < 0x7F) {
    return keyOfChar(static_cast<char>(std::toupper(static_cast<unsigned char>(name[6]))));
  }
  return std::nullopt;
}

}  // namespace platform
