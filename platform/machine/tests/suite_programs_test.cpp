// The command interpreter runs the suite's own programs from vqhome as children, and
// nothing else: which names are such programs, how their arguments are split, where their
// output goes, and what a front-end that cannot start them leaves.

#include "platform/machine/shell/suite_programs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/dos/command_tail.h"
#include "platform/machine/machine.h"
#include "testing/fake_machine.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Notes each child instead of starting it; answers with its exit code. A child with a
// redirected output writes a line to the descriptor it was handed, as a program would.
class ChildNotingFrontEnd : public vellicor_testing::FakeFrontEnd {
 public:
  // The descriptor stays the interpreter's and may be closed after this call, so what it refers to
  // is recorded now with fstat rather than looked up later by the test.
  int runChild(platform::Machine&, const platform::ChildProgram& child) override {
    children.push_back(child);
    struct stat info {};
    outputs.push_back(child.outputFd >= 0 && fstat(child.outputFd, &info) == 0
                          ? std::optional<struct stat>(info)
                          : std::nullopt);
    if (child.outputFd >= 0) {
      const std::string line = "from the child\n";
      EXPECT_EQ(write(child.outputFd, line.data(), line.size()), ssize_t(line.size()));
    }
    return exitCode;
  }
  std::vector<platform::ChildProgram> children;
  // Runs parallel to children, one entry for each call; empty when the child was left on the
  // terminal.
  std::vector<std::optional<struct stat>> outputs;  // what each child's output was
  int exitCode = 5;
};

