#pragma once
// LPT1: a byte stream to a host file (appended) or to a command's standard input.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_error.h"

namespace platform {

class Video;

enum class PrinterCharset { Utf8, Cp437 };

struct PrinterTarget {
  enum class Kind { File, Command } kind = Kind::File;
  std::string path;               // Kind::File: the host file
  std::vector<std::string> argv;  // Kind::Command: program and arguments, run without a shell
};

class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  virtual DosError write(std::string_view bytes) = 0;
  virtual DosError close() = 0;
};

class Printer {
 public:
  Printer(PrinterTarget target, PrinterCharset charset);
  ~Printer();

  // Bytes as the program sends them, unchanged. The sink opens on the first write.
  DosError write(std::string_view bytes);
  // Ends the current print job: closes the file or the command's input and waits for it.
  DosError finish();
  // The BIOS print-screen: each row of the mode, its 80 characters and CR LF, in the
  // printer's character set.
  DosError printScreen(const Video& video);
  // The BIOS status byte: 0x90 (selected, not busy) when the printer can be written.
  int status();

  const PrinterTarget& target() const { return target_; }

 private:
  PrinterTarget target_;
  PrinterCharset charset_;
  std::unique_ptr<PrinterSink> sink_;
};

}  // namespace platform
