/*
 * Turns single keystrokes into answers for internal commands: the line reader and the yes/no
 * question both draw keys from waitKey and echo through write, so redirected output takes the echo
 * while the keys still come from the keyboard.
 */
#include "platform/machine/shell/command_dialogue.h"

#include "platform/machine/machine.h"

namespace platform {
namespace {

constexpr std::uint8_t kCtrlC = 0x03;
constexpr std::uint8_t kEscape = 0x1B;

bool isCancel(KeyStroke key) {
  return key.ch == kEscape || key.ch == kCtrlC;
}

}  // namespace

KeyStroke CommandDialogue::waitKey() {
  Keyboard& keyboard = machine_.keyboard();
  while (!keyboard.keyAvailable()) machine_.waitForInput();
  // waitForInput also returns for mouse and modifier changes, hence the loop: only a key in the
  // buffer makes this dereference valid.
  return *keyboard.takeKey();
}

std::optional<std::string> CommandDialogue::readLine(std::size_t maxLength) {
  std::string line;
  for (;;) {
    const KeyStroke key = waitKey();
    if (isCancel(key)) {
      write("\r\n");
      return std::nullopt;
    }
    if (key.ch == '\r') {
      write("\r\n");
      return line;
    }
    if (key.ch == '\b') {
      if (!line.empty()) {
        line.pop_back();
        // The blank wipes the character; the second backspace puts the cursor back on its cell.
        write("\b \b");
      }
    } else if (key.ch >= 0x20 && key.ch != 0xE0 && line.size() < maxLength) {
      line += static_cast<char>(key.ch);
      write(std::string(1, static_cast<char>(key.ch)));
    }
  }
}

bool CommandDialogue::askYesNo() {
  for (;;) {
    const KeyStroke key = waitKey();
    const bool yes = key.ch == 'Y' || key.ch == 'y';
    const bool no = key.ch == 'N' || key.ch == 'n' || isCancel(key);
    if (!yes && !no) continue;
    write(yes ? "Y\r\n" : "N\r\n");
    return yes;
  }
}

}  // namespace platform