class SuitePrograms : public ::testing::Test {
 protected:
  // Drive C is the temporary folder and drive D a folder inside it, so tests reach both through
  // folder_. The configuration names C before the machine is built. Printer output goes to a host
  // file that tests can read, and C becomes the current drive so that plain names in a redirection
  // land in the folder's root.
  SuitePrograms() {
    fs::create_directories(folder_.path() / "vqhome");
    fs::create_directories(folder_.path() / "d" / "VQHOME");
    config("C\r\n");
    platform::Settings settings;
    settings.drives.map(2, folder_.string());
    settings.drives.map(3, (folder_.path() / "d").string());
    settings.lpt1.path = (folder_.path() / "HOST-LPT1.OUT").string();
    machine_ = std::make_unique<platform::Machine>(frontEnd_, streams_, settings);
    machine_->dos().setCurrentDrive(2);
  }
  // Opening the stream empties the file first, so each call replaces the whole configuration.
  void config(const std::string& text) { std::ofstream(folder_.path() / "VQ9.CFG") << text; }
  // The path is relative to drive C's root. The content hardly matters, because the front-end
  // starts nothing; the permission bits decide whether the file counts as a program.
  fs::path program(const fs::path& path, bool executable = true) {
    const fs::path full = folder_.path() / path;
    std::ofstream(full) << "#!/bin/sh\n";
    fs::permissions(full, executable ? fs::perms::owner_all : fs::perms::owner_read);
    return full;
  }
  std::optional<std::string> find(std::string_view name) {
    return platform::findSuiteProgram(machine_->dos(), name);
  }
  // Reads the screen cells directly and drops trailing blanks. For a blank row find_last_not_of
  // gives npos, and npos + 1 wraps to 0, so the result is "".
  std::string row(int r) const {
    std::string text;
    for (int c = 0; c < 80; ++c) text += static_cast<char>(machine_->video().cell(r, c).ch);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  vellicor_testing::TempFolder folder_{"vellicor-suite"};
  ChildNotingFrontEnd frontEnd_;
  vellicor_testing::FakeStreams streams_;
  std::unique_ptr<platform::Machine> machine_;
};

TEST_F(SuitePrograms, APlainNameInVqhomeIsOneWithOrWithoutExe) {
  const fs::path peruso = program("vqhome/peruso");
  const fs::path viewer = program("vqhome/VQ9AV.EXE");
  program("vqhome/notes", false);
  program("tool");
  // The extension is optional both ways: "peruso.exe" finds a host file without one, and "vq9av"
  // finds VQ9AV.EXE. Names with a drive, a folder or a wildcard are refused even when a matching
  // program exists.
  const struct {
    const char* name;
    std::optional<fs::path> found;
  } cases[] = {
      {"peruso", peruso},
      {"PERUSO", peruso},
      {"peruso.exe", peruso},
      {"vq9av", viewer},
      {"VQ9AV.EXE", viewer},
      {"notes", std::nullopt},  // not executable
      {"tool", std::nullopt},   // not in vqhome
      {"vqhome\\peruso", std::nullopt},
      {"C:peruso", std::nullopt},
      {"..\\tool", std::nullopt},
      {"per*", std::nullopt},
      {"", std::nullopt},
      {"missing", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto found = find(c.name);
    // This must stop the test on a mismatch, since the comparison below dereferences c.found
    // whenever something was found.
    ASSERT_EQ(found.has_value(), c.found.has_value()) << c.name;
    if (found) {
      // Compares the files themselves, not their spelling, so the search may return the path in
      // another form.
      EXPECT_TRUE(fs::equivalent(*found, *c.found)) << c.name;
    }
  }
}

TEST_F(SuitePrograms, TheInstallationDriveIsTheFirstLineOfTheConfiguration) {
  program("vqhome/peruso");
  // Both drives hold a program of this name, so the lookup shows which drive was used.
  const fs::path onD = program("d/VQHOME/PERUSO");
  config("D\r\nC\r\n");
  ASSERT_TRUE(find("peruso"));
  EXPECT_TRUE(fs::equivalent(*find("peruso"), onD));
  // An empty file, a letter with a colon, two letters and a blank first line: only a single drive
  // letter alone on the line is accepted.
  for (const char* line : {"", "D:\r\n", "DD\r\n", "\r\n"}) {
    config(line);
    EXPECT_FALSE(find("peruso")) << line;
  }
  fs::remove(folder_.path() / "VQ9.CFG");
  EXPECT_FALSE(find("peruso"));
}

TEST(SplitArguments, BlanksSeparateQuotesKeepAWordWhole) {
  using Words = std::vector<std::string>;
  // Quotes group without ending a word, so a"b c"d becomes the one word "ab cd", and an empty pair
  // still gives an empty word. Shell characters come through as ordinary text.
  const struct {
    const char* arguments;
    Words words;
  } cases[] = {
      {"", {}},
      {"  a.txt  ", {"a.txt"}},
      {"*.PAS  D:*.BAK\tX", {"*.PAS", "D:*.BAK", "X"}},
      {"\"MY NOTES.TXT\"", {"MY NOTES.TXT"}},
      {"a\"b c\"d e", {"ab cd", "e"}},
      {"\"\"", {""}},
      {"; rm -rf / $(x) | y", {";", "rm", "-rf", "/", "$(x)", "|", "y"}},  // no shell
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::splitArguments(c.arguments), c.words) << c.arguments;
}

TEST_F(SuitePrograms, TheInterpreterRunsOneAsAChildWithItsWordsAndExitCode) {
  const fs::path peruso = program("vqhome/peruso");
  // The command itself succeeds although the child ends with 5; the child's code is kept apart in
  // lastExitCode().
  EXPECT_EQ(machine_->runCommand("peruso \"MY NOTES.TXT\""), platform::DosError::None);
  ASSERT_EQ(frontEnd_.children.size(), 1u);
  EXPECT_TRUE(fs::equivalent(frontEnd_.children[0].hostPath, peruso));
  EXPECT_EQ(frontEnd_.children[0].arguments, std::vector<std::string>{"MY NOTES.TXT"});
  EXPECT_EQ(frontEnd_.children[0].outputFd, -1);
  EXPECT_EQ(machine_->commands().lastExitCode(), 5);
  EXPECT_TRUE(machine_->commands().lastRanChild());
}

// The child is handed the file the interpreter opened (never a name to open again).
TEST_F(SuitePrograms, ARedirectedChildWritesToTheFileTheInterpreterOpened) {
  program("vqhome/filefind");
  const fs::path list = folder_.path() / "LIST.TXT";
  std::ofstream(list) << "old";
  // The name is typed in lower case while the host file is LIST.TXT. The equal inode numbers below
  // show that the existing file was opened, not a second one created beside it.
  machine_->runCommand("filefind *.PAS > list.txt");
  ASSERT_EQ(frontEnd_.children.size(), 1u);
  EXPECT_EQ(frontEnd_.children[0].arguments, std::vector<std::string>{"*.PAS"});
  ASSERT_TRUE(frontEnd_.outputs[0]);
  struct stat file {};
  ASSERT_EQ(stat(list.c_str(), &file), 0);
  EXPECT_EQ(frontEnd_.outputs[0]->st_ino, file.st_ino);
  // Appending leaves the first child's line in place, so the file ends with two lines and without
  // "old".
  machine_->runCommand("filefind *.BAK >> LIST.TXT");
  std::ifstream in(list);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "from the child\nfrom the child\n");  // ">" emptied it first
  machine_->runCommand("filefind *.PAS > NUL");
  ASSERT_TRUE(frontEnd_.outputs.at(2));
  // NUL must lead to the host's null device and not to a file of that name; the device numbers are
  // compared to prove it.
  EXPECT_TRUE(S_ISCHR(frontEnd_.outputs[2]->st_mode));
  struct stat null {};
  ASSERT_EQ(stat("/dev/null", &null), 0);
  EXPECT_EQ(frontEnd_.outputs[2]->st_rdev, null.st_rdev);
}

// CON is the terminal the child runs on; PRN is printed once the child has ended.
TEST_F(SuitePrograms, AChildsOutputToTheScreenOrThePrinter) {
  program("vqhome/filefind");
  machine_->runCommand("filefind *.PAS > CON");
  ASSERT_EQ(frontEnd_.children.size(), 1u);
  EXPECT_EQ(frontEnd_.children[0].outputFd, -1);
  // Without blanks around ">" the redirection is still split from the argument, and the device
  // name is taken in lower case.
  machine_->runCommand("filefind *.PAS>prn");
  ASSERT_EQ(frontEnd_.children.size(), 2u);
  EXPECT_EQ(frontEnd_.children[1].arguments, std::vector<std::string>{"*.PAS"});
  std::ifstream in(folder_.path() / "HOST-LPT1.OUT");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "from the child\n");
  // Device names must never turn into files on the host.
  EXPECT_FALSE(fs::exists(folder_.path() / "CON"));
  EXPECT_FALSE(fs::exists(folder_.path() / "prn"));
}

