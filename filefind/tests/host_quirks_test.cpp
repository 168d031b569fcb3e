// The walk over host quirks that need mounts: a kernel file system inside the drive and a
// bind mount that makes a loop. Run in a child process with a mount namespace of its own,
// so that nothing is left mounted; skipped where the host allows no such namespace.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "filefind/filefind.h"
#include "testing/dos_temp_tree.h"
#include "testing/fake_machine.h"

namespace {

constexpr int kCannotMount = 77;

// In the child: mounts, runs filefind and writes its output to fd.
[[noreturn]] void runWithMounts(const vellicor_testing::TempTree& tree, int fd) {
  if (unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("proc", tree.path("kernel").c_str(), "proc", 0, nullptr) != 0 ||
      mount(tree.root().c_str(), tree.path("a/loop").c_str(), nullptr, MS_BIND, nullptr) != 0) {
    _exit(kCannotMount);
  }
  platform::Settings settings;
  settings.drives = tree.drives();
  settings.workingDirectory = tree.root();
  vellicor_testing::FakeStreams streams;
  const int code = vellicor_testing::runOnMachine(
      settings, streams, [](platform::Machine& machine) { filefind::FILEFIND(machine, "*"); });
  const std::string& out = streams.output;
  _exit(write(fd, out.data(), out.size()) == static_cast<ssize_t>(out.size()) ? code : 1);
}

TEST(FileFindHostQuirks, KernelFileSystemsAndBindLoopsAreNotEntered) {
  vellicor_testing::TempTree tree;
  tree.folder("kernel");
  tree.folder("a");
  tree.folder("a/loop");
  tree.file("a/x.txt");
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    runWithMounts(tree, pipeFds[1]);
  }
  close(pipeFds[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotMount) GTEST_SKIP() << "no mount namespace here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  using ::testing::HasSubstr;
  using ::testing::Not;
  EXPECT_THAT(out, HasSubstr("C:\\kernel "));  // listed, as its name matches
  EXPECT_THAT(out, Not(HasSubstr("C:\\kernel\\")));
  EXPECT_THAT(out, HasSubstr("C:\\a\\loop "));
  EXPECT_THAT(out, Not(HasSubstr("C:\\a\\loop\\")));
  EXPECT_THAT(out, HasSubstr("C:\\a\\x.txt "));
}

}  // namespace
