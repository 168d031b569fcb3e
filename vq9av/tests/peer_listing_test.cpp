// Every committed fixture walked and compared with the independent archiver's listing
// (unar's lsar -L, made by make-fixtures.sh): names, sizes, CRCs, dates, times, methods.
#include "peer_listing.h"

#include <gtest/gtest.h>

#include "vq9av/kind_readers.h"
#include "walk_support.h"

namespace vq9av::testing {
namespace {

struct Fixture {
  const char* name;
  int endStatus;
  std::size_t entries;  // what the walk lists
};

// Every walk but ZOO's ends at a header that fails its test (ZIP: the central directory;
// ARC, LZH, ARJ: the end marker); ZOO ends at its end-of-chain entry.
const Fixture kFixtureTable[] = {
    {"STORED.ZIP", kStatusNotArchive, 3},   {"DEFLATE.ZIP", kStatusNotArchive, 6},
    {"STREAM.ZIP", kStatusNotArchive, 2},   {"TWENTY.ZIP", kStatusNotArchive, 20},
    {"TWENTY1.ZIP", kStatusNotArchive, 21}, {"LONGPATH.ZIP", kStatusNotArchive, 2},
    {"METHODS.ARJ", kStatusNotArchive, 6},  {"LONGPATH.ARJ", kStatusNotArchive, 2},
    {"ARCHIVE.ARC", kStatusNotArchive, 7},  {"ARCHIVE.PAK", kStatusNotArchive, 7},
    {"LEVEL0.LZH", kStatusNotArchive, 7},   {"LEVEL1.LZH", kStatusNotArchive, 7},
    {"LEVEL2.LZH", kStatusNotArchive, 7},   {"LONGPATH.LZH", kStatusNotArchive, 2},
    {"TEST.ZOO", kStatusEndOfFile, 4},
};

// The peer's member as this walk shows it.
Listed expectedOf(const PeerEntry& peer, ArchiveKind kind) {
  Listed e;
  e.fullName = peer.path;
  if (kind == ArchiveKind::Lzh) {  // LZH paths are written with "\" (0xFF in levels 1, 2)
    for (char& c : e.fullName) c = c == '/' ? '\\' : c;
  }
  e.originalSize = static_cast<std::int32_t>(peer.size);
  e.compressedSize = static_cast<std::int32_t>(peer.compressedSize);
  e.year = static_cast<std::int16_t>(peer.year);
  e.month = static_cast<std::int16_t>(peer.month);
  e.day = static_cast<std::int16_t>(peer.day);
  e.hour = static_cast<std::int16_t>(peer.hour);
  e.minute = static_cast<std::int16_t>(peer.minute);
  e.second = static_cast<std::int16_t>(peer.second);
  e.crc = static_cast<std::int32_t>(peer.crc);
  switch (kind) {
    case ArchiveKind::Arc:
      e.method = arcMethodText(std::stoi(peer.method));
      break;
    case ArchiveKind::Zip:
      e.method = zipMethodText(std::stoi(peer.method));
      break;
    case ArchiveKind::Lzh:
      e.method = peer.method + "   ";
      break;
    case ArchiveKind::Arj:
      e.method = peer.method + std::string(7, ' ');
      break;
    default:
      e.method = std::string(8, ' ');
  }
  return e;
}

void expectSame(const Listed& walked, const Listed& peer, const std::string& where) {
  EXPECT_EQ(walked.fullName, peer.fullName) << where;
  EXPECT_EQ(walked.nameLength, static_cast<std::int16_t>(peer.fullName.size())) << where;
  EXPECT_EQ(walked.name, peer.fullName.substr(0, 12)) << where;
  EXPECT_EQ(walked.originalSize, peer.originalSize) << where;
  EXPECT_EQ(walked.compressedSize, peer.compressedSize) << where;
  EXPECT_EQ(walked.crc, peer.crc) << where;
  EXPECT_EQ(walked.method, peer.method) << where;
  EXPECT_EQ(
      std::vector<int>(
          {walked.year, walked.month, walked.day, walked.hour, walked.minute, walked.second}),
      std::vector<int>({peer.year, peer.month, peer.day, peer.hour, peer.minute, peer.second}))
      << where;
}

class PeerListings : public ::testing::TestWithParam<Fixture> {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);  // the listings were made with TZ=UTC
    tzset();
  }
};

TEST_P(PeerListings, WalkMatchesTheArchiversListing) {
  const Fixture& fixture = GetParam();
  ScratchDrive drive;
  platform::Dos dos(drive.drives());
  Archives archives(dos);
  const Walk walk = walkArchive(archives, std::string("D:\\") + fixture.name);
  const ArchiveKind kind = kindOfName(fixture.name);
  std::vector<Listed> expected;
  for (const PeerEntry& peer :
       readLsarListing(kFixtures + std::string("/") + fixture.name + ".lsar")) {
    if (!peer.deleted) expected.push_back(expectedOf(peer, kind));
  }
  ASSERT_EQ(walk.firstStatus, 0);
  ASSERT_EQ(walk.entries.size(), fixture.entries);
  EXPECT_EQ(walk.endStatus, fixture.endStatus);
  ASSERT_EQ(expected.size(), walk.entries.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    expectSame(walk.entries[i], expected[i], std::string(fixture.name) + " #" + std::to_string(i));
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PeerListings, ::testing::ValuesIn(kFixtureTable),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) c = c == '.' ? '_' : c;
                           return name;
                         });

}  // namespace
}  // namespace vq9av::testing
