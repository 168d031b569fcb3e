// vq910 from start to exit under a script: the Programs hand-overs with the options passed
// on, the Tools prompts and the command lines they run, Exit To DOS, a missing program.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/dos/command_tail.h"
#include "platform/machine/shell/command_interpreter.h"
#include "testing/script_run.h"
#include "testing/temp_folder.h"
#include "vq910/tools.h"
#include "vq910/vq910.h"

namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using vellicor_testing::lastSnapRow;
using vellicor_testing::snapsOf;

const std::string kBar =
    "  Programs   Tools                                                         Exit ";

// A home of the test's own, with the suite's programs in vqhome as headless runs need them:
// found by the loader and the command interpreter, never started.
class Vq910Run : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(driveC() / "vqhome");
    std::ofstream(driveC() / "vq9.cfg") << "C\r\n";
    options_.environment["VELLICOR_HOME"] = folder_.string();
    options_.environment["VELLICOR_SOUND"] = "off";
  }
  fs::path driveC() const { return folder_.path() / "drive_c"; }
  void install(const std::string& program) {
    const fs::path path = driveC() / "vqhome" / program;
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, fs::perms::owner_all);
  }
  void installAll() {
    for (const char* program : {"VQ9CL.EXE", "VQ9KB.EXE", "VQ9FM.EXE", "VQ9AV.EXE", "VQ9WC.EXE",
                                "vq9rc", "peruso", "filefind", "srcprint"})
      install(program);
  }
  const vellicor_testing::ScriptRun& run(const std::string& script, const std::string& tail = "") {
    last_ = vellicor_testing::runScript(vq910::programMain, tail, script, options_);
    return last_;
  }

  vellicor_testing::TempFolder folder_{"vellicor-vq910"};
  vellicor_testing::ScriptOptions options_;
  vellicor_testing::ScriptRun last_;
};

TEST_F(Vq910Run, StartsWithTheBarTheStatusLineAndTheBanner) {
  run("snap\nend\n");
  EXPECT_EQ(lastSnapRow(last_.transcript, 1), kBar);
  EXPECT_THAT(lastSnapRow(last_.transcript, 2), HasSubstr("Wednesday, January 01 1992"));
  EXPECT_THAT(lastSnapRow(last_.transcript, 25), HasSubstr("Version 3.10"));
}

TEST_F(Vq910Run, EachMenuProgramIsHandedTheOptionsVq910WasGiven) {
  installAll();
  const struct {
    const char* keys;
    const char* handOver;
  } cases[] = {
      {"key Alt+P\nkey c\n", "handover C:\\vqhome\\vq9cl im 50\nexit 0\n"},
      {"key Alt+P\nkey k\n", "handover C:\\vqhome\\vq9kb im 50\nexit 0\n"},
      {"key Alt+P\nkey Down Down Enter\n", "handover C:\\vqhome\\vq9fm im 50\nexit 0\n"},
      // The archive viewer has no options: a word would be taken as the archive's name.
      {"key Alt+P\nkey a\n", "handover C:\\vqhome\\vq9av\nexit 0\n"},
      {"key Alt+P\nkey w\n", "handover C:\\vqhome\\vq9wc im 50\nexit 0\n"},
      {"key Alt+P\nkey n\n", "handover C:\\vqhome\\vq9rc im 50\nexit 0\n"},
  };
  for (const auto& c : cases) {
    run(c.keys, "im 50");
    EXPECT_THAT(last_.transcript, EndsWith(c.handOver)) << c.keys;
    EXPECT_EQ(last_.exitCode, 0);
  }
  run("key Alt+P\nkey c\n");  // no options: none passed on
  EXPECT_THAT(last_.transcript, EndsWith("handover C:\\vqhome\\vq9cl\nexit 0\n"));
}

TEST_F(Vq910Run, AMissingProgramGivesTheFatalErrorReport) {
  run("key Alt+P\nkey k\nsnap\nkey x\n");
  EXPECT_THAT(last_.transcript, HasSubstr("File not found"));
  EXPECT_THAT(last_.transcript, HasSubstr("Hit any key to return to system"));
  EXPECT_THAT(last_.transcript, Not(HasSubstr("handover")));
  EXPECT_THAT(last_.transcript, EndsWith("exit 2\n"));
}

