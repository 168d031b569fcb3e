// The stand-in command interpreter: the command line's parts, redirection and the table of
// internal commands.

#include "platform/machine/shell/command_interpreter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/machine/machine.h"
#include "testing/fake_machine.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::parseCommandLine;

// The operator needs no blanks around it and may stand anywhere: parseCommandLine cuts it out with
// its file name and leaves the rest as arguments, trimmed at both ends.
TEST(CommandLine, SplitsNameArgumentsAndRedirection) {
  struct Case {
    const char* line;
    const char* name;
    const char* arguments;
    const char* redirect;
    bool append;
    bool ok;
  };
  // A slash ends the name, so format/q a: gives format and /q a:. Quotes hide > and blanks; they
  // stay in the arguments but drop out of the path, where touching text joins on: >"x y".txt z
  // gives x y.txt, and z goes back to the arguments. The last redirection decides both path and
  // append. One without a name, even after a valid one, makes ok false and leaves the path empty.
  const Case cases[] = {
      {"keyb gr > nul", "keyb", "gr", "nul", false, true},
      {"keyb gr>nul", "keyb", "gr", "nul", false, true},
      {"  format a: /1 /8 /4  ", "format", "a: /1 /8 /4", "", false, true},
      {"format/q a:", "format", "/q a:", "", false, true},
      {"keyb >> C:\\LOG.TXT", "keyb", "", "C:\\LOG.TXT", true, true},
      {"keyb > ", "keyb", "", "", false, false},
      {"srcprint \"t.pas > x.txt\"", "srcprint", "\"t.pas > x.txt\"", "", false, true},
      {"srcprint \"a b.pas\" > out.txt", "srcprint", "\"a b.pas\"", "out.txt", false, true},
      {"peruso README.TXT>OUT.TXT", "peruso", "README.TXT", "OUT.TXT", false, true},
      {"srcprint a.pas > \"x y\"", "srcprint", "a.pas", "x y", false, true},
      {"srcprint a.pas >\"x y\".txt z", "srcprint", "a.pas z", "x y.txt", false, true},
      {"filefind x > a > b", "filefind", "x", "b", false, true},
      {"filefind x>a>>b", "filefind", "x", "b", true, true},
      {"filefind >> a x  y", "filefind", "x  y", "a", true, true},
      {"filefind x > a >", "filefind", "x", "", false, false},
      {"keyb > \"\"", "keyb", "", "", false, false},
      {"", "", "", "", false, true},
  };
  for (const Case& c : cases) {
    const auto parsed = parseCommandLine(c.line);
    EXPECT_EQ(parsed.name, c.name) << c.line;
    EXPECT_EQ(parsed.arguments, c.arguments) << c.line;
    EXPECT_EQ(parsed.redirectPath, c.redirect) << c.line;
    EXPECT_EQ(parsed.append, c.append) << c.line;
    EXPECT_EQ(parsed.ok, c.ok) << c.line;
  }
}

