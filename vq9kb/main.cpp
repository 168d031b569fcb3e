#include "platform/launch/launch.h"
#include "vq9kb/menu_loop.h"

int main(int argc, char** argv) {
  return platform::runFullScreen(argc, argv, vq9kb::run);
}
