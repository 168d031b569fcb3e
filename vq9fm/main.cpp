// vq9fm [BW] [IM] [43] [50]: the disk format menu program.
#include "platform/launch/launch.h"
#include "vq9fm/vq9fm.h"

int main(int argc, char** argv) {
  return platform::runFullScreen(argc, argv, vq9fm::programMain);
}
