#include "examples/toolkit-demo/demo_arguments.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>

namespace toolkit_demo {
namespace {

// How an argument is read: a number 0-32767, a number that may be negative (where the
// dialog gives negative values a meaning), or a text (which may be empty).
enum class Kind { Number, Signed, Text };

struct Parameter {
  std::string name;
  Kind kind;
};

struct Dialog {
  std::string name;
  std::vector<Parameter> parameters;
  std::string rest;  // "ITEM", "LINE": any number of further arguments into the list
  std::optional<Parameter> optional;  // one optional last parameter ("CAPACITY", "TEXT")
  std::string usage;                  // the parameters as the usage names them
};

// Each dialog's parameters as its usage line names them, in order: a number 0-32767 unless
// the name ends in "$" (a text) or "-" (a number that may be negative); "[NAME]" an optional
// last one, "[NAME ...]" any number of further texts.
constexpr std::pair<std::string_view, std::string_view> kDialogLines[] = {
    {"setdate", "TOP LEFT STYLE FG BG"},
    {"settime", "TOP LEFT STYLE FG BG"},
    {"picklist", "TOP LEFT ITEMFG FRAMEFG BG STYLE ROWS WIDTH MARKS$ TITLE$ [ITEM ...]"},
    {"viewlist", "TOP LEFT TEXTFG FRAMEFG BG STYLE ROWS WIDTH MODE- TITLE$ [LINE ...]"},
    {"viewfile", "FILE$ CAPACITY TOP LEFT TEXTFG FRAMEFG BG STYLE ROWS WIDTH TITLE$ MODE-"},
    {"readdir", "PATTERN$ FILTER$ [CAPACITY]"},
    {"dirlist", "TOP LEFT ITEMFG FRAMEFG BG STYLE LAYOUT- ROWS MARKS$ PATTERN$ FILTER$"},
    {"calpanel", "DATE$ TOP LEFT STYLE FRAMEFG TEXTFG BG"},
    {"editline", "ROW COLUMN LENGTH- FG- BG PROMPT$ [TEXT$]"},
};

Parameter parameterOf(std::string_view word) {
  if (word.ends_with('$')) return {std::string(word.substr(0, word.size() - 1)), Kind::Text};
  if (word.ends_with('-')) return {std::string(word.substr(0, word.size() - 1)), Kind::Signed};
  return {std::string(word), Kind::Number};
}

Dialog dialogOf(std::string_view name, std::string_view line) {
  Dialog dialog{std::string(name), {}, "", std::nullopt, ""};
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    std::string_view word = line.substr(at, end - at);
    at = end + 1;
    if (word == "...]") continue;  // the end of "[ITEM ...]"
    if (word.starts_with('[')) {
      word.remove_prefix(1);
      if (word.ends_with(']')) {
        word.remove_suffix(1);
        dialog.optional = parameterOf(word);
      } else {
        dialog.rest = std::string(word);
      }
    } else {
      dialog.parameters.push_back(parameterOf(word));
    }
  }
  for (const char ch : line)
    if (ch != '$' && ch != '-') dialog.usage += ch;
  return dialog;
}

const std::vector<Dialog>& dialogs() {
  static const std::vector<Dialog> table = [] {
    std::vector<Dialog> dialogs;
    for (const auto& [name, line] : kDialogLines) dialogs.push_back(dialogOf(name, line));
    return dialogs;
  }();
  return table;
}

// A decimal 16-bit integer, written as nothing but an optional "-" and digits.
std::optional<int> sixteenBit(const std::string& text, bool mayBeNegative) {
  std::int16_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  if (text.empty() || failure != std::errc() || stop != end) return std::nullopt;
  if (value < 0 && !mayBeNegative) return std::nullopt;
  return value;
}

bool take(DemoRequest& request, const Parameter& parameter, const std::string& argument,
          std::string& error) {
  if (parameter.kind == Kind::Text) {
    request.texts[parameter.name] = argument;
    return true;
  }
  const auto value = sixteenBit(argument, parameter.kind == Kind::Signed);
  if (!value) {
    error = std::string(parameter.name) + " must be " +
            (parameter.kind == Kind::Signed ? "a number from -32768 to 32767"
                                            : "a number from 0 to 32767") +
            ", not \"" + argument + "\"";
    return false;
  }
  request.numbers[parameter.name] = *value;
  return true;
}

}  // namespace

std::optional<DemoRequest> parseDemoArguments(const std::vector<std::string>& arguments,
                                              std::string& error) {
  if (arguments.empty()) {
    error = "no dialog named";
    return std::nullopt;
  }
  const Dialog* dialog = nullptr;
  for (const Dialog& d : dialogs())
    if (arguments[0] == d.name) dialog = &d;
  if (!dialog) {
    error = "no dialog \"" + arguments[0] + "\"";
    return std::nullopt;
  }
  const std::size_t fixed = dialog->parameters.size();
  const std::size_t given = arguments.size() - 1;
  const std::size_t most = !dialog->rest.empty() ? SIZE_MAX : fixed + (dialog->optional ? 1 : 0);
  if (given < fixed || given > most) {
    error = dialog->name + " takes " + std::to_string(fixed) +
            (!dialog->rest.empty() ? " or more"
             : dialog->optional    ? " or " + std::to_string(fixed + 1)
                                   : "") +
            " arguments, not " + std::to_string(given);
    return std::nullopt;
  }
  DemoRequest request;
  request.dialog = dialog->name;
  for (std::size_t i = 0; i < fixed; ++i)
    if (!take(request, dialog->parameters[i], arguments[i + 1], error)) return std::nullopt;
  if (!dialog->rest.empty()) {
    request.list.assign(arguments.begin() + static_cast<long>(fixed) + 1, arguments.end());
  } else if (dialog->optional && given > fixed) {
    if (!take(request, *dialog->optional, arguments.back(), error)) return std::nullopt;
  }
  return request;
}

const std::string& demoUsage() {
  static const std::string usage = [] {
    std::string text = "usage: toolkit-demo DIALOG ARGUMENTS...\n";
    for (const Dialog& dialog : dialogs()) {
      std::string name = dialog.name;
      name.resize(std::max<std::size_t>(name.size(), 8), ' ');
      text += "  toolkit-demo " + name + " " + dialog.usage + "\n";
    }
    return text +
           "Numbers are decimal, 0 to 32767 (MODE, LAYOUT, and LENGTH and FG of editline may be\n"
           "negative); texts are one argument each and may be empty (''). FILE and PATTERN are\n"
           "DOS names on the drives of the stand-in PC. The results are written to standard\n"
           "output as name=value lines when the dialog has returned and a key was pressed.\n";
  }();
  return usage;
}

}  // namespace toolkit_demo
