#include "filefind/filefind.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "testing/dos_temp_tree.h"
#include "testing/fake_machine.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr long kJuly4th2003 = 1057324078;  // 13:07:58 UTC
const std::string kDate = "07-04-03 13:07";

class FileFindTest : public ::testing::Test {
 protected:
  FileFindTest() {
    settings_.drives = tree_.drives();
    settings_.drives.map(3, other_.root());
    settings_.workingDirectory = tree_.root();
    settings_.lpt1.path = tree_.path("LPT1.PRN");
  }
  int run(const std::string& tail) {
    return vellicor_testing::runOnMachine(settings_, streams_, [&](platform::Machine& machine) {
      filefind::FILEFIND(machine, tail);
    });
  }
  // The match lines' paths, without blanks and the date.
  std::vector<std::string> listed() const {
    std::vector<std::string> paths;
    std::string output = streams_.output;
    for (std::size_t at; (at = output.find("<key>")) != std::string::npos;) output.erase(at, 5);
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
      if (line.size() < 20 || line[1] != ':' || line[2] != '\\') continue;
      line.resize(line.size() - kDate.size());
      while (!line.empty() && line.back() == ' ') line.pop_back();
      paths.push_back(line);
    }
    return paths;
  }
  void files(const std::string& folder, int count, const std::string& extension) {
    for (int i = 0; i < count; ++i) tree_.file(folder + "/f" + std::to_string(i) + extension);
  }

  vellicor_testing::TempTree tree_;   // C:
  vellicor_testing::TempTree other_;  // D:
  platform::Settings settings_;
  vellicor_testing::FakeStreams streams_;
};

TEST_F(FileFindTest, HeaderThenEveryMatchWithItsDate) {
  tree_.folder("DOCS");
  tree_.file("DOCS/README.TXT");
  tree_.touch("DOCS/README.TXT", kJuly4th2003);
  EXPECT_EQ(run("README"), 0);
  EXPECT_EQ(streams_.output, "\nREADME" + std::string(39, '-') + "\n" +
                                 "C:\\DOCS\\README.TXT      " + "  " + kDate + "\n");
}

TEST_F(FileFindTest, APatternWithoutExtensionMatchesEveryExtension) {
  for (const char* name :
       {"README", "README.TXT", "readme.markdown", "ReadMe.tar.gz", "READMEX", "README.TXT.bak"}) {
    tree_.file(name);
  }
  EXPECT_EQ(run("readme"), 0);
  std::vector<std::string> paths = listed();
  std::sort(paths.begin(), paths.end());
  // README.TXT.bak splits at its last dot into README.TXT and bak.
  EXPECT_THAT(paths, ElementsAre("C:\\README", "C:\\README.TXT", "C:\\readme.markdown"));
}

TEST_F(FileFindTest, LongNamesAndSeveralDots) {
  tree_.file("longfilename.markdown");
  tree_.file("archive.tar.gz");
  tree_.file("archive.tar");
  EXPECT_EQ(run("longfilename.markdown archive.tar.gz *.gz"), 0);
  EXPECT_THAT(listed(),
              ElementsAre("C:\\longfilename.markdown", "C:\\archive.tar.gz", "C:\\archive.tar.gz"));
}

// The order, found independently: each folder's matches in the host's order, then its
// subfolders in that order.
void expectedWalk(const std::filesystem::path& folder, const std::string& dosFolder,
                  std::vector<std::string>& out) {
  std::vector<std::filesystem::path> subfolders;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name[0] == '.') continue;
    if (name.size() > 4 && name.substr(name.size() - 4) == ".txt") out.push_back(dosFolder + name);
    if (entry.is_directory() && !entry.is_symlink()) subfolders.push_back(entry.path());
  }
  for (const auto& sub : subfolders) {
    expectedWalk(sub, dosFolder + sub.filename().string() + "\\", out);
  }
}

TEST_F(FileFindTest, FoldersMatchesBeforeTheirSubfolders) {
  for (const char* folder : {"a", "a/b", "a/b/c", "d", "d/e", "f.txt"}) tree_.folder(folder);
  for (const char* file : {"1.txt", "a/2.txt", "a/x.doc", "a/b/3.txt", "a/b/c/4.txt", "d/5.txt",
                           "d/e/6.txt", "d/e/7.txt", "8.txt", "f.txt/9.txt"}) {
    tree_.file(file);
  }
  EXPECT_EQ(run("*.txt"), 0);
  std::vector<std::string> expected;
  expectedWalk(tree_.root(), "C:\\", expected);
  EXPECT_EQ(listed(), expected);
  EXPECT_EQ(expected.size(), 10u);  // the folder f.txt is listed like a file
}

