// Every program answers --help and --version as its only argument like a Linux command,
// before anything else starts: on standard output, exit code 0, no screen, no drive C:.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/shell_command.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

struct Answer {
  int exitCode = -1;
  std::string out;
};

// Runs the program with its standard input empty and no terminal, in a home that does not
// exist yet.
Answer run(const std::string& program, const std::string& arguments, const fs::path& home) {
  const fs::path path = fs::path(VELLICOR_BINARY_DIR) / program / program;
  const std::string command = "cd " + home.parent_path().string() + " && env -u VELLICOR_SCRIPT" +
                              " VELLICOR_HOME=" + home.string() + " " + path.string() + " " +
                              arguments + " </dev/null 2>/dev/null";
  Answer answer;
  answer.out = vellicor_testing::commandOutput(command, &answer.exitCode);
  return answer;
}

// The suite's programs, as programs.txt lists them (the build passes them in).
std::vector<std::string> suitePrograms() {
  std::vector<std::string> names;
  std::istringstream words(VELLICOR_PROGRAMS);
  for (std::string name; words >> name;) names.push_back(name);
  return names;
}

class EveryProgram : public ::testing::TestWithParam<std::string> {
 protected:
  vellicor_testing::TempFolder folder_;
  fs::path home() const { return folder_.path() / "home"; }
};

TEST_P(EveryProgram, HelpGivesItsUseOnStandardOutputAndStartsNothing) {
  const std::string name = GetParam();
  const Answer answer = run(name, "--help", home());
  EXPECT_EQ(answer.exitCode, 0);
  EXPECT_THAT(answer.out, StartsWith("Usage: " + name));
  EXPECT_THAT(answer.out, HasSubstr("Exit status:"));
  EXPECT_THAT(answer.out, HasSubstr("VELLICOR_"));
  EXPECT_FALSE(fs::exists(home())) << "drive C: made";
  // Short enough for an 80-column terminal without a wrap.
  std::istringstream lines(answer.out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

// The first usage line is the first form of the manual page's SYNOPSIS (as man shows it;
// the page writes arguments in italics, the usage line in capitals), so neither can miss an
// argument the other has.
TEST_P(EveryProgram, HelpsUsageLineIsTheManualPagesSynopsis) {
  const Answer answer = run(GetParam(), "--help", home());
  const std::string usage = answer.out.substr(0, answer.out.find('\n'));
  ASSERT_THAT(usage, StartsWith("Usage: "));
  const fs::path page = fs::path(VELLICOR_SOURCE_DIR) / "man" / (std::string(GetParam()) + ".1");
  std::string synopsis =
      vellicor_testing::commandOutput("MANWIDTH=250 man -l --nh --nj " + page.string() +
                                      " 2>/dev/null | col -b | sed -n '/^SYNOPSIS/{n;p;q}'");
  synopsis = synopsis.substr(synopsis.find_first_not_of(' '));
  synopsis = synopsis.substr(0, synopsis.find_last_not_of(" \n") + 1);
  auto upper = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  };
  EXPECT_EQ(upper(usage.substr(7)), upper(synopsis)) << page;
}

TEST_P(EveryProgram, VersionGivesTheNameAndTheSuitesVersion) {
  const std::string name = GetParam();
  const Answer answer = run(name, "--version", home());
  EXPECT_EQ(answer.exitCode, 0);
  EXPECT_EQ(answer.out, name + " (Vellicor) " VELLICOR_VERSION "\nLicense MIT\n");
  EXPECT_FALSE(fs::exists(home())) << "drive C: made";
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgram, ::testing::ValuesIn(suitePrograms()),
                         [](const auto& info) { return info.param; });

// With another argument beside it, --help is an ordinary argument: here a file name.
TEST(OtherArguments, KeepTheirMeaning) {
  vellicor_testing::TempFolder folder;
  const Answer answer = run("srcprint", "--help more", folder.path() / "home");
  EXPECT_EQ(answer.exitCode, 1);
  EXPECT_THAT(answer.out, HasSubstr("The file was not found."));
}

// A file named --help is still reachable, through a longer path.
TEST(OtherArguments, AFileNamedHelpIsReachedThroughALongerPath) {
  const fs::path peruso = fs::path(VELLICOR_BINARY_DIR) / "peruso" / "peruso";
  vellicor_testing::TempFolder folder;
  const fs::path driveC = folder.path() / "home" / "drive_c";
  fs::create_directories(driveC / "vqhome");
  std::ofstream(driveC / "vq9.cfg") << "C\r\n";
  std::ofstream(driveC / "--help") << "the text of the file named --help\r\n";
  const std::string command =
      "cd " + driveC.string() + " && printf 'snap\\nend\\n' | env" +
      " VELLICOR_SCRIPT=- VELLICOR_HOME=" + (folder.path() / "home").string() + " " +
      peruso.string() + " '.\\--help' 2>/dev/null";
  const std::string out = vellicor_testing::commandOutput(command);
  EXPECT_THAT(out, HasSubstr("the text of the file named --help"));
  EXPECT_THAT(out, Not(HasSubstr("Usage:")));
}

}  // namespace
