#include "platform/launch/launch.h"
#include "vq9av/program.h"

int main(int argc, char** argv) {
  return platform::runFullScreen(argc, argv, vq9av::programMain);
}
