// vq9kb [BW] [IM] [43] [50]: the keyboard settings' menu program.
#include "platform/launch/launch.h"
#include "vq9kb/vq9kb.h"

int main(int argc, char** argv) {
  return platform::runFullScreen(argc, argv, vq9kb::programMain);
}
