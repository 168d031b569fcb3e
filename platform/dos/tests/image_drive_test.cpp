// Image drives through the DOS services, on images that mformat and mkfs.fat made and mcopy
// filled, checked against what mdir and mtype read from the same images.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "platform/dos/dos.h"
#include "platform/dos/fat/fat_image.h"
#include "platform/dos/tests/fat_image_fixture.h"
#include "testing/temp_folder.h"

namespace {

using platform::DosError;
using platform::FindData;

constexpr std::uint8_t kFoldersHiddenSystem = 0x16;

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// mdir's listing of a folder: "NAME.EXT" -> size, or -1 for a folder.
std::map<std::string, long> mdirListing(const std::string& image, const std::string& folder) {
  std::map<std::string, long> listing;
  std::istringstream lines(fattest::tool({"mdir", "-i", image, folder}));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.size() < 24 || line[8] != ' ' || line[0] == ' ') continue;
    auto trimmed = [](std::string s) {
      while (!s.empty() && s.back() == ' ') s.pop_back();
      return s;
    };
    const std::string base = trimmed(line.substr(0, 8));
    const std::string extension = trimmed(line.substr(9, 3));
    std::istringstream rest(line.substr(12));
    std::string size;
    rest >> size;
    const std::string name = upper(extension.empty() ? base : base + "." + extension);
    listing[name] = size == "<DIR>" ? -1 : std::stol(size);
  }
  return listing;
}

std::uint64_t mdirBytesFree(const std::string& image) {
  const std::string text = fattest::tool({"mdir", "-i", image, "::/"});
  const std::size_t end = text.find(" bytes free");
  std::size_t start = text.rfind('\n', end);
  std::string digits;
  for (char c : text.substr(start + 1, end - start - 1))
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  return std::stoull(digits);
}

class ImageDriveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fattest::haveMtools()) GTEST_SKIP() << "mtools is not installed";
  }
  platform::DriveMap drives() const {
    platform::DriveMap map;
    map.mapImage(0, image_);
    map.map(2, folder_.string());
    return map;
  }
  std::map<std::string, long> listing(platform::Dos& dos, const std::string& pattern,
                                      std::uint8_t mask = kFoldersHiddenSystem) {
    std::map<std::string, long> found;
    FindData data;
    for (DosError e = dos.findFirst(pattern, mask, data); e == DosError::None;
         e = dos.findNext(data)) {
      found[data.name] = (data.attributes & platform::kAttrDirectory) ? -1 : long(data.size);
    }
    return found;
  }
  // All of a file through open and read, in pieces that cross clusters.
  std::string readThroughDos(platform::Dos& dos, const std::string& path) {
    auto handle = dos.open(path, platform::OpenMode::Read);
    if (!handle) return "<" + std::string(platform::dosErrorText(handle.error())) + ">";
    std::string bytes;
    char piece[777];
    for (;;) {
      auto got = dos.read(*handle, piece, sizeof piece);
      if (!got || *got == 0) break;
      bytes.append(piece, *got);
    }
    dos.close(*handle);
    return bytes;
  }

  vellicor_testing::TempFolder folder_{"vellicor-image"};
  std::string image_ = folder_.string() + "/disk.img";
};

// Each kind of image the user may have: a floppy by mformat, FAT12 and FAT16 by mkfs.fat.
struct Kind {
  const char* name;
  std::vector<std::string> make;  // @ is the image
  int fatBits;
};

