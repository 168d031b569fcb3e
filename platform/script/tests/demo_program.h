#pragma once
// A tiny full-screen program that exercises every part of the script front-end: it draws
// cells, shows the clock, the Alt flag and the mouse, reads keys, pauses, beeps, waits with
// a time-out and hands over. The script front-end's own tests drive it.

#include <string>

#include "platform/machine/machine.h"

namespace script_demo {

// Keys: b = beep, p = pause 18 ticks, w = wait up to 2 s for a key, c = cursor off,
// h = hand over to C:\vqhome\vq910, q = end with exit code 5, n = a bad number reaching
// std::stoi, o = an empty optional read; Alt+letter shows "Alt+X".
void demoMain(platform::Machine& machine, const std::string& commandTail);

}  // namespace script_demo
