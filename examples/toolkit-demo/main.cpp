// toolkit-demo DIALOG ARGUMENTS...: opens one dialog of the toolkit on the stand-in PC and
// writes its results to standard output (see examples/README.md).
#include <cstdio>
#include <string>
#include <vector>

#include "examples/toolkit-demo/demo_arguments.h"
#include "examples/toolkit-demo/demo_dialogs.h"
#include "platform/launch/launch.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  const auto request = toolkit_demo::parseDemoArguments(arguments, error);
  if (!request) {
    std::fprintf(stderr, "toolkit-demo: %s\n%s", error.c_str(), toolkit_demo::demoUsage().c_str());
    return 2;
  }
  std::string results;
  const int code =
      platform::runFullScreen(argc, argv, [&](platform::Machine& machine, const std::string&) {
        results = toolkit_demo::runDemo(machine, *request);
      });
  // Written once the screen is given back, so that they land after it on a terminal.
  if (code == 0) std::fputs(results.c_str(), stdout);
  return code;
}
