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
  if (!sink_) {
    DosError error = DosError::None;
    std::string failure;
    sink_ = openPrinterSink(target_, error, failure);
    if (!sink_) {
      report(failure);
      return error;
    }
  }
  const DosError error = sink_->write(bytes);
  if (error != DosError::None) report(sink_->failure());
  return error;
}

DosError Printer::finish() {
  DosError error = DosError::None;
  if (sink_) {
    error = sink_->close();
    if (error != DosError::None) report(sink_->failure());
    sink_.reset();
  }
  jobReported_ = false;  // the next job's failure is said again
  return error;
}

void Printer::report(const std::string& failure) {
  if (jobReported_) return;  // its first failure says why; what follows adds nothing
  jobReported_ = true;
  if (failureReport_) failureReport_("LPT1: " + failure);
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
  if (const DosError error = write(page); error != DosError::None) return error;
  return finish();
}

int Printer::status() {
  return printerTargetReady(target_) ? 0x90 : 0x08;  // selected and not busy, or an I/O error
}

}  // namespace platform
