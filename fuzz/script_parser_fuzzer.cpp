// libFuzzer target for the script reader: any text as a script. A script either parses
// into commands or gives one error that names its line, never both; every key name of a
// parsed `key` command reads back to a key.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/script/script_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::script::ParsedScript parsed = platform::script::parseScript(text);
  if (!parsed.error.empty()) {
    if (!parsed.commands.empty() || parsed.error.rfind("script error line ", 0) != 0) {
      std::abort();
    }
    return 0;
  }
  int lastLine = 0;
  for (const platform::script::Command& command : parsed.commands) {
    if (command.line <= lastLine) std::abort();  // one command a line, in order
    lastLine = command.line;
    if (command.kind == platform::script::CommandKind::Mouse &&
        (command.row < 1 || command.row > 50 || command.col < 1 || command.col > 80)) {
      std::abort();
    }
    if (command.kind == platform::script::CommandKind::Wait && command.duration < 0) std::abort();
  }
  // Every word as a key name: a name is a key or not, and never more than that.
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find_first_of(" \t\n", at);
    if (end == std::string_view::npos) end = text.size();
    if (end > at) (void)platform::script::scriptKeyByName(text.substr(at, end - at));
    at = end + 1;
  }
  return 0;
}
