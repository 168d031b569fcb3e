#pragma once
// Runs peruso headless under a script, in-process, on a drive C: that the test fills with
// files. The run ends with one more wait after the program returns, so that a script can
// snap the screen the program leaves behind.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "peruso/peruso.h"
#include "platform/pc/cp437.h"
#include "testing/script_run.h"
#include "testing/temp_folder.h"

namespace peruso_test {

class PerusoRun {
 public:
  PerusoRun() { std::filesystem::create_directories(driveC()); }
  PerusoRun(const PerusoRun&) = delete;
  PerusoRun& operator=(const PerusoRun&) = delete;

  std::filesystem::path driveC() const { return home_ / "drive_c"; }
  std::filesystem::path home() const { return home_; }

  // Writes a file below the home folder (drive C: is "drive_c/...").
  void write(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path path = home_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // Runs peruso with this command tail and script; the transcript is kept.
  const vellicor_testing::ScriptRun& run(const std::string& tail, const std::string& script) {
    vellicor_testing::ScriptOptions options;
    options.environment["VELLICOR_HOME"] = home_.string();
    options.environment["VELLICOR_SOUND"] = "off";
    result_ = vellicor_testing::runScript(
        [this](platform::Machine& machine, const std::string& commandTail) {
          const platform::Micros start = machine.clock().monotonic();
          peruso::PERUSO(machine, commandTail);
          ran = machine.clock().monotonic() - start;
          machine.waitForInput();  // the script may snap what the program left
        },
        tail, script, options);
    return result_;
  }

  // Every snap of the transcript, each as its rows of UTF-8 text.
  std::vector<std::vector<std::string>> snaps() const {
    return vellicor_testing::snapsOf(result_.transcript);
  }
  // The snap header lines ("--- snap 25x80 cursor R,C on ---").
  std::vector<std::string> snapHeaders() const {
    std::vector<std::string> headers;
    std::istringstream lines(result_.transcript);
    std::string line;
    while (std::getline(lines, line))
      if (line.rfind("--- snap ", 0) == 0) headers.push_back(line);
    return headers;
  }
  std::string row(int snap, int r) const { return snaps().at(snap).at(r - 1); }

  // Every attrs dump of the transcript, each as its rows of two hex digits per cell.
  std::vector<std::vector<std::string>> attrs() const {
    return vellicor_testing::blocksOf(result_.transcript, "--- attrs ");
  }

  const vellicor_testing::ScriptRun& result() const { return result_; }
  platform::Micros ran = -1;  // how long PERUSO ran on the virtual clock

 private:
  vellicor_testing::TempFolder folder_{"peruso-test"};
  std::filesystem::path home_ = folder_.path();
  vellicor_testing::ScriptRun result_;
};

// A screen row as a snap shows it: the CP437 bytes as UTF-8, padded with blanks to 80.
inline std::string screenRow(const std::string& bytes) {
  std::string padded = bytes;
  padded.resize(80, ' ');
  return platform::cp437ToUtf8(padded);
}

inline const std::string kBlankRow = std::string(80, ' ');

}  // namespace peruso_test
