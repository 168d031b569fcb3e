// peruso FILE: the text-file viewer.
#include "peruso/peruso.h"
#include "platform/launch/launch.h"

int main(int argc, char** argv) {
  return platform::runFullScreen(argc, argv, peruso::programMain);
}
