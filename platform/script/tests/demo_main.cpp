// The demo program as a real executable, for the end-to-end script tests.
#include "demo_program.h"
#include "platform/launch/launch.h"

int main(int argc, char** argv) {
  return platform::runFullScreen(argc, argv, script_demo::demoMain);
}
