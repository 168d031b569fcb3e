// The FAT reader on damaged images: bad boot-sector fields, chains that loop or leave the
// FAT, cut files, folders that loop, names with control bytes. Each gives a DOS error or is
// skipped; nothing crashes or hangs (these tests run under the sanitizers too).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>

#include "platform/dos/fat/fat_image.h"
#include "platform/dos/tests/fat_image_fixture.h"
#include "testing/temp_folder.h"

namespace {

using platform::DosError;
using platform::FatEntry;
using platform::FatGeometry;
using platform::FatVolume;

using Volume = std::shared_ptr<const FatVolume>;

// Damage is done to a string and opened from memory, so no test has to write its broken image to
// disk.
platform::DosResult<Volume> openBytes(const std::string& bytes) {
  return FatVolume::open(platform::imageMemoryBytes(bytes));
}

std::uint32_t le16(const std::string& b, std::size_t at) {
  // Each char goes through uint8_t first: where char is signed, a byte of 0x80 or more would
  // otherwise extend its sign into the upper bits. Bytes 40 0B give 0x0B40, which is 2880.
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}
void put16(std::string& b, std::size_t at, std::uint32_t value) {
  b[at] = static_cast<char>(value & 0xFF);
  b[at + 1] = static_cast<char>(value >> 8 & 0xFF);
}

// Reads a file to its end or its first error; the bytes, and the error that ended it.
struct ReadOut {
  std::size_t bytes = 0;
  DosError error = DosError::None;
};
// Ends on a read of 0 bytes, with error None, or on the first failed read. Bytes from the reads
// before a failure stay counted, which lets the chain tests check how much came out before the
// fault.
ReadOut readAll(const Volume& volume, const FatEntry& entry) {
  platform::FatFile file = volume->openFile(entry);
  ReadOut out;
  char buffer[4096];
  for (;;) {
    auto got = file.read(buffer, sizeof buffer);
    if (!got) {
      out.error = got.error();
      return out;
    }
    if (*got == 0) return out;
    out.bytes += *got;
  }
}

// Every folder listed and every file read, from the root down through the folder links.
std::size_t walk(const Volume& volume, int folder = 0, int depth = 0) {
  std::size_t seen = 0;
  if (depth > 64) return seen;  // the reader keeps folders a tree; this only bounds a failure
  for (const FatEntry& entry : volume->folder(folder)) {
    ++seen;
    // A directory entry whose folder is below 0 is counted but neither entered nor read as a file.
    if (entry.folder >= 0) {
      seen += walk(volume, entry.folder, depth + 1);
    } else if (!(entry.attributes & platform::kAttrDirectory)) {
      readAll(volume, entry);
    }
  }
  return seen;
}

// Keeps one undamaged floppy image in good_ and its parsed layout in geometry_. A test copies
// good_, changes a few bytes at offsets worked out from geometry_, and opens the copy. Those
// offsets hold for the copy only as long as its boot sector still describes the same layout.
class FatDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip or a failed ASSERT in SetUp keeps the test body from running, so the tests may rely
    // on good_ and geometry_ being filled.
    if (!fattest::haveMtools()) GTEST_SKIP() << "mtools is not installed";
    ASSERT_TRUE(fattest::makeFloppy(image_, folder_.string()));
    good_ = fattest::contents(image_);
    auto g = platform::parseBootSector(reinterpret_cast<const std::uint8_t*>(good_.data()),
                                       good_.size(), good_.size());
    ASSERT_TRUE(g);
    geometry_ = *g;
  }
  // The byte offset of the 32-byte entry named (11 bytes, blank-padded) in the root, or in
  // the folder whose first cluster is given.
  std::size_t entryAt(const std::string& bytes, const char* name11, std::uint32_t cluster = 0) {
    // Data clusters are numbered from 2, so cluster 2 lies at dataOffset itself. Cluster 0 stands
    // for the root, which has its own fixed area before the data.
    const std::size_t start = cluster == 0
                                  ? geometry_.rootOffset
                                  : geometry_.dataOffset + (cluster - 2) * geometry_.clusterBytes();
    // For a folder, only its first cluster is searched, which is 16 entries when a cluster is 512
    // bytes.
    const std::size_t count = cluster == 0 ? geometry_.rootEntries * 32 : geometry_.clusterBytes();
    for (std::size_t at = start; at < start + count; at += 32) {
      if (std::memcmp(bytes.data() + at, name11, 11) == 0) return at;
    }
    // ADD_FAILURE marks the test failed but lets it go on, so an offset inside the image is still
    // returned.
    ADD_FAILURE() << "no entry " << name11;
    return start;
  }
  std::uint32_t firstCluster(const std::string& bytes, std::size_t entry) {
    return le16(bytes, entry + 26);
  }
  // Sets a FAT12 entry in every copy of the FAT.
  void setFat(std::string& bytes, std::uint32_t cluster, std::uint32_t value) {
    // The copies are kept alike, so the result does not depend on which one is read.
    for (std::uint32_t copy = 0; copy < geometry_.fatCount; ++copy) {
      const std::size_t fat = (geometry_.reservedSectors + copy * geometry_.sectorsPerFat) *
                              std::size_t{geometry_.bytesPerSector};
      // FAT12 packs two 12-bit entries into three bytes, so entry n starts at byte n + n / 2:
      // entry 5 at byte 7.
      const std::size_t at = fat + cluster + cluster / 2;
      std::uint32_t pair = le16(bytes, at);
      // An odd entry fills the upper 12 bits of the pair, an even one the lower 12; the other 4
      // bits belong to a neighbour and are kept. Setting entry 5 to 0xFFF turns a pair of 0x1234
      // into 0xFFF4. The value must fit in 12 bits.
      pair = cluster % 2 ? (pair & 0x000F) | value << 4 : (pair & 0xF000) | value;
      put16(bytes, at, pair);
    }
  }
  // The pointer leads into the volume's own list, so the volume must outlive it. Names are
  // compared exactly, case included, and nullptr means no match.
  const FatEntry* find(const Volume& volume, int folder, const std::string& name) {
    for (const FatEntry& e : volume->folder(folder))
      if (e.name == name) return &e;
    return nullptr;
  }
  // A set drops order and repeats, so a name listed twice does not show here.
  std::set<std::string> names(const Volume& volume, int folder) {
    std::set<std::string> result;
    for (const FatEntry& e : volume->folder(folder)) result.insert(e.name);
    return result;
  }

  vellicor_testing::TempFolder folder_{"vellicor-fat"};
  std::string image_ = folder_.string() + "/disk.img";
  std::string good_;
  FatGeometry geometry_;
};

