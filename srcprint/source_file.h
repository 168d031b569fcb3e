#pragma once
// A source file read line by line through the DOS, as a text file of the era was.

#include <string>

#include "platform/dos.h"

namespace srcprint {

// Lines end with CR LF, LF or CR; a last line without a line end counts; Ctrl-Z ends the
// text, as it did in DOS text files. A line is cut to its first 126 characters and the
// rest of it is skipped. Every byte is kept as read.
class SourceFile {
 public:
  static constexpr std::size_t kLongestLine = 126;
  static constexpr std::size_t kLongestName = 65;

  // OPENSOURCE: the name (cut to 65 characters) through the drive map, relative to the
  // current drive and folder.
  static platform::DosResult<int> OPENSOURCE(platform::Dos& dos, const std::string& name);

  SourceFile(platform::Dos& dos, int handle) : dos_(dos), handle_(handle) {}
  ~SourceFile() { dos_.close(handle_); }
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  // The next line into line: true, or false at the end of the file; or a read error.
  platform::DosResult<bool> readLine(std::string& line);

 private:
  platform::DosError fill();

  platform::Dos& dos_;
  int handle_;
  char buffer_[8192];
  std::size_t length_ = 0;
  std::size_t at_ = 0;
  bool ended_ = false;
  bool afterCarriageReturn_ = false;  // a LF right after a CR belongs to the same line end
};

// Characters in UTF-8 text: a valid sequence is one character, any other byte is one.
std::size_t characterCount(std::string_view text);
// The text cut to its first count characters.
std::string_view firstCharacters(std::string_view text, std::size_t count);

}  // namespace srcprint
