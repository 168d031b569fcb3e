#pragma once
// What a headless run records of the machine besides its screen: the machine tells its
// observer (the script front-end's transcript) of the calls that leave no mark on the
// screen.

#include <string>

namespace platform {

class MachineObserver {
 public:
  virtual ~MachineObserver() = default;
  // A line about to be run by the command interpreter (the machine runs it either way).
  virtual void commandLine(const std::string& line) = 0;
  // A call of the keyboard's typematic service with these two bytes (delay in BH, rate in
  // BL), in range or not.
  virtual void typematicCall(int delay, int rate) = 0;
};

}  // namespace platform
