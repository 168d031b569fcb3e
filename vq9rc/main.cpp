// vq9rc [BW] [IM] [43] [50]: the numeric converter's menu program.
#include "platform/launch/launch.h"
#include "vq9rc/vq9rc.h"

int main(int argc, char** argv) {
  return platform::runFullScreen(argc, argv, vq9rc::programMain);
}
