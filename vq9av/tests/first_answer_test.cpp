// "vq9av NAME": the name is the first answer to the prompt, as if typed; without one the
// prompt waits for the keyboard as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "header_builders.h"
#include "testing/script_run.h"
#include "testing/shell_command.h"
#include "vq9av/vq9av.h"
#include "walk_support.h"

namespace vq9av {
namespace {

using vellicor_testing::lastSnapRow;

struct FirstAnswer : ::testing::Test {
  vq9av::testing::ScratchDrive drive;
  vellicor_testing::ScriptOptions options;
  void SetUp() override {
    drive.write("ONE.ZIP",
                vq9av::testing::zipEntry(
                    {.name = "INSIDE.TXT", .compressed = 5, .original = 7, .method = 0}));
    options.environment["VELLICOR_DRIVES"] = "D=" + drive.root();
  }
  // The transcript of a run with this command tail.
  std::string run(const std::string& tail, const std::string& script) {
    return vellicor_testing::runScript(programMain, tail, script, options).transcript;
  }
};

TEST_F(FirstAnswer, ANameThatOpensIsListedAtOnce) {
  const auto listed = run("D:\\ONE.ZIP", "snap\n");
  EXPECT_EQ(lastSnapRow(listed, 4).substr(0, 15), "INSIDE.TXT     ") << listed;
  EXPECT_NE(lastSnapRow(listed, 25).find("Press the ENTER key"), std::string::npos) << listed;
  // Then the prompt again, which now waits for the keyboard.
  const auto after = run("D:\\ONE.ZIP", "key Enter\nsnap\n");
  EXPECT_NE(lastSnapRow(after, 3).find("What is the name of the archive"), std::string::npos)
      << after;
}

TEST_F(FirstAnswer, ANameThatDoesNotOpenShowsTheErrorBox) {
  for (const std::string name : {"D:\\NONE.ZIP", "D:\\ONE.EXE", "D:\\ONE.ZIP\\"}) {
    SCOPED_TRACE(name);
    const auto shown = run(name, "snap\n");
    EXPECT_NE(lastSnapRow(shown, 12).find("Unable to open the specified archive."),
              std::string::npos)
        << shown;
  }
}

TEST_F(FirstAnswer, TheNameFollowsThePromptsRules) {
  const auto trimmed = run("  D:\\ONE.ZIP  extra", "snap\n");  // the first word only
  EXPECT_EQ(lastSnapRow(trimmed, 4).substr(0, 15), "INSIDE.TXT     ") << trimmed;
  const auto ending = run("d:\\one", "snap\n");  // the walk's endings, as for a typed name
  EXPECT_EQ(lastSnapRow(ending, 4).substr(0, 15), "INSIDE.TXT     ") << ending;
  const auto refused = run("a,b", "snap\n");  // echoed, refused, asked for again
  EXPECT_NE(lastSnapRow(refused, 5).find("a,b"), std::string::npos) << refused;
  EXPECT_NE(lastSnapRow(refused, 6).find("Redo from start"), std::string::npos) << refused;
}

// From the launcher each argument comes whole: a host name with blanks is one name.
TEST_F(FirstAnswer, TheFirstArgumentWholeIsTheName) {
  std::filesystem::create_directories(drive.root() + "/dir with blanks");
  drive.write("dir with blanks/my arc.zip",
              vq9av::testing::zipEntry(
                  {.name = "BLANKS.TXT", .compressed = 5, .original = 7, .method = 0}));
  const std::vector<std::string> arguments{"D:\\dir with blanks\\my arc.zip", "ignored"};
  const platform::ProgramMain withArguments = [&](platform::Machine& machine, const std::string&) {
    programMainWithArguments(machine, arguments);
  };
  const auto listed = vellicor_testing::runScript(withArguments, "", "snap\n", options).transcript;
  EXPECT_EQ(lastSnapRow(listed, 4).substr(0, 15), "BLANKS.TXT     ") << listed;
}

// The program as a shell starts it: the quoted host name with blanks is one argument.
TEST_F(FirstAnswer, AHostNameWithBlanksOpensFromTheCommandLine) {
  const std::string binary = VELLICOR_BINARY_DIR "/vq9av/vq9av";
  if (!std::filesystem::exists(binary)) GTEST_SKIP() << "vq9av is not built";
  std::filesystem::create_directories(drive.root() + "/dir with blanks");
  drive.write("dir with blanks/my arc.zip",
              vq9av::testing::zipEntry(
                  {.name = "BLANKS.TXT", .compressed = 5, .original = 7, .method = 0}));
  drive.write("snap.script", {'s', 'n', 'a', 'p', '\n'});
  const std::string home = vellicor_testing::shellQuoted(drive.root() + "/home");
  const std::string listed = vellicor_testing::commandOutput(
      "cd " + vellicor_testing::shellQuoted(drive.root()) + " && env VELLICOR_HOME=" + home +
      " VELLICOR_SCRIPT=snap.script " + binary + " 'dir with blanks/my arc.zip' 2>&1");
  EXPECT_NE(listed.find("BLANKS.TXT"), std::string::npos) << listed;
  EXPECT_EQ(listed.find("Unable to open"), std::string::npos) << listed;
}

TEST_F(FirstAnswer, WithoutANameThePromptWaits) {
  const auto waiting = run("", "snap\n");
  EXPECT_NE(lastSnapRow(waiting, 3).find("What is the name of the archive"), std::string::npos);
  EXPECT_NE(waiting.find("cursor 5,34 on"), std::string::npos) << waiting;
  const std::string typedText =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789:\\.,";
  EXPECT_EQ(lastSnapRow(waiting, 5).find_first_of(typedText), std::string::npos) << waiting;
}

}  // namespace
}  // namespace vq9av
