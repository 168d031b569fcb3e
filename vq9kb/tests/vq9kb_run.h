#pragma once
// Runs vq9kb under a script, in-process, with a home of the test's own, and gives back the
// snapped screens as screen bytes (code page 437), the attributes, and the keyboard as the
// program left it.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "testing/script_run.h"
#include "testing/temp_folder.h"
#include "vq9kb/vq9kb.h"

namespace vq9kb::testing {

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

// The text where CENTER puts a text of this length on an 80-column row.
inline std::string centred(const std::string& row, const std::string& text) {
  return row.substr((80 - text.size()) / 2, text.size());
}

class Vq9kbRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(driveC() / "vqhome");
    std::ofstream(driveC() / "vq9.cfg") << "C\r\n";
    options_.environment["VELLICOR_HOME"] = folder_.string();
    options_.environment["VELLICOR_SOUND"] = "off";
  }

  std::filesystem::path driveC() const { return folder_.path() / "drive_c"; }

  // Runs vq9kb; before it starts, prepare may set up the machine (the flag byte).
  vellicor_testing::ScriptRun run(const std::string& script, const std::string& tail = "") {
    const auto program = [this](platform::Machine& machine, const std::string& commandTail) {
      if (prepare_) prepare_(machine);
      struct KeepState {
        platform::Machine& machine;
        std::uint8_t& flags;
        int& delay;
        int& rate;
        ~KeepState() {
          flags = machine.keyboard().flags();
          delay = machine.keyboard().typematicDelay();
          rate = machine.keyboard().typematicRate();
        }
      } keep{machine, finalFlags_, finalDelay_, finalRate_};
      vq9kb::programMain(machine, commandTail);
    };
    last_ = vellicor_testing::runScript(program, tail, script, options_);
    return last_;
  }

  // Row r (1-based) of snap n (0-based), as screen bytes.
  std::string row(std::size_t snap, int r) const {
    const auto snaps = vellicor_testing::blocksOf(last_.transcript, "--- snap ");
    return screenBytes(snaps.at(snap).at(static_cast<std::size_t>(r - 1)));
  }
  std::size_t snapCount() const {
    return vellicor_testing::blocksOf(last_.transcript, "--- snap ").size();
  }
  // The attribute of (r, c) in attrs block n.
  int attr(std::size_t n, int r, int c) const {
    const auto block = vellicor_testing::blocksOf(last_.transcript, "--- attrs ").at(n);
    return std::stoi(block.at(static_cast<std::size_t>(r - 1)).substr(2 * (c - 1), 2), nullptr, 16);
  }
  // The transcript's lines that start with prefix ("command ", "typematic ").
  std::vector<std::string> linesStarting(const std::string& prefix) const {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < last_.transcript.size()) {
      std::size_t end = last_.transcript.find('\n', at);
      if (end == std::string::npos) end = last_.transcript.size();
      const std::string line = last_.transcript.substr(at, end - at);
      if (line.rfind(prefix, 0) == 0) lines.push_back(line);
      at = end + 1;
    }
    return lines;
  }

  vellicor_testing::TempFolder folder_{"vellicor-vq9kb"};
  vellicor_testing::ScriptOptions options_;
  vellicor_testing::ScriptRun last_;
  std::function<void(platform::Machine&)> prepare_;
  std::uint8_t finalFlags_ = 0;
  int finalDelay_ = -1;
  int finalRate_ = -1;
};

}  // namespace vq9kb::testing
