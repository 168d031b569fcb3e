#include "filefind/filefind.h"

#include <string_view>

#include "filefind/match_line.h"
#include "filefind/tree_walk.h"

namespace filefind {
namespace {

constexpr int kMatchesPerPause = 23;
constexpr char kEscape = 27;
constexpr std::uint8_t kPatternMode =
    platform::kParseSkipSeparators | platform::kParseKeepExtension;
// Where the parser stops at these, the pattern holds a folder path (or a character no DOS
// name has) and is not searched.
constexpr std::string_view kPathStops = "\\/\"[]<>|";

class FileFind {
 public:
  FileFind(platform::Machine& machine, std::string tail)
      : machine_(machine),
        dos_(machine.dos()),
        out_(machine.streams()),
        tail_(std::move(tail)),
        startDrive_(dos_.currentDrive()),
        savedBreak_(dos_.breakChecking()),
        pausing_(out_.outputIsTerminal()) {}

  [[noreturn]] void run() {
    dos_.setBreakChecking(true);
    checkDrives();
    if (tail_.empty()) fail("No filename specified");
    for (std::size_t at = 0;;) at = searchPattern(at);
  }

 private:
  // DOS checked the drives of the first two parameters only, so that a later one was
  // searched on the wrong drive; every one is checked here, before anything is written.
  void checkDrives() {
    for (std::size_t at = 0; at < tail_.size();) {
      platform::FileNameFields fields;
      const platform::ParseResult parsed = dos_.parseFileName(tail_, at, kPatternMode, fields);
      if (parsed.status == 0xFF) fail("Bad drive specified");
      const std::size_t blank = tail_.find(' ', std::max(parsed.end, at));
      if (blank == std::string::npos) break;
      at = blank + 1;
    }
  }

  // One pattern from at; returns where the next one starts (or ends the program).
  std::size_t searchPattern(std::size_t at) {
    while (at < tail_.size() &&
           (static_cast<unsigned char>(tail_[at]) <= ' ' || tail_[at] == 0x7F)) {
      ++at;
    }
    if (at >= tail_.size()) end(0);
    if (tail_[at] == '\\') return skipPath(at);
    const std::size_t blank = tail_.find(' ', at);
    out_.write(headerText(std::string_view(tail_).substr(
        at, blank == std::string::npos ? std::string::npos : blank - at)));
    platform::FileNameFields fields;
    fields.extension = "???";
    const platform::ParseResult parsed = dos_.parseFileName(tail_, at, kPatternMode, fields);
    if (parsed.status == 0xFF) fail("Bad drive specified");
    if (parsed.end < tail_.size() && kPathStops.find(tail_[parsed.end]) != std::string_view::npos) {
      return skipPath(parsed.end);
    }
    const int drive = fields.drive != 0 ? fields.drive - 1 : startDrive_;
    dos_.setCurrentDrive(drive);
    const std::string searchName = fields.name + "." + fields.extension;
    if (searchName == ".") end(0);
    TreeWalk walk(dos_, drive, searchName,
                  [&](std::string_view folder, const platform::FindData& entry) {
                    listMatch(static_cast<char>('A' + drive), folder, entry);
                  });
    if (const platform::DosError error = walk.run(); error != platform::DosError::None) {
      failReading(error, static_cast<char>('A' + drive));
    }
    return parsed.end;
  }

  // A drive that cannot be read is said in DOS's critical-error words on standard error,
  // and the program ends with the error's number, as after answering Fail.
  [[noreturn]] void failReading(platform::DosError error, char letter) {
    const std::string_view what = error == platform::DosError::DriveNotReady    ? "Not ready"
                                  : error == platform::DosError::GeneralFailure ? "General failure"
                                                                                : "Read fault";
    out_.writeError(std::string(what) + " reading drive " + letter + "\n");
    end(static_cast<int>(error));
  }

  // A pattern with a path is passed over up to the first character of code 44 or lower (a
  // blank, a comma, an asterisk, ...), past the one it stopped at.
  std::size_t skipPath(std::size_t at) const {
    ++at;
    while (at < tail_.size() && static_cast<unsigned char>(tail_[at]) > 44) ++at;
    return at;
  }

  void listMatch(char letter, std::string_view folder, const platform::FindData& entry) {
    out_.write(matchLine(letter, folder, entry.name, entry.dosDate, entry.dosTime));
    if (++counter_ != kMatchesPerPause) return;
    counter_ = 0;
    // On a file or a pipe the prompt would not be seen: no pauses there.
    if (!pausing_) return;
    const std::optional<char> key = out_.readKeyNoEcho(" More ?\n");
    if (!key || *key == kEscape || *key == 'N' || *key == 'n') end(0);
  }

  [[noreturn]] void fail(std::string_view message) {
    out_.write(std::string(message) + "\n");
    end(2);
  }

  [[noreturn]] void end(int code) {
    dos_.setBreakChecking(savedBreak_);
    dos_.setCurrentDrive(startDrive_);
    out_.flush();
    machine_.exit(code);
  }

  platform::Machine& machine_;
  platform::Dos& dos_;
  platform::StdStreams& out_;
  const std::string tail_;
  const int startDrive_;
  const bool savedBreak_;
  const bool pausing_;
  std::uint8_t counter_ = 0;  // runs on across patterns
};

}  // namespace

void FILEFIND(platform::Machine& machine, const std::string& commandTail) {
  FileFind(machine, commandTail).run();
}

void programMain(platform::Machine& machine, const std::string& commandTail) {
  FILEFIND(machine, commandTail);
}

}  // namespace filefind