TEST_F(ImageDriveTest, ListingsReadsAndFreeSpaceAgreeWithMtools) {
  const std::vector<Kind> kinds = {
      {"mformat 1.44M", {"mformat", "-C", "-f", "1440", "-v", "TESTDISK", "-i", "@", "::"}, 12},
      {"mformat 360K", {"mformat", "-C", "-f", "360", "-i", "@", "::"}, 12},
      {"mkfs.fat FAT12", {fattest::mkfsFat(), "-C", "-F", "12", "-n", "SMALL", "@", "4096"}, 12},
      {"mkfs.fat FAT16",
       {fattest::mkfsFat(), "-C", "-F", "16", "-n", "HARDDISK", "@", "20480"},
       16},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    ASSERT_TRUE(kind.make[0] == "mformat" || fattest::haveMkfsFat()) << "dosfstools is missing";
    std::remove(image_.c_str());
    std::vector<std::string> make = kind.make;
    std::replace(make.begin(), make.end(), std::string("@"), image_);
    ASSERT_TRUE(fattest::ran(make));
    ASSERT_TRUE(fattest::fill(image_, folder_.string()));
    auto bytes = platform::imageFileBytes(image_);
    ASSERT_TRUE(bytes);
    auto volume = platform::FatVolume::open(*bytes);
    ASSERT_TRUE(volume) << platform::dosErrorText(volume.error());
    EXPECT_EQ((*volume)->geometry().fatBits, kind.fatBits);

    platform::Dos dos(drives());
    for (const std::string folder : {"::/", "::/SUB", "::/SUB/DEEP"}) {
      std::string pattern = "A:" + folder.substr(2) + "\\*.*";
      std::replace(pattern.begin(), pattern.end(), '/', '\\');
      EXPECT_EQ(listing(dos, pattern), mdirListing(image_, folder)) << folder;
    }
    for (const std::string file :
         {"HELLO.TXT", "BIG.BIN", "EMPTY.DAT", "SUB/ALONGN~1.TEX", "SUB/DEEP/DEEP.TXT"}) {
      std::string dosPath = "A:\\" + file;
      std::replace(dosPath.begin(), dosPath.end(), '/', '\\');
      const std::string mtype = fattest::tool({"mtype", "-i", image_, "::/" + file});
      EXPECT_EQ(readThroughDos(dos, dosPath), mtype) << file;
    }
    EXPECT_EQ(readThroughDos(dos, "a:\\big.bin"), fattest::manyClusters());
    auto space = dos.diskFree(0);
    ASSERT_TRUE(space);
    EXPECT_EQ(std::uint64_t{space->freeClusters} * space->sectorsPerCluster * space->bytesPerSector,
              mdirBytesFree(image_));
    EXPECT_EQ(space->totalClusters, (*volume)->geometry().clusterCount);
  }
}

TEST_F(ImageDriveTest, FoldersAttributesAndTheCurrentDirectory) {
  ASSERT_TRUE(fattest::makeFloppy(image_, folder_.string()));
  platform::Dos dos(drives());
  EXPECT_EQ(dos.changeDirectory("A:\\sub\\deep"), DosError::None);
  EXPECT_EQ(*dos.currentDirectory(0), "SUB\\DEEP");
  ASSERT_TRUE(dos.setCurrentDrive(0));
  EXPECT_EQ(readThroughDos(dos, "deep.txt"), "at the bottom\r\n");
  EXPECT_EQ(readThroughDos(dos, "..\\alongn~1.tex"), "long\r\n");
  EXPECT_EQ(dos.changeDirectory(".."), DosError::None);
  EXPECT_EQ(*dos.currentDirectory(0), "SUB");
  EXPECT_EQ(dos.changeDirectory("A:\\HELLO.TXT"), DosError::PathNotFound);
  EXPECT_EQ(dos.changeDirectory("A:\\NONE"), DosError::PathNotFound);
  EXPECT_EQ(dos.changeDirectory("\\..\\X"), DosError::PathNotFound);
  EXPECT_EQ(*dos.currentDirectory(0), "SUB");

  EXPECT_TRUE(dos.exists("A:\\SUB"));
  EXPECT_TRUE(dos.exists("A:\\EMPTY.DAT"));
  EXPECT_FALSE(dos.exists("A:\\NONE.DAT"));
  EXPECT_EQ(*dos.getAttributes("A:\\SUB"), platform::kAttrDirectory);
  EXPECT_EQ(*dos.getAttributes("A:\\"), platform::kAttrDirectory);
  EXPECT_EQ(*dos.getAttributes("A:\\HELLO.TXT"), platform::kAttrArchive);
  EXPECT_EQ(dos.getAttributes("A:\\NONE").error(), DosError::FileNotFound);
  EXPECT_EQ(dos.getAttributes("A:\\NONE\\X").error(), DosError::PathNotFound);
  EXPECT_EQ(dos.open("A:\\SUB", platform::OpenMode::Read).error(), DosError::AccessDenied);
  // Image files have no host path: nothing on the host is reached through them.
  EXPECT_EQ(dos.existingHostPath("A:\\HELLO.TXT").error(), DosError::InvalidFunction);

  // Folders only with D, the label only with V (alone: nothing else).
  using Listing = std::map<std::string, long>;
  EXPECT_EQ(listing(dos, "A:\\*.*", 0),
            (Listing{{"HELLO.TXT", 37}, {"BIG.BIN", 100000}, {"EMPTY.DAT", 0}}));
  EXPECT_EQ(listing(dos, "A:\\*.TXT", 0), (Listing{{"HELLO.TXT", 37}}));
  EXPECT_EQ(listing(dos, "A:\\*.*", platform::kAttrVolume), (Listing{{"TESTDISK", 0}}));
  EXPECT_EQ(listing(dos, "A:\\SUB\\*.*", platform::kAttrVolume), Listing{});
  EXPECT_EQ(listing(dos, "A:\\*.*", 0x3F).size(), 5u);
  EXPECT_EQ(dos.volumeLabel(0), "TESTDISK");
  EXPECT_EQ(dos.volumeLabel(2), std::nullopt);
  EXPECT_EQ(platform::volumeLabel(image_), "TESTDISK");
  EXPECT_TRUE(platform::hasValidFatFormat(image_));

  FindData data;
  EXPECT_EQ(dos.findFirst("A:\\NONE\\*.*", 0, data), DosError::PathNotFound);
  EXPECT_EQ(dos.findFirst("A:\\*.XYZ", 0, data), DosError::NoMoreFiles);
  ASSERT_EQ(dos.findFirst("A:\\HELLO.TXT", 0, data), DosError::None);
  const std::string dta = data.toDta();
  EXPECT_EQ(dta.substr(30), std::string("HELLO.TXT\0\0\0\0", 13));
  EXPECT_EQ(static_cast<unsigned char>(dta[26]), 37);
  EXPECT_EQ(data.dosDate, (15 << 9) | (6 << 5) | 15);
  EXPECT_EQ(data.dosTime, (12 << 11) | (34 << 5) | 28);
  EXPECT_EQ(data.modified, fattest::helloTime());
}

