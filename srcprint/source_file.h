#pragma once
// A source file read line by line through the DOS, as a text file of the era was.

#include <optional>
#include <string>

#include "console/text_file.h"
#include "platform/dos/dos.h"

namespace srcprint {

inline constexpr std::size_t kLongestSourceLine = 126;
inline constexpr std::size_t kLongestSourceName = 65;

// OPENSOURCE: the name (cut to 65 characters) through the drive map, relative to the
// current drive and folder; ok() tells whether it opened. Lines end with CR LF, LF or CR;
// a Ctrl-Z ends the text, as it did in DOS text files.
console::TextFile OPENSOURCE(platform::Dos& dos, const std::string& name);

// The next line, cut to its first 126 characters (the rest of it is skipped); nullopt at
// the end of the text or at a read error (the file's error() tells which). Every byte is
// kept as read.
std::optional<std::string> readSourceLine(console::TextFile& file);

}  // namespace srcprint
