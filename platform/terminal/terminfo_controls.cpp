#include "platform/terminal/terminfo_controls.h"

#include <curses.h>
#include <term.h>

namespace platform::terminal {
namespace {

// Padding is for terminals slower than any we write to; sent as it stands it would show.
std::string withoutPadding(const char* value) {
  std::string out;
  for (const char* p = value; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = p + 2;
      while (*end && *end != '>') ++end;
      if (*end == '>') {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

std::function<std::string(int)> withOneParameter(const std::string& capability) {
  if (capability.empty()) return {};
  return [capability](int value) { return withoutPadding(tiparm(capability.c_str(), value)); };
}

std::string rawString(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

}  // namespace

std::string terminfoString(const char* name) {
  return withoutPadding(rawString(name).c_str());
}

TerminalControls terminfoControls() {
  TerminalControls controls;
  const std::string cup = rawString("cup");
  controls.moveTo = [cup](int row, int col) {
    return withoutPadding(tiparm(cup.c_str(), row, col));
  };
  controls.moveToRow = withOneParameter(rawString("vpa"));
  controls.moveToColumn = withOneParameter(rawString("hpa"));
  controls.foreground = withOneParameter(rawString("setaf"));
  controls.background = withOneParameter(rawString("setab"));
  controls.cursorStyle = withOneParameter(rawString("Ss"));
  if (const std::string csr = rawString("csr"); !csr.empty()) {
    controls.scrollRegion = [csr](int top, int bottom) {
      return withoutPadding(tiparm(csr.c_str(), top, bottom));
    };
  }
  controls.scrollForward = terminfoString("ind");
  controls.scrollReverse = terminfoString("ri");
  controls.scrollForwardBy = withOneParameter(rawString("indn"));
  controls.scrollReverseBy = withOneParameter(rawString("rin"));
  controls.insertLine = terminfoString("il1");
  controls.deleteLine = terminfoString("dl1");
  controls.insertLines = withOneParameter(rawString("il"));
  controls.deleteLines = withOneParameter(rawString("dl"));
  controls.normal = terminfoString("sgr0");
  controls.bold = terminfoString("bold");
  controls.reverse = terminfoString("rev");
  controls.clear = terminfoString("clear");
  controls.cursorOn = terminfoString("cnorm");
  controls.cursorOff = terminfoString("civis");
  controls.lastCellScrolls =
      tigetflag(const_cast<char*>("am")) > 0 && tigetflag(const_cast<char*>("xenl")) <= 0;
  return controls;
}

}  // namespace platform::terminal
