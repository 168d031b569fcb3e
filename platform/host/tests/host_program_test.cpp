// Host programs run for the stand-in's own commands: no shell, output kept or thrown away,
// a time limit.

#include "platform/host/host_program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "testing/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using platform::runHostProgram;

// printf repeats its format for each argument left, so two arguments give two fields. A shell
// would have split or expanded "$HOME;x"; coming back unchanged, it shows that the arguments go
// straight to the program. The last argument asks for the output to be kept.
TEST(HostProgram, RunsWithoutAShellAndKeepsItsOutput) {
  const auto result = runHostProgram({"printf", "%s|", "a b", "$HOME;x"}, 5s, true);
  EXPECT_TRUE(result.succeeded());
  EXPECT_EQ(result.output, "a b|$HOME;x|");
}

// A program that cannot be found is told by started, one that ran and failed by its exit code.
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

// A host program dies with the process that started it: no orphan goes on writing.
TEST(HostProgram, TheProgramDiesWithItsParent) {
  vellicor_testing::TempFolder folder{"vellicor-host-program"};
  const std::string fifo = folder.string() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const pid_t parent = fork();
  if (parent == 0) {
    // The shell writes its own process id to the fifo, its $0, and exec keeps that id for sleep.
    // The 60 s limit is longer than the wait below, so the limit cannot be what ends the program.
    runHostProgram({"sh", "-c", "echo $$ > \"$0\"; exec sleep 100", fifo}, 60s);
    _exit(0);
  }
  const int fd = open(fifo.c_str(), O_RDONLY | O_CLOEXEC);  // until the program opens it
  // Zeroed and read one byte short, so the text stays terminated for atoi.
  char bytes[32] = {};
  ASSERT_GT(read(fd, bytes, sizeof bytes - 1), 0);
  close(fd);
  const pid_t program = std::atoi(bytes);
  ASSERT_GT(program, 0);
  // SIGKILL cannot be caught, so the parent gets no chance to stop its program itself.
  kill(parent, SIGKILL);
  waitpid(parent, nullptr, 0);
  // The program is not a child of the test, so waitpid cannot wait for it; a pidfd becomes
  // readable when its process ends. A failed open counts as already ended.
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, program, 0));
  pollfd ended = {pidfd, POLLIN, 0};
  const bool died = pidfd < 0 || poll(&ended, 1, 10'000) == 1;
  EXPECT_TRUE(died);
  // A program that survived is stopped here, so a failing test does not leave it running.
  if (!died) kill(program, SIGKILL);
  if (pidfd >= 0) close(pidfd);
}

TEST(HostProgram, ExistsLooksOnThePath) {
  EXPECT_TRUE(platform::hostProgramExists("sh"));
  EXPECT_FALSE(platform::hostProgramExists("no-such-program-of-vellicor"));
}

}  // namespace
