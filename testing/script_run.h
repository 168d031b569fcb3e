#pragma once
// Runs a full-screen program in-process under a script, for GoogleTest: the same engine
// and the same run path (platform::runProgram) as VELLICOR_SCRIPT, with a fresh drive C: unless the
// test brings its own home.
//
//   auto run = vellicor_testing::runScript(peruso::PERUSO, "README.TXT", "snap\nkey Esc\n");
//   EXPECT_EQ(run.exitCode, 0);
//   EXPECT_THAT(run.transcript, HasSubstr("exit 0"));

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/launch/run_program.h"

namespace vellicor_testing {

struct ScriptOptions {
  std::string clock = "1992-01-01 09:00:00";  // VELLICOR_CLOCK
  // Further settings by name (VELLICOR_DRIVES, VELLICOR_SOUND, VELLICOR_HOME, ...). Without
  // VELLICOR_HOME the run gets a fresh temporary home, removed afterwards.
  std::map<std::string, std::string> environment;
  // The host directory the program starts in; default: drive C:'s folder (C:\).
  std::string workingDirectory;
};

struct ScriptRun {
  std::string transcript;
  int exitCode = 0;
  std::string standardOutput;  // what the program wrote to its standard output
};

ScriptRun runScript(const platform::ProgramMain& program, const std::string& commandTail,
                    const std::string& script, const ScriptOptions& options = {});

// The rows of every block of a transcript whose header line starts with marker ("--- snap ",
// "--- attrs "; the header gives the rows as ROWSx80), in order.
std::vector<std::vector<std::string>> blocksOf(const std::string& transcript,
                                               std::string_view marker);

// The rows of every snap in a transcript, in order.
std::vector<std::vector<std::string>> snapsOf(const std::string& transcript);

// One screen row (1-based) of the last snap in a transcript, or "" if there is none.
std::string lastSnapRow(const std::string& transcript, int row);

}  // namespace vellicor_testing
