// The archive walk on a floppy image: each fixture copied onto an image by mcopy is listed
// from drive A: as from the fixtures' folder.
#include <gtest/gtest.h>

#include "platform/dos/tests/fat_image_fixture.h"
#include "vq9av/tests/walk_support.h"

namespace {

using vq9av::testing::kFixtures;
using vq9av::testing::walkArchive;

TEST(ArchivesOnImage, ListedFromAnImageAsFromAFolder) {
  if (!fattest::haveMtools()) GTEST_SKIP() << "mtools is not installed";
  const vq9av::testing::ScratchDrive folder;
  const std::string image = folder.root() + "/a.img";
  ASSERT_TRUE(fattest::ran({"mformat", "-C", "-f", "1440", "-i", image, "::"}));
  const std::vector<std::string> names = {"ARCHIVE.ARC", "DEFLATE.ZIP", "LEVEL0.LZH", "TEST.ZOO",
                                          "METHODS.ARJ"};
  for (const std::string& name : names) {
    ASSERT_TRUE(fattest::ran({"mcopy", "-i", image, kFixtures + "/" + name, "::/"})) << name;
  }
  platform::DriveMap drives;
  drives.mapImage(0, image);
  drives.map(3, kFixtures);
  platform::Dos dos(drives);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    vq9av::Archives fromImage(dos);
    vq9av::Archives fromFolder(dos);
    const auto onImage = walkArchive(fromImage, "A:\\" + name);
    const auto onFolder = walkArchive(fromFolder, "D:\\" + name);
    EXPECT_EQ(onImage.firstStatus, 0);
    EXPECT_EQ(onImage.endStatus, onFolder.endStatus);
    ASSERT_EQ(onImage.entries.size(), onFolder.entries.size());
    ASSERT_GT(onImage.entries.size(), 0u);
    for (std::size_t i = 0; i < onImage.entries.size(); ++i) {
      EXPECT_EQ(onImage.entries[i].fullName, onFolder.entries[i].fullName);
      EXPECT_EQ(onImage.entries[i].crc, onFolder.entries[i].crc);
      EXPECT_EQ(onImage.entries[i].originalSize, onFolder.entries[i].originalSize);
    }
  }
}

}  // namespace
