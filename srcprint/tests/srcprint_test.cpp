#include "srcprint/srcprint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "testing/dos_temp_tree.h"
#include "testing/fake_machine.h"

namespace {

using ::testing::HasSubstr;

const std::string kMargin = "\r\n\r\n\r\n";

class SrcprintTest : public ::testing::Test {
 protected:
  SrcprintTest() {
    settings_.drives = tree_.drives();
    settings_.workingDirectory = tree_.root();
    settings_.lpt1.kind = platform::PrinterTarget::Kind::File;
    settings_.lpt1.path = tree_.path("LPT1.PRN");
  }
  int run(std::vector<std::string> parameters) {
    return vellicor_testing::runOnMachine(settings_, streams_, [&](platform::Machine& machine) {
      srcprint::SRCPRINT(machine, parameters);
    });
  }
  std::string printed() {
    std::ifstream file(settings_.lpt1.path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  static std::string numbered(int count, const std::string& prefix = "line ") {
    std::string text;
    for (int i = 1; i <= count; ++i) text += prefix + std::to_string(i) + "\r\n";
    return text;
  }

  vellicor_testing::TempTree tree_;
  platform::Settings settings_;
  vellicor_testing::FakeStreams streams_;
};

TEST_F(SrcprintTest, PagesOf55LinesWithMarginsAndFinalFormFeed) {
  tree_.file("main.pas", numbered(56));
  EXPECT_EQ(run({"main.pas"}), 0);
  EXPECT_EQ(printed(), kMargin + numbered(55) + "\f" + kMargin + "line 56\r\n\f");
  EXPECT_EQ(streams_.output, "Printing the source code.  Please wait. \n");
}

TEST_F(SrcprintTest, LinesOver80CharactersCountTwice) {
  const std::string wide(100, 'w');
  tree_.file("main.pas", wide + "\n" + numbered(54, "n"));
  EXPECT_EQ(run({"MAIN.PAS"}), 0);
  // 2 + 53 = 55 on the first page; the 54th short line starts the second.
  EXPECT_EQ(printed(), kMargin + wide + "\r\n" + numbered(53, "n") + "\f" + kMargin + "n54\r\n\f");
}

TEST_F(SrcprintTest, IncludesReplaceTheirDirectives) {
  tree_.file("main.pas",
             "program p;\n{$I DEFS.INC}\n{$I+}\n(*$I   COMMON.PAS *)\n{$i util.inc}\nend.\n");
  tree_.file("defs.inc", "const a = 1;\n");
  tree_.file("Common.pas", "{ common }\n");
  tree_.file("util.inc", "procedure u;\n");
  EXPECT_EQ(run({"main.pas"}), 0);
  EXPECT_EQ(printed(), kMargin +
                           "program p;\r\nconst a = 1;\r\n{$I+}\r\n{ common }\r\nprocedure u;\r\n"
                           "end.\r\n\f");
}

TEST_F(SrcprintTest, MissingIncludeAndIfdefPrintTheErrorLine) {
  tree_.file("main.pas", "{$IFDEF DEBUG}\n{$I nothere.inc}\nx\n");
  EXPECT_EQ(run({"main.pas"}), 0);
  EXPECT_EQ(printed(), kMargin +
                           " Error:  Include file not found (FDEF)\r\n"
                           " Error:  Include file not found (nothere.inc)\r\nx\r\n\f");
}

TEST_F(SrcprintTest, NestedIncludesResolveFromTheCurrentFolder) {
  tree_.folder("src");
  tree_.folder("inc");
  tree_.file("src/main.pas", "a\n{$I INC\\ONE.INC}\nd\n");
  tree_.file("inc/one.inc", "b\n{$I inc/two.inc}\n");
  tree_.file("inc/two.inc", "c");
  EXPECT_EQ(run({"src/main.pas"}), 0);
  EXPECT_EQ(printed(), kMargin + "a\r\nb\r\nc\r\nd\r\n\f");
}

// Not found as written, an include is looked for beside the file that includes it, at
// every depth; one found as written is taken as written.
TEST_F(SrcprintTest, AnIncludeIsAlsoLookedForBesideTheFileThatIncludesIt) {
  tree_.folder("src");
  tree_.folder("src/lib");
  tree_.file("src/hello.pas", "a\n{$I inc1.pas}\n{$I lib\\deep.inc}\n{$I here.inc}\ne\n");
  tree_.file("src/inc1.pas", "b\n");
  tree_.file("src/lib/deep.inc", "c\n{$I deeper.inc}\n");
  tree_.file("src/lib/deeper.inc", "d\n");
  tree_.file("here.inc", "current folder\n");
  tree_.file("src/here.inc", "beside\n");
  EXPECT_EQ(run({"src/hello.pas"}), 0);
  EXPECT_EQ(printed(), kMargin + "a\r\nb\r\nc\r\nd\r\ncurrent folder\r\ne\r\n\f");
}

TEST_F(SrcprintTest, AFileThatIncludesItselfEndsWhereFilesRunOut) {
  tree_.file("main.pas", "top\n{$I ring.inc}\nbottom\n");
  tree_.file("ring.inc", "r\n{$I RING.INC}\n");
  EXPECT_EQ(run({"main.pas"}), 0);
  // The main file and 14 rings hold the 15 files that can be open; the 15th ring fails.
  std::string ring;
  for (int i = 0; i < platform::Dos::kMaxOpenFiles - 1; ++i) ring += "r\r\n";
  EXPECT_EQ(printed(), kMargin + "top\r\n" + ring +
                           " Error:  Include files nested too deep (RING.INC)\r\nbottom\r\n\f");
}

TEST_F(SrcprintTest, NameIsAskedForWhenNoneIsGiven) {
  tree_.file("asked.pas", "x\n");
  streams_.lines.push_back("ASKED.PAS");
  EXPECT_EQ(run({}), 0);
  EXPECT_EQ(streams_.output, "Enter filename: Printing the source code.  Please wait. \n");
  EXPECT_EQ(printed(), kMargin + "x\r\n\f");
}

TEST_F(SrcprintTest, MissingOrEmptyNameEndsWithCode1AndPrintsNothing) {
  EXPECT_EQ(run({"none.pas"}), 1);
  EXPECT_EQ(streams_.output, "The file was not found.\n");
  streams_.output.clear();
  streams_.lines.push_back("");
  EXPECT_EQ(run({}), 1);
  EXPECT_EQ(streams_.output, "Enter filename: The file was not found.\n");
  streams_.output.clear();
  EXPECT_EQ(run({}), 1);  // end of input
  EXPECT_EQ(streams_.output, "Enter filename: The file was not found.\n");
  tree_.folder("adir");
  EXPECT_EQ(run({"adir"}), 1);
  EXPECT_EQ(access(settings_.lpt1.path.c_str(), F_OK), -1);
}

TEST_F(SrcprintTest, FurtherParametersAreIgnoredAndBlanksInNamesWork) {
  tree_.file("my file.pas", "x\n");
  EXPECT_EQ(run({"my file.pas", "other"}), 0);
  EXPECT_EQ(printed(), kMargin + "x\r\n\f");
}

TEST_F(SrcprintTest, BytesGoOutAsRead) {
  const std::string odd("tab\there\x01\xff\xb3\xc4", 12);
  tree_.file("main.pas", odd + "\r" + std::string(130, 'z') + "\n");
  EXPECT_EQ(run({"main.pas"}), 0);
  EXPECT_EQ(printed(), kMargin + odd + "\r\n" + std::string(126, 'z') + "\r\n\f");
}

TEST_F(SrcprintTest, PrintingAppendsToTheFile) {
  tree_.file("LPT1.PRN", "before");
  tree_.file("main.pas", "x\n");
  EXPECT_EQ(run({"main.pas"}), 0);
  EXPECT_EQ(printed(), "before" + kMargin + "x\r\n\f");
}

TEST_F(SrcprintTest, AFullPrinterStopsWithTheErrorNumber) {
  tree_.file("main.pas", "x\n");
  settings_.lpt1.path = "/dev/full";
  EXPECT_EQ(run({"main.pas"}), 29);
  EXPECT_EQ(streams_.output, "Error 29 (Device fault) writing to the printer.\n");
}

TEST_F(SrcprintTest, APrintCommandThatFailsStopsWithTheErrorNumber) {
  tree_.file("main.pas", "x\n");
  settings_.lpt1.kind = platform::PrinterTarget::Kind::Command;
  settings_.lpt1.argv = {"false"};
  EXPECT_EQ(run({"main.pas"}), 29);
  EXPECT_THAT(streams_.output, HasSubstr("Error 29 (Device fault) writing to the printer.\n"));
  streams_.output.clear();
  settings_.lpt1.argv = {"no-such-print-command-here"};
  EXPECT_EQ(run({"main.pas"}), 21);
  EXPECT_EQ(streams_.output, "Error 21 (Disk not ready) writing to the printer.\n");
}

// A FIFO that no program reads and a command that never reads: the BIOS printer time-out.
TEST_F(SrcprintTest, APrinterThatTakesNothingStopsWithTheTimeOut) {
  tree_.file("main.pas", "x\n");
  ASSERT_EQ(mkfifo(tree_.path("fifo").c_str(), 0600), 0);
  settings_.lpt1.timeoutSeconds = 1;
  const platform::PrinterTarget targets[] = {
      {platform::PrinterTarget::Kind::File, tree_.path("fifo"), {}, 1},
      {platform::PrinterTarget::Kind::Command, "", {"/bin/sleep", "100"}, 1},
  };
  for (const platform::PrinterTarget& target : targets) {
    settings_.lpt1 = target;
    streams_.output.clear();
    EXPECT_EQ(run({"main.pas"}), 21);
    EXPECT_THAT(streams_.output, HasSubstr("Error 21 (Disk not ready) writing to the printer.\n"));
  }
}

TEST_F(SrcprintTest, APrintCommandReceivesTheBytes) {
  tree_.file("main.pas", "x\n");
  settings_.lpt1.kind = platform::PrinterTarget::Kind::Command;
  settings_.lpt1.argv = {"sh", "-c", "cat > '" + tree_.path("piped.out") + "'"};
  EXPECT_EQ(run({"main.pas"}), 0);
  std::ifstream file(tree_.path("piped.out"), std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), kMargin + "x\r\n\f");
}

}  // namespace
