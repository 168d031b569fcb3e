#pragma once
// The viewer as a program for the launcher (and for in-process script tests).

#include <string>

#include "platform/machine/machine.h"

namespace vq9av {

// "vq9av NAME": the first word of the tail is the first answer to the name prompt, as if
// typed there (with the prompt's rules, the walk's name endings and the error box); any
// further words are ignored. Without one the prompt waits for the keyboard.
void programMain(platform::Machine& machine, const std::string& commandTail);

}  // namespace vq9av
