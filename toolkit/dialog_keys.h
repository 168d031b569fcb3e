#pragma once
// The keys the toolkit's dialogs act on, as Console::waitKey and inkey give them: one
// character, or character 0 and the scan code for an extended key.

#include <cstdint>
#include <string>

#include "platform/pc/scancodes.h"

namespace toolkit::keys {

inline constexpr char kBackspace = 0x08;
inline constexpr char kTab = 0x09;
inline constexpr char kEnter = 0x0D;
inline constexpr char kEsc = 0x1B;
inline constexpr char kSpace = ' ';
// The line editors' two control keys: Ctrl+D deletes to the end, Ctrl+T the word.
inline constexpr char kCtrlD = 0x04;
inline constexpr char kCtrlT = 0x14;
// The characters that mark a field's two ends (code page 437's right and left pointers).
inline constexpr char kFieldMarkerBefore = 0x10;
inline constexpr char kFieldMarkerAfter = 0x11;

// The one character of a plain key, or 0 for an extended key (and for no key).
inline char plain(const std::string& key) {
  return key.size() == 1 ? key[0] : '\0';
}

// The scan code of an extended key, or 0 for a plain key.
inline std::uint8_t extended(const std::string& key) {
  return key.size() == 2 && key[0] == '\0' ? static_cast<std::uint8_t>(key[1]) : 0;
}

}  // namespace toolkit::keys
