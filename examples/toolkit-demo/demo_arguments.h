#pragma once
// The command line of toolkit-demo: which dialog to open and its parameters, checked before
// the screen starts.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace toolkit_demo {

struct DemoRequest {
  std::string dialog;                        // "setdate", "picklist", ...
  std::map<std::string, int> numbers;        // by the usage's names: "TOP", "ROWS", ...
  std::map<std::string, std::string> texts;  // "TITLE", "PATTERN", ...
  std::vector<std::string> list;             // the ITEM or LINE arguments

  int number(const std::string& name) const { return numbers.at(name); }
  const std::string& text(const std::string& name) const { return texts.at(name); }
};

// The arguments after the program name; nullopt with error set when they do not fit.
std::optional<DemoRequest> parseDemoArguments(const std::vector<std::string>& arguments,
                                              std::string& error);

// The usage text for standard error.
const std::string& demoUsage();

}  // namespace toolkit_demo
