#include "vq9av/vq9av.h"

#include "console/console.h"
#include "vq9av/archives.h"
#include "vq9av/viewer.h"

namespace vq9av {

namespace {

std::string firstWord(const std::string& tail) {
  const std::size_t start = tail.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  return tail.substr(start, tail.find(' ', start) - start);
}

void viewArchives(platform::Machine& machine, const std::string& firstAnswer) {
  console::Console con(machine);
  Archives archives(machine.dos());
  if (!firstAnswer.empty()) con.typeAhead(firstAnswer);
  runViewer(con, archives);
}

}  // namespace

void programMain(platform::Machine& machine, const std::string& commandTail) {
  viewArchives(machine, firstWord(commandTail));
}

void programMainWithArguments(platform::Machine& machine,
                              const std::vector<std::string>& arguments) {
  viewArchives(machine, arguments.empty() ? "" : arguments.front());
}

}  // namespace vq9av
