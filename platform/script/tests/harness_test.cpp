// The in-process harness runs a program under a script exactly as VELLICOR_SCRIPT does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "demo_program.h"
#include "testing/script_run.h"
#include "testing/shell_command.h"
#include "testing/temp_folder.h"

namespace platform::script {
namespace {

using namespace vellicor_testing;

using ::testing::EndsWith;

TEST(Harness, SnapsTheScreenAndEndsWhenTheScriptRunsOut) {
  const ScriptRun run = runScript(script_demo::demoMain, "HELLO", "snap\n");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(lastSnapRow(run.transcript, 1).substr(0, 18), "Script demo HELLO ");
  EXPECT_EQ(lastSnapRow(run.transcript, 2).substr(0, 19), "01-01-1992 09:00:00");
  EXPECT_THAT(run.transcript, EndsWith("\nexit script-ended\n"));
}

TEST(Harness, GivesAFreshDriveCThatTheProgramSees) {
  const ScriptRun run = runScript(
      [](Machine& machine, const std::string&) {
        machine.exit(machine.dos().exists("C:\\VQ9.CFG") ? 7 : 1);
      },
      "", "");
  EXPECT_EQ(run.exitCode, 7);
  EXPECT_EQ(run.transcript, "exit 7\n");
}

// A script that cannot be read and a transcript that cannot be written are errors of the
// run (exit code 2, as a malformed setting), never an empty script or a lost transcript.
TEST(ScriptSettings, AFolderAsScriptAndATranscriptThatCannotBeWrittenAreRefused) {
  const std::string demo = VELLICOR_BINARY_DIR "/platform/script/script_demo";
  TempFolder folder{"vellicor-script-settings"};
  const std::string script = folder.string() + "/end.script";
  std::ofstream(script) << "snap\nend\n";
  const std::string transcript = folder.string() + "/transcript.txt";
  const struct {
    std::string script;
    std::string transcript;
    int exitCode;
    const char* said;  // on standard error, or "" for none
  } cases[] = {
      {script, transcript, 0, ""},
      {folder.string(), transcript, 2, "is a folder, not a script"},
      {script, "/dev/full", 2, "VELLICOR_SCRIPT_OUT: cannot write the transcript"},
  };
  for (const auto& c : cases) {
    int exitCode = -1;
    const std::string said =
        commandOutput("env -i VELLICOR_HOME=" + shellQuoted(folder.string() + "/home") +
                          " VELLICOR_SCRIPT=" + shellQuoted(c.script) +
                          " VELLICOR_SCRIPT_OUT=" + shellQuoted(c.transcript) + " " +
                          shellQuoted(demo) + " HELLO 2>&1 >/dev/null",
                      &exitCode);
    EXPECT_EQ(exitCode, c.exitCode) << c.script << " " << c.transcript << ": " << said;
    if (*c.said == '\0') {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
  }
}

}  // namespace
}  // namespace platform::script
