#include "testing/script_run.h"

#include <cstdlib>
#include <optional>
#include <sstream>

#include "platform/machine/machine.h"
#include "platform/script/script_front_end.h"
#include "testing/temp_folder.h"

namespace vellicor_testing {

using namespace platform;

namespace {

class CapturedStreams : public StdStreams {
 public:
  explicit CapturedStreams(std::string& out) : out_(out) {}
  void write(std::string_view text) override { out_ += text; }
  void flush() override {}
  std::optional<std::string> readLine() override { return std::nullopt; }
  std::optional<char> readKeyNoEcho(std::string_view prompt) override {
    out_ += prompt;
    return std::nullopt;
  }
  bool outputIsTerminal() override { return false; }

 private:
  std::string& out_;
};

}  // namespace

ScriptRun runScript(const ProgramMain& program, const std::string& commandTail,
                    const std::string& script, const ScriptOptions& options) {
  std::map<std::string, std::string> environment = options.environment;
  environment["VELLICOR_CLOCK"] = options.clock;
  // A headless run, as VELLICOR_SCRIPT makes one: the defaults of such a run hold (the host
  // keyboard left alone).
  environment.emplace("VELLICOR_SCRIPT", "-");
  std::optional<TempFolder> temporaryHome;
  if (!environment.count("VELLICOR_HOME")) {
    temporaryHome.emplace("vellicor-run");
    environment["VELLICOR_HOME"] = temporaryHome->string();
  }
  const Environment lookup = [&](const std::string& name) -> std::optional<std::string> {
    auto found = environment.find(name);
    if (found == environment.end()) return std::nullopt;
    return found->second;
  };

  ScriptRun run;
  SettingsOrError read = readSettings(lookup, options.workingDirectory);
  if (!read.settings) {
    run.transcript = "settings error: " + read.error + "\n";
    run.exitCode = 2;
    return run;
  }
  Settings& settings = *read.settings;
  if (std::string error = prepareDriveC(settings); !error.empty()) {
    run.transcript = "settings error: " + error + "\n";
    run.exitCode = 2;
    return run;
  }
  if (options.workingDirectory.empty()) {
    settings.workingDirectory = settings.drives.root(kDriveC);
  }

  std::ostringstream transcript;
  auto frontEnd = script::makeScriptFrontEnd(script, transcript, *settings.clockStart);
  CapturedStreams streams(run.standardOutput);
  run.exitCode =
      runProgram(*frontEnd, streams, settings, commandTail, program, ProgramKind::FullScreen);
  run.transcript = transcript.str();
  return run;
}

std::vector<std::vector<std::string>> blocksOf(const std::string& transcript,
                                               std::string_view marker) {
  std::vector<std::vector<std::string>> blocks;
  std::istringstream lines(transcript);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.starts_with(marker)) continue;
    const int rows = std::atoi(line.c_str() + marker.size());  // "<marker>ROWSx80 ..."
    std::vector<std::string>& block = blocks.emplace_back();
    for (int r = 0; r < rows && std::getline(lines, line); ++r) block.push_back(line);
  }
  return blocks;
}

std::vector<std::vector<std::string>> snapsOf(const std::string& transcript) {
  return blocksOf(transcript, "--- snap ");
}

std::string lastSnapRow(const std::string& transcript, int row) {
  const auto snaps = snapsOf(transcript);
  if (snaps.empty() || row < 1 || row > static_cast<int>(snaps.back().size())) return "";
  return snaps.back()[row - 1];
}

}  // namespace vellicor_testing
