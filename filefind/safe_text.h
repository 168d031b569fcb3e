#pragma once
// Host names as they may be shown on a terminal: never a raw control byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace filefind {

// Appends bytes to out as they may be shown: each byte below 0x20, 0x7F, each byte of an
// invalid UTF-8 sequence and each C1 control (U+0080-U+009F) becomes one "?"; other UTF-8
// characters stay as they are. Returns the number of characters (columns) appended.
std::size_t appendSafe(std::string& out, std::string_view bytes);

}  // namespace filefind
