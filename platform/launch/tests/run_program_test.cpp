// The one run path: every end of a program, the unexpected ones included, ends the run the
// same way, with the fatal error report, an exit code and the transcript's exit line.
#include "platform/launch/run_program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "testing/fake_machine.h"
#include "testing/script_run.h"

namespace platform {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

struct Fault {
  const char* name;
  void (*raise)();
  const char* report;  // the report's first row
};

const Fault kFaults[] = {
    {"bad_number", [] { (void)std::stoi("none"); }, "Internal error: stoi"},
    {"empty_optional", [] { (void)std::optional<int>().value(); },
     "Internal error: bad optional access"},
    {"logic_error", [] { throw std::logic_error("a\x1b[2Jb\xC3\xA9"); },
     "Internal error: a?[2Jb??"},
    {"not_an_exception", [] { throw 42; }, "Internal error"},
};

// The program writes a line, then faults; the report starts on the next row.
void faultingProgram(Machine& machine, const Fault& fault) {
  for (char ch : std::string("Working")) machine.video().teletype(static_cast<std::uint8_t>(ch));
  fault.raise();
}

class RunProgramFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(RunProgramFaults, FullScreenShowsTheReportWaitsForAKeyAndEndsWithCodeOne) {
  const Fault& fault = GetParam();
  const auto run = vellicor_testing::runScript(
      [&](Machine& machine, const std::string&) { faultingProgram(machine, fault); }, "",
      "snap\nkey x\n");
  EXPECT_EQ(run.exitCode, kUnexpectedErrorExitCode);
  EXPECT_THAT(run.transcript, EndsWith("\nexit 1\n"));
  const auto snaps = vellicor_testing::snapsOf(run.transcript);
  ASSERT_EQ(snaps.size(), 1u);
  EXPECT_EQ(snaps[0][0].substr(0, 8), "Working ");
  EXPECT_EQ(snaps[0][1].substr(0, std::string(fault.report).size() + 1),
            std::string(fault.report) + " ");
  EXPECT_EQ(snaps[0][2].substr(0, 32), "Hit any key to return to system ");
}

TEST_P(RunProgramFaults, AScriptThatRunsOutDuringTheReportEndsAsScriptEnded) {
  const Fault& fault = GetParam();
  const auto run = vellicor_testing::runScript(
      [&](Machine& machine, const std::string&) { faultingProgram(machine, fault); }, "", "");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_THAT(run.transcript, EndsWith("exit script-ended\n"));
}

TEST_P(RunProgramFaults, AConsoleProgramWritesTheReportAndEndsWithCodeOne) {
  const Fault& fault = GetParam();
  vellicor_testing::FakeStreams streams;
  streams.output = "";
  const int code = vellicor_testing::runOnMachine({}, streams, [&](Machine& machine) {
    machine.streams().write("Working\n");
    fault.raise();
  });
  EXPECT_EQ(code, kUnexpectedErrorExitCode);
  EXPECT_EQ(streams.output, "Working\n" + std::string(fault.report) + "\n");
  EXPECT_GE(streams.flushes, 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, RunProgramFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunProgram, TypeAheadDoesNotDismissTheReport) {
  const auto run = vellicor_testing::runScript(
      [](Machine& machine, const std::string&) {
        machine.keyboard().pushKey(keyOfChar('y'));
        (void)std::stoi("");
      },
      "", "snap\n");
  EXPECT_EQ(run.exitCode, 3);  // still waiting for a key when the script ran out
  EXPECT_THAT(vellicor_testing::lastSnapRow(run.transcript, 2), HasSubstr("Hit any key"));
}

TEST(RunProgram, OrdinaryEndsKeepTheirCodeAndReason) {
  EXPECT_EQ(vellicor_testing::runScript([](Machine&, const std::string&) {}, "", "").exitCode, 0);
  const auto exited =
      vellicor_testing::runScript([](Machine& m, const std::string&) { m.exit(7); }, "", "");
  EXPECT_EQ(exited.exitCode, 7);
  EXPECT_THAT(exited.transcript, EndsWith("exit 7\n"));
  const auto ended = vellicor_testing::runScript(
      [](Machine& m, const std::string&) { m.waitForInput(); }, "", "end\n");
  EXPECT_EQ(ended.exitCode, 0);
  EXPECT_THAT(ended.transcript, EndsWith("exit ended\n"));
}

}  // namespace
}  // namespace platform
