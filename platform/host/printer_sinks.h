#pragma once
// Where LPT1's bytes go on the host: a file (appended) or a command's standard input, run
// without a shell. The printer port itself is platform/machine/printer.h.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_error.h"

namespace platform {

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

// Opens a print job's sink on the host: the file (appended) or the command's standard
// input; nullptr and the error (DriveNotReady) when it cannot.
std::unique_ptr<PrinterSink> openPrinterSink(const PrinterTarget& target, DosError& error);
// Whether a job could be written now, found without creating anything: a command always;
// a file that exists must be writable, else its folder.
bool printerTargetReady(const PrinterTarget& target);

}  // namespace platform
