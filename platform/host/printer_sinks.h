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

// How long the printer may take no data (VELLICOR_LPT1_TIMEOUT, whole seconds).
inline constexpr int kPrinterTimeoutSeconds = 30;
inline constexpr int kMaxPrinterTimeoutSeconds = 3600;

struct PrinterTarget {
  enum class Kind { File, Command } kind = Kind::File;
  std::string path;               // Kind::File: the host file
  std::vector<std::string> argv;  // Kind::Command: program and arguments, run without a shell
  int timeoutSeconds = kPrinterTimeoutSeconds;
};

// Writes poll with a deadline: a sink that takes nothing for the target's time-out answers
// DriveNotReady (the BIOS printer time-out) with its reason, never blocks for good; every
// other failure comes with its reason too.
class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  virtual DosError write(std::string_view bytes, std::string& reason) = 0;
  virtual DosError close() = 0;
  // Why close() failed (a time-out, a command's exit code, a file that cannot be written).
  virtual std::string closeReason() const { return ""; }
};

// Opens a print job's sink on the host: the file (appended) or the command's standard
// input; nullptr and the error (DriveNotReady) when it cannot, with the reason (a FIFO that
// no program opened to read, a command that cannot start, a file that cannot be written).
std::unique_ptr<PrinterSink> openPrinterSink(const PrinterTarget& target, DosError& error,
                                             std::string& reason);
// Whether a job could be written now, found without creating anything: a command always;
// a file that exists must be writable, else its folder.
bool printerTargetReady(const PrinterTarget& target);

}  // namespace platform
