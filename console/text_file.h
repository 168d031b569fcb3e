#pragma once
// Sequential text input from a DOS file: lines end at CR LF, LF or CR, so the host's files
// (LF) read as they do under DOS (CR LF).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/dos.h"

namespace console {

struct TextFileOptions {
  // A Ctrl-Z (0x1A) ends the text, as it ended DOS text files: nothing after it is read.
  // Otherwise it is a byte like any other.
  bool ctrlZEnds = false;
};

class TextFile {
 public:
  // What readLine's maxLength counts: bytes, or UTF-8 characters (a valid sequence is one
  // character, any other byte is one).
  enum class Cut { Bytes, Characters };

  // Opens the file read-only; ok() tells whether it worked.
  TextFile(platform::Dos& dos, const std::string& dosPath, TextFileOptions options = {});
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  bool ok() const { return handle_ >= 0; }
  platform::DosError error() const { return error_; }
  bool eof();
  // The file position of the next byte to be read, counting from 0.
  std::int64_t position() const { return position_; }
  void seek(std::int64_t position);
  // The next line without its line end; nullopt at the end of the file. A last line
  // without a line end is still a line. maxLength > 0 cuts the line to that many bytes or
  // characters (the rest is skipped). Every other byte, NUL included (and 0x1A unless it
  // ends the text), is part of the line. A read error ends the file; error() then tells it.
  std::optional<std::string> readLine(std::size_t maxLength = 0, Cut cut = Cut::Bytes);
  // Up to maxLength bytes of the current line, without reading past them: the line end is
  // taken too when it comes next (lineEnded is then true, as at the end of the file), so a
  // line of any length, even one that never ends, can be read piece by piece.
  std::optional<std::string> readLinePiece(std::size_t maxLength, bool& lineEnded);
  void close();

 private:
  int fill();  // next byte or -1
  int peek();  // the byte fill would give, left in place
  bool refill();

  platform::Dos& dos_;
  TextFileOptions options_;
  int handle_ = -1;
  platform::DosError error_ = platform::DosError::None;
  std::int64_t position_ = 0;
  std::string buffer_;
  std::size_t bufferAt_ = 0;
  std::int64_t bufferStart_ = 0;  // the file position of buffer_[0]
  bool atEnd_ = false;            // a read gave nothing: the end (or a read error)
};

}  // namespace console