TEST_F(SuitePrograms, NoChildRunsWhenItsRedirectionIsRefused) {
  program("vqhome/filefind");
  // Opening a FIFO for writing normally blocks until a reader comes, and none comes here, so the
  // interpreter has to refuse it rather than wait.
  ASSERT_EQ(mkfifo((folder_.path() / "FIFO").c_str(), 0600), 0);
  for (const char* line : {"filefind *.PAS > FIFO", "filefind *.PAS > AUX"}) {
    // Puts the message of each command on row 0, where it is checked.
    machine_->video().setCursor(0, 0);
    machine_->runCommand(line);
    EXPECT_TRUE(frontEnd_.children.empty()) << line;
    EXPECT_EQ(row(0), "File creation error") << line;
    EXPECT_EQ(machine_->commands().lastExitCode(), 1) << line;
  }
}

TEST_F(SuitePrograms, WhatIsNoSuiteProgramOrCannotStartIsABadCommand) {
  // It lies in the drive's root and not in vqhome, so the name is never offered to the front-end.
  program("tool");
  machine_->runCommand("tool");
  EXPECT_TRUE(frontEnd_.children.empty());
  EXPECT_FALSE(machine_->commands().lastRanChild());
  EXPECT_EQ(row(0), "Bad command or file name");
  program("vqhome/srcprint");
  frontEnd_.exitCode = -1;  // a front-end without a terminal
  machine_->runCommand("srcprint MAIN.PAS");
  // The front-end was asked this time, but its -1 means that nothing started: the interpreter
  // reports exit code 1 and no child run. The message is on row 1, below that of the first
  // command.
  EXPECT_EQ(frontEnd_.children.size(), 1u);
  EXPECT_FALSE(machine_->commands().lastRanChild());
  EXPECT_EQ(machine_->commands().lastExitCode(), 1);
  EXPECT_EQ(row(1), "Bad command or file name");
}

}  // namespace
