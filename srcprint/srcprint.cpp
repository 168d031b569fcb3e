#include "srcprint/srcprint.h"

#include <string_view>

#include "platform/dos/name_characters.h"
#include "srcprint/include_rule.h"
#include "srcprint/source_file.h"

namespace srcprint {
namespace {

constexpr int kLinesPerPage = 55;
constexpr std::size_t kPrinterWidth = 80;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kFormFeed = "\f";

// The state of one printing run: the printer, the DOS and the line count of the page.
class SourcePrinter {
 public:
  explicit SourcePrinter(platform::Machine& machine) : machine_(machine) {}

  void TOPMARGIN() {
    for (int i = 0; i < 3; ++i) send(kLineEnd);
  }

  void PRINTLINE(std::string_view line) {
    ++lineCount_;
    if (platform::characterCount(line) > kPrinterWidth) ++lineCount_;  // it takes two printer lines
    if (lineCount_ > kLinesPerPage) {
      send(kFormFeed);
      TOPMARGIN();
      lineCount_ = 1;
    }
    std::string out(line);
    out += kLineEnd;
    send(out);
  }

  // Prints every line of an open file, with its includes in place of their directives.
  void printFile(console::TextFile& file) {
    for (;;) {
      const std::optional<std::string> line = readSourceLine(file);
      // What was read of a line before a read error is not printed.
      if (file.error() != platform::DosError::None) fail(file.error(), "reading the source");
      if (!line) return;
      if (ISINCLUDE(*line)) {
        PRINTINCLUDE(*line);
      } else {
        PRINTLINE(*line);
      }
    }
  }

  // Nesting ends where no more files can be open: the open fails and the error line says
  // so, so a file that includes itself ends in order.
  void PRINTINCLUDE(std::string_view line) {
    const std::string name = INCLUDENAME(line);
    console::TextFile file = OPENSOURCE(machine_.dos(), name);
    if (!file.ok()) {
      const bool tooDeep = file.error() == platform::DosError::TooManyOpenFiles;
      PRINTLINE(std::string(tooDeep ? " Error:  Include files nested too deep ("
                                    : " Error:  Include file not found (") +
                name + ")");
      return;
    }
    printFile(file);
  }

  void finish() {
    send(kFormFeed);
    flush();
    if (const platform::DosError error = machine_.printer().finish();
        error != platform::DosError::None) {
      fail(error, "writing to the printer");
    }
  }

  // Printer bytes go out in blocks; a failure is reported when its block is written.
  void send(std::string_view bytes) {
    pending_.append(bytes);
    if (pending_.size() >= kBlock) flush();
  }

  void flush() {
    const platform::DosError error = machine_.printer().write(pending_);
    pending_.clear();
    if (error != platform::DosError::None) fail(error, "writing to the printer");
  }

  // The error report: the number, its text and what was being done; the number is the
  // exit code.
  [[noreturn]] void fail(platform::DosError error, std::string_view doing) {
    if (!pending_.empty()) machine_.printer().write(pending_);  // what was read before
    pending_.clear();
    const int number = static_cast<int>(error);
    machine_.streams().write("Error " + std::to_string(number) + " (" +
                             std::string(platform::dosErrorText(error)) + ") " +
                             std::string(doing) + ".\n");
    machine_.printer().finish();
    machine_.exit(number);
  }

 private:
  static constexpr std::size_t kBlock = 64 * 1024;

  platform::Machine& machine_;
  int lineCount_ = 0;
  std::string pending_;
};

std::string askForName(platform::StdStreams& streams) {
  streams.write("Enter filename: ");
  streams.flush();
  return streams.readLine().value_or("");
}

}  // namespace

void SRCPRINT(platform::Machine& machine, const std::vector<std::string>& parameters) {
  platform::StdStreams& streams = machine.streams();
  const std::string name = parameters.empty() ? askForName(streams) : parameters.front();
  const auto notFound = [&] {
    streams.write("The file was not found.\n");
    machine.exit(1);
  };
  if (name.empty()) notFound();  // DOS would take an empty name for the current folder
  console::TextFile source = OPENSOURCE(machine.dos(), name);
  if (!source.ok()) notFound();
  SourcePrinter printer(machine);
  printer.TOPMARGIN();
  printer.flush();  // LPT1 opens as the program starts: a printer that fails says so first
  streams.write("Printing the source code.  Please wait. \n");
  streams.flush();
  printer.printFile(source);
  printer.finish();
}

void programMain(platform::Machine& machine, const std::vector<std::string>& arguments) {
  SRCPRINT(machine, arguments);
}

}  // namespace srcprint
