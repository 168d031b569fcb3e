// The stand-in's format command on disk images, checked with mtools (minfo, mdir, mcopy) and
// dosfstools (fsck.fat -n) as independent readers; its refusals; a format that fails half way
// leaves the old image whole.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/host/host_program.h"
#include "platform/machine/machine.h"
#include "platform/machine/shell/format.h"
#include "platform/machine/shell/format_layout.h"
#include "testing/fake_machine.h"
#include "testing/fat_tools.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::Not;
using vellicor_testing::fsckFat;

std::string tool(const std::vector<std::string>& argv, int* exitCode = nullptr) {
  const auto result = platform::runHostProgram(argv, std::chrono::seconds(20), true);
  if (exitCode) *exitCode = result.exitCode;
  return result.output;
}

bool fsckClean(const std::string& image) {
  int code = -1;
  tool({fsckFat(), "-n", image}, &code);
  return code == 0;
}

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The bytes of an image that a test keeps: a 360K file (a smaller one holds no disk).
const std::string kOldImage = std::string(368640, 'o');

// True once the process has ended (a zombie counts), waited for up to 10 s.
bool processEnds(pid_t pid) {
  const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (fd < 0) return errno == ESRCH;
  pollfd ended = {fd, POLLIN, 0};
  const bool done = poll(&ended, 1, 10'000) == 1;
  close(fd);
  return done;
}

// A pid that no process has now: a child's that has ended and been reaped.
pid_t deadPid() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

// A fake mformat on PATH (in its own folder) while it lives; PATH as it was afterwards.
class FakeTool {
 public:
  explicit FakeTool(const std::string& body) {
    const fs::path tool = folder_.path() / "mformat";
    std::ofstream(tool) << "#!/bin/sh\nwhile [ \"$1\" != -i ]; do shift; done\n" << body;
    fs::permissions(tool, fs::perms::owner_all);
    setenv("PATH", (folder_.string() + ":" + oldPath_).c_str(), 1);
  }
  ~FakeTool() { setenv("PATH", oldPath_.c_str(), 1); }
  fs::path path(const char* name) const { return folder_.path() / name; }

 private:
  vellicor_testing::TempFolder folder_{"vellicor-fake-mformat"};
  std::string oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
};

// The words a fake tool writes into this FIFO, read within 10 s ("" if none came).
std::string readFifo(const fs::path& fifo) {
  const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  std::string words;
  for (pollfd ready = {fd, POLLIN, 0}; fd >= 0 && poll(&ready, 1, 10'000) == 1;) {
    char bytes[64];
    const ssize_t got = read(fd, bytes, sizeof bytes);
    if (got > 0) words.append(bytes, static_cast<std::size_t>(got));
    if (got > 0 && words.back() == '\n') break;
    if (got == 0 && !words.empty()) break;
  }
  if (fd >= 0) close(fd);
  return words;
}

class Format : public ::testing::Test {
 protected:
  Format() {
    platform::Settings settings;
    settings.drives.map(2, folder_.string());
    settings.drives.mapImage(0, image().string());
    settings.drives.mapImage(1, "/dev/null");
    machine_ = std::make_unique<platform::Machine>(frontEnd_, streams_, settings);
  }

  fs::path image() const { return folder_.path() / "a.img"; }

  // Runs a command line with these keys typed; the keys not read are left over.
  int run(const std::string& line, const std::string& keys) {
    frontEnd_.type(keys);
    try {
      machine_->runCommand(line);
    } catch (const platform::ProgramEnd&) {
      return -1;  // waited for a key that never came
    }
    return machine_->commands().lastExitCode();
  }

  std::string screen() const {
    std::string text;
    for (int r = 0; r < 25; ++r) {
      std::string row;
      for (int c = 0; c < 80; ++c) row += static_cast<char>(machine_->video().cell(r, c).ch);
      text += row.substr(0, row.find_last_not_of(' ') + 1) + "\n";
    }
    return text;
  }

  // Files beside the image other than the image itself (a temporary left behind).
  std::vector<std::string> strayFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      if (entry.path() != image()) names.push_back(entry.path().filename().string());
    }
    return names;
  }

  vellicor_testing::TempFolder folder_{"vellicor-format"};
  vellicor_testing::FakeFrontEnd frontEnd_;
  vellicor_testing::FakeStreams streams_;
  std::unique_ptr<platform::Machine> machine_;
};

