#include "platform/script/script_commands.h"

#include <array>
#include <cctype>
#include <charconv>
#include <sstream>

#include "platform/pc/keyboard.h"
#include "platform/pc/mouse.h"

namespace platform::script {
namespace {

struct NamedModifier {
  std::string_view name;
  std::uint8_t bit;
};
constexpr std::array<NamedModifier, 3> kModifiers = {{
    {"alt", kAltHeld},
    {"ctrl", kCtrlHeld},
    {"shift", kLeftShiftHeld},
}};

struct NamedButtons {
  std::string_view name;
  int buttons;
};
constexpr std::array<NamedButtons, 4> kButtons = {{
    {"none", 0},
    {"left", kLeftButton},
    {"right", kRightButton},
    {"both", kLeftButton | kRightButton},
}};

std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    std::size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

constexpr int kLongestWaitSeconds = 86'400;

// A whole non-negative number of at most 9 digits.
std::optional<int> numberOf(std::string_view word) {
  if (word.empty() || word.size() > 9 || !std::isdigit(static_cast<unsigned char>(word[0]))) {
    return std::nullopt;
  }
  int value = 0;
  auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (failure != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::string quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Each parser fills the command or answers the error text.
using Words = std::vector<std::string_view>;

std::string parseKeys(const Words& words, Command& command) {
  if (words.size() < 2) return "key needs at least one key name";
  for (std::size_t i = 1; i < words.size(); ++i) {
    auto key = scriptKeyByName(words[i]);
    if (!key) return "bad key name " + quoted(words[i]);
    command.keys.push_back(*key);
  }
  return "";
}

std::string parseModifier(const Words& words, Command& command) {
  if (words.size() != 2) return std::string(words[0]) + " needs one of alt, ctrl, shift";
  for (const NamedModifier& modifier : kModifiers) {
    if (words[1] == modifier.name) {
      command.modifier = modifier.bit;
      return "";
    }
  }
  return "bad modifier " + quoted(words[1]) + " (alt, ctrl or shift)";
}

std::string parseMouse(const Words& words, Command& command) {
  if (words.size() < 3 || words.size() > 4) return "mouse needs ROW COL [none|left|right|both]";
  auto row = numberOf(words[1]);
  auto col = numberOf(words[2]);
  if (!row || *row < 1 || *row > 50) return "bad mouse row " + quoted(words[1]) + " (1 to 50)";
  if (!col || *col < 1 || *col > 80) return "bad mouse column " + quoted(words[2]) + " (1 to 80)";
  command.row = *row;
  command.col = *col;
  if (words.size() == 3) return "";
  for (const NamedButtons& named : kButtons) {
    if (words[3] == named.name) {
      command.buttons = named.buttons;
      return "";
    }
  }
  return "bad mouse buttons " + quoted(words[3]) + " (none, left, right or both)";
}

std::string parseWait(const Words& words, Command& command) {
  if (words.size() != 2) return "wait needs N (ticks) or Ns (seconds)";
  std::string_view amount = words[1];
  const bool seconds = !amount.empty() && amount.back() == 's';
  if (seconds) amount.remove_suffix(1);
  auto count = numberOf(amount);
  if (!count) return "bad wait " + quoted(words[1]) + " (N ticks or Ns seconds)";
  // The program runs through every tick of a wait: a day is the longest that ends soon
  // (about two seconds for a menu program) and keeps the clock's sums in range.
  if (*count > (seconds ? kLongestWaitSeconds : kTicksPerDay)) {
    return "wait " + quoted(words[1]) + " is longer than a day (at most " +
           std::to_string(kTicksPerDay) + " ticks or " + std::to_string(kLongestWaitSeconds) + "s)";
  }
  command.duration = seconds ? *count * 1'000'000LL : microsOfTick(*count);
  return "";
}

std::string parseType(std::string_view line, Command& command) {
  const std::string_view text = line.size() > 5 ? line.substr(5) : std::string_view();
  for (char ch : text) {
    auto key = scriptKeyOfChar(ch);
    if (!key) return "type cannot type the byte " + std::to_string(static_cast<unsigned char>(ch));
    command.keys.push_back(*key);
  }
  return "";
}

std::string parseBare(const Words& words, CommandKind kind, Command& command) {
  if (words.size() != 1) return std::string(words[0]) + " takes no arguments";
  command.kind = kind;
  return "";
}

// One line that holds a command (not blank, not a comment).
std::string parseCommand(std::string_view line, Command& command) {
  const Words words = wordsOf(line);
  const std::string_view verb = words[0];
  if (verb == "key") {
    command.kind = CommandKind::Keys;
    return parseKeys(words, command);
  }
  if (verb == "type" && (line.size() == 4 || line[4] == ' ')) {
    command.kind = CommandKind::Keys;
    return parseType(line, command);
  }
  if (verb == "hold" || verb == "release") {
    command.kind = verb == "hold" ? CommandKind::Hold : CommandKind::Release;
    return parseModifier(words, command);
  }
  if (verb == "mouse") {
    command.kind = CommandKind::Mouse;
    return parseMouse(words, command);
  }
  if (verb == "wait") {
    command.kind = CommandKind::Wait;
    return parseWait(words, command);
  }
  if (verb == "snap") return parseBare(words, CommandKind::Snap, command);
  if (verb == "attrs") return parseBare(words, CommandKind::Attrs, command);
  if (verb == "end") return parseBare(words, CommandKind::End, command);
  return "unknown command " + quoted(verb);
}

}  // namespace

std::optional<ScriptKey> scriptKeyByName(std::string_view name) {
  if (auto key = keyByName(name)) return ScriptKey{*key, false, std::nullopt};
  // Alt with a key of the typing area: what a terminal reports as Esc and the key. A person
  // typing Alt+E types the plain letter "e"; Alt+Shift+E would give "E".
  constexpr std::string_view kAlt = "Alt+";
  if (name.size() == kAlt.size() + 1 && name.substr(0, kAlt.size()) == kAlt) {
    const auto typed = static_cast<unsigned char>(name.back());
    if (!altKeyOf(static_cast<char>(typed))) return std::nullopt;
    const char plain = static_cast<char>(std::tolower(typed));
    return ScriptKey{keyOfChar(plain), true, altKeyOf(plain)};
  }
  return std::nullopt;
}

std::optional<ScriptKey> scriptKeyOfChar(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (byte < 0x20 || byte >= 0x7F) return std::nullopt;
  return ScriptKey{keyOfChar(ch), false, std::nullopt};
}

ParsedScript parseScript(std::string_view text) {
  ParsedScript parsed;
  int lineNumber = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty() || line.front() == '#') continue;
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    Command command;
    command.line = lineNumber;
    if (std::string error = parseCommand(line, command); !error.empty()) {
      parsed.error = "script error line " + std::to_string(lineNumber) + ": " + error;
      parsed.commands.clear();
      return parsed;
    }
    parsed.commands.push_back(std::move(command));
  }
  return parsed;
}

}  // namespace platform::script
