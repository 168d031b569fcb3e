// A first run of an installed program links the suite's programs beside it into vqhome.

#include "platform/host/installed_programs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class InstalledPrograms : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(vqhome()); }
  fs::path vqhome() const { return folder_.path() / "drive_c/vqhome"; }
  // Makes an empty file that stands for a program and returns its full path, which is also the
  // target a link to it must have.
  fs::path place(const fs::path& folder, const std::string& name) {
    fs::create_directories(folder_.path() / folder);
    const fs::path path = folder_.path() / folder / name;
    std::ofstream(path) << "";
    return path;
  }
  vellicor_testing::TempFolder folder_{"vellicor-installed"};
};

// Only programs of the suite that are really there get a link: ls is beside the shell but foreign
// to the suite, and vq9cl belongs to it but is absent.
TEST_F(InstalledPrograms, AProgramInABinFolderLinksTheSuiteBesideIt) {
  const fs::path shell = place("usr/bin", "vq910");
  const fs::path viewer = place("usr/bin", "peruso");
  place("usr/bin", "ls");  // not one of the suite
  platform::linkInstalledPrograms(shell.string(), vqhome().string());
  EXPECT_EQ(fs::read_symlink(vqhome() / "vq910"), shell);
  EXPECT_EQ(fs::read_symlink(vqhome() / "peruso"), viewer);
  // symlink_status does not follow links, so a dangling link would be noticed too; exists() on the
  // path alone would miss it.
  EXPECT_FALSE(fs::exists(fs::symlink_status(vqhome() / "ls")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(vqhome() / "vq9cl")));  // not installed
}

// The folder here is named vq910, not bin, so nothing is linked even though another program of the
// suite lies beside the shell.
TEST_F(InstalledPrograms, AProgramOfTheBuildTreeLinksNothing) {
  const fs::path shell = place("build/vq910", "vq910");
  place("build/vq910", "peruso");
  platform::linkInstalledPrograms(shell.string(), vqhome().string());
  EXPECT_TRUE(fs::is_empty(vqhome()));
}

}  // namespace
