#include "platform/command_interpreter.h"

namespace platform {

// Each internal command of the stand-in PC adds itself here.
void addBuiltInCommands(CommandInterpreter& interpreter) {
  (void)interpreter;
}

}  // namespace platform
