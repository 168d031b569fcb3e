#include "platform/launch/program_info.h"

#include <cstdio>
#include <string>

namespace platform {

std::optional<int> answerInfoOption(int argc, char** argv, const ProgramInfo& info) {
  if (argc != 2) return std::nullopt;
  const std::string_view argument = argv[1];
  std::string answer;
  if (argument == "--version") {
    answer = std::string(info.name) + " (Vellicor) " + std::string(info.version) + "\n" +
             "License MIT\n";
  } else if (argument == "--help") {
    answer = std::string(info.help);
  } else {
    return std::nullopt;
  }
  std::fwrite(answer.data(), 1, answer.size(), stdout);
  std::fflush(stdout);
  return 0;
}

}  // namespace platform
