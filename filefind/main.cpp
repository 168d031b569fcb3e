// filefind pattern...: lists every file of a drive's tree that matches each pattern.
#include "filefind/filefind.h"
#include "platform/launch/launch.h"

int main(int argc, char** argv) {
  return platform::runConsole(argc, argv, filefind::programMain);
}
