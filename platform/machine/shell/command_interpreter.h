#pragma once
// The stand-in PC's command interpreter: what COMSPEC names runs "/C line" through this. It
// is our own small interpreter, never a host shell: it understands "> FILE" and ">> FILE"
// (DOS paths, or DOS's devices CON, NUL, PRN and LPT1), a table of internal commands (keyb,
// format, ...), and prints a line of its own for anything else.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"

namespace platform {

class Machine;

// Where a command's output goes: the stand-in screen, a DOS file, or nowhere (NUL).
class CommandOutput {
 public:
  virtual ~CommandOutput() = default;
  // Code page 437 bytes; lines end in "\r\n" as DOS programs write them.
  virtual void write(std::string_view text) = 0;
  // True when the output is the screen (a command may then ask questions and wait for keys).
  virtual bool isScreen() const = 0;
  // The host descriptor a child program writes this output to; -1 for the terminal.
  virtual int childDescriptor() const { return -1; }
  // The command (or child) is done: a printer's job is sent and ended.
  virtual void finish() {}
};

// One call of an internal command.
struct CommandCall {
  std::string name;       // as typed
  std::string arguments;  // the rest of the line, leading blanks removed, redirection gone
  CommandOutput& out;
};

// An internal command returns its exit code (DOS's errorlevel).
using InternalCommand = std::function<int(Machine& machine, const CommandCall& call)>;

// The parts of a command line: the command, its arguments and where its output goes.
struct ParsedCommandLine {
  std::string name;
  std::string arguments;
  std::string redirectPath;  // "" = the screen; the last redirection's name, quotes gone
  bool append = false;       // ">>" rather than ">"
  bool ok = true;            // false: a ">" without a file name
};
ParsedCommandLine parseCommandLine(std::string_view line);

class CommandInterpreter {
 public:
  CommandInterpreter();

  // Adds (or replaces) an internal command; names are found without regard to case.
  void add(const std::string& name, InternalCommand command);
  bool has(std::string_view name) const;

  // Runs one line. The result is a DOS error of the interpreter itself (a redirection that
  // cannot be opened); the command's exit code is lastExitCode().
  DosError run(Machine& machine, const std::string& line);
  int lastExitCode() const { return lastExitCode_; }
  // True when the last line ran a program of the suite as a child (or, headless, would have).
  bool lastRanChild() const { return lastRanChild_; }

 private:
  std::map<std::string, InternalCommand> commands_;  // lower-case names
  int lastExitCode_ = 0;
  bool lastRanChild_ = false;
};

// The internal commands every stand-in PC has (shell/builtin_commands.cpp).
void addBuiltInCommands(CommandInterpreter& interpreter);

}  // namespace platform
