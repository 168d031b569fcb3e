#pragma once
// RESTART: a tool ends and the program's main routine starts afresh. The throw unwinds the
// tool; the main routine's loop catches it and sets up again, so restarts never grow the
// stack.

namespace toolkit {

struct Restart {};

[[noreturn]] inline void RESTART() {
  throw Restart{};
}

}  // namespace toolkit
