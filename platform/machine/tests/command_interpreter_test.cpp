// The stand-in command interpreter: the command line's parts, redirection and the table of
// internal commands.

#include "platform/machine/shell/command_interpreter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/machine/machine.h"
#include "testing/fake_machine.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::parseCommandLine;

TEST(CommandLine, SplitsNameArgumentsAndRedirection) {
  struct Case {
    const char* line;
    const char* name;
    const char* arguments;
    const char* redirect;
    bool append;
    bool ok;
  };
  const Case cases[] = {
      {"keyb gr > nul", "keyb", "gr", "nul", false, true},
      {"keyb gr>nul", "keyb", "gr", "nul", false, true},
      {"  format a: /1 /8 /4  ", "format", "a: /1 /8 /4", "", false, true},
      {"format/q a:", "format", "/q a:", "", false, true},
      {"keyb >> C:\\LOG.TXT", "keyb", "", "C:\\LOG.TXT", true, true},
      {"keyb > ", "keyb", "", "", false, false},
      {"srcprint \"t.pas > x.txt\"", "srcprint", "\"t.pas > x.txt\"", "", false, true},
      {"srcprint \"a b.pas\" > out.txt", "srcprint", "\"a b.pas\"", "out.txt", false, true},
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

class Interpreter : public ::testing::Test {
 protected:
  Interpreter() {
    platform::Settings settings;
    settings.drives.map(2, folder_.path().string());
    machine_ = std::make_unique<platform::Machine>(frontEnd_, streams_, settings);
    machine_->commands().add("ECHO2", [](platform::Machine&, const platform::CommandCall& call) {
      call.out.write(call.arguments + "\r\n");
      return call.out.isScreen() ? 7 : 8;
    });
    machine_->dos().setCurrentDrive(2);
  }
  std::string row(int r) const {
    std::string text;
    for (int c = 0; c < 80; ++c) text += static_cast<char>(machine_->video().cell(r, c).ch);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  std::string file(const std::string& name) const {
    std::ifstream in(folder_.path() / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  vellicor_testing::TempFolder folder_{"vellicor-command"};
  vellicor_testing::FakeFrontEnd frontEnd_;
  vellicor_testing::FakeStreams streams_;
  std::unique_ptr<platform::Machine> machine_;
};

TEST_F(Interpreter, AnInternalCommandWritesToTheScreenAtTheCursor) {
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
  machine_->runCommand("deltree c:\\ > said.txt");
  EXPECT_EQ(file("said.txt"), "Bad command or file name\r\n");
  EXPECT_EQ(machine_->commands().lastExitCode(), 1);
  machine_->runCommand("deltree");
  EXPECT_EQ(row(0), "Bad command or file name");
}

TEST_F(Interpreter, ARedirectionThatCannotBeOpenedIsAnError) {
  EXPECT_EQ(machine_->runCommand("echo2 x > NOSUCH\\DIR\\F.TXT"), platform::DosError::PathNotFound);
  EXPECT_EQ(row(0), "File creation error");
  EXPECT_EQ(machine_->commands().lastExitCode(), 1);
}

TEST(Teletype, ScrollsAtTheBottomInTheCursorCellsAttribute) {
  platform::Video video;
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
