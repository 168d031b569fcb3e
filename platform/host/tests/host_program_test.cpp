// Host programs run for the stand-in's own commands: no shell, output kept or thrown away,
// a time limit.

#include "platform/host/host_program.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using platform::runHostProgram;

TEST(HostProgram, RunsWithoutAShellAndKeepsItsOutput) {
  const auto result = runHostProgram({"printf", "%s|", "a b", "$HOME;x"}, 5s, true);
  EXPECT_TRUE(result.succeeded());
  EXPECT_EQ(result.output, "a b|$HOME;x|");
}

TEST(HostProgram, FailuresAreTold) {
  EXPECT_FALSE(runHostProgram({"no-such-program-of-vellicor"}, 5s).started);
  const auto failed = runHostProgram({"sh", "-c", "exit 3"}, 5s);
  EXPECT_TRUE(failed.started);
  EXPECT_EQ(failed.exitCode, 3);
  EXPECT_FALSE(failed.succeeded());
}

TEST(HostProgram, AProgramPastItsTimeLimitIsKilled) {
  const auto slow = runHostProgram({"sleep", "30"}, 100ms);
  EXPECT_TRUE(slow.timedOut);
  EXPECT_FALSE(slow.succeeded());
}

TEST(HostProgram, ExistsLooksOnThePath) {
  EXPECT_TRUE(platform::hostProgramExists("sh"));
  EXPECT_FALSE(platform::hostProgramExists("no-such-program-of-vellicor"));
}

}  // namespace