TEST_F(FileFindTest, DrivesInTurnAndTheCounterRunsOnAcrossPatterns) {
  settings_.drives.map(3, other_.root());
  for (int i = 0; i < 13; ++i) other_.file("d" + std::to_string(i) + ".bat");
  files(".", 12, ".bat");
  streams_.terminal = true;
  streams_.keys = {' '};
  EXPECT_EQ(run("D:*.BAT C:*.BAT"), 0);
  const std::string& out = streams_.output;
  const std::size_t second = out.find("\nC:*.BAT");
  const std::size_t more = out.find(" More ?\n<key>");
  ASSERT_NE(second, std::string::npos);
  ASSERT_NE(more, std::string::npos);
  EXPECT_LT(second, more);  // the 23rd match is the 10th of C:
  EXPECT_EQ(listed().size(), 25u);
  EXPECT_EQ(std::count(out.begin(), out.end(), '<'), 1);
  const std::string afterHeader = out.substr(second + 47);  // past "\n", 45 columns, "\n"
  EXPECT_EQ(afterHeader.rfind("C:\\f", 0), 0u);
}

TEST_F(FileFindTest, MorePromptKeys) {
  files(".", 30, ".txt");
  struct Case {
    std::deque<char> keys;
    std::size_t listedCount;
  };
  const Case cases[] = {{{'n'}, 23}, {{'N'}, 23}, {{27}, 23}, {{}, 23}, {{' '}, 30}, {{'x'}, 30}};
  for (const Case& c : cases) {
    streams_.output.clear();
    streams_.terminal = true;
    streams_.keys = c.keys;
    EXPECT_EQ(run("*.txt"), 0);
    EXPECT_EQ(listed().size(), c.listedCount);
    const std::size_t more = streams_.output.find(" More ?\n<key>");
    ASSERT_NE(more, std::string::npos);
    if (c.listedCount == 23) {
      EXPECT_EQ(more + 13, streams_.output.size());  // nothing after the key
    }
  }
}

TEST_F(FileFindTest, NoPausesWhenOutputIsNotATerminal) {
  files(".", 50, ".txt");
  EXPECT_EQ(run("*.txt"), 0);
  EXPECT_EQ(listed().size(), 50u);
  EXPECT_THAT(streams_.output, Not(HasSubstr("More")));
}

TEST_F(FileFindTest, PatternsWithAPathAreSkipped) {
  other_.folder("UTIL");
  other_.file("UTIL/d.com");
  tree_.file("c.com");
  EXPECT_EQ(run("D:\\UTIL\\*.COM"), 0);
  EXPECT_EQ(streams_.output, "\nD:\\UTIL\\*.COM" + std::string(32, '-') + "\n" + "\n*.COM" +
                                 std::string(40, '-') + "\n" + "C:\\c.com" + std::string(16, ' ') +
                                 streams_.output.substr(streams_.output.size() - 17));
  streams_.output.clear();
  EXPECT_EQ(run("\\UTIL\\X.COM util/c.com"), 0);  // a leading "\": no header at all
  EXPECT_EQ(streams_.output, "\nutil/c.com" + std::string(35, '-') + "\n");
}

TEST_F(FileFindTest, ABadDriveInAnyPatternStopsBeforeAnyOutput) {
  EXPECT_EQ(run("C:a D:b Q:c"), 2);
  EXPECT_EQ(streams_.output, "Bad drive specified\n");
  streams_.output.clear();
  EXPECT_EQ(run("q:*.*"), 2);
  EXPECT_EQ(streams_.output, "Bad drive specified\n");
}

TEST_F(FileFindTest, EmptyTailAndEndsOfTheTail) {
  EXPECT_EQ(run(""), 2);
  EXPECT_EQ(streams_.output, "No filename specified\n");
  streams_.output.clear();
  EXPECT_EQ(run("  "), 0);
  EXPECT_EQ(streams_.output, "");
  tree_.file("readme");
  EXPECT_EQ(run("C:. README"), 0);  // neither name nor extension: the end
  EXPECT_EQ(streams_.output, "\nC:." + std::string(42, '-') + "\n");
}

