#include "platform/machine/shell/command_interpreter.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <memory>

#include "platform/dos/command_tail.h"
#include "platform/machine/machine.h"
#include "platform/machine/shell/suite_programs.h"
#include "platform/pc/text_case.h"

namespace platform {
namespace {

// DOS's console output: the BIOS teletype at the cursor.
class ScreenOutput : public CommandOutput {
 public:
  explicit ScreenOutput(Machine& machine) : machine_(machine) {}
  void write(std::string_view text) override {
    for (const char ch : text) {
      if (ch == '\a') {
        machine_.bell();
      } else {
        machine_.video().teletype(static_cast<std::uint8_t>(ch));
      }
    }
  }
  bool isScreen() const override { return true; }

 private:
  Machine& machine_;
};

// Nothing: a child writes to the host's null device.
class NulOutput : public CommandOutput {
 public:
  NulOutput() : fd_(::open("/dev/null", O_WRONLY | O_CLOEXEC)) {}
  ~NulOutput() override {
    if (fd_ >= 0) ::close(fd_);
  }
  NulOutput(const NulOutput&) = delete;
  NulOutput& operator=(const NulOutput&) = delete;
  void write(std::string_view) override {}
  bool isScreen() const override { return false; }
  int childDescriptor() const override { return fd_; }

 private:
  int fd_;
};

// A DOS file opened by the redirection; closed when the command is done.
class FileOutput : public CommandOutput {
 public:
  FileOutput(Dos& dos, int handle) : dos_(dos), handle_(handle) {}
  ~FileOutput() override { dos_.close(handle_); }
  FileOutput(const FileOutput&) = delete;
  FileOutput& operator=(const FileOutput&) = delete;
  void write(std::string_view text) override { dos_.write(handle_, text.data(), text.size()); }
  bool isScreen() const override { return false; }
  int childDescriptor() const override { return dos_.hostDescriptor(handle_); }

 private:
  Dos& dos_;
  int handle_;
};

// LPT1: what a command writes goes to the printer; a child writes into a memory file that
// is printed when it has ended (the interpreter waits on the child, not on the printer).
class PrinterOutput : public CommandOutput {
 public:
  explicit PrinterOutput(Machine& machine)
      : machine_(machine), spool_(memfd_create("vellicor-prn", MFD_CLOEXEC)) {}
  ~PrinterOutput() override {
    if (spool_ >= 0) ::close(spool_);
  }
  PrinterOutput(const PrinterOutput&) = delete;
  PrinterOutput& operator=(const PrinterOutput&) = delete;
  void write(std::string_view text) override { note(machine_.printer().write(text)); }
  bool isScreen() const override { return false; }
  int childDescriptor() const override { return spool_; }
  void finish() override {
    if (spool_ >= 0 && lseek(spool_, 0, SEEK_SET) == 0) {
      char buffer[4096];
      for (ssize_t got; (got = ::read(spool_, buffer, sizeof buffer)) > 0;)
        note(machine_.printer().write(std::string_view(buffer, static_cast<std::size_t>(got))));
    }
    note(machine_.printer().finish());
    if (failed_) ScreenOutput(machine_).write("Write fault error writing device PRN\r\n");
  }

 private:
  void note(DosError error) { failed_ = failed_ || error != DosError::None; }