TEST_F(FatDamageTest, BootSectorFieldsThatMakeNoVolumeAreRefused) {
  struct Case {
    const char* field;
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
    bool valid;
  };
  // Fields are little-endian: {0xE8, 0x03} is 1000, and {0x81, 0x0B} is 2945 sectors where the
  // image has 2880. One FAT sector of 512 bytes has room for only 341 FAT12 entries. The first row
  // is the control that must open.
  const Case cases[] = {
      {"as made", 0, {0xEB}, true},
      {"total in the 32-bit field", 19, {0, 0}, false},  // both fields 0
      {"bytes per sector 0", 11, {0, 0}, false},
      {"bytes per sector 256", 11, {0, 1}, false},
      {"bytes per sector 1000", 11, {0xE8, 0x03}, false},
      {"bytes per sector 8192", 11, {0, 0x20}, false},
      {"sectors per cluster 0", 13, {0}, false},
      {"sectors per cluster 3", 13, {3}, false},
      {"sectors per cluster 128 (clusters of 64K)", 13, {128}, true},
      {"reserved sectors 0", 14, {0, 0}, false},
      {"reserved sectors 65535", 14, {0xFF, 0xFF}, false},
      {"FAT count 0", 16, {0}, false},
      {"root entries 0 (FAT32)", 17, {0, 0}, false},
      {"root entries 65535", 17, {0xFF, 0xFF}, false},
      {"total sectors past the file", 19, {0x81, 0x0B}, false},
      {"total sectors 1", 19, {1, 0}, false},
      {"media byte 0", 21, {0}, false},
      {"sectors per FAT 0 (FAT32)", 22, {0, 0}, false},
      {"sectors per FAT too few for the clusters", 22, {1, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    std::string bytes = good_;
    std::memcpy(bytes.data() + c.offset, c.bytes.data(), c.bytes.size());
    auto volume = openBytes(bytes);
    EXPECT_EQ(volume.ok(), c.valid);
    if (!c.valid) {
      EXPECT_EQ(volume.error(), DosError::GeneralFailure);
    }
  }
  // The 32-bit total serves when the 16-bit one is 0.
  std::string bytes = good_;
  put16(bytes, 19, 0);
  // Only the low half of the 32-bit field at 32 is written; the high half stays as the image was
  // made.
  put16(bytes, 32, 2880);
  EXPECT_TRUE(openBytes(bytes));
  // Cut short: the boot sector's size no longer fits, or nothing is left of it.
  EXPECT_EQ(openBytes(good_.substr(0, good_.size() - 1)).error(), DosError::GeneralFailure);
  // One byte less than a boot sector.
  EXPECT_EQ(openBytes(good_.substr(0, 511)).error(), DosError::GeneralFailure);
}

TEST_F(FatDamageTest, Fat32IsRefused) {
  if (!fattest::haveMkfsFat()) GTEST_SKIP() << "dosfstools is not installed";
  const std::string fat32 = folder_.string() + "/fat32.img";
  // mkfs.fat counts in blocks of 1024 bytes, so this image is about 40 MB.
  ASSERT_TRUE(fattest::ran({fattest::mkfsFat(), "-C", "-F", "32", fat32, "40000"}));
  EXPECT_FALSE(platform::hasValidFatFormat(fat32));
  auto bytes = platform::imageFileBytes(fat32);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(FatVolume::open(*bytes).error(), DosError::GeneralFailure);
}

TEST_F(FatDamageTest, FileChainsThatLoopLeaveTheFatOrEndEarlyGiveWhatTheyHoldThenAReadFault) {
  const std::size_t big = entryAt(good_, "BIG     BIN");
  const std::uint32_t c1 = firstCluster(good_, big);
  // Follows the first FAT of the undamaged image, so the cases below can break a chain at a known
  // link.
  auto chainOf = [&](std::uint32_t first, int count) {
    std::vector<std::uint32_t> clusters{first};
    std::uint32_t c = first;
    for (int i = 1; i < count; ++i) {
      const std::size_t at = geometry_.reservedSectors * geometry_.bytesPerSector + c + c / 2;
      c = c % 2 ? le16(good_, at) >> 4 : le16(good_, at) & 0xFFF;
      clusters.push_back(c);
    }
    return clusters;
  };
  const std::vector<std::uint32_t> chain = chainOf(c1, 3);
  const std::size_t cluster = geometry_.clusterBytes();
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    // Bytes delivered before the fault: the clusters reached up to and including the one whose
    // link is broken.
    std::size_t readable;
  };
  // Changing the link of chain[1] leaves chain[0] and chain[1] readable, hence two clusters; the
  // loop at chain[2] leaves three. 0xFFF is a proper end mark, but the size of 100000 bytes asks
  // for more, so that too is a fault. A bad first cluster gives nothing.
  const Case cases[] = {
      {"a loop back to the start", [&](std::string& b) { setFat(b, chain[2], chain[0]); },
       3 * cluster},
      {"a loop onto itself", [&](std::string& b) { setFat(b, chain[1], chain[1]); }, 2 * cluster},
      {"past the last cluster", [&](std::string& b) { setFat(b, chain[1], 0xFF0); }, 2 * cluster},
      {"a bad cluster", [&](std::string& b) { setFat(b, chain[1], 0xFF7); }, 2 * cluster},
      {"a free cluster", [&](std::string& b) { setFat(b, chain[1], 0); }, 2 * cluster},
      {"a reserved cluster", [&](std::string& b) { setFat(b, chain[0], 1); }, cluster},
      {"cut after two clusters", [&](std::string& b) { setFat(b, chain[1], 0xFFF); }, 2 * cluster},
      {"a first cluster past the FAT", [&](std::string& b) { put16(b, big + 26, 0xFFF); }, 0},
      {"a first cluster of 0", [&](std::string& b) { put16(b, big + 26, 0); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good_;
    c.damage(bytes);
    auto volume = openBytes(bytes);
    ASSERT_TRUE(volume);
    const FatEntry* entry = find(*volume, 0, "BIG.BIN");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->size, 100000u);  // the listing tells what the folder says
    const ReadOut out = readAll(*volume, *entry);
    EXPECT_EQ(out.bytes, c.readable);
    EXPECT_EQ(out.error, DosError::ReadFault);
  }
  // A size far beyond the chain: the chain's clusters, then the fault.
  std::string bytes = good_;
  const std::size_t hello = entryAt(bytes, "HELLO   TXT");
  // The size is four bytes at offset 28, set here in two halves to 0xFFFFFFFF. The text itself is
  // 37 bytes and has one cluster, so that whole cluster is read before the chain ends.
  put16(bytes, hello + 28, 0xFFFF);
  put16(bytes, hello + 30, 0xFFFF);
  auto volume = openBytes(bytes);
  ASSERT_TRUE(volume);
  const ReadOut out = readAll(*volume, *find(*volume, 0, "HELLO.TXT"));
  EXPECT_EQ(out.bytes, cluster);
  EXPECT_EQ(out.error, DosError::ReadFault);
}

TEST_F(FatDamageTest, FoldersThatLoopOrAreReachedTwiceAreSkipped) {
  const std::size_t sub = entryAt(good_, "SUB        ");
  const std::uint32_t subCluster = firstCluster(good_, sub);
  // DEEP lies in SUB, so it is looked for in SUB's first cluster and not in the root.
  const std::size_t deep = entryAt(good_, "DEEP       ", subCluster);
  const std::set<std::string> subWithoutDeep = {".", "..", "ALONGN~1.TEX"};
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    std::set<std::string> subNames;
  };
  const std::set<std::string> subNames = {".", "..", "DEEP", "ALONGN~1.TEX"};
  // The first three cases change where DEEP starts, and DEEP then drops out of SUB's listing. The
  // last one loops SUB's own chain, which costs none of its names.
  const Case cases[] = {
      {"a folder that holds itself", [&](std::string& b) { put16(b, deep + 26, subCluster); },
       subWithoutDeep},
      {"a folder that holds the root", [&](std::string& b) { put16(b, deep + 26, 0); },
       subWithoutDeep},
      {"a folder past the FAT", [&](std::string& b) { put16(b, deep + 26, 0xFFF); },
       subWithoutDeep},
      {"a folder chain that loops", [&](std::string& b) { setFat(b, subCluster, subCluster); },
       subNames},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good_;
    c.damage(bytes);
    auto volume = openBytes(bytes);
    ASSERT_TRUE(volume);
    const FatEntry* subEntry = find(*volume, 0, "SUB");
    ASSERT_NE(subEntry, nullptr);
    ASSERT_GE(subEntry->folder, 0);
    EXPECT_EQ(names(*volume, subEntry->folder), c.subNames);
    // Catches what names() hides, since a set merges entries listed over and over. The undamaged
    // tree has 11: four in the root, four in SUB and three in DEEP.
    EXPECT_LT(walk(*volume), 20u);
  }
  // The same folder under two names: the first is entered, the second is skipped.
  std::string bytes = good_;
  const std::size_t empty = entryAt(bytes, "EMPTY   DAT");
  // EMPTY.DAT's slot becomes a copy of SUB's entry under a new name, so both lead to the same
  // first cluster and EMPTY.DAT is gone from the listing.
  bytes.replace(empty, 32, bytes.substr(sub, 32));
  bytes.replace(empty, 11, "SUB2       ");
  auto volume = openBytes(bytes);
  ASSERT_TRUE(volume);
  EXPECT_EQ(names(*volume, 0), (std::set<std::string>{"SUB", "HELLO.TXT", "BIG.BIN"}));
}

TEST_F(FatDamageTest, NamesWithControlBytesOrPathCharactersAreSkipped) {
  struct Case {
    const char* what;
    std::size_t at;  // within HELLO.TXT's name
    char byte;
    const char* listedAs;  // "" when skipped
  };
  // Offsets 0 to 7 are the name and 8 to 10 the extension, so 7 is a padding blank and 9 the X of
  // TXT. E5h as a first byte marks a deleted entry, which is why FAT stores 05h in its place; in
  // code page 437 it is the letter sigma.
  const Case cases[] = {
      {"a control byte", 2, '\x01', ""},
      {"a tab", 7, '\t', ""},
      {"DEL", 9, '\x7F', ""},
      {"a star", 1, '*', ""},
      {"a question mark", 1, '?', ""},
      {"a backslash", 1, '\\', ""},
      {"a slash", 1, '/', ""},
      {"a dot", 3, '.', ""},
      {"a colon", 1, ':', ""},
      {"05h for E5h", 0, '\x05',
       "\xCF\x83"
       "ELLO.TXT"},
      {"code page 437", 1, '\x81', "H\xC3\xBCLLO.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good_;
    bytes[entryAt(bytes, "HELLO   TXT") + c.at] = c.byte;
    auto volume = openBytes(bytes);
    ASSERT_TRUE(volume);
    // The other root entries must still be listed: one bad name costs only its own entry.
    std::set<std::string> expected = {"SUB", "BIG.BIN", "EMPTY.DAT"};
    if (*c.listedAs) expected.insert(c.listedAs);
    EXPECT_EQ(names(*volume, 0), expected);
  }
  // A label with a control byte is no label.
  std::string bytes = good_;
  bytes[entryAt(bytes, "TESTDISK   ") + 3] = '\x07';
  auto volume = openBytes(bytes);
  ASSERT_TRUE(volume);
  EXPECT_EQ((*volume)->label(), std::nullopt);
  // The control: without the changed byte the label is read.
  EXPECT_EQ((*openBytes(good_))->label(), "TESTDISK");
}

// Random damage to the boot sector, the FATs, the root and the first folders of a small
// floppy: every image opens or is refused, and every folder and file of it can be walked.
TEST_F(FatDamageTest, RandomDamageNeverCrashesOrHangs) {
  const std::string small = folder_.string() + "/small.img";
  ASSERT_TRUE(fattest::ran({"mformat", "-C", "-f", "160", "-v", "SMALL", "-i", small, "::"}));
  ASSERT_TRUE(fattest::fill(small, folder_.string()));
  const std::string base = fattest::contents(small);
  // A fixed seed makes each run do the same damage, so a failing round can be repeated.
  std::uint32_t state = 2024;
  auto next = [&] {
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after very few steps (the lowest one just
    // alternates), so they are shifted out.
    return state >> 8;
  };
  int opened = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = base;
    const int flips = 1 + static_cast<int>(next() % 8);
    // Whole bytes are replaced, one to eight a round, within the first 12288 bytes, or 24 sectors
    // of 512. A new byte may happen to equal the old one.
    for (int i = 0; i < flips; ++i) bytes[next() % 12288] = static_cast<char>(next());
    auto volume = openBytes(bytes);
    if (!volume) {
      EXPECT_EQ(volume.error(), DosError::GeneralFailure);
      continue;
    }
    ++opened;
    // The count does not matter here; coming back at all is what is tested.
    walk(*volume);
  }
  // Without this the test would also pass if nearly every image were refused and walk hardly ran.
  EXPECT_GT(opened, 1000);  // most damage leaves a volume to walk
}

}  // namespace
