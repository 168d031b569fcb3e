// vq9wc [BW] [IM] [43] [50]: the world clock's menu program.
#include "platform/launch/launch.h"
#include "vq9wc/vq9wc.h"

int main(int argc, char** argv) {
  return platform::runFullScreen(argc, argv, vq9wc::programMain);
}
