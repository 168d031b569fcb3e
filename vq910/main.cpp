// vq910 [BW] [IM] [43] [50]: the suite's main shell.
#include "platform/launch/launch.h"
#include "vq910/vq910.h"

int main(int argc, char** argv) {
  return platform::runFullScreen(argc, argv, vq910::programMain);
}
