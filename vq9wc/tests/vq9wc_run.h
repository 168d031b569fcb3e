#pragma once
// Runs vq9wc under a script, in-process, with a home of the test's own and the short list of
// zones of tests/zoneinfo, here in UTC; gives back the snapped screens as screen bytes, the
// attributes and the city list's file as the run left it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "testing/screen_bytes.h"
#include "testing/script_run.h"
#include "testing/temp_folder.h"
#include "vq9wc/vq9wc.h"

namespace vq9wc::testing {

class Vq9wcRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(driveC() / "vqhome");
    std::ofstream(driveC() / "vq9.cfg") << "C\r\n";
    options_.clock = "2027-01-04 15:00:00";  // a Monday
    options_.environment["VELLICOR_HOME"] = folder_.string();
    options_.environment["VELLICOR_SOUND"] = "off";
    options_.environment["VELLICOR_ZONEINFO"] = VELLICOR_SOURCE_DIR "/vq9wc/tests/zoneinfo";
    options_.environment["TZ"] = "UTC";
  }

  std::filesystem::path driveC() const { return folder_.path() / "drive_c"; }
  std::filesystem::path listFile() const { return driveC() / "vq9wc.cfg"; }

  void writeList(const std::string& bytes) const {
    std::ofstream(listFile(), std::ios::binary) << bytes;
  }
  // The file's bytes; nullopt when there is none.
  std::optional<std::string> listBytes() const {
    std::ifstream file(listFile(), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }

  vellicor_testing::ScriptRun run(const std::string& script) {
    last_ = vellicor_testing::runScript(vq9wc::programMain, "", script, options_);
    return last_;
  }

  // Row r (1-based) of snap n (0-based), as screen bytes.
  std::string row(std::size_t snap, int r) const {
    const auto snaps = vellicor_testing::blocksOf(last_.transcript, "--- snap ");
    return vellicor_testing::screenBytes(snaps.at(snap).at(static_cast<std::size_t>(r - 1)));
  }
  std::string snapText(std::size_t snap) const {
    std::string text;
    for (int r = 1; r <= 25; ++r) text += row(snap, r) + "\n";
    return text;
  }
  int attr(std::size_t n, int r, int c) const {
    return vellicor_testing::attrAt(
        vellicor_testing::blocksOf(last_.transcript, "--- attrs ").at(n), r, c);
  }

  vellicor_testing::TempFolder folder_{"vellicor-vq9wc"};
  vellicor_testing::ScriptOptions options_;
  vellicor_testing::ScriptRun last_;
};

}  // namespace vq9wc::testing