TEST_F(FileFindTest, HiddenEntriesAndLinks) {
  tree_.folder("Docs");
  tree_.folder(".git");
  tree_.file(".git/notes.txt");
  tree_.file(".notes.txt");
  tree_.file("Docs/notes.txt");
  tree_.link("Docs", "notes.txt.d");  // a link to a folder: listed, never entered
  tree_.link("Docs", "DocsLink");
  tree_.link("nothing-there", "gone.txt");
  tree_.touch("Docs", kJuly4th2003);
  tree_.touch("gone.txt", kJuly4th2003 + 86400);
  EXPECT_EQ(run("notes*.* gone.txt"), 0);
  std::vector<std::string> paths = listed();
  std::sort(paths.begin(), paths.end());
  EXPECT_THAT(paths, ElementsAre("C:\\Docs\\notes.txt", "C:\\gone.txt", "C:\\notes.txt.d"));
  EXPECT_THAT(streams_.output, HasSubstr("C:\\notes.txt.d" + std::string(10, ' ') + "  " + kDate));
  EXPECT_THAT(streams_.output, HasSubstr("C:\\gone.txt" + std::string(13, ' ') + "  07-05-03"));
}

TEST_F(FileFindTest, UnreadableFoldersArePassedOver) {
  tree_.folder("locked");
  tree_.folder("open");
  tree_.file("locked/a.txt");
  tree_.file("open/b.txt");
  chmod(tree_.root().c_str(), 0755);
  chmod(tree_.path("locked").c_str(), 0);
  // Root reads every folder: the walk runs as nobody in a child process.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        const int code = run("*.txt");
        _exit(code == 0 && listed() == std::vector<std::string>{"C:\\open\\b.txt"} ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(FileFindTest, NamesAreShownSafely) {
  tree_.file("bad\x01name.txt");
  tree_.file("\xff\x1b[2J.txt");
  tree_.file("\xc3\xa9t\xc3\xa9.txt");
  EXPECT_EQ(run("*.txt"), 0);
  std::vector<std::string> paths = listed();
  std::sort(paths.begin(), paths.end());
  EXPECT_THAT(paths, ElementsAre("C:\\??[2J.txt", "C:\\bad?name.txt", "C:\\\xc3\xa9t\xc3\xa9.txt"));
  EXPECT_THAT(streams_.output,
              HasSubstr("C:\\\xc3\xa9t\xc3\xa9.txt" + std::string(14, ' ') + "  "));
}

TEST_F(FileFindTest, AFolderPastDosPathLimitIsListedButNotEntered) {
  // "\\FOLDER01\\...\\FOLDER06" is 54 characters; with "\\FOLDER07X" 64, DOS's longest
  // folder path. Its subfolder A would be 66.
  std::string folder;
  for (int level = 1; level <= 6; ++level) {
    folder += (level > 1 ? "/" : "") + std::string("FOLDER0") + std::to_string(level);
    tree_.folder(folder);
  }
  const std::string longest = folder + "/FOLDER07X";
  tree_.folder(longest);
  tree_.folder(longest + "/A");
  tree_.file(longest + "/deep.txt");
  tree_.file(longest + "/A/deep.txt");
  tree_.touch(longest + "/deep.txt", kJuly4th2003);
  std::string dosLongest = "C:\\" + longest;
  std::replace(dosLongest.begin(), dosLongest.end(), '/', '\\');
  ASSERT_EQ(dosLongest.size(), 2u + 64u);
  EXPECT_EQ(run("deep.txt A"), 0);
  EXPECT_THAT(listed(), ElementsAre(dosLongest + "\\deep.txt", dosLongest + "\\A"));
  EXPECT_THAT(streams_.output, HasSubstr(dosLongest + "\\deep.txt  " + kDate));
}

TEST_F(FileFindTest, TheStartDriveAndBreakStateComeBack) {
  bool checked = false;
  const int code =
      vellicor_testing::runOnMachine(settings_, streams_, [&](platform::Machine& machine) {
        try {
          filefind::FILEFIND(machine, "D:*.*");
        } catch (const platform::ProgramEnd&) {
          EXPECT_EQ(machine.dos().currentDrive(), 2);
          EXPECT_FALSE(machine.dos().breakChecking());
          checked = true;
          throw;
        }
      });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(checked);
}

}  // namespace
