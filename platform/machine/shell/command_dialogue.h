#pragma once
// The screen and keyboard of an internal command that asks questions: its text goes to the
// command's output (the BIOS teletype when that is the screen), its keys come from the
// BIOS keyboard, every wait through the machine's wait.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine/shell/command_interpreter.h"
#include "platform/pc/keyboard.h"

namespace platform {

class CommandDialogue {
 public:
  CommandDialogue(Machine& machine, CommandOutput& out) : machine_(machine), out_(out) {}

  void write(std::string_view text) { out_.write(text); }
  // The next key, waiting for it.
  KeyStroke waitKey();
  // A line of at most maxLength characters, echoed as typed: Backspace takes one back, Enter
  // ends it (and the line), Esc or Ctrl+C gives nullopt. Extended keys are ignored.
  std::optional<std::string> readLine(std::size_t maxLength);
  // Y or N (either case; Esc and Ctrl+C count as N), echoed, then the line ended.
  bool askYesNo();

 private:
  Machine& machine_;
  CommandOutput& out_;
};

}  // namespace platform
