#include "vq9av/vq9av.h"

#include "console/console.h"
#include "vq9av/archives.h"
#include "vq9av/viewer.h"

namespace vq9av {

void programMain(platform::Machine& machine, const std::string&) {
  console::Console con(machine);
  Archives archives(machine.dos());
  runViewer(con, archives);
}

}  // namespace vq9av
