#include "platform/command_interpreter.h"
#include "platform/commands/format.h"
#include "platform/commands/keyb.h"

namespace platform {

// Each internal command of the stand-in PC adds itself here.
void addBuiltInCommands(CommandInterpreter& interpreter) {
  interpreter.add("keyb", keybCommand);
  interpreter.add("format", formatCommand);
}

}  // namespace platform
