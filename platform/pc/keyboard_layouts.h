#pragma once
// The national layouts the stand-in's `keyb` knows, with what each means on a Linux host:
// the XKB layout and variant of an X11 session and the keymap of the Linux console.

#include <span>
#include <string_view>

namespace platform {

struct KnownLayout {
  std::string_view code;           // the keyboard code of `keyb` ("gr")
  std::string_view xkbLayout;      // setxkbmap's layout ("de")
  std::string_view xkbVariant;     // "" for the layout's own
  std::string_view consoleKeymap;  // loadkeys's keymap ("de-latin1")
};

std::span<const KnownLayout> knownLayouts();
// The layout of a keyboard code, found without regard to case; nullptr for an unknown one.
const KnownLayout* findLayout(std::string_view code);

// The code pages `keyb` accepts.
std::span<const int> knownCodePages();
bool isKnownCodePage(int codePage);

}  // namespace platform
