// vq9av: the archive viewer.
#include "platform/launch/launch.h"
#include "vq9av/vq9av.h"

int main(int argc, char** argv) {
  return platform::runFullScreen(argc, argv,
                                 platform::ArgumentsMain(vq9av::programMainWithArguments));
}
