// srcprint [file]: prints a source file and its includes on LPT1 (VELLICOR_LPT1).
#include <string>
#include <vector>

#include "platform/launch/launch.h"
#include "srcprint/srcprint.h"

int main(int argc, char** argv) {
  const std::vector<std::string> parameters(argv + 1, argv + argc);
  return platform::runConsole(argc, argv, [&](platform::Machine& machine, const std::string&) {
    srcprint::SRCPRINT(machine, parameters);
  });
}