// Runs commands on a whole Machine whose drive C: is a temporary host folder, so a test can
// compare what a command wrote on the DOS side with files read straight from the host.
class Interpreter : public ::testing::Test {
 protected:
  Interpreter() {
    platform::Settings settings;
    settings.drives.map(2, folder_.path().string());
    settings.lpt1.path = printerFile();
    machine_ = std::make_unique<platform::Machine>(frontEnd_, streams_, settings);
    // The exit code tells where the output went, 7 for the screen and 8 for anywhere else. Tests
    // type the name in lower case: the lookup ignores case.
    machine_->commands().add("ECHO2", [](platform::Machine&, const platform::CommandCall& call) {
      call.out.write(call.arguments + "\r\n");
      return call.out.isScreen() ? 7 : 8;
    });
    machine_->dos().setCurrentDrive(2);
  }
  std::string row(int r) const {
    std::string text;
    for (int c = 0; c < 80; ++c) text += static_cast<char>(machine_->video().cell(r, c).ch);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an
    // empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  std::string printerFile() const { return (folder_.path() / "HOST-LPT1.OUT").string(); }
  // A missing file also reads as "", so tests that care about the difference ask fs::exists as
  // well.
  std::string file(const std::string& name) const {
    std::ifstream in(folder_.path() / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Members are destroyed in reverse order, so the machine goes before the front-end, streams and
  // folder it was built with. Keep machine_ last.
  vellicor_testing::TempFolder folder_{"vellicor-command"};
  vellicor_testing::FakeFrontEnd frontEnd_;
  vellicor_testing::FakeStreams streams_;
  std::unique_ptr<platform::Machine> machine_;
};

TEST_F(Interpreter, AnInternalCommandWritesToTheScreenAtTheCursor) {
  // Two columns are left on row 3: "he" fills 78 and 79, "llo" wraps to row 4, and the CR LF then
  // takes the cursor to row 5, column 0.
  machine_->video().setCursor(3, 78);
  EXPECT_EQ(machine_->runCommand("echo2 hello"), platform::DosError::None);
  EXPECT_EQ(machine_->commands().lastExitCode(), 7);
  EXPECT_EQ(row(3).substr(78), "he");
  EXPECT_EQ(row(4), "llo");
  EXPECT_EQ(machine_->video().cursorRow(), 5);
  EXPECT_EQ(machine_->video().cursorCol(), 0);
}

TEST_F(Interpreter, RedirectionWritesReplacesAppendsOrDiscards) {
  machine_->runCommand("echo2 one > out.txt");
  // OUT.TXT must find the host's out.txt, as DOS names ignore case; a second file would leave
  // out.txt with one line.
  machine_->runCommand("echo2 two >> OUT.TXT");
  EXPECT_EQ(file("out.txt"), "one\r\ntwo\r\n");
  machine_->runCommand("echo2 three > out.txt");
  EXPECT_EQ(file("out.txt"), "three\r\n");
  machine_->runCommand("echo2 gone > nul");
  machine_->runCommand("echo2 gone > C:NUL");
  EXPECT_EQ(machine_->commands().lastExitCode(), 8);
  EXPECT_FALSE(fs::exists(folder_.path() / "nul"));
  EXPECT_EQ(row(0), "");
}

TEST_F(Interpreter, AnUnknownCommandSaysSoWhereTheOutputGoes) {
  // The message follows the redirection as a command's own output would, and the cursor does not
  // move; that is why the second message still lands on row 0.
  machine_->runCommand("deltree c:\\ > said.txt");
  EXPECT_EQ(file("said.txt"), "Bad command or file name\r\n");
  EXPECT_EQ(machine_->commands().lastExitCode(), 1);
  machine_->runCommand("deltree");
  EXPECT_EQ(row(0), "Bad command or file name");
}

TEST_F(Interpreter, ARedirectionThatCannotBeOpenedIsAnError) {
  // The target is opened before the command runs, so ECHO2 never sets its 7 or 8. With no file to
  // take the message, it goes to the screen.
  EXPECT_EQ(machine_->runCommand("echo2 x > NOSUCH\\DIR\\F.TXT"), platform::DosError::PathNotFound);
  EXPECT_EQ(row(0), "File creation error");
  EXPECT_EQ(machine_->commands().lastExitCode(), 1);
}

// Only a regular file is created or emptied: whatever else a name finds on the host is
// never opened for writing, never blocks (a FIFO without a reader) and runs nothing.
TEST_F(Interpreter, ARedirectionIntoAnythingButARegularFileIsRefused) {
  int calls = 0;
  machine_->commands().add("COUNT", [&](platform::Machine&, const platform::CommandCall& call) {
    ++calls;
    call.out.write("x\r\n");
    return 0;
  });
  const fs::path fifo = folder_.path() / "FIFO";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(folder_.path() / "FOLDER");
  const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (folder_.path() / "SOCKET").string();
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  // copy() adds no terminator; the zeroed address supplies it, and the size check above keeps room
  // for it.
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Links are judged by what they lead to, here character devices, and not by lying in the folder.
  fs::create_symlink("/dev/null", folder_.path() / "DEVNULL");
  fs::create_symlink("/dev/zero", folder_.path() / "DEVZERO");
  for (const char* name : {"FIFO", "FOLDER", "SOCKET", "DEVNULL", "DEVZERO"}) {
    for (const char* redirect : {" > ", " >> "}) {
      const std::string line = std::string("count") + redirect + name;
      machine_->video().setCursor(0, 0);
      EXPECT_NE(machine_->runCommand(line), platform::DosError::None) << line;
      EXPECT_EQ(row(0), "File creation error") << line;
      EXPECT_EQ(machine_->commands().lastExitCode(), 1) << line;
    }
  }
  EXPECT_EQ(calls, 0);
  close(socketFd);
  // Nothing was written into the FIFO either.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  char byte;
  // With no writer read() gives 0, and with a writer but no data -1; only a byte that was written
  // would give 1.
  EXPECT_LE(read(reader, &byte, 1), 0);
  close(reader);
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// DOS's device names in any case, folder or extension: CON is the screen, PRN and LPT1 the
// printer, NUL nothing; the devices this PC has not are refused. None becomes a host file.
TEST_F(Interpreter, RedirectionIntoDosDevices) {
  // Exit codes 7 and 8 are ECHO2's own; 1 means it never ran. C:\FOLDER\CON.TXT reaches the screen
  // although this test makes no FOLDER, so a device name does not depend on its folder.
  const struct {
    const char* target;
    const char* screen;   // row 1 afterwards
    const char* printed;  // what the printer got
    int exitCode;
  } cases[] = {
      {"CON", "x", "", 7},
      {"con:", "x", "", 7},
      {"C:\\FOLDER\\CON.TXT", "x", "", 7},
      {"NUL", "", "", 8},
      {"nul.txt", "", "", 8},
      {"PRN", "", "x\r\n", 8},
      {"lpt1", "", "x\r\n", 8},
      {"AUX", "File creation error", "", 1},
      {"COM1", "File creation error", "", 1},
      {"com1:", "File creation error", "", 1},
  };
  for (const auto& c : cases) {
    machine_->video().setCursor(0, 0);
    // Scrolling by 0 lines blanks the whole window, so an x left by a CON case cannot pass for
    // output of the next.
    machine_->video().scrollUp(0, 0, 24, 79, 0, 0x07);
    // Without this the lpt1 case could also show the line that the PRN case printed.
    fs::remove(printerFile());
    const std::string line = std::string("echo2 x > ") + c.target;
    machine_->runCommand(line);
    EXPECT_EQ(row(0), c.screen) << line;
    EXPECT_EQ(file("HOST-LPT1.OUT"), c.printed) << line;
    EXPECT_EQ(machine_->commands().lastExitCode(), c.exitCode) << line;
  }
  for (const auto& entry : fs::directory_iterator(folder_.path()))
    EXPECT_EQ(entry.path().filename(), "HOST-LPT1.OUT") << "a host file for a device";
}

TEST_F(Interpreter, AQuotedNameWithBlanksAndTheLastRedirectionWins) {
  machine_->runCommand("echo2 one > \"x y\"");
  EXPECT_EQ(file("x y"), "one\r\n");
  machine_->runCommand("echo2 two > first.txt > second.txt");
  EXPECT_EQ(file("second.txt"), "two\r\n");
  // The earlier target is not even created.
  EXPECT_FALSE(fs::exists(folder_.path() / "first.txt"));
  EXPECT_FALSE(fs::exists(folder_.path() / "\"x"));
}

TEST(DosCreate, ARegularFileIsEmptiedAnythingElseRefused) {
  vellicor_testing::TempFolder folder{"vellicor-create"};
  std::ofstream(folder.path() / "OLD.TXT") << "old";
  ASSERT_EQ(mkfifo((folder.path() / "FIFO").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", folder.path() / "DEVNULL");
  platform::Settings settings;
  settings.drives.map(platform::kDriveC, folder.string());
  vellicor_testing::FakeMachine pc(settings);
  platform::Dos& dos = pc.machine.dos();
  const auto old = dos.create("C:\\OLD.TXT");
  ASSERT_TRUE(old);
  EXPECT_EQ(fs::file_size(folder.path() / "OLD.TXT"), 0u);
  dos.close(old.value());
  ASSERT_TRUE(dos.create("C:\\NEW.TXT"));
  EXPECT_TRUE(fs::is_regular_file(folder.path() / "NEW.TXT"));
  // A pipe, a device behind a link and the drive's root folder all give the same error.
  for (const char* name : {"C:\\FIFO", "C:\\DEVNULL", "C:\\"}) {
    const auto refused = dos.create(name);
    ASSERT_FALSE(refused) << name;
    EXPECT_EQ(refused.error(), platform::DosError::AccessDenied) << name;
  }
}

TEST(Teletype, ScrollsAtTheBottomInTheCursorCellsAttribute) {
  platform::Video video;
  // The attribute is planted under the cursor: writing A keeps it, and the line feed on row 24
  // scrolls A up to row 23 and fills the new bottom row with the 1Eh found in the cursor's cell.
  video.setCell(24, 0, {'x', 0x1E});
  video.setCursor(24, 0);
  video.teletype('A');
  video.teletype('\r');
  video.teletype('\n');
  EXPECT_EQ(video.cell(23, 0).ch, 'A');
  EXPECT_EQ(video.cell(24, 0).ch, ' ');
  EXPECT_EQ(video.cell(24, 0).attr, 0x1E);
  video.teletype('\b');
  EXPECT_EQ(video.cursorCol(), 0);
}

}  // namespace
