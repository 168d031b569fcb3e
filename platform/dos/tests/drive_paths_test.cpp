/*
 * Checks how DOS paths on mapped drives turn into host files on a real temporary folder. The
 * fixture makes a small tree with SetUp, and each test calls makeDos for a Dos of its own, then
 * compares host paths or DOS error codes. Lookups come first, then paths relative to a current
 * directory, then reading by handle, and last a name that appears between two lookups. The tree
 * needs a host file system that tells upper from lower case.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "platform/dos/dos.h"
#include "testing/temp_folder.h"

namespace {

class DrivePathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mkdir((root_ + "/Docs").c_str(), 0755);
    std::ofstream(root_ + "/Docs/ReadMe.md") << "hello\n";
    // Differs from ReadMe.md in case alone, so a lookup must prefer the exact spelling to reach
    // either one.
    std::ofstream(root_ + "/Docs/readme.MD") << "second\n";
    std::ofstream(root_ + "/Docs/notes.txt") << "x\n";
  }
  platform::Dos makeDos() {
    platform::DriveMap map;
    // Drives count from 0 for A:, so 2 is C: and 25 is Z:.
    map.map(2, root_);
    map.map(25, "/");
    return platform::Dos(map);
  }
  // Must stay above root_, which is initialised from it in order of declaration.
  vellicor_testing::TempFolder folder_{"vellicor-paths"};
  std::string root_ = folder_.string();
};

TEST_F(DrivePathsTest, ComponentsResolveWithoutRegardToCaseExactFirst) {
  platform::Dos dos = makeDos();
  EXPECT_EQ(*dos.existingHostPath("C:\\DOCS\\NOTES.TXT"), root_ + "/Docs/notes.txt");
  EXPECT_EQ(*dos.existingHostPath("c:/docs/readme.MD"), root_ + "/Docs/readme.MD");
  EXPECT_EQ(*dos.existingHostPath("C:\\Docs\\ReadMe.md"), root_ + "/Docs/ReadMe.md");
  // A missing last part gives FileNotFound, a missing folder before it PathNotFound.
  EXPECT_EQ(dos.existingHostPath("C:\\DOCS\\NONE.TXT").error(), platform::DosError::FileNotFound);
  EXPECT_EQ(dos.existingHostPath("C:\\NODIR\\X").error(), platform::DosError::PathNotFound);
  EXPECT_EQ(dos.existingHostPath("Q:\\X").error(), platform::DosError::InvalidDrive);
}

// The lookup folds case as the wildcards do: beyond ASCII, but never onto ASCII letters.
TEST_F(DrivePathsTest, LettersBeyondAsciiFoldAsInWildcards) {
  std::ofstream(root_ + "/Docs/\xc3\xa4rger.txt") << "x\n";  // ärger
  std::ofstream(root_ +
                "/Docs/stra\xc3\x9f"
                "e")
      << "x\n";                                          // straße
  std::ofstream(root_ + "/Docs/\xe2\x84\xaa") << "x\n";  // the Kelvin sign
  platform::Dos dos = makeDos();
  EXPECT_EQ(*dos.existingHostPath("C:\\DOCS\\\xc3\x84RGER.TXT"), root_ + "/Docs/\xc3\xa4rger.txt");
  EXPECT_TRUE(platform::wildcardMatch("\xc3\x84RGER.TXT", "\xc3\xa4rger.txt"));
  EXPECT_EQ(*dos.existingHostPath("C:\\DOCS\\STRA\xe1\xba\x9e"
                                  "E"),
            root_ +
                "/Docs/stra\xc3\x9f"
                "e");
  EXPECT_TRUE(
      platform::wildcardMatch("STRA\xe1\xba\x9e"
                              "E",
                              "stra\xc3\x9f"
                              "e"));
  EXPECT_EQ(dos.existingHostPath("C:\\DOCS\\K").error(), platform::DosError::FileNotFound);
  EXPECT_FALSE(platform::wildcardMatch("K", "\xe2\x84\xaa"));
}

TEST_F(DrivePathsTest, RelativePathsFollowTheCurrentDirectory) {
  platform::Dos dos = makeDos();
  // Z: is the host's root and holds this folder too, yet C: is the drive expected.
  dos.setCurrentFromHost(root_ + "/Docs");
  EXPECT_EQ(dos.currentDrive(), 2);
  EXPECT_EQ(*dos.currentDirectory(2), "Docs");
  EXPECT_EQ(*dos.existingHostPath("NOTES.TXT"), root_ + "/Docs/notes.txt");
  EXPECT_EQ(*dos.existingHostPath("..\\DOCS\\NOTES.TXT"), root_ + "/Docs/notes.txt");
  // The first ".." goes from Docs to the root of C:, and the second has nowhere to go.
  EXPECT_EQ(dos.existingHostPath("..\\..\\X").error(), platform::DosError::PathNotFound);
  EXPECT_EQ(*dos.existingHostPath("Z:\\ETC"), "/etc");
}

TEST_F(DrivePathsTest, FilesReadAndSeekByHandle) {
  platform::Dos dos = makeDos();
  auto handle = dos.open("C:\\DOCS\\NOTES.TXT", platform::OpenMode::Read);
  ASSERT_TRUE(handle.ok());
  char buffer[8] = {};
  // Eight bytes are asked for, but the file holds two, so the count is 2 and no error.
  EXPECT_EQ(*dos.read(*handle, buffer, sizeof buffer), 2u);
  EXPECT_EQ(std::string(buffer, 2), "x\n");
  EXPECT_EQ(*dos.seek(*handle, 1, platform::SeekOrigin::Start), 1);
  EXPECT_EQ(dos.close(*handle), platform::DosError::None);
  EXPECT_EQ(dos.close(*handle), platform::DosError::InvalidHandle);
  EXPECT_EQ(dos.open("C:\\DOCS", platform::OpenMode::Read).error(),
            platform::DosError::AccessDenied);
}

TEST_F(DrivePathsTest, FifosAndDevicesAreRefusedAtOnceNotWaitedOn) {
  platform::Dos dos = makeDos();
  // A plain open of a FIFO for reading blocks until a writer comes, and none does here.
  ASSERT_EQ(mkfifo((root_ + "/Docs/pipe").c_str(), 0644), 0);
  EXPECT_EQ(dos.open("C:\\DOCS\\PIPE", platform::OpenMode::Read).error(),
            platform::DosError::AccessDenied);
  EXPECT_EQ(dos.open("Z:\\DEV\\ZERO", platform::OpenMode::Read).error(),
            platform::DosError::AccessDenied);
}

TEST_F(DrivePathsTest, ANameCreatedJustAfterALookupIsFoundWithoutRegardToCase) {
  platform::Dos dos = makeDos();
  EXPECT_FALSE(dos.exists("C:\\DOCS\\NEW.TXT"));
  // The miss above must not be remembered: a folder listing kept from it would lack New.txt.
  std::ofstream(root_ + "/Docs/New.txt") << "y\n";
  EXPECT_EQ(*dos.existingHostPath("C:\\DOCS\\NEW.TXT"), root_ + "/Docs/New.txt");
}

}  // namespace
