#pragma once
// LPT1: a byte stream to a host file (appended) or to a command's standard input.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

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
  // Why the last write or close failed, in words for the user.
  const std::string& failure() const { return failure_; }

 protected:
  std::string failure_;
};

// Where a failing printer is reported (the line starts "LPT1: "): the screens stay as the
// programs draw them, the words go to standard error and the headless transcript.
using PrinterFailureReport = std::function<void(const std::string& text)>;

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

  // Each print job's first failure (a command that cannot start or ends with an error, a
  // file that cannot be written) is reported here, with its reason.
  void setFailureReport(PrinterFailureReport report) { failureReport_ = std::move(report); }

 private:
  void report(const std::string& failure);

  PrinterTarget target_;
  PrinterCharset charset_;
  std::unique_ptr<PrinterSink> sink_;
  PrinterFailureReport failureReport_;
  bool jobReported_ = false;
};

}  // namespace platform
