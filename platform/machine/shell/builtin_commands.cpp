#include "platform/machine/shell/command_interpreter.h"
#include "platform/machine/shell/format.h"
#include "platform/machine/shell/keyb.h"

namespace platform {

// Each internal command of the stand-in PC adds itself here.
void addBuiltInCommands(CommandInterpreter& interpreter) {
  interpreter.add("keyb", keybCommand);
  interpreter.add("format", formatCommand);
}

}  // namespace platform
