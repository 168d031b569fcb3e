/*
 * Checks the DOS calls that change folders, files and attributes against a real temporary tree on
 * the host. Each test gets a fresh tree and a Dos object whose drives point into it, acts through
 * DOS paths in mixed case, and then looks at the result from the host's side with stat, access or
 * a stream. Much of it pins down which DOS error a refusal gives, since one kind of failure can
 * have several plausible codes. The last test compares the reported disk size with statvfs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/dos/dos.h"
#include "testing/dos_temp_tree.h"

namespace {

using platform::DosError;
using platform::kAttrArchive;
using platform::kAttrDirectory;
using platform::kAttrHidden;
using platform::kAttrReadOnly;

class DosDirectoriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.folder("Docs");
    tree_.folder("Docs/Full");
    tree_.file("Docs/Full/x.txt");
    tree_.file("Docs/plain.txt");
    tree_.file("Docs/locked.txt");
    // With no write bit left, this file is the one that shows up as read-only.
    chmod(tree_.path("Docs/locked.txt").c_str(), 0444);
    tree_.file("Docs/.profile");
  }
  mode_t modeOf(const std::string& relative) {
    struct stat info;
    stat(tree_.path(relative).c_str(), &info);
    return info.st_mode & 0777;
  }
  vellicor_testing::TempTree tree_;
  // Must stay below tree_: members are built in the order of declaration, and this initializer
  // calls tree_.drives().
  platform::Dos dos_{tree_.drives()};
};

TEST_F(DosDirectoriesTest, AttributesOfHostEntries) {
  EXPECT_EQ(*dos_.getAttributes("C:\\DOCS\\PLAIN.TXT"), kAttrArchive);
  EXPECT_EQ(*dos_.getAttributes("C:\\DOCS\\LOCKED.TXT"), kAttrArchive | kAttrReadOnly);
  EXPECT_EQ(*dos_.getAttributes("C:\\DOCS\\.PROFILE"), kAttrArchive | kAttrHidden);
  EXPECT_EQ(*dos_.getAttributes("C:\\DOCS"), kAttrDirectory);
  EXPECT_EQ(*dos_.getAttributes("C:\\"), kAttrDirectory);
  // The error tells how far the path led: only the last name is missing here, while in the next
  // line the folder itself is.
  EXPECT_EQ(dos_.getAttributes("C:\\DOCS\\NONE").error(), DosError::FileNotFound);
  EXPECT_EQ(dos_.getAttributes("C:\\NONE\\X").error(), DosError::PathNotFound);
}

TEST_F(DosDirectoriesTest, SetAttributesChangesTheWritePermission) {
  EXPECT_EQ(dos_.setAttributes("C:\\DOCS\\PLAIN.TXT", kAttrReadOnly | kAttrArchive),
            DosError::None);
  // No write bit may remain for owner, group or others.
  EXPECT_EQ(modeOf("Docs/plain.txt") & 0222, 0u);
  EXPECT_EQ(*dos_.getAttributes("C:\\DOCS\\PLAIN.TXT"), kAttrArchive | kAttrReadOnly);
  EXPECT_EQ(dos_.setAttributes("C:\\DOCS\\LOCKED.TXT", 0), DosError::None);  // A: ignored
  // Clearing read-only turns 0444 into 0644, so writing comes back for the owner alone.
  EXPECT_EQ(modeOf("Docs/locked.txt"), 0644u);
  // A dot name is hidden by its name; a name without a dot cannot become hidden.
  EXPECT_EQ(dos_.setAttributes("C:\\DOCS\\.PROFILE", kAttrHidden | kAttrReadOnly), DosError::None);
  // Leaving the hidden bit out asks for a visible dot file, which the name rules out, so the call
  // is refused and not silently ignored.
  EXPECT_EQ(dos_.setAttributes("C:\\DOCS\\.PROFILE", kAttrReadOnly), DosError::AccessDenied);
  EXPECT_EQ(dos_.setAttributes("C:\\DOCS\\PLAIN.TXT", kAttrHidden), DosError::AccessDenied);
  EXPECT_EQ(dos_.setAttributes("C:\\DOCS\\PLAIN.TXT", kAttrDirectory), DosError::AccessDenied);
  EXPECT_EQ(dos_.setAttributes("C:\\DOCS\\NONE", 0), DosError::FileNotFound);
}

TEST_F(DosDirectoriesTest, MakeAndRemoveFolders) {
  EXPECT_EQ(dos_.makeDirectory("C:\\DOCS\\NEW"), DosError::None);
  EXPECT_EQ(modeOf("Docs/NEW") & 0700, 0700u);
  // The lookup ignores case, so "new" meets the folder NEW made above.
  EXPECT_EQ(dos_.makeDirectory("C:\\docs\\new"), DosError::AccessDenied);  // exists
  EXPECT_EQ(dos_.makeDirectory("C:\\NONE\\NEW"), DosError::PathNotFound);
  EXPECT_EQ(dos_.makeDirectory(""), DosError::PathNotFound);
  EXPECT_EQ(dos_.removeDirectory("C:\\DOCS\\FULL"), DosError::AccessDenied);  // not empty
  // A file in place of a folder counts as a bad path, unlike the full folder above, which is
  // refused with AccessDenied.
  EXPECT_EQ(dos_.removeDirectory("C:\\DOCS\\PLAIN.TXT"), DosError::PathNotFound);
  EXPECT_EQ(dos_.removeDirectory("C:\\DOCS\\NEW"), DosError::None);
  EXPECT_EQ(access(tree_.path("Docs/NEW").c_str(), F_OK), -1);
  EXPECT_EQ(dos_.removeDirectory("C:\\DOCS\\NEW"), DosError::PathNotFound);
  ASSERT_EQ(dos_.changeDirectory("C:\\DOCS\\FULL"), DosError::None);
  // The folder still holds x.txt, yet the answer is CurrentDirectory: that error takes precedence
  // over the one for a folder that is not empty.
  EXPECT_EQ(dos_.removeDirectory("C:\\DOCS\\FULL"), DosError::CurrentDirectory);
  EXPECT_EQ(dos_.removeDirectory("."), DosError::CurrentDirectory);
}

TEST_F(DosDirectoriesTest, DeleteFilesButNotReadOnlyOnesOrFolders) {
  EXPECT_EQ(dos_.deleteFile("C:\\DOCS\\plain.TXT"), DosError::None);
  EXPECT_EQ(access(tree_.path("Docs/plain.txt").c_str(), F_OK), -1);
  EXPECT_EQ(dos_.deleteFile("C:\\DOCS\\PLAIN.TXT"), DosError::FileNotFound);
  EXPECT_EQ(dos_.deleteFile("C:\\DOCS\\LOCKED.TXT"), DosError::AccessDenied);
  EXPECT_EQ(dos_.deleteFile("C:\\DOCS\\FULL"), DosError::AccessDenied);
  EXPECT_EQ(dos_.deleteFile("C:\\DOCS\\*.*"), DosError::FileNotFound);  // no wildcards
  EXPECT_EQ(dos_.deleteFile("Q:\\X"), DosError::InvalidDrive);
}

// On Linux root may write a file whatever its permission bits say, so the refusal cannot be left
// to the host's open; the mode bits themselves have to decide.
TEST_F(DosDirectoriesTest, AFileWithoutAWriteBitIsNotWrittenEvenByRoot) {
  tree_.file("Docs/kept.txt", "kept");
  chmod(tree_.path("Docs/kept.txt").c_str(), 0444);
  for (const platform::OpenMode mode : {platform::OpenMode::Write, platform::OpenMode::ReadWrite}) {
    EXPECT_EQ(dos_.open("C:\\DOCS\\KEPT.TXT", mode).error(), DosError::AccessDenied);
  }
  EXPECT_EQ(dos_.create("C:\\DOCS\\KEPT.TXT").error(), DosError::AccessDenied);
  const platform::DosResult<int> reading =
      dos_.open("C:\\DOCS\\KEPT.TXT", platform::OpenMode::Read);
  ASSERT_TRUE(reading.ok());
  char bytes[8] = {};
  // The four bytes of "kept" show that the refused create did not truncate the file first.
  EXPECT_EQ(*dos_.read(*reading, bytes, sizeof bytes), 4u);  // still whole
  dos_.close(*reading);
}

TEST_F(DosDirectoriesTest, ReplaceFileRenamesOverTheOldOneInOneStep) {
  tree_.file("Docs/new.tmp", "new");
  EXPECT_EQ(dos_.replaceFile("C:\\DOCS\\NEW.TMP", "C:\\DOCS\\plain.txt"), DosError::None);
  std::ifstream replaced(tree_.path("Docs/plain.txt"));
  std::string text;
  std::getline(replaced, text);
  EXPECT_EQ(text, "new");
  // The source name must be gone, which tells a rename from a copy.
  EXPECT_FALSE(dos_.exists("C:\\DOCS\\NEW.TMP"));
  // A new name is made; a missing source, a folder and another drive are refused.
  tree_.file("Docs/other.tmp");
  EXPECT_EQ(dos_.replaceFile("C:\\DOCS\\OTHER.TMP", "C:\\DOCS\\FRESH.CFG"), DosError::None);
  EXPECT_TRUE(dos_.exists("C:\\DOCS\\FRESH.CFG"));
  EXPECT_EQ(dos_.replaceFile("C:\\DOCS\\NONE.TMP", "C:\\DOCS\\X"), DosError::FileNotFound);
  EXPECT_EQ(dos_.replaceFile("C:\\DOCS\\FULL", "C:\\DOCS\\X"), DosError::AccessDenied);
  EXPECT_EQ(dos_.replaceFile("C:\\DOCS\\FRESH.CFG", "Z:\\TMP\\X"), DosError::NotSameDevice);
  // A read-only file (no write bit) stays, for root too.
  tree_.file("Docs/locked.cfg", "old");
  chmod(tree_.path("Docs/locked.cfg").c_str(), 0444);
  EXPECT_EQ(dos_.replaceFile("C:\\DOCS\\FRESH.CFG", "C:\\DOCS\\LOCKED.CFG"),
            DosError::AccessDenied);
  std::ifstream kept(tree_.path("Docs/locked.cfg"));
  std::getline(kept, text);
  // The refused replacement must leave the old content readable under the old name.
  EXPECT_EQ(text, "old");
}

TEST_F(DosDirectoriesTest, DiskFreeFitsSixteenBitFields) {
  EXPECT_EQ(dos_.diskFree(16).error(), DosError::InvalidDrive);
  // Drives count from 0 here, so 2 is C: and the 16 above is Q:.
  auto space = dos_.diskFree(2);
  ASSERT_TRUE(space.ok());
  EXPECT_EQ(space->bytesPerSector, 512);
  EXPECT_LE(space->freeClusters, space->totalClusters);
  struct statvfs info;
  ASSERT_EQ(statvfs(tree_.root().c_str(), &info), 0);
  const unsigned long long total = 1ULL * info.f_blocks * info.f_frsize;
  const unsigned long long cluster = 512ULL * space->sectorsPerCluster;
  // The largest size that fits is 65535 clusters of 64 sectors of 512 bytes, or 2147450880 bytes,
  // just under 2 GB.
  if (total < 0xFFFFULL * 512 * 64) {
    EXPECT_EQ(space->totalClusters, total / cluster);  // the disk's real size
    // The cluster must be the smallest that fits. A disk of 1073741824 bytes needs 64 sectors,
    // giving 32768 clusters, because 32 sectors would give 65536, one more than the field holds.
    EXPECT_TRUE(space->sectorsPerCluster == 1 || total / (cluster / 2) > 0xFFFF);
  } else {
    EXPECT_EQ(space->sectorsPerCluster, 64);  // reported at 2 GB, as DOS did
    EXPECT_EQ(space->totalClusters, 0xFFFF);
  }
}

}  // namespace
