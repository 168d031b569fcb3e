#include "platform/machine/shell/command_interpreter.h"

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

class NulOutput : public CommandOutput {
 public:
  void write(std::string_view) override {}
  bool isScreen() const override { return false; }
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

 private:
  Dos& dos_;
  int handle_;
};

bool isNulDevice(const std::string& path) {
  std::string name = lowerCase(path);
  if (name.size() >= 2 && name[1] == ':') name.erase(0, 2);
  if (name.ends_with(':')) name.pop_back();
  return name == "nul" || name == "\\dev\\nul";
}

DosResult<std::unique_ptr<CommandOutput>> openOutput(Machine& machine,
                                                     const ParsedCommandLine& parsed) {
  if (parsed.redirectPath.empty()) return std::unique_ptr<CommandOutput>(new ScreenOutput(machine));
  if (isNulDevice(parsed.redirectPath)) return std::unique_ptr<CommandOutput>(new NulOutput);
  Dos& dos = machine.dos();
  DosResult<int> handle = DosError::FileNotFound;
  if (parsed.append) {
    handle = dos.open(parsed.redirectPath, OpenMode::Write);
    if (handle) dos.seek(handle.value(), 0, SeekOrigin::End);
  }
  if (!handle) handle = dos.create(parsed.redirectPath);
  if (!handle) return handle.error();
  return std::unique_ptr<CommandOutput>(new FileOutput(dos, handle.value()));
}

}  // namespace

namespace {

// The first ">" outside double quotes: a quoted word (a file name with blanks) is taken
// whole, so a ">" inside it redirects nothing.
std::size_t redirectionAt(const std::string& command) {
  bool quoted = false;
  for (std::size_t i = 0; i < command.size(); ++i) {
    if (command[i] == '"') quoted = !quoted;
    if (command[i] == '>' && !quoted) return i;
  }
  return std::string::npos;
}

}  // namespace

ParsedCommandLine parseCommandLine(std::string_view line) {
  ParsedCommandLine parsed;
  std::string command(line);
  // The redirection: the first ">" (or ">>") and the word after it.
  if (const auto at = redirectionAt(command); at != std::string::npos) {
    std::size_t pos = at + 1;
    if (pos < command.size() && command[pos] == '>') {
      parsed.append = true;
      ++pos;
    }
    while (pos < command.size() && (command[pos] == ' ' || command[pos] == '\t')) ++pos;
    std::size_t end = pos;
    while (end < command.size() && command[end] != ' ' && command[end] != '\t' &&
           command[end] != '>')
      ++end;
    parsed.redirectPath = command.substr(pos, end - pos);
    parsed.ok = !parsed.redirectPath.empty();
    command = command.substr(0, at) + command.substr(end);
  }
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
    return DosError::None;
  }
  if (const auto program = findSuiteProgram(machine.dos(), parsed.name)) {
    ChildProgram child{*program, splitArguments(parsed.arguments), ""};
    if (!parsed.redirectPath.empty()) {
      // The redirection has made (or emptied) the file; the child appends to it on the host.
      const auto host = isNulDevice(parsed.redirectPath)
                            ? DosResult<std::string>(std::string("/dev/null"))
                            : machine.dos().existingHostPath(parsed.redirectPath);
      if (!host) return host.error();
      child.outputHostPath = host.value();
    }
    output.value().reset();  // the DOS handle closed before the child writes
    const int code = machine.frontEnd().runChild(machine, child);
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
  lastExitCode_ = 1;
  return DosError::None;
}

}  // namespace platform