TEST_F(ImageDriveTest, SeekAndReadAsOnAHostFile) {
  ASSERT_TRUE(fattest::makeFloppy(image_, folder_.string()));
  platform::Dos dos(drives());
  auto handle = dos.open("A:\\BIG.BIN", platform::OpenMode::Read);
  ASSERT_TRUE(handle);
  const std::string expected = fattest::manyClusters();
  char bytes[1000];
  EXPECT_EQ(*dos.seek(*handle, 511, platform::SeekOrigin::Start), 511);
  ASSERT_EQ(*dos.read(*handle, bytes, 1000), 1000u);
  EXPECT_EQ(std::string(bytes, 1000), expected.substr(511, 1000));
  EXPECT_EQ(*dos.seek(*handle, -10, platform::SeekOrigin::End), 99990);
  EXPECT_EQ(*dos.read(*handle, bytes, 1000), 10u);
  EXPECT_EQ(std::string(bytes, 10), expected.substr(99990));
  EXPECT_EQ(*dos.read(*handle, bytes, 1000), 0u);
  EXPECT_EQ(*dos.seek(*handle, 5, platform::SeekOrigin::Current), 100005);
  EXPECT_EQ(*dos.read(*handle, bytes, 1000), 0u);
  EXPECT_EQ(dos.seek(*handle, -1, platform::SeekOrigin::Start).error(), DosError::InvalidFunction);
  EXPECT_EQ(dos.write(*handle, "x", 1).error(), DosError::AccessDenied);
  EXPECT_EQ(dos.close(*handle), DosError::None);
  EXPECT_EQ(dos.read(*handle, bytes, 1).error(), DosError::InvalidHandle);

  // Image files and host files share the handles, and the limit.
  fattest::write(folder_.string() + "/host.txt", "host");
  std::vector<int> open;
  for (int i = 0; i < platform::Dos::kMaxOpenFiles; ++i) {
    auto h = dos.open(i % 2 ? "C:\\HOST.TXT" : "A:\\HELLO.TXT", platform::OpenMode::Read);
    ASSERT_TRUE(h);
    open.push_back(*h);
  }
  std::sort(open.begin(), open.end());
  EXPECT_EQ(std::unique(open.begin(), open.end()), open.end());
  EXPECT_EQ(dos.open("A:\\HELLO.TXT", platform::OpenMode::Read).error(),
            DosError::TooManyOpenFiles);
}

