#pragma once
// Standard input and output of a console program (srcprint, filefind): they write lines to
// standard output rather than to the video cells.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class StdStreams {
 public:
  virtual ~StdStreams() = default;
  virtual void write(std::string_view text) = 0;
  virtual void flush() = 0;
  // One line from standard input without its line end; nullopt at the end of input.
  virtual std::optional<std::string> readLine() = 0;
  // Writes the prompt, then reads one key from the terminal without echo; nullopt when
  // there is no terminal to read. Echo is off before the prompt shows, so a key typed the
  // moment it appears is not echoed either. An extended key (an escape sequence) reads as
  // 0, as DOS gave it first.
  virtual std::optional<char> readKeyNoEcho(std::string_view prompt) = 0;
  virtual bool outputIsTerminal() = 0;
};

// The process's own standard streams and controlling terminal.
std::unique_ptr<StdStreams> makeHostStreams();

}  // namespace platform
