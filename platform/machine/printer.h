#pragma once
// LPT1, the printer port: print jobs of bytes as the program sends them, and the BIOS's
// print-screen and status. Where the bytes go is the host's (platform/host/printer_sinks.h).
// A printer that takes no data for its time-out (a FIFO that no program reads, a command
// that reads nothing or does not end) fails as the BIOS printer time-out did:
// DriveNotReady, with the reason in failure().

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "platform/host/printer_sinks.h"

namespace platform {

class Video;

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
  // What the last write or finish that failed ran into ("the printer took no data for 30
  // seconds (VELLICOR_LPT1_TIMEOUT)", "the print command lpr ended with exit code 1"); ""
  // after one that did not fail.
  const std::string& failure() const { return failure_; }

  // Each print job's first failure is reported here, with its reason.
  void setFailureReport(PrinterFailureReport report) { failureReport_ = std::move(report); }

 private:
  void report();

  PrinterTarget target_;
  PrinterCharset charset_;
  std::unique_ptr<PrinterSink> sink_;
  std::string failure_;
  PrinterFailureReport failureReport_;
  bool jobReported_ = false;
};

}  // namespace platform
