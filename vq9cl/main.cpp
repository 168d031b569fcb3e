#include "platform/launch/launch.h"
#include "vq9cl/menu_loop.h"

int main(int argc, char** argv) {
  return platform::runFullScreen(argc, argv, vq9cl::run);
}
