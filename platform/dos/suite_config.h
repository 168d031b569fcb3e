#pragma once
// C:\VQ9.CFG, the suite's configuration file: its first line names the drive the suite is
// installed on (the menu programs hand over to ":\vqhome\..." on it, and the command
// interpreter finds the suite's programs there). Read in one place, here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/dos.h"

namespace platform {

inline constexpr std::string_view kSuiteConfigFile = "C:\\VQ9.CFG";
// More than any drive letter needs: a longer first line is cut here, and nothing past it
// is read, however long the line or the file.
inline constexpr std::size_t kSuiteConfigLineLimit = 4096;

// The file's first line (up to kSuiteConfigLineLimit bytes) without its line end (a UTF-8 byte
// order mark before it is skipped); nullopt when the file holds no line; the DOS error when it
// cannot be opened or read. Each caller decides what a missing line means to it.
DosResult<std::optional<std::string>> readSuiteConfigLine(Dos& dos);

}  // namespace platform
