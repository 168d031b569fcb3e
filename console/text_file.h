#pragma once
// Sequential text input from a DOS file: lines end at CR LF, LF or CR, so the host's files
// (LF) read as they do under DOS (CR LF). The screen shows code page 437, but the host's
// text files are UTF-8: a file read as UTF-8 gives each character as its code page 437
// byte ("?" where the code page has none); any other file gives its bytes as they are.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/dos/dos.h"
#include "platform/host/settings.h"

namespace console {

struct TextFileOptions {
  // A Ctrl-Z (0x1A) ends the text, as it ended DOS text files: nothing after it is read.
  // Otherwise it is a byte like any other.
  bool ctrlZEnds = false;
  // Auto: ASCII reads the same either way, so the choice waits for the text's first byte
  // beyond ASCII: UTF-8 when the 256 KiB of text from there are valid UTF-8, otherwise code
  // page 437 (old DOS files with box-drawing bytes are not valid UTF-8); a file of ASCII
  // alone reads as it is. A stray byte further on then shows as "?". Cp437 keeps the bytes
  // as they are, as for a printer; Utf8 decodes whatever the file holds (a byte outside
  // UTF-8 becomes "?").
  platform::TextCharset charset = platform::TextCharset::Auto;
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
  // Whether the file is read as UTF-8 (and its lines are code page 437 bytes decoded from
  // it). Auto: asked before the text's first byte beyond ASCII was read, it looks for it.
  bool readsUtf8();
  platform::DosError error() const { return error_; }
  bool eof();
  // The file position of the next byte to be read, counting from 0.
  std::int64_t position() const { return position_; }
  void seek(std::int64_t position);
  // The next line without its line end; nullopt at the end of the file. A last line
  // without a line end is still a line. maxLength > 0 cuts the line to that many bytes or
  // characters (the rest is skipped); read as UTF-8, each character is one byte of the
  // line, so both count characters. Every other byte, NUL included (and 0x1A unless it
  // ends the text), is part of the line. A read error ends the file; error() then tells it.
  // A UTF-8 file's byte order mark at its start is not part of its first line.
  std::optional<std::string> readLine(std::size_t maxLength = 0, Cut cut = Cut::Bytes);
  // Up to maxLength bytes (characters, read as UTF-8) of the current line, without reading
  // past them: the line end is
  // taken too when it comes next (lineEnded is then true, as at the end of the file), so a
  // line of any length, even one that never ends, can be read piece by piece.
  std::optional<std::string> readLinePiece(std::size_t maxLength, bool& lineEnded);
  void close();

 private:
  int fill();  // next byte or -1
  int peek();  // the byte fill would give, left in place
  bool refill();
  // The next character as its code page 437 byte (the next byte when not read as UTF-8).
  int takeCharacter();
  void skipByteOrderMark();
  void takeBytesToLineEnd(std::string& line, std::size_t kept, bool stopAtKept);
  // Auto, while undecided (decided_ false): see text_file.cpp.
  void noteChunk();
  void decideFromAsciiEnd();
  void decideAt(std::int64_t firstBeyondAscii);

  platform::Dos& dos_;
  TextFileOptions options_;
  int handle_ = -1;
  platform::DosError error_ = platform::DosError::None;
  std::int64_t position_ = 0;
  std::string buffer_;
  std::size_t bufferAt_ = 0;
  std::int64_t bufferStart_ = 0;  // the file position of buffer_[0]
  bool atEnd_ = false;            // a read gave nothing: the end (or a read error)
  bool utf8_ = false;
  bool decided_ = false;
  std::int64_t asciiThrough_ = 0;  // Auto: the text before this position is ASCII
};

}  // namespace console
