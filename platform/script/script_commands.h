#pragma once
// The script language of the headless front-end, parsed into commands. docs/testing.md
// describes it; this file is its grammar.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/clock.h"
#include "platform/pc/scancodes.h"

namespace platform::script {

// One key of a `key` or `type` command: a BIOS key, or Alt with a key of the typing area,
// which the keyboard delivers as a terminal's Alt+letter (Alt held, then the plain key).
struct ScriptKey {
  KeyStroke key;
  bool altCombo = false;
  std::optional<KeyStroke> withAlt = std::nullopt;  // the BIOS Alt+letter key, for a program that
                                                    // never looks at the flags
  friend bool operator==(const ScriptKey&, const ScriptKey&) = default;
};

// A key by its script name: "a", "Enter", "F5", "Ctrl+Left", "Shift+Tab", "Alt+E".
std::optional<ScriptKey> scriptKeyByName(std::string_view name);

// The key that types one character of a `type` text.
std::optional<ScriptKey> scriptKeyOfChar(char ch);

enum class CommandKind { Keys, Hold, Release, Mouse, Wait, Snap, Attrs, End };

struct Command {
  CommandKind kind = CommandKind::Snap;
  int line = 0;
  std::vector<ScriptKey> keys;  // Keys
  std::uint8_t modifier = 0;    // Hold, Release: kAltHeld, kCtrlHeld or kLeftShiftHeld
  int row = 0;                  // Mouse: 1-based cell
  int col = 0;
  int buttons = 0;      // Mouse: kLeftButton | kRightButton
  Micros duration = 0;  // Wait
};

struct ParsedScript {
  std::vector<Command> commands;
  std::string error;  // "" or "script error line N: ..."
};

ParsedScript parseScript(std::string_view text);

}  // namespace platform::script
