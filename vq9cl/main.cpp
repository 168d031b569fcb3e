// vq9cl [BW] [IM] [43] [50]: the calculators' menu program.
#include "platform/launch/launch.h"
#include "vq9cl/vq9cl.h"

int main(int argc, char** argv) {
  return platform::runFullScreen(argc, argv, vq9cl::programMain);
}
