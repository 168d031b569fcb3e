#include "platform/machine/printer.h"

#include "platform/pc/cp437.h"
#include "platform/pc/video.h"

namespace platform {

Printer::Printer(PrinterTarget target, PrinterCharset charset)
    : target_(std::move(target)), charset_(charset) {}

Printer::~Printer() {
  finish();
}

DosError Printer::write(std::string_view bytes) {
  failure_.clear();
  if (!sink_) {
    DosError error = DosError::None;
    sink_ = openPrinterSink(target_, error, failure_);
    if (!sink_) {
      report();
      return error;
    }
  }
  const DosError error = sink_->write(bytes, failure_);
  if (error != DosError::None) report();
  if (error == DosError::DriveNotReady) {
    // Timed out: the job ends here (a command that takes nothing is stopped at once).
    sink_->close();
    sink_.reset();
  }
  return error;
}

DosError Printer::finish() {
  if (!sink_) {
    jobReported_ = false;  // a job that never opened ends too
    return DosError::None;
  }
  failure_.clear();
  const DosError error = sink_->close();
  if (error != DosError::None) {
    failure_ = sink_->closeReason();
    report();
  }
  sink_.reset();
  jobReported_ = false;  // the next job's failure is said again
  return error;
}

void Printer::report() {
  if (jobReported_) return;  // a job's first failure says why; what follows adds nothing
  jobReported_ = true;
  if (failureReport_)
    failureReport_("LPT1: " + (failure_.empty() ? "the printer failed" : failure_));
}

DosError Printer::printScreen(const Video& video) {
  std::string page;
  for (int row = 0; row < video.rows(); ++row) {
    for (int col = 0; col < Video::kColumns; ++col) {
      const std::uint8_t ch = video.cell(row, col).ch;
      if (charset_ == PrinterCharset::Cp437) {
        page += static_cast<char>(ch);
      } else {
        appendUtf8(page, cp437Glyph(ch));
      }
    }
    page += "\r\n";
  }
  if (const DosError error = write(page); error != DosError::None) {
    jobReported_ = false;  // the print-screen job ends here: the next one is said again
    return error;
  }
  return finish();
}

int Printer::status() {
  return printerTargetReady(target_) ? 0x90 : 0x08;  // selected and not busy, or an I/O error
}

}  // namespace platform
