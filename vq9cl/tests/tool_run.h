#pragma once
// Runs one vq9cl tool under a script, in-process, and gives back the screens the script
// snapped as rows of screen bytes (code page 437), so tests can look at exact columns.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "console/console.h"
#include "platform/cp437.h"
#include "testing/script_run.h"
#include "toolkit/restart.h"

namespace vq9cl::testing {

// One snapped screen: row r (1-based) is rows[r - 1], 80 bytes.
struct Screen {
  std::vector<std::string> rows;
  const std::string& row(int r) const { return rows.at(static_cast<std::size_t>(r - 1)); }
  // The text at (r, c), 1-based, of this length.
  std::string at(int r, int c, std::size_t length) const {
    return row(r).substr(static_cast<std::size_t>(c - 1), length);
  }
};

struct ToolRun {
  std::string transcript;
  int exitCode = 0;
  bool returned = false;   // the tool returned to its caller
  bool restarted = false;  // the tool ended with RESTART
  std::vector<Screen> snaps;
  std::vector<std::vector<std::string>> attrs;  // per `attrs`: rows of two hex digits a cell
};

// UTF-8 glyphs back to screen bytes; the blank glyph reads as a blank.
inline std::string screenBytes(const std::string& utf8) {
  static const std::map<std::string, char> glyphs = [] {
    std::map<std::string, char> map;
    for (int b = 255; b >= 0; --b) {
      std::string glyph;
      platform::appendUtf8(glyph, platform::cp437Glyph(static_cast<std::uint8_t>(b)));
      map[glyph] = static_cast<char>(b);
    }
    map[" "] = ' ';
    return map;
  }();
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    bytes += glyphs.at(utf8.substr(i, length));
    i += length;
  }
  return bytes;
}

// The text of this length where CENTER puts it on the row (1-based): from column
// (80 - length) / 2 + 1.
inline std::string centred(const Screen& screen, int row, const std::string& text) {
  return screen.at(row, static_cast<int>((80 - text.size()) / 2 + 1), text.size());
}

// The entries typed in turn, each ended by Enter (an empty one is Enter alone).
inline std::string entries(std::initializer_list<const char*> values) {
  std::string script;
  for (const char* value : values) {
    if (*value != '\0') script += "type " + std::string(value) + "\n";
    script += "key Enter\n";
  }
  return script;
}

// The tool runs on a blue screen, as the menu loop leaves it; afterwards the program waits
// for keys until the script runs out, so a script can snap what the tool left.
inline ToolRun runTool(const std::function<void(console::Console&)>& tool,
                       const std::string& script,
                       const vellicor_testing::ScriptOptions& options = {}) {
  ToolRun run;
  const auto program = [&](platform::Machine& machine, const std::string&) {
    console::Console con(machine);
    con.color(14, 1);
    con.cls();
    try {
      tool(con);
      run.returned = true;
    } catch (const toolkit::Restart&) {
      run.restarted = true;
    }
    for (;;) con.waitKey();
  };
  const vellicor_testing::ScriptRun result =
      vellicor_testing::runScript(program, "", script, options);
  run.transcript = result.transcript;
  run.exitCode = result.exitCode;
  for (const auto& rows : vellicor_testing::snapsOf(run.transcript)) {
    Screen screen;
    for (const std::string& row : rows) screen.rows.push_back(screenBytes(row));
    run.snaps.push_back(screen);
  }
  run.attrs = vellicor_testing::blocksOf(run.transcript, "--- attrs ");
  return run;
}

// The attribute byte of (r, c), 1-based, in an `attrs` block.
inline int attrAt(const std::vector<std::string>& attrs, int r, int c) {
  return std::stoi(
      attrs.at(static_cast<std::size_t>(r - 1)).substr(static_cast<std::size_t>(2 * (c - 1)), 2),
      nullptr, 16);
}

}  // namespace vq9cl::testing
