#include "platform/launch/launch.h"
#include "vq9fm/menu_loop.h"

int main(int argc, char** argv) {
  return platform::runFullScreen(argc, argv, vq9fm::run);
}
