// An installed program links the suite's programs beside it into vqhome where a link is
// missing or leads nowhere, and leaves everything else there alone.

#include "platform/host/installed_programs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class InstalledPrograms : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(vqhome()); }
  fs::path vqhome() const { return folder_.path() / "drive_c/vqhome"; }
  fs::path place(const fs::path& folder, const std::string& name) {
    fs::create_directories(folder_.path() / folder);
    const fs::path path = folder_.path() / folder / name;
    std::ofstream(path) << "";
    return path;
  }
  vellicor_testing::TempFolder folder_{"vellicor-installed"};
};

TEST_F(InstalledPrograms, AProgramInABinFolderLinksTheSuiteBesideIt) {
  const fs::path shell = place("usr/bin", "vq910");
  const fs::path viewer = place("usr/bin", "peruso");
  place("usr/bin", "ls");  // not one of the suite
  platform::linkInstalledPrograms(shell.string(), vqhome().string());
  EXPECT_EQ(fs::read_symlink(vqhome() / "vq910"), shell);
  EXPECT_EQ(fs::read_symlink(vqhome() / "peruso"), viewer);
  EXPECT_FALSE(fs::exists(fs::symlink_status(vqhome() / "ls")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(vqhome() / "vq9cl")));  // not installed
}

TEST_F(InstalledPrograms, DanglingLinksAreMendedAndEverythingElseStays) {
  const fs::path shell = place("new/bin", "vq910");
  place("new/bin", "peruso");
  const fs::path finder = place("new/bin", "filefind");
  place("new/bin", "srcprint");
  const fs::path elsewhere = place("other", "srcprint");
  fs::create_symlink(folder_.path() / "moved/bin/vq910", vqhome() / "vq910");  // leads nowhere
  std::ofstream(vqhome() / "peruso") << "a user's own file";
  fs::create_symlink(elsewhere, vqhome() / "srcprint");  // a link that leads to a file
  platform::linkInstalledPrograms(shell.string(), vqhome().string());
  EXPECT_EQ(fs::read_symlink(vqhome() / "vq910"), shell);
  EXPECT_EQ(fs::read_symlink(vqhome() / "filefind"), finder);  // was missing
  EXPECT_FALSE(fs::is_symlink(vqhome() / "peruso"));
  std::ifstream own(vqhome() / "peruso");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(own), {}), "a user's own file");
  EXPECT_EQ(fs::read_symlink(vqhome() / "srcprint"), elsewhere);
}

TEST_F(InstalledPrograms, TheSuitesNamesAreKnown) {
  for (const char* name : {"vq910", "vq9cl", "vq9wc", "peruso", "filefind"})
    EXPECT_TRUE(platform::isSuiteProgram(name));
  for (const char* name : {"vq9xx", "VQ910", "ls", ""})
    EXPECT_FALSE(platform::isSuiteProgram(name)) << name;
}

TEST_F(InstalledPrograms, AProgramOfTheBuildTreeLinksNothing) {
  const fs::path shell = place("build/vq910", "vq910");
  place("build/vq910", "peruso");
  platform::linkInstalledPrograms(shell.string(), vqhome().string());
  EXPECT_TRUE(fs::is_empty(vqhome()));
}

}  // namespace
