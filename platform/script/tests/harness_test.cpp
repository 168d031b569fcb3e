// The in-process harness runs a program under a script exactly as VELLICOR_SCRIPT does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "demo_program.h"
#include "testing/script_run.h"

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

}  // namespace
}  // namespace platform::script
