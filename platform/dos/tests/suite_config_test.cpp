#include "platform/dos/suite_config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testing/temp_folder.h"

namespace {

struct ConfigCase {
  const char* contents;  // nullptr: no file
  platform::DosError error;
  std::optional<std::string> line;
};

TEST(SuiteConfig, TheFirstLineWholeOrWhyThereIsNone) {
  const ConfigCase cases[] = {
      {nullptr, platform::DosError::FileNotFound, std::nullopt},
      {"", platform::DosError::None, std::nullopt},
      {"\xEF\xBB\xBF", platform::DosError::None, std::nullopt},
      {"\r\n", platform::DosError::None, std::string()},
      {"C", platform::DosError::None, std::string("C")},
      {"D\r\nsecond line\r\n", platform::DosError::None, std::string("D")},
      {"\xEF\xBB\xBF"
       "E\n",
       platform::DosError::None, std::string("E")},
      {"a longer first line\rnext", platform::DosError::None, std::string("a longer first line")},
  };
  for (const ConfigCase& c : cases) {
    vellicor_testing::TempFolder home("vellicor-config");
    if (c.contents) std::ofstream(home.path() / "VQ9.CFG", std::ios::binary) << c.contents;
    platform::DriveMap drives;
    drives.map(platform::kDriveC, home.string());
    platform::Dos dos(drives);
    const auto read = platform::readSuiteConfigLine(dos);
    const std::string shown = c.contents ? c.contents : "(no file)";
    EXPECT_EQ(read.error(), c.error) << shown;
    if (read) {
      EXPECT_EQ(*read, c.line) << shown;
    }
  }
}

// A huge first line (a file of one line of 100,000 bytes) is cut at the bound.
TEST(SuiteConfig, AHugeFirstLineIsReadOnlyUpToTheBound) {
  vellicor_testing::TempFolder home("vellicor-config");
  const std::string longLine(100'000, 'D');
  std::ofstream(home.path() / "VQ9.CFG", std::ios::binary) << longLine << "\r\nC\r\n";
  platform::DriveMap drives;
  drives.map(platform::kDriveC, home.string());
  platform::Dos dos(drives);
  const auto read = platform::readSuiteConfigLine(dos);
  ASSERT_TRUE(read && *read);
  EXPECT_EQ(**read, longLine.substr(0, platform::kSuiteConfigLineLimit));
}

}  // namespace
