// srcprint [file]: prints a source file and its includes on LPT1 (VELLICOR_LPT1).
#include "platform/launch/launch.h"
#include "srcprint/srcprint.h"

int main(int argc, char** argv) {
  return platform::runConsole(argc, argv, srcprint::programMain);
}