  Machine& machine_;
  int spool_;
  bool failed_ = false;
};

// DOS's character devices, found by name in any folder and with any extension ("NUL",
// "C:\TMP\NUL.TXT", "con:"), as DOS finds them.
enum class DeviceName { None, Con, Nul, Printer, Unavailable };

DeviceName deviceNamed(std::string_view path) {
  if (path.ends_with(':')) path.remove_suffix(1);
  if (const auto slash = path.find_last_of("\\/:"); slash != std::string_view::npos)
    path.remove_prefix(slash + 1);
  const std::string name = upperCase(path.substr(0, path.find('.')));
  if (name == "CON") return DeviceName::Con;
  if (name == "NUL") return DeviceName::Nul;
  if (name == "PRN" || name == "LPT1") return DeviceName::Printer;
  // Serial ports and printers the stand-in PC does not have, and the clock device.
  for (const char* missing : {"AUX", "COM1", "COM2", "COM3", "COM4", "LPT2", "LPT3", "CLOCK$"})
    if (name == missing) return DeviceName::Unavailable;
  return DeviceName::None;
}

DosResult<std::unique_ptr<CommandOutput>> openOutput(Machine& machine,
                                                     const ParsedCommandLine& parsed) {
  using Output = std::unique_ptr<CommandOutput>;
  if (parsed.redirectPath.empty()) return Output(new ScreenOutput(machine));
  switch (deviceNamed(parsed.redirectPath)) {
    case DeviceName::Con:
      return Output(new ScreenOutput(machine));
    case DeviceName::Nul:
      return Output(new NulOutput);
    case DeviceName::Printer:
      return Output(new PrinterOutput(machine));
    case DeviceName::Unavailable:
      return DosError::AccessDenied;
    case DeviceName::None:
      break;
  }
  Dos& dos = machine.dos();
  DosResult<int> handle = DosError::FileNotFound;
  if (parsed.append) {
    handle = dos.open(parsed.redirectPath, OpenMode::Write);
    if (handle) dos.seek(handle.value(), 0, SeekOrigin::End);
  }
  if (!handle) handle = dos.create(parsed.redirectPath);
  if (!handle) return handle.error();
  return Output(new FileOutput(dos, handle.value()));
}

bool isBlank(char ch) {
  return ch == ' ' || ch == '\t';
}

// The name after ">" from line[at] on: blanks before it skipped, double quotes grouping
// (and not part of it); it ends at an unquoted blank or redirection character.
std::string redirectionName(std::string_view line, std::size_t& at) {
  while (at < line.size() && isBlank(line[at])) ++at;
  std::string name;
  bool quoted = false;
  for (; at < line.size(); ++at) {
    const char ch = line[at];
    if (ch == '"') {
      quoted = !quoted;
    } else if (!quoted && (isBlank(ch) || ch == '>' || ch == '<' || ch == '|')) {
      break;
    } else {
      name += ch;
    }
  }
  return name;
}

}  // namespace

ParsedCommandLine parseCommandLine(std::string_view line) {
  ParsedCommandLine parsed;
  // As DOS's interpreter: every ">" or ">>" outside double quotes takes the name after it
  // out of the line (no blank is needed on either side); the last one wins, and one
  // without a name is a syntax error.
  std::string command;
  bool quoted = false;
  for (std::size_t at = 0; at < line.size();) {
    if (line[at] == '"') quoted = !quoted;
    if (line[at] != '>' || quoted) {
      command += line[at++];
      continue;
    }
    parsed.append = at + 1 < line.size() && line[at + 1] == '>';
    at += parsed.append ? 2 : 1;
    parsed.redirectPath = redirectionName(line, at);
    parsed.ok = parsed.ok && !parsed.redirectPath.empty();
    // The redirection separates what was on either side of it, as one blank.
    if (!command.empty() && !isBlank(command.back())) command += ' ';
    while (at < line.size() && isBlank(line[at]) && (command.empty() || isBlank(command.back())))
      ++at;
  }
  if (!parsed.ok) parsed.redirectPath.clear();
  const std::string rest = trimmed(command);
  // The command's name ends at a blank or at a switch or drive-letter separator, as in DOS
  // ("format/q" is format with "/q").
  std::size_t nameEnd = 0;
  while (nameEnd < rest.size() && rest[nameEnd] != ' ' && rest[nameEnd] != '\t' &&
         rest[nameEnd] != '/')
    ++nameEnd;
  parsed.name = rest.substr(0, nameEnd);
  parsed.arguments = trimmed(std::string_view(rest).substr(nameEnd));
  return parsed;
}

CommandInterpreter::CommandInterpreter() {
  addBuiltInCommands(*this);
}

void CommandInterpreter::add(const std::string& name, InternalCommand command) {
  commands_[lowerCase(name)] = std::move(command);
}

bool CommandInterpreter::has(std::string_view name) const {
  return commands_.contains(lowerCase(name));
}

DosError CommandInterpreter::run(Machine& machine, const std::string& line) {
  const ParsedCommandLine parsed = parseCommandLine(line);
  lastExitCode_ = 0;
  lastRanChild_ = false;
  if (!parsed.ok) {
    ScreenOutput screen(machine);
    screen.write("Syntax error\r\n");
    lastExitCode_ = 1;
    return DosError::None;
  }
  if (parsed.name.empty()) return DosError::None;
  auto output = openOutput(machine, parsed);
  if (!output) {
    // Said on the screen, as COMMAND.COM did: the caller may not look at the error.
    ScreenOutput(machine).write("File creation error\r\n");
    lastExitCode_ = 1;
    return output.error();
  }
  CommandOutput& out = *output.value();
  const auto found = commands_.find(lowerCase(parsed.name));
  if (found != commands_.end()) {
    lastExitCode_ = found->second(machine, CommandCall{parsed.name, parsed.arguments, out});
    out.finish();
    return DosError::None;
  }
  if (const auto program = findSuiteProgram(machine.dos(), parsed.name)) {
    // The child writes to the file the redirection opened, through the same descriptor.
    ChildProgram child{*program, splitArguments(parsed.arguments), out.childDescriptor()};
    const int code = machine.frontEnd().runChild(machine, child);
    out.finish();
    if (code >= 0) {
      lastExitCode_ = code;
      lastRanChild_ = true;
      return DosError::None;
    }
    ScreenOutput(machine).write("Bad command or file name\r\n");  // could not be started
    lastExitCode_ = 1;
    return DosError::None;
  }
  out.write("Bad command or file name\r\n");
  out.finish();
  lastExitCode_ = 1;
  return DosError::None;
}

}  // namespace platform
