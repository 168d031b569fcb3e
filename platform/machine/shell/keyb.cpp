/*
 * Shows or changes the keyboard layout from one argument text, split at its first comma into a
 * code and a code page. Both parts are checked before anything is set, so a refusal leaves the old
 * layout in force. A valid request goes to the machine's keyboard first and then to the keyboard
 * host.
 */
#include "platform/machine/shell/keyb.h"

#include <charconv>
#include <string>

#include "platform/machine/machine.h"
#include "platform/pc/keyboard_layouts.h"
#include "platform/pc/text_case.h"

namespace platform {
namespace {

std::string codePageList() {
  std::string list;
  const auto pages = knownCodePages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) list += i + 1 == pages.size() ? " or " : ", ";
    list += std::to_string(pages[i]);
  }
  return list;
}

int refuse(const CommandCall& call, const std::string& line) {
  call.out.write(line + "\r\n");
  return 1;
}

}  // namespace

int keybCommand(Machine& machine, const CommandCall& call) {
  Keyboard& keyboard = machine.keyboard();
  const std::string arguments = trimmed(call.arguments);
  if (arguments.empty()) {
    const KeyboardLayout& now = keyboard.layout();
    call.out.write("Keyboard layout " + upperCase(now.code) + ", code page " +
                   std::to_string(now.codePage) + "\r\n");
    return 0;
  }
  const auto comma = arguments.find(',');
  const std::string code = trimmed(arguments.substr(0, comma));
  // "gr," counts as no code page given. In "gr,437,850" the second comma stays in this part, and
  // the check below refuses it.
  const std::string page = comma == std::string::npos ? "" : trimmed(arguments.substr(comma + 1));
  if (code.empty() || code.find_first_of(" \t,") != std::string::npos ||
      page.find_first_of(" \t,") != std::string::npos) {
    return refuse(call, "Usage: keyb [code[,code page]]");
  }
  const KnownLayout* layout = findLayout(code);
  if (!layout) return refuse(call, "Unknown keyboard code: " + upperCase(code));
  int codePage = keyboard.layout().codePage;  // without one, the code page stays
  if (!page.empty()) {
    // The end must be reached too, since std::from_chars would otherwise accept the 437 of "437x".
    const auto [end, error] = std::from_chars(page.data(), page.data() + page.size(), codePage);
    if (error != std::errc() || end != page.data() + page.size() || !isKnownCodePage(codePage)) {
      return refuse(call, "Unknown code page: " + page + " (" + codePageList() + ")");
    }
  }
  keyboard.setLayout({lowerCase(code), codePage});
  machine.keyboardHost().setLayout(*layout);
  return 0;
}

}  // namespace platform
