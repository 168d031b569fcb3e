#pragma once
// The viewer as a program for the launcher (and for in-process script tests).

#include <string>

#include "platform/machine.h"

namespace vq9av {

// vq9av takes no command-line options: the tail is ignored.
void programMain(platform::Machine& machine, const std::string& commandTail);

}  // namespace vq9av
