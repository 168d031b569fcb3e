#pragma once
// Opens the one dialog a request names on the stand-in PC and gives back its results.

#include <string>

#include "examples/toolkit-demo/demo_arguments.h"
#include "platform/machine/machine.h"

namespace toolkit_demo {

// The screen cleared in 7 on 0 with the cursor hidden, the dialog run once with the
// request's parameters, then (except for readdir, which draws nothing) a wait for one key.
// The results are name=value lines, each ending in a line feed; control bytes in them are
// written as \xNN.
std::string runDemo(platform::Machine& machine, const DemoRequest& request);

}  // namespace toolkit_demo
