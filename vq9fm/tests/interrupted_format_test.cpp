// vq9fm in a terminal of its own: Ctrl+C, SIGINT or SIGTERM while mformat writes the new
// disk stops mformat, removes its file, leaves the image byte for byte and gives the
// terminal back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testing/pty_program.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kBinary = VELLICOR_BINARY_DIR "/vq9fm/vq9fm";

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A line the fake mformat writes into the FIFO once it has written half a disk, read
// within 10 s ("" if none came).
std::string readFifo(const fs::path& fifo) {
  const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  std::string line;
  for (pollfd ready = {fd, POLLIN, 0}; fd >= 0 && poll(&ready, 1, 10'000) == 1;) {
    char bytes[64];
    const ssize_t got = read(fd, bytes, sizeof bytes);
    if (got > 0) line.append(bytes, static_cast<std::size_t>(got));
    if (got > 0 && line.back() == '\n') break;
  }
  if (fd >= 0) close(fd);
  return line;
}

bool processEnds(pid_t pid) {
  const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (fd < 0) return errno == ESRCH;
  pollfd ended = {fd, POLLIN, 0};
  const bool done = poll(&ended, 1, 10'000) == 1;
  close(fd);
  return done;
}

TEST(InterruptedFormat, StopsMformatAndLeavesTheImageByteForByte) {
  if (access(kBinary.c_str(), X_OK) != 0) GTEST_SKIP() << "vq9fm is not built";
  vellicor_testing::TempFolder folder{"vellicor-vq9fm-interrupt"};
  const fs::path image = folder.path() / "images" / "a.img";
  fs::create_directories(image.parent_path());
  const std::string old(1474560, 'o');
  const fs::path bin = folder.path() / "bin", fifo = folder.path() / "fifo";
  fs::create_directories(bin);
  std::ofstream(bin / "mformat") << "#!/bin/sh\nwhile [ \"$1\" != -i ]; do shift; done\n"
                                 << "echo half a disk > \"$2\"\necho $$ > \"$MARK\"\n"
                                 << "exec sleep 100\n";
  fs::permissions(bin / "mformat", fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  struct Case {
    const char* how;
    int signal;  // 0: Ctrl+C typed
    int status;  // the exit code, or the signal it ended with
  };
  const Case cases[] = {
      {"Ctrl+C", 0, 130}, {"SIGINT", SIGINT, SIGINT}, {"SIGTERM", SIGTERM, SIGTERM}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::ofstream(image, std::ios::binary) << old;
    fs::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    vellicor_testing::PtyProgram vq9fm{
        {kBinary},
        {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "VELLICOR_HOME=" + folder.string(),
         "VELLICOR_DRIVES=A=" + image.string(), "MARK=" + fifo.string(),
         "PATH=" + bin.string() + ":" + (path ? path : "/usr/bin:/bin")}};
    ASSERT_TRUE(vq9fm.started());
    ASSERT_TRUE(vq9fm.waitFor("Select"));
    // Each key once the program has read the one before and drawn its answer.
    std::size_t from = vq9fm.output().size();
    vq9fm.type("\033[21~");  // F10: the bar
    ASSERT_TRUE(vq9fm.waitForInputTaken() && vq9fm.waitForMore(from));
    from = vq9fm.output().size();
    vq9fm.type("\r");  // Select Drive
    ASSERT_TRUE(vq9fm.waitFor("Available", from));
    from = vq9fm.output().size();
    vq9fm.type("a");
    ASSERT_TRUE(vq9fm.waitForInputTaken() && vq9fm.waitForMore(from));
    from = vq9fm.output().size();
    vq9fm.type("\033h");  // Alt+H: High
    ASSERT_TRUE(vq9fm.waitFor("1.44", from));
    from = vq9fm.output().size();
    vq9fm.type("\033[B\r");  // its second item, 1.44 Meg
    ASSERT_TRUE(vq9fm.waitFor("ENTER", from));
    vq9fm.type("\r");
    const pid_t tool = std::atoi(readFifo(fifo).c_str());
    ASSERT_GT(tool, 0);  // mformat runs and has written half a disk
    if (c.signal == 0) {
      vq9fm.type("\x03");
    } else {
      kill(vq9fm.pid(), c.signal);
    }
    const std::optional<int> status = vq9fm.waitExit(10'000);
    ASSERT_TRUE(status);
    if (c.signal == 0) {
      ASSERT_TRUE(WIFEXITED(*status));
      EXPECT_EQ(WEXITSTATUS(*status), c.status);
    } else {
      ASSERT_TRUE(WIFSIGNALED(*status));
      EXPECT_EQ(WTERMSIG(*status), c.status);
    }
    EXPECT_TRUE(processEnds(tool));
    EXPECT_TRUE(contents(image) == old);
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(image.parent_path()))
      beside.push_back(entry.path().filename().string());
    EXPECT_EQ(beside, std::vector<std::string>{"a.img"});
    EXPECT_TRUE(vq9fm.modes().c_lflag & ICANON);
  }
}

}  // namespace
