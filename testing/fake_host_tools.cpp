#include "testing/fake_host_tools.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vellicor_testing {

FakeHostTools::FakeHostTools(const std::vector<std::string>& names, int exitCode, Path path) {
  const std::string log = (folder_.path() / "calls.log").string();
  for (const std::string& name : names) {
    const auto path = folder_.path() / name;
    std::ofstream(path) << "#!/bin/sh\n"
                        << "line=" << name << "\n"
                        << "for arg in \"$@\"; do line=\"$line|$arg\"; done\n"
                        << "printf '%s\\n' \"$line\" >> '" << log << "'\n"
                        << "echo 'output to be thrown away'\n"
                        << "exit " << exitCode << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
  if (path == Path::Keep) return;
  replacedPath_ = true;
  if (const char* saved = std::getenv("PATH")) {
    hadPath_ = true;
    savedPath_ = saved;
  }
  // The fakes alone: /bin/sh is run by its full path from the scripts' first line.
  setenv("PATH", folder_.string().c_str(), 1);
}

FakeHostTools::~FakeHostTools() {
  if (!replacedPath_) return;
  if (hadPath_) {
    setenv("PATH", savedPath_.c_str(), 1);
  } else {
    unsetenv("PATH");
  }
}

std::vector<std::string> FakeHostTools::calls() const {
  std::ifstream in(folder_.path() / "calls.log");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace vellicor_testing
