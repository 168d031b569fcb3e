// Real Pascal sources of the fpc-source package, printed and checked by an independent
// script that expands the includes itself and pages the lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "srcprint/srcprint.h"
#include "testing/dos_temp_tree.h"
#include "testing/fake_machine.h"

namespace {

namespace fs = std::filesystem;

// The first fpc-source tree that holds this file, or "".
std::string fpcSource(const std::string& relative) {
  const fs::path base = "/usr/share/fpcsrc";
  std::error_code error;
  if (!fs::is_directory(base, error)) return "";
  for (const auto& version : fs::directory_iterator(base, error)) {
    const fs::path candidate = version.path() / relative;
    if (fs::is_regular_file(candidate, error)) return candidate.string();
  }
  return "";
}

std::string runChecker(const std::string& folder, const std::string& main,
                       const std::string& printed, int& status) {
  const std::string command = "python3 '" VELLICOR_SOURCE_DIR
                              "/srcprint/tests/check_listing.py' '" +
                              folder + "' '" + main + "' '" + printed + "'";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) output += buffer;
  status = pipe ? pclose(pipe) : -1;
  return output;
}

struct Unit {
  const char* name;
  const char* path;  // below the fpc-source tree
  int minIncludes;   // expanded includes, nested ones counted
};

// Test names and GetParam() print the unit as its name and path, not as raw bytes.
void PrintTo(const Unit& unit, std::ostream* out) {
  *out << unit.name << " (" << unit.path << ")";
}

const Unit kUnits[] = {
    {"jwalm", "packages/winunits-jedi/src/jwalm.pas", 60},
    {"matrix", "packages/rtl-extra/src/inc/matrix.pp", 18},
};

TEST(FpcPeerUnit, PrintsAsItsNameAndPath) {
  EXPECT_EQ(::testing::PrintToString(kUnits[1]), "matrix (packages/rtl-extra/src/inc/matrix.pp)");
}

class FpcPeerTest : public ::testing::TestWithParam<Unit> {};

TEST_P(FpcPeerTest, EveryIncludeExpandedAndPagesOf55Lines) {
  const std::string source = fpcSource(GetParam().path);
  if (source.empty()) GTEST_SKIP() << "fpc-source is not installed";
  const fs::path file(source);
  vellicor_testing::TempTree tree;
  platform::Settings settings;
  settings.drives = tree.drives();  // the sources are on Z:, the host's root
  settings.workingDirectory = file.parent_path().string();
  settings.lpt1.kind = platform::PrinterTarget::Kind::File;
  settings.lpt1.path = tree.path("LPT1.PRN");
  vellicor_testing::FakeStreams streams;
  const int code = vellicor_testing::runOnMachine(
      settings, streams,
      [&](platform::Machine& machine) { srcprint::SRCPRINT(machine, {file.filename().string()}); });
  ASSERT_EQ(code, 0) << streams.output;
  int status = 0;
  const std::string report =
      runChecker(file.parent_path().string(), file.filename().string(), settings.lpt1.path, status);
  EXPECT_EQ(status, 0) << report;
  int includes = 0, pages = 0;
  ASSERT_EQ(std::sscanf(report.c_str(), "includes=%d pages=%d", &includes, &pages), 2) << report;
  EXPECT_GE(includes, GetParam().minIncludes);
  EXPECT_GT(pages, 10);
}

INSTANTIATE_TEST_SUITE_P(Units, FpcPeerTest, ::testing::ValuesIn(kUnits),
                         [](const ::testing::TestParamInfo<Unit>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
