#include "examples/toolkit-demo/demo_arguments.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace toolkit_demo {
namespace {

// How an argument is read: a number 0-32767, a number that may be negative (where the
// dialog gives negative values a meaning), or a text (which may be empty).
enum class Kind { Number, Signed, Text };

struct Parameter {
  const char* name;
  Kind kind;
};

struct Dialog {
  const char* name;
  std::vector<Parameter> parameters;
  const char* rest;      // "ITEM", "LINE": any number of further arguments into the list
  const char* optional;  // one optional last parameter ("CAPACITY", "TEXT"), or nullptr
  Kind optionalKind;
};

const std::vector<Dialog>& dialogs() {
  using K = Kind;
  static const std::vector<Dialog> table = {
      {"setdate",
       {{"TOP", K::Number},
        {"LEFT", K::Number},
        {"STYLE", K::Number},
        {"FG", K::Number},
        {"BG", K::Number}},
       nullptr,
       nullptr,
       K::Text},
      {"settime",
       {{"TOP", K::Number},
        {"LEFT", K::Number},
        {"STYLE", K::Number},
        {"FG", K::Number},
        {"BG", K::Number}},
       nullptr,
       nullptr,
       K::Text},
      {"picklist",
       {{"TOP", K::Number},
        {"LEFT", K::Number},
        {"ITEMFG", K::Number},
        {"FRAMEFG", K::Number},
        {"BG", K::Number},
        {"STYLE", K::Number},
        {"ROWS", K::Number},
        {"WIDTH", K::Number},
        {"MARKS", K::Text},
        {"TITLE", K::Text}},
       "ITEM",
       nullptr,
       K::Text},
      {"viewlist",
       {{"TOP", K::Number},
        {"LEFT", K::Number},
        {"TEXTFG", K::Number},
        {"FRAMEFG", K::Number},
        {"BG", K::Number},
        {"STYLE", K::Number},
        {"ROWS", K::Number},
        {"WIDTH", K::Number},
        {"MODE", K::Signed},
        {"TITLE", K::Text}},
       "LINE",
       nullptr,
       K::Text},
      {"viewfile",
       {{"FILE", K::Text},
        {"CAPACITY", K::Number},
        {"TOP", K::Number},
        {"LEFT", K::Number},
        {"TEXTFG", K::Number},
        {"FRAMEFG", K::Number},
        {"BG", K::Number},
        {"STYLE", K::Number},
        {"ROWS", K::Number},
        {"WIDTH", K::Number},
        {"TITLE", K::Text},
        {"MODE", K::Signed}},
       nullptr,
       nullptr,
       K::Text},
      {"readdir", {{"PATTERN", K::Text}, {"FILTER", K::Text}}, nullptr, "CAPACITY", K::Number},
      {"dirlist",
       {{"TOP", K::Number},
        {"LEFT", K::Number},
        {"ITEMFG", K::Number},
        {"FRAMEFG", K::Number},
        {"BG", K::Number},
        {"STYLE", K::Number},
        {"LAYOUT", K::Signed},
        {"ROWS", K::Number},
        {"MARKS", K::Text},
        {"PATTERN", K::Text},
        {"FILTER", K::Text}},
       nullptr,
       nullptr,
       K::Text},
      {"calpanel",
       {{"DATE", K::Text},
        {"TOP", K::Number},
        {"LEFT", K::Number},
        {"STYLE", K::Number},
        {"FRAMEFG", K::Number},
        {"TEXTFG", K::Number},
        {"BG", K::Number}},
       nullptr,
       nullptr,
       K::Text},
      {"editline",
       {{"ROW", K::Number},
        {"COLUMN", K::Number},
        {"LENGTH", K::Signed},
        {"FG", K::Signed},
        {"BG", K::Number},
        {"PROMPT", K::Text}},
       nullptr,
       "TEXT",
       K::Text},
  };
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
  const std::size_t most = dialog->rest ? SIZE_MAX : fixed + (dialog->optional ? 1 : 0);
  if (given < fixed || given > most) {
    error = std::string(dialog->name) + " takes " + std::to_string(fixed) +
            (dialog->rest       ? " or more"
             : dialog->optional ? " or " + std::to_string(fixed + 1)
                                : "") +
            " arguments, not " + std::to_string(given);
    return std::nullopt;
  }
  DemoRequest request;
  request.dialog = dialog->name;
  for (std::size_t i = 0; i < fixed; ++i)
    if (!take(request, dialog->parameters[i], arguments[i + 1], error)) return std::nullopt;
  if (dialog->rest) {
    request.list.assign(arguments.begin() + static_cast<long>(fixed) + 1, arguments.end());
  } else if (dialog->optional && given > fixed) {
    if (!take(request, {dialog->optional, dialog->optionalKind}, arguments.back(), error))
      return std::nullopt;
  }
  return request;
}

const std::string& demoUsage() {
  static const std::string usage =
      "usage: toolkit-demo DIALOG ARGUMENTS...\n"
      "  toolkit-demo setdate  TOP LEFT STYLE FG BG\n"
      "  toolkit-demo settime  TOP LEFT STYLE FG BG\n"
      "  toolkit-demo picklist TOP LEFT ITEMFG FRAMEFG BG STYLE ROWS WIDTH MARKS TITLE [ITEM ...]\n"
      "  toolkit-demo viewlist TOP LEFT TEXTFG FRAMEFG BG STYLE ROWS WIDTH MODE TITLE [LINE ...]\n"
      "  toolkit-demo viewfile FILE CAPACITY TOP LEFT TEXTFG FRAMEFG BG STYLE ROWS WIDTH TITLE "
      "MODE\n"
      "  toolkit-demo readdir  PATTERN FILTER [CAPACITY]\n"
      "  toolkit-demo dirlist  TOP LEFT ITEMFG FRAMEFG BG STYLE LAYOUT ROWS MARKS PATTERN FILTER\n"
      "  toolkit-demo calpanel DATE TOP LEFT STYLE FRAMEFG TEXTFG BG\n"
      "  toolkit-demo editline ROW COLUMN LENGTH FG BG PROMPT [TEXT]\n"
      "Numbers are decimal, 0 to 32767 (MODE, LAYOUT, and LENGTH and FG of editline may be\n"
      "negative); texts are one argument each and may be empty (''). FILE and PATTERN are\n"
      "DOS names on the drives of the stand-in PC. The results are written to standard\n"
      "output as name=value lines when the dialog has returned and a key was pressed.\n";
  return usage;
}

}  // namespace toolkit_demo