TEST_F(ImageDriveTest, ChangesAreRefusedAsWriteProtectedAndTheImageStaysAsItWas) {
  ASSERT_TRUE(fattest::makeFloppy(image_, folder_.string()));
  const std::string before = fattest::contents(image_);
  platform::Dos dos(drives());
  struct Case {
    const char* what;
    DosError got, expected;
  };
  const Case cases[] = {
      {"create", dos.create("A:\\NEW.TXT").error(), DosError::WriteProtect},
      {"create over a file", dos.create("A:\\HELLO.TXT").error(), DosError::WriteProtect},
      {"create in no folder", dos.create("A:\\NONE\\NEW.TXT").error(), DosError::PathNotFound},
      {"open to write", dos.open("A:\\HELLO.TXT", platform::OpenMode::Write).error(),
       DosError::WriteProtect},
      {"open to read and write", dos.open("A:\\HELLO.TXT", platform::OpenMode::ReadWrite).error(),
       DosError::WriteProtect},
      {"open a missing file to write", dos.open("A:\\NONE", platform::OpenMode::Write).error(),
       DosError::FileNotFound},
      {"delete", dos.deleteFile("A:\\HELLO.TXT"), DosError::WriteProtect},
      {"delete a missing file", dos.deleteFile("A:\\NONE.TXT"), DosError::FileNotFound},
      {"make a folder", dos.makeDirectory("A:\\NEWDIR"), DosError::WriteProtect},
      {"remove a folder", dos.removeDirectory("A:\\SUB\\DEEP"), DosError::WriteProtect},
      {"remove a missing folder", dos.removeDirectory("A:\\NONE"), DosError::PathNotFound},
      {"set attributes", dos.setAttributes("A:\\HELLO.TXT", platform::kAttrReadOnly),
       DosError::WriteProtect},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  EXPECT_EQ(fattest::contents(image_), before);
}

TEST_F(ImageDriveTest, AMissingEmptyOrUnformattedImageIsADriveWithoutAValidFormat) {
  struct Case {
    const char* what;
    std::string bytes;  // "-": no file
    DosError expected;
  };
  const Case cases[] = {
      {"missing", "-", DosError::DriveNotReady},
      {"empty", "", DosError::GeneralFailure},
      {"blank 1.44M", std::string(1474560, '\0'), DosError::GeneralFailure},
      {"text", std::string(2000, 'x'), DosError::GeneralFailure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove(image_.c_str());
    if (c.bytes != "-") fattest::write(image_, c.bytes);
    platform::Dos dos(drives());
    FindData data;
    EXPECT_EQ(dos.findFirst("A:\\*.*", 0x3F, data), c.expected);
    EXPECT_EQ(dos.diskFree(0).error(), c.expected);
    EXPECT_EQ(dos.open("A:\\X", platform::OpenMode::Read).error(), c.expected);
    EXPECT_EQ(dos.changeDirectory("A:\\X"), c.expected);
    EXPECT_EQ(dos.create("A:\\X").error(), c.expected);
    EXPECT_FALSE(dos.exists("A:\\"));
    EXPECT_TRUE(dos.setCurrentDrive(0));  // the drive is there, as a drive without a disk
    EXPECT_FALSE(platform::hasValidFatFormat(image_));
    EXPECT_EQ(platform::volumeLabel(image_), std::nullopt);
  }
}

TEST_F(ImageDriveTest, AnImageMadeAnewIsReadAgain) {
  ASSERT_TRUE(fattest::makeFloppy(image_, folder_.string()));
  platform::Dos dos(drives());
  EXPECT_TRUE(dos.exists("A:\\HELLO.TXT"));
  auto kept = dos.open("A:\\BIG.BIN", platform::OpenMode::Read);
  ASSERT_TRUE(kept);
  // Formatted again as a new file put in its place, as a format does it.
  const std::string fresh = folder_.string() + "/fresh.img";
  ASSERT_TRUE(fattest::ran({"mformat", "-C", "-f", "720", "-v", "OTHER", "-i", fresh, "::"}));
  ASSERT_EQ(std::rename(fresh.c_str(), image_.c_str()), 0);
  EXPECT_FALSE(dos.exists("A:\\HELLO.TXT"));
  EXPECT_EQ(dos.volumeLabel(0), "OTHER");
  char bytes[100];
  EXPECT_EQ(*dos.read(*kept, bytes, 100), 100u);  // an open file keeps reading its disk
  EXPECT_EQ(std::string(bytes, 100), fattest::manyClusters().substr(0, 100));
}

}  // namespace