TEST(FormatArguments, SwitchesGiveTheCapacityOrTheMessage) {
  struct Case {
    const char* arguments;
    int kilobytes;  // 0: none asked for
    const char* error;
  };
  const Case cases[] = {
      {"a: /1 /8 /4", 160, ""},
      {"A: /1 /4 /v", 180, ""},
      {"a: /4 /8", 320, ""},
      {"a: /4 /V", 360, ""},
      {"a:/1", 180, ""},
      {"a: /8", 320, ""},
      {"b: /f:720", 720, ""},
      {"a: /F:1.2", 1200, ""},
      {"a: /f:1.44m", 1440, ""},
      {"a: /F:1440KB", 1440, ""},
      {"a: /f:2.88", 2880, ""},
      {"a: /q", 0, ""},
      {"a:", 0, ""},
      {"", 0, "Required parameter missing"},
      {"a", 0, "Invalid drive letter"},
      {"1: /q", 0, "Invalid drive letter"},
      {"a: b:", 0, "Too many parameters - b:"},
      {"a: /x", 0, "Invalid switch - /x"},
      {"a: /f:1000", 0, "Parameter value not in allowed range - /f:1000"},
      {"a: /f:360 /4", 0, "Parameters not compatible"},
      {"a: /q /4", 0, "Parameters not compatible"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto request = platform::parseFormatArguments(c.arguments, error);
    EXPECT_EQ(error, c.error) << c.arguments;
    if (request) {
      EXPECT_EQ(request->kilobytes.value_or(0), c.kilobytes) << c.arguments;
    }
  }
  std::string error;
  EXPECT_EQ(platform::parseFormatArguments("a: /v:work", error)->label, "work");
}

// A 1.44M boot sector as DOS writes it.
std::string dosBootSector() {
  std::string sector(512, '\0');
  const unsigned char fields[] = {0x00, 0x02, 0x01, 0x01, 0x00, 0x02, 0xE0, 0x00,
                                  0x40, 0x0B, 0xF0, 0x09, 0x00, 0x12, 0x00, 0x02};
  for (std::size_t i = 0; i < sizeof fields; ++i) sector[11 + i] = static_cast<char>(fields[i]);
  sector[510] = 0x55;
  sector[511] = static_cast<char>(0xAA);
  return sector;
}

TEST(FormatLayout, TheBootSectorCheckRefusesBlankAndDamagedSectors) {
  EXPECT_FALSE(platform::validFatFormat(std::string(512, '\0'), 1474560));
  const std::string sector = dosBootSector();
  const auto boot = platform::validFatFormat(sector, 1474560);
  ASSERT_TRUE(boot);
  EXPECT_EQ(boot->dataBytes(), 1457664);
  EXPECT_FALSE(platform::validFatFormat(sector, 1474559)) << "longer than the image";
  struct Damage {
    std::size_t at;
    unsigned char value;
  };
  const Damage damages[] = {{11, 0x03}, {13, 3}, {14, 0}, {16, 0}, {17, 0}, {21, 0x12},
                            {22, 0},    {24, 0}, {26, 0}, {19, 0}, {510, 0}};
  for (const Damage& d : damages) {
    std::string bad = sector;
    bad[d.at] = static_cast<char>(d.value);
    if (d.at == 22 || d.at == 17 || d.at == 19) bad[d.at + 1] = 0;
    EXPECT_FALSE(platform::validFatFormat(bad, 1474560)) << "byte " << d.at;
  }
}

TEST(FormatLayout, AQuickFormatKeepsOnlyADiskTheImageReaderOpens) {
  // A media byte of F1h to F7h, or clusters of more than 64K, the reader refuses: a quick
  // format then offers a full one.
  std::string sector = dosBootSector();
  sector[21] = static_cast<char>(0xF1);
  EXPECT_FALSE(platform::validFatFormat(sector, 1474560));
  sector = dosBootSector();
  sector[12] = 0x10;  // 4096 bytes a sector, 32 sectors a cluster
  sector[13] = 32;
  EXPECT_FALSE(platform::validFatFormat(sector, 1474560 * 8));
}

TEST(FormatLayout, TheVolumeSerialComesFromTheDateAndTime) {
  // 1992-01-01 09:00:00.00: (0101h + 0000h) and (0900h + 1992).
  EXPECT_EQ(platform::volumeSerial(1992, 1, 1, 9, 0, 0, 0), 0x10C80101u);
}

TEST_F(Format, EachCapacityMakesADiskThatMtoolsAndFsckRead) {
  struct Case {
    const char* switches;
    int kilobytes;
    const char* geometry;  // as minfo tells it
  };
  const Case cases[] = {
      {"/1 /8 /4", 160, "sectors per track: 8\nheads: 1\ncylinders: 40"},
      {"/1 /4 /v", 180, "sectors per track: 9\nheads: 1\ncylinders: 40"},
      {"/4 /8", 320, "sectors per track: 8\nheads: 2\ncylinders: 40"},
      {"/4", 360, "sectors per track: 9\nheads: 2\ncylinders: 40"},
      {"/F:720", 720, "sectors per track: 9\nheads: 2\ncylinders: 80"},
      {"/f:1.2", 1200, "sectors per track: 15\nheads: 2\ncylinders: 80"},
      {"", 1440, "sectors per track: 18\nheads: 2\ncylinders: 80"},
      {"/F:2.88", 2880, "sectors per track: 36\nheads: 2\ncylinders: 80"},
  };
  for (const Case& c : cases) {
    fs::remove(image());
    // Enter at the disk prompt, Enter for no label where /v asks, N for no other disk.
    EXPECT_EQ(run(std::string("format a: ") + c.switches, "\r\rn"), platform::kFormatDone)
        << c.switches;
    EXPECT_EQ(fs::file_size(image()), c.kilobytes * 1024u) << c.switches;
    EXPECT_THAT(tool({"minfo", "-i", image().string(), "::"}), HasSubstr(c.geometry));
    EXPECT_TRUE(fsckClean(image().string())) << c.switches;
    // The bytes format reports are those mdir finds free.
    const std::string free = tool({"mdir", "-i", image().string(), "::"});
    std::string available;
    for (const char ch : free.substr(free.find("No files"))) {
      if (std::isdigit(static_cast<unsigned char>(ch))) available += ch;
    }
    EXPECT_THAT(screen(), HasSubstr(available + " bytes available on disk")) << c.switches;
    EXPECT_TRUE(strayFiles().empty());
  }
  EXPECT_THAT(screen(), HasSubstr("Volume Serial Number is 10C8-0101"));
}

TEST_F(Format, ALargerImageBecomesOneFat16HardDiskOverTheWholeFile) {
  writeFile(image(), std::string(10 << 20, '\xF6'));
  EXPECT_EQ(run("format a:", "\rn"), platform::kFormatDone);
  EXPECT_THAT(screen(), HasSubstr("All data on the hard disk image of drive A: will be lost!"));
  EXPECT_EQ(fs::file_size(image()), 10u << 20);
  const std::string info = tool({"minfo", "-i", image().string(), "::"});
  EXPECT_THAT(info, HasSubstr("disk type=\"FAT16"));
  EXPECT_THAT(info, HasSubstr("hidden sectors: 0"));
  EXPECT_TRUE(fsckClean(image().string()));
  // A quick format keeps the hard disk's layout.
  EXPECT_EQ(run("format a: /q", "\rn"), platform::kFormatDone);
  EXPECT_THAT(screen(), HasSubstr("Quick formatting 10M hard disk"));
  EXPECT_THAT(tool({"minfo", "-i", image().string(), "::"}), HasSubstr("disk type=\"FAT16"));
  EXPECT_TRUE(fsckClean(image().string()));
}

TEST_F(Format, QuickFormatEmptiesAFormattedDiskAndKeepsItsData) {
  ASSERT_EQ(run("format a: /f:720", "\rn"), platform::kFormatDone);
  writeFile(folder_.path() / "note.txt", "a note that stays in the data area");
  int code = -1;
  tool({"mcopy", "-i", image().string(), (folder_.path() / "note.txt").string(), "::NOTE.TXT"},
       &code);
  ASSERT_EQ(code, 0);
  fs::remove(folder_.path() / "note.txt");
  frontEnd_.time.now += 61'000'000;  // 09:01:01: serial (0101h + 0100h) and (0901h + 1992)
  EXPECT_EQ(run("format a: /q", "\rn"), platform::kFormatDone);
  EXPECT_THAT(screen(), HasSubstr("Quick formatting 720K"));
  EXPECT_EQ(fs::file_size(image()), 720u * 1024);
  EXPECT_THAT(tool({"mdir", "-i", image().string(), "::"}), HasSubstr("No files"));
  EXPECT_THAT(tool({"minfo", "-i", image().string(), "::"}), HasSubstr("serial number: 10C90201"));
  EXPECT_THAT(contents(image()), HasSubstr("a note that stays in the data area"));
  EXPECT_TRUE(fsckClean(image().string()));
}

TEST_F(Format, QuickFormatOfABlankDiskOffersAFullFormat) {
  const std::string blank(1474560, '\0');
  writeFile(image(), blank);
  EXPECT_EQ(run("format a: /q", "\rn"), platform::kFormatDeclined);
  EXPECT_THAT(screen(), HasSubstr("Drive A: has no valid format"));
  EXPECT_EQ(contents(image()), blank);
  EXPECT_EQ(run("format a: /q", "\ryn"), platform::kFormatDone);
  EXPECT_TRUE(fsckClean(image().string()));
}

TEST_F(Format, TheLabelIsAskedForWithSlashVAndCheckedForDosCharacters) {
  EXPECT_EQ(run("format a: /v", "\rbad*name\rmy disk\rn"), platform::kFormatDone);
  EXPECT_THAT(screen(), HasSubstr("Invalid characters in volume label"));
  EXPECT_THAT(tool({"mdir", "-i", image().string(), "::"}),
              HasSubstr("Volume in drive : is MY DISK"));
  EXPECT_TRUE(fsckClean(image().string()));
}

TEST_F(Format, FormatAnotherRepeatsOnTheSameDrive) {
  EXPECT_EQ(run("format a: /4", "\ry\rn"), platform::kFormatDone);
  std::string text = screen();
  std::size_t count = 0;
  for (auto at = text.find("Format complete."); at != std::string::npos;
       at = text.find("Format complete.", at + 1))
    ++count;
  EXPECT_EQ(count, 2u);
}

TEST_F(Format, FolderDrivesDevicesAndMissingDrivesAreRefusedAndNothingChanges) {
  writeFile(folder_.path() / "keep.txt", "kept");
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"format c:", "Drive C: is a folder of this computer, not a disk: it is not formatted"},
      {"format b: /q", "Drive B: is not a disk image file (a device or a folder)"},
      {"format q:", "Invalid drive letter"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.line, " "), platform::kFormatFailed) << c.line;
    EXPECT_THAT(screen(), HasSubstr(c.message)) << c.line;
  }
  EXPECT_EQ(contents(folder_.path() / "keep.txt"), "kept");
  EXPECT_EQ(strayFiles(), std::vector<std::string>{"keep.txt"});
  EXPECT_THAT(screen(), HasSubstr("Press any key to continue . . ."));
  // Written elsewhere than the screen, a refusal waits for nothing.
  EXPECT_EQ(run("format c: > nul", ""), platform::kFormatFailed);
  struct stat info;
  ASSERT_EQ(stat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST_F(Format, AnImageWithoutAWriteBitIsWriteProtectedForRootToo) {
  writeFile(image(), kOldImage);
  fs::permissions(image(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(run("format a: /f:360", "\r "), platform::kFormatFailed);
  EXPECT_THAT(screen(), HasSubstr("Write protect error: drive A:'s image may not be written"));
  EXPECT_EQ(contents(image()), kOldImage);
  EXPECT_TRUE(strayFiles().empty());
}

// A file too small for any disk, and an image that another program holds locked, are
// refused before the prompt; nothing changes.
TEST_F(Format, AnImageThatIsNoDiskOrIsLockedElsewhereIsRefused) {
  struct Case {
    std::size_t bytes;
    bool locked;
    const char* message;
  };
  const Case cases[] = {
      {100, false, "Drive A:'s image (100 bytes) is not a disk: the smallest is 160K"},
      {163839, false, "Drive A:'s image (163839 bytes) is not a disk: the smallest is 160K"},
      {1474560, true, "Drive not ready: drive A:'s image is in use (locked) elsewhere"},
  };
  for (const Case& c : cases) {
    const std::string old(c.bytes, 'x');
    writeFile(image(), old);
    const int holder = open(image().c_str(), O_RDONLY | O_CLOEXEC);
    if (c.locked) {
      ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    }
    EXPECT_EQ(run("format a:", " "), platform::kFormatFailed) << c.message;
    close(holder);
    EXPECT_THAT(screen(), HasSubstr(c.message));
    EXPECT_THAT(screen(), Not(HasSubstr("ENTER"))) << c.message;  // refused before the prompt
    EXPECT_EQ(contents(image()), old) << c.message;
    EXPECT_TRUE(strayFiles().empty()) << c.message;
    machine_->video().setMode(25);  // a clear screen for the next case
  }
  // Once the other program has let go, the image is formatted.
  EXPECT_EQ(run("format a:", "\rn"), platform::kFormatDone);
}

TEST_F(Format, EscAtThePromptChangesNothing) {
  writeFile(image(), kOldImage);
  EXPECT_EQ(run("format a: /f:360", "\x1b"), platform::kFormatStopped);
  EXPECT_EQ(contents(image()), kOldImage);
}

TEST_F(Format, AFailedOrInterruptedFormatLeavesTheOldImageWhole) {
  ASSERT_EQ(run("format a: /f:360", "\rn"), platform::kFormatDone);
  const std::string old = contents(image());
  // An mformat that writes half a disk into its file and then fails, or is killed.
  const fs::path bin = folder_.path() / "bin";
  fs::create_directories(bin);
  const char* oldPath = std::getenv("PATH");
  const std::string path = bin.string() + ":" + (oldPath ? oldPath : "/usr/bin:/bin");
  setenv("PATH", path.c_str(), 1);
  for (const char* ending : {"exit 1", "kill -9 $$"}) {
    std::ofstream(bin / "mformat") << "#!/bin/sh\nwhile [ \"$1\" != -i ]; do shift; done\n"
                                   << "echo half a disk > \"$2\"\n"
                                   << ending << "\n";
    fs::permissions(bin / "mformat", fs::perms::owner_all);
    EXPECT_EQ(run("format a: /f:720", "\r "), platform::kFormatFailed) << ending;
    EXPECT_THAT(screen(), HasSubstr("Format failure: the image of drive A: is unchanged"));
    EXPECT_EQ(contents(image()), old) << ending;
  }
  setenv("PATH", oldPath ? oldPath : "/usr/bin:/bin", 1);
  fs::remove_all(bin);
  // Ended at the label prompt, with the new disk made but not yet in place.
  EXPECT_EQ(run("format a: /f:720 /v", "\r"), -1);
  EXPECT_EQ(contents(image()), old);
  EXPECT_TRUE(strayFiles().empty());
}

// Ctrl+C, SIGINT or SIGTERM while mformat runs: the front-end's wait ends the program. The
// tool and what it started are stopped, its temporary goes, and the image is as it was.
TEST_F(Format, AnInterruptionWhileMformatRunsStopsItAndLeavesTheImage) {
  ASSERT_EQ(run("format a: /f:360", "\rn"), platform::kFormatDone);
  const std::string old = contents(image());
  const FakeTool tool("echo half a disk > \"$2\"\nsleep 100 &\necho $$ $! > \"$FIFO\"\nwait\n");
  ASSERT_EQ(mkfifo(tool.path("fifo").c_str(), 0600), 0);
  setenv("FIFO", tool.path("fifo").c_str(), 1);
  std::string pids;
  frontEnd_.onHostWait = [&](int, int) {
    pids = readFifo(tool.path("fifo"));  // the tool has written half a disk and waits
    throw platform::ProgramEnd{130, ""};
  };
  EXPECT_EQ(run("format a: /f:720", "\r"), -1);  // ended by the interruption
  frontEnd_.onHostWait = nullptr;
  EXPECT_EQ(contents(image()), old);
  EXPECT_TRUE(strayFiles().empty());
  int tool_pid = 0, sleep_pid = 0;
  ASSERT_EQ(std::sscanf(pids.c_str(), "%d %d", &tool_pid, &sleep_pid), 2) << pids;
  EXPECT_TRUE(processEnds(tool_pid));
  EXPECT_TRUE(processEnds(sleep_pid));  // the tool's whole process group
}

// A run killed outright (SIGKILL, a power cut) leaves its temporary: the next format of the
// image removes it, and nothing that is not such a temporary of a process now gone.
TEST_F(Format, TheNextFormatRemovesTemporariesOfDeadRunsOnly) {
  const std::string dead = std::to_string(deadPid());
  const std::vector<std::string> stale = {".a.img.format-" + dead + "-Ab3xYz"};
  const std::vector<std::string> kept = {
      ".a.img.format-1-Ab3xYz",                                  // process 1 lives
      ".a.img.format-" + dead + "-Ab3",                          // not a name mkostemp gives
      ".a.img.format-x" + dead + "-Ab3xYz",                      // not a pid
      ".b.img.format-" + dead + "-Ab3xYz",                       // another image's
      ".a.img.format-" + std::to_string(deadPid()) + "-link00",  // a link, not a file
      "keep.txt"};
  for (const std::string& name : stale) writeFile(folder_.path() / name, "half a disk");
  for (const std::string& name : kept) {
    if (name.find("link00") != std::string::npos) {
      fs::create_symlink("keep.txt", folder_.path() / name);
    } else {
      writeFile(folder_.path() / name, "kept");
    }
  }
  ASSERT_EQ(run("format a: /f:360", "\rn"), platform::kFormatDone);
  std::vector<std::string> left = strayFiles();
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}

}  // namespace