TEST_F(Vq910Run, EachToolAsksInABoxAndRecordsItsCommandLine) {
  installAll();
  const struct {
    const char* item;
    const char* question;
    const char* answer;
    const char* command;
  } cases[] = {
      {"v", "What is the name of the file to view?", "readme.md", "command peruso readme.md\n"},
      {"f", "Which files are to be found?", "*.PAS  D:*.BAK", "command filefind *.PAS  D:*.BAK\n"},
      {"p", "What is the name of the source file to print?", "MAIN.PAS",
       "command srcprint MAIN.PAS\n"},
  };
  for (const auto& c : cases) {
    run(std::string("key Alt+T\nkey ") + c.item + "\nsnap\ntype " + c.answer +
        "\nsnap\nkey Enter\nsnap\nkey x\nsnap\nend\n");
    const auto snaps = snapsOf(last_.transcript);
    ASSERT_EQ(snaps.size(), 4u) << last_.transcript;
    EXPECT_THAT(snaps[0][9], HasSubstr(c.question));
    EXPECT_THAT(snaps[0][10], HasSubstr("(Pressing <ENTER> alone returns you to the menu.)"));
    EXPECT_THAT(snaps[1][11], HasSubstr(c.answer));
    EXPECT_THAT(last_.transcript, HasSubstr(c.command));
    EXPECT_EQ(snaps[3][0], kBar) << c.item;  // the menu screen back
    EXPECT_THAT(snaps[3][24], HasSubstr("Version 3.10"));
  }
}

TEST_F(Vq910Run, FindFilesAndPrintWaitForAKeyAfterTheirProgramButViewDoesNot) {
  installAll();
  run("key Alt+T\nkey f\ntype *.TXT\nkey Enter\nsnap\nkey x\nsnap\nend\n");
  EXPECT_THAT(snapsOf(last_.transcript)[0][0], HasSubstr("Press any key to return to the menu."));
  EXPECT_EQ(snapsOf(last_.transcript)[1][0], kBar);
  run("key Alt+T\nkey v\ntype NOTES.TXT\nkey Enter\nsnap\nend\n");
  EXPECT_EQ(snapsOf(last_.transcript)[0][0], kBar);
}

TEST_F(Vq910Run, AnEmptyAnswerOrEscGoesBackToTheMenuAndRunsNothing) {
  installAll();
  for (const char* answer : {"key Enter\n", "type    \nkey Enter\n", "type abc\nkey Esc\n"}) {
    run(std::string("key Alt+T\nkey v\n") + answer + "snap\nend\n");
    EXPECT_THAT(last_.transcript, Not(HasSubstr("command"))) << answer;
    const auto snap = snapsOf(last_.transcript).back();
    EXPECT_EQ(snap[0], kBar);
    EXPECT_EQ(snap[9], std::string(80, ' ')) << answer;  // the box is gone
  }
}

TEST_F(Vq910Run, ANameWithBlanksReachesTheViewerAsOneArgument) {
  EXPECT_EQ(vq910::commandLineOf("peruso", "MY NOTES.TXT", true), "peruso \"MY NOTES.TXT\"");
  EXPECT_EQ(vq910::commandLineOf("filefind", "A.* B.*", false), "filefind A.* B.*");
}

// A ">" typed outside quotes stays a redirection; a quote typed in the name never ends the
// quotes around it.
TEST(CommandLineOf, TheNameIsQuotedWholeAndARedirectionAfterItKept) {
  const struct {
    const char* answer;
    const char* line;
    const char* argument;  // what the program gets, as the interpreter splits the line
    const char* redirect;
  } cases[] = {
      {"README.TXT>OUT.TXT", "peruso README.TXT >OUT.TXT", "README.TXT", "OUT.TXT"},
      {"MY NOTES.TXT > \"x y\"", "peruso \"MY NOTES.TXT\" > \"x y\"", "MY NOTES.TXT", "x y"},
      {"\"MY NOTES.TXT\"", "peruso \"MY NOTES.TXT\"", "MY NOTES.TXT", ""},
      {"a\" > \"b", "peruso \"a > b\"", "a > b", ""},
      {"a\" > b", "peruso \"a > b\"", "a > b", ""},
      {"x\"y z", "peruso \"xy z\"", "xy z", ""},
  };
  for (const auto& c : cases) {
    const std::string line = vq910::commandLineOf("peruso", c.answer, true);
    EXPECT_EQ(line, c.line) << c.answer;
    const auto parsed = platform::parseCommandLine(line);
    EXPECT_EQ(platform::splitArguments(parsed.arguments), std::vector<std::string>{c.argument})
        << c.answer;
    EXPECT_EQ(parsed.redirectPath, c.redirect) << c.answer;
  }
}

TEST_F(Vq910Run, WithoutTheProgramInVqhomeTheCommandIsRefusedOnTheScreen) {
  run("key Alt+T\nkey p\ntype MAIN.PAS\nkey Enter\nsnap\nkey x\nend\n");
  const auto snap = snapsOf(last_.transcript).at(0);
  EXPECT_THAT(snap[0], HasSubstr("Bad command or file name"));
  EXPECT_THAT(snap[1], HasSubstr("Press any key to return to the menu."));
}

TEST_F(Vq910Run, ExitToDosClearsTheScreenAndEnds) {
  run("key Alt+E\nkey d\n");
  EXPECT_THAT(last_.transcript, EndsWith("exit 0\n"));
  run("key Alt+E\nkey Esc\nsnap\nend\n");  // a cancelled Exit menu changes nothing
  EXPECT_EQ(lastSnapRow(last_.transcript, 1), kBar);
  EXPECT_THAT(last_.transcript, EndsWith("exit ended\n"));
}

}  // namespace
