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

}  // namespace

void programMain(platform::Machine& machine, const std::string& commandTail) {
  console::Console con(machine);
  Archives archives(machine.dos());
  if (const std::string name = firstWord(commandTail); !name.empty()) con.typeAhead(name);
  runViewer(con, archives);
}

}  // namespace vq9av
