// The walk's rules on archives built byte by byte: the signature tests, the extension
// search, the kinds' header layouts and the cases that end a walk.
#include <gtest/gtest.h>

#include "header_builders.h"
#include "vq9av/kind_readers.h"

namespace vq9av::testing {
namespace {

class WalkRules : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
  }
  Walk walk(const std::string& name, const Bytes& bytes) {
    drive.write(name, bytes);
    return walkArchive(archives, "C:\\" + name);
  }
  ScratchDrive drive;
  platform::Dos dos{drive.drives()};
  Archives archives{dos};
};

TEST_F(WalkRules, UnknownEndingGives9999WithoutOpeningAnything) {
  drive.write("DATA.EXE", Bytes(200, 'x'));
  int status = 0;
  archives.ARCFIRST("C:\\DATA.EXE", "*.*", status);
  EXPECT_EQ(status, kStatusNotArchive);
  EXPECT_EQ(archives.files().counts().opens, 0);
}

TEST_F(WalkRules, ExtensionSearchTriesZipLzhArcPakZooArjInOrder) {
  const Bytes arc = joined({arcEntry({}), Bytes{0x1A, 0}});
  drive.write("BACKUP.ARJ", joined({arjHeader({.name = "MAIN.ARJ"}, 2, 30, 0), arjEnd()}));
  drive.write("BACKUP.PAK", arc);
  int status = 0;
  archives.ARCFIRST("c:\\backup", "*.*", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(archives.cursor().kind, ArchiveKind::Arc);  // .PAK comes before .ARJ
  drive.write("BACKUP.LZH", joined({lzhLevel0({}), Bytes{0}}));
  archives.ARCFIRST("C:\\BACKUP", "*.*", status);
  EXPECT_EQ(archives.cursor().kind, ArchiveKind::Lzh);
  archives.ARCCLOSE();
  // With none of the six, a name ending in a kind's three letters is opened as that kind.
  archives.ARCFIRST("C:\\MYARC", "*.*", status);
  EXPECT_EQ(status, static_cast<int>(platform::DosError::FileNotFound));
  drive.write("MYARC", arc);
  archives.ARCFIRST("C:\\MYARC", "*.*", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(archives.cursor().kind, ArchiveKind::Arc);
}

TEST_F(WalkRules, EmptyOrForeignFirstHeadersFailTheirTest) {
  EXPECT_EQ(walk("EMPTY.ARC", Bytes{0x1A, 0}).firstStatus, kStatusNotArchive);
  EXPECT_EQ(walk("ZERO.LZH", Bytes(40, 0)).firstStatus, kStatusNotArchive);
  EXPECT_EQ(walk("TEXT.ZIP", Bytes(40, 'P')).firstStatus, kStatusNotArchive);
  EXPECT_EQ(walk("TEXT.ZOO", Bytes(40, 'Z')).firstStatus, kStatusNotArchive);
  EXPECT_EQ(walk("TEXT.ARJ", Bytes(40, 'A')).firstStatus, kStatusNotArchive);
  EXPECT_EQ(walk("NOTHING.ZIP", Bytes{}).firstStatus, kStatusEndOfFile);
  EXPECT_EQ(archives.cursor().handle, 0);  // a failed start leaves no file open
}

TEST_F(WalkRules, ArcHeadersOfMethodOneHaveNoOriginalSize) {
  const Walk w =
      walk("TWO.ARC",
           joined({arcEntry({.name = "OLD.TXT", .compressed = 7, .method = 1}),
                   arcEntry({.name = "NEW.TXT", .original = 70, .method = 8}), Bytes{0x1A, 0}}));
  ASSERT_EQ(w.entries.size(), 2u);
  EXPECT_EQ(w.entries[0].originalSize, 7);
  EXPECT_EQ(w.entries[0].method, "Stored  ");
  EXPECT_EQ(w.entries[1].originalSize, 70);
  EXPECT_EQ(w.entries[1].method, "Crunched");
  EXPECT_EQ(w.endStatus, kStatusNotArchive);  // the end marker
}

TEST_F(WalkRules, ZipNameLongerThanTwelveKeepsItsFullLength) {
  const Walk w =
      walk("LONG.ZIP",
           joined({zipEntry({.name = "SUBDIR/LONGNAME.TXT", .method = 0}, 5), zipCentralEnd()}));
  ASSERT_EQ(w.entries.size(), 1u);
  EXPECT_EQ(w.entries[0].nameLength, 19);
  EXPECT_EQ(w.entries[0].name, "SUBDIR/LONGN");
  EXPECT_EQ(w.entries[0].crc, static_cast<std::int32_t>(0xBEEF));
  EXPECT_EQ(w.endStatus, kStatusNotArchive);  // the central directory
}

TEST_F(WalkRules, ZipZeroSizesWithoutTheStreamFlagEndTheWalkAfterThatEntry) {
  Bytes first = zipEntry({.name = "A.TXT", .compressed = 0, .original = 0, .crc = 0});
  putText(first, "compressed bytes of the first member");
  const Walk w = walk("ZERO.ZIP", joined({first, zipEntry({.name = "B.TXT"}), zipCentralEnd()}));
  ASSERT_EQ(w.entries.size(), 1u);
  EXPECT_EQ(w.entries[0].compressedSize, 0);
  EXPECT_EQ(w.endStatus, kStatusNotArchive);
}

// A streamed member: flag bit 3 and no sizes in the local header (0xFFFFFFFF for Zip64),
// the data, then a data descriptor.
Bytes zipStreamed(const Member& m, bool zip64 = false) {
  Bytes b = zipEntry({.name = m.name,
                      .compressed = zip64 ? -1 : 0,
                      .original = zip64 ? -1 : 0,
                      .crc = 0,
                      .method = m.method});
  b[6] = 8;  // flag bit 3
  Bytes d = data(m);
  b.insert(b.end(), d.begin(), d.end());
  putText(b, "PK\x07\x08");
  put32(b, m.crc);
  put32(b, static_cast<std::uint32_t>(m.compressed));
  put32(b, static_cast<std::uint32_t>(m.original));
  return b;
}

struct CentralRecord {
  Member member;
  std::uint32_t offset;
  std::uint64_t zip64Original = 0;  // non-zero: the original size in a Zip64 extra field
};

// The central directory and its end record, at offset directoryAt of the archive.
Bytes zipDirectory(const std::vector<CentralRecord>& records, std::uint32_t directoryAt) {
  Bytes b;
  for (const CentralRecord& r : records) {
    putText(b, "PK\x01\x02");
    put16(b, 20);
    put16(b, 20);
    put16(b, 8);
    put16(b, static_cast<std::uint32_t>(r.member.method));
    put16(b, r.member.dosTime);
    put16(b, r.member.dosDate);
    put32(b, r.member.crc);
    put32(b, static_cast<std::uint32_t>(r.member.compressed));
    put32(b, r.zip64Original ? 0xFFFFFFFF : static_cast<std::uint32_t>(r.member.original));
    put16(b, static_cast<std::uint32_t>(r.member.name.size()));
    put16(b, r.zip64Original ? 12 : 0);
    putZeros(b, 10);  // comment length, disk, internal and external attributes
    put32(b, r.offset);
    putText(b, r.member.name);
    if (r.zip64Original) {
      put16(b, 1);
      put16(b, 8);
      put32(b, static_cast<std::uint32_t>(r.zip64Original));
      put32(b, static_cast<std::uint32_t>(r.zip64Original >> 32));
    }
  }
  Bytes end{'P', 'K', 5, 6};
  putZeros(end, 4);
  put16(end, static_cast<std::uint32_t>(records.size()));
  put16(end, static_cast<std::uint32_t>(records.size()));
  put32(end, static_cast<std::uint32_t>(b.size()));
  put32(end, directoryAt);
  put16(end, 0);
  return joined({b, end});
}

TEST_F(WalkRules, ZipStreamedEntriesTakeSizesAndCrcFromTheDirectoryInLocalOrder) {
  const Member a{.name = "A.TXT", .compressed = 40, .original = 90, .crc = 0xA1},
      b{.name = "B.TXT", .compressed = 5, .original = 7, .crc = 0xB2},
      c{.name = "C.TXT", .compressed = 300, .original = 1000, .crc = 0xC3};
  const Bytes first = zipStreamed(a), second = zipEntry(b), third = zipStreamed(c);
  const auto at = [](std::size_t offset) { return static_cast<std::uint32_t>(offset); };
  const std::size_t cAt = first.size() + second.size(), end = cAt + third.size();
  // The directory lists them in another order: the walk keeps the local headers' order.
  const Walk w =
      walk("S.ZIP", joined({first, second, third,
                            zipDirectory({{c, at(cAt)}, {a, 0}, {b, at(first.size())}}, at(end))}));
  ASSERT_EQ(w.entries.size(), 3u);
  const Member* expected[] = {&a, &b, &c};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(w.entries[i].fullName, expected[i]->name);
    EXPECT_EQ(w.entries[i].compressedSize, expected[i]->compressed);
    EXPECT_EQ(w.entries[i].originalSize, expected[i]->original);
    EXPECT_EQ(w.entries[i].crc, static_cast<std::int32_t>(expected[i]->crc));
  }
  EXPECT_EQ(w.endStatus, kStatusNotArchive);  // the central directory
}

TEST_F(WalkRules, ZipSizeBeyond32BitsShowsAsTheLargestField) {
  const Member big{.name = "BIG.DAT", .compressed = 20, .original = 0, .crc = 0x12345678};
  const Bytes local = zipStreamed(big, true);
  const Walk w =
      walk("Z.ZIP", joined({local, zipDirectory({{big, 0, 5'000'000'000ull}},
                                                static_cast<std::uint32_t>(local.size()))}));
  ASSERT_EQ(w.entries.size(), 1u);
  EXPECT_EQ(w.entries[0].originalSize, INT32_MAX);
  EXPECT_EQ(w.entries[0].compressedSize, 20);
  EXPECT_EQ(w.entries[0].crc, 0x12345678);
}

TEST_F(WalkRules, ZipDirectoryThatDoesNotMatchLeavesTheEntryAsRead) {
  const Member a{.name = "A.TXT", .compressed = 40, .original = 90, .crc = 0xA1};
  const Bytes local = zipStreamed(a);
  const auto directoryAt = static_cast<std::uint32_t>(local.size());
  const Member renamed{.name = "OTHER.TXT", .compressed = 40, .original = 90, .crc = 0xA1};
  for (const Bytes& directory : {zipDirectory({{renamed, 0}}, directoryAt),
                                 zipDirectory({{a, 7}}, directoryAt), zipCentralEnd()}) {
    const Walk w = walk("M.ZIP", joined({local, directory}));
    ASSERT_EQ(w.entries.size(), 1u);
    EXPECT_EQ(w.entries[0].compressedSize, 0);
    EXPECT_EQ(w.entries[0].crc, 0);
    EXPECT_EQ(w.endStatus, kStatusNotArchive);
  }
}

TEST_F(WalkRules, ZipStreamedArchiveCutBeforeItsDirectoryListsAsTheHeadersSay) {
  // zip's output to a pipe, cut where its directory began: the first member from its local
  // header (compressed size and CRC 0), then the next offset lands in its data.
  const Walk w = walkArchive(archives, "D:\\PIPECUT.ZIP");
  ASSERT_EQ(w.entries.size(), 1u);
  EXPECT_EQ(w.entries[0].fullName, "README.TXT");
  EXPECT_EQ(w.entries[0].originalSize, 1400);
  EXPECT_EQ(w.entries[0].compressedSize, 0);
  EXPECT_EQ(w.entries[0].crc, 0);
  EXPECT_EQ(w.endStatus, kStatusNotArchive);
}

TEST_F(WalkRules, ZipWithSizesInItsHeadersNeverReadsTheDirectory) {
  const Walk w = walkArchive(archives, "D:\\TWENTY.ZIP");
  ASSERT_EQ(w.entries.size(), 20u);
  // One read per entry and one for the directory's header that ends the walk.
  EXPECT_EQ(archives.files().counts().reads, 21);
}

TEST_F(WalkRules, ArjOldAndNewFirstHeadersAndTheMainHeader) {
  // The main header's bytes 16-19 hold the archive's time in arj 3: it has no data.
  Member main{.name = "SET.ARJ", .compressed = 0x6B2BA45C};
  const Walk w =
      walk("SET.ARJ", joined({arjHeader(main, 2, 34, 2, 0x6B2BA45C),
                              arjHeader({.name = "OLD.TXT", .method = 3}, 0, 30, 0),
                              arjHeader({.name = "NEW.TXT", .method = 1}, 1, 46, 2, 1614834367),
                              arjHeader({.name = "A DIR"}, 3, 30, 0), arjEnd()}));
  ASSERT_EQ(w.entries.size(), 2u);
  EXPECT_EQ(w.entries[0].fullName, "OLD.TXT");
  EXPECT_EQ(w.entries[0].method, "3       ");
  EXPECT_EQ(w.entries[0].second, 6);  // DOS words
  EXPECT_EQ(w.entries[1].fullName, "NEW.TXT");
  EXPECT_EQ(w.entries[1].year, 2021);
  EXPECT_EQ(w.entries[1].hour, 5);
  EXPECT_EQ(w.entries[1].second, 7);  // a Unix time keeps odd seconds
  EXPECT_EQ(w.endStatus, kStatusNotArchive);
}

TEST_F(WalkRules, UnixTimesAreShownInTheLocalZone) {
  setenv("TZ", "EST5", 1);  // five hours west, no daylight saving
  tzset();
  const Walk w =
      walk("EAST.ARJ", joined({arjHeader({.name = "M.ARJ", .compressed = 0}, 2, 30, 2),
                               arjHeader({.name = "A.TXT"}, 0, 46, 2, 1614834367), arjEnd()}));
  ASSERT_EQ(w.entries.size(), 1u);
  EXPECT_EQ(w.entries[0].day, 4);
  EXPECT_EQ(w.entries[0].hour, 0);
  EXPECT_EQ(w.entries[0].minute, 6);
  const Walk before =
      walk("NIGHT.ARJ", joined({arjHeader({.name = "M.ARJ", .compressed = 0}, 2, 30, 2),
                                arjHeader({.name = "A.TXT"}, 0, 46, 2, 3600), arjEnd()}));
  ASSERT_EQ(before.entries.size(), 1u);
  EXPECT_EQ(before.entries[0].year, 1969);
  EXPECT_EQ(before.entries[0].day, 31);
  EXPECT_EQ(before.entries[0].hour, 20);
}

TEST_F(WalkRules, LzhLevelsOneAndTwoJoinDirectoryAndName) {
  const std::vector<LzhExtension> dir{{0x50, "pm"},
                                      {0x02,
                                       "SUB\xFF"
                                       "DIR\xFF"}};
  const Walk w =
      walk("LEVELS.LZH", joined({lzhLevel0({.name = "ZERO\\A.TXT"}),
                                 lzhLevel1({.name = "ONE.TXT", .compressed = 10}, dir),
                                 lzhLevel1({.name = "", .compressed = 0}, dir),
                                 lzhLevel2({.name = "", .compressed = 3, .crc = 0x1234}, 1614834367,
                                           {{0x01, "TWO.TXT"}, {0x02, "SUB"}}),
                                 Bytes{0}}));
  ASSERT_EQ(w.entries.size(), 4u);
  EXPECT_EQ(w.entries[0].fullName, "ZERO\\A.TXT");
  EXPECT_EQ(w.entries[0].crc, 0xBEEF);
  EXPECT_EQ(w.entries[1].fullName, "SUB\\DIR\\ONE.TXT");
  EXPECT_EQ(w.entries[1].compressedSize, 10);  // without the extended headers
  EXPECT_EQ(w.entries[1].crc, 0xBEEF);
  EXPECT_EQ(w.entries[2].fullName, "SUB\\DIR\\");  // a directory entry
  EXPECT_EQ(w.entries[3].fullName, "SUB\\TWO.TXT");
  EXPECT_EQ(w.entries[3].crc, 0x1234);
  EXPECT_EQ(w.entries[3].second, 7);
  EXPECT_EQ(w.entries[3].method, "-lh5-   ");
  EXPECT_EQ(w.endStatus, kStatusNotArchive);
}

TEST_F(WalkRules, LzhLevelTwoHeaderOf256BytesIsNoEndMarker) {
  // 26 fixed bytes + a name header of 3 + 227 bytes: a size whose low byte is 0.
  const Bytes wide = lzhLevel2({.name = ""}, 0, {{0x01, std::string(227, 'W')}});
  ASSERT_EQ(wide[0], 0);
  const Walk w =
      walk("WIDE.LZH",
           joined({lzhLevel0({.name = "A.TXT"}), wide, lzhLevel0({.name = "C.TXT"}), Bytes{0}}));
  ASSERT_EQ(w.entries.size(), 3u);
  EXPECT_EQ(w.entries[1].nameLength, 227);
  EXPECT_EQ(w.entries[2].fullName, "C.TXT");
}

TEST_F(WalkRules, LzhLevelZeroCrcOnlyWhenNothingFollowsIt) {
  Bytes header = lzhLevel0({.name = "A.TXT", .compressed = 0});
  header[0] += 3;  // an extension area of 3 bytes after the CRC
  header.insert(header.end(), {'U', 0, 0});
  const Walk w = walk("EXT.LZH", joined({header, Bytes{0}}));
  ASSERT_EQ(w.entries.size(), 1u);
  EXPECT_EQ(w.entries[0].crc, 0);
}

TEST_F(WalkRules, ZooPassesOverDeletedEntriesAndEndsAtTheEndOfTheChain) {
  const std::uint32_t a = 34, b = a + 51, c = b + 51, end = c + 51;
  const Walk w =
      walk("SET.ZOO", joined({zooHeader(a), zooEntry({.name = "ONE.TXT"}, b),
                              zooEntry({.name = "GONE.TXT"}, c, true),
                              zooEntry({.name = "TWO.TXT"}, end), zooEntry({.name = ""}, 0)}));
  ASSERT_EQ(w.entries.size(), 2u);
  EXPECT_EQ(w.entries[0].fullName, "ONE.TXT");
  EXPECT_EQ(w.entries[1].fullName, "TWO.TXT");
  EXPECT_EQ(w.entries[1].method, std::string(8, ' '));
  EXPECT_EQ(w.endStatus, kStatusEndOfFile);
}

TEST_F(WalkRules, WalksThatWouldNeverEndStopWith9999) {
  const std::uint32_t a = 34, b = a + 51;
  EXPECT_EQ(walk("LOOP.ZOO", joined({zooHeader(a), zooEntry({.name = "ONE.TXT"}, b),
                                     zooEntry({.name = "TWO.TXT"}, a)}))
                .endStatus,
            kStatusNotArchive);
  EXPECT_EQ(walk("SELF.ZOO", joined({zooHeader(a), zooEntry({.name = "ONE.TXT"}, a)})).endStatus,
            kStatusNotArchive);
  EXPECT_EQ(walk("BACK.ARC", joined({arcEntry({.compressed = -29}), Bytes{0x1A, 0}})).endStatus,
            kStatusNotArchive);
  EXPECT_EQ(walk("BACK.ZIP", joined({zipEntry({.compressed = -38}), zipCentralEnd()})).endStatus,
            kStatusNotArchive);
  EXPECT_EQ(walk("BACK.LZH", joined({lzhLevel0({.compressed = -5}), Bytes{0}})).endStatus,
            kStatusNotArchive);
  const Walk arj = walk("BACK.ARJ", joined({arjHeader({.name = "M.ARJ", .compressed = 0}, 2, 30, 0),
                                            arjHeader({.compressed = -1}, 0, 30, 0), arjEnd()}));
  EXPECT_EQ(arj.entries.size(), 1u);
  EXPECT_EQ(arj.endStatus, kStatusNotArchive);
}

TEST_F(WalkRules, HeadersLongerThanOneReadAreReadWholeOnce) {
  const std::string longName(200, 'N');
  drive.write("WIDE.ZIP", joined({zipEntry({.name = "A.TXT"}), zipEntry({.name = longName}),
                                  zipEntry({.name = "C.TXT"}), zipCentralEnd()}));
  const Walk w = walkArchive(archives, "C:\\WIDE.ZIP");
  ASSERT_EQ(w.entries.size(), 3u);
  EXPECT_EQ(w.entries[1].fullName, longName);
  EXPECT_EQ(w.entries[1].nameLength, 200);
  EXPECT_EQ(w.entries[2].fullName, "C.TXT");
  // Four header reads (the last meets the central directory) and one more for the long one.
  EXPECT_EQ(archives.files().counts().reads, 5);
}

TEST_F(WalkRules, HeadersCutShortByTheEndOfTheFileEndTheWalk) {
  Bytes zip = joined({zipEntry({.name = "A.TXT"}), zipEntry({.name = "SECOND.TXT"})});
  zip.erase(zip.end() - 4 - 10, zip.end());  // the second header loses its name
  const Walk w = walk("CUT.ZIP", zip);
  EXPECT_EQ(w.entries.size(), 1u);
  EXPECT_EQ(w.endStatus, kStatusNotArchive);
  // A ZOO name with no NUL in its 13 bytes is listed with what is there.
  Bytes entry = zooEntry({.name = "ABCDEFGHIJKLM"}, 0);
  const Walk zoo = walk("NONUL.ZOO", joined({zooHeader(34), entry}));
  ASSERT_EQ(zoo.entries.size(), 1u);
  EXPECT_EQ(zoo.entries[0].nameLength, 13);
  EXPECT_EQ(zoo.entries[0].name, "ABCDEFGHIJKL");
}

TEST_F(WalkRules, EachEntryCostsOneReadAtItsOffsetFromOneBlockReadAhead) {
  Bytes zip;
  for (int i = 0; i < 10; ++i) {
    const Bytes e = zipEntry({.name = "F" + std::to_string(i) + ".TXT", .compressed = 5000});
    zip.insert(zip.end(), e.begin(), e.end());
  }
  zip = joined({zip, zipCentralEnd()});
  walk("TEN.ZIP", zip);
  // Ten headers and the directory's end, all in the first block: one seek and one read of DOS.
  EXPECT_EQ(archives.files().counts().reads, 11);
  EXPECT_EQ(archives.files().counts().fills, 1);
  EXPECT_EQ(archives.files().counts().seeks, 1);
}

TEST(MethodTexts, ArcAndZipNumbersNotInTheTableAreBlank) {
  const std::vector<std::pair<int, const char*>> arc{
      {0, "        "},  {1, "Stored  "},  {2, "Stored  "},  {3, "Packed  "},  {4, "Squeezed"},
      {5, "crunched"},  {6, "crunched"},  {7, "Crunched"},  {8, "Crunched"},  {9, "Squashed"},
      {10, "Crushed "}, {11, "Distill "}, {12, "        "}, {255, "        "}};
  for (const auto& [method, text] : arc) EXPECT_EQ(arcMethodText(method), text) << method;
  const std::vector<std::pair<int, const char*>> zip{
      {0, "Stored  "}, {1, "Shrunk  "}, {2, "Reduce-1"}, {3, "Reduce-2"}, {4, "Reduce-3"},
      {5, "Reduce-4"}, {6, "Imploded"}, {7, "        "}, {8, "        "}};
  for (const auto& [method, text] : zip) EXPECT_EQ(zipMethodText(method), text) << method;
}

TEST(EntryStamps, DosWordsAreDecodedWithoutARangeCheck) {
  const EntryStamp zero = stampOfDosWords(0, 0);
  EXPECT_EQ(zero.year, 1980);
  EXPECT_EQ(zero.month, 0);
  EXPECT_EQ(zero.day, 0);
  EXPECT_EQ(zero.second, 0);
  const EntryStamp odd = stampOfDosWords(0xFFFF, 0xFFFF);
  EXPECT_EQ(odd.year, 2107);
  EXPECT_EQ(odd.month, 15);
  EXPECT_EQ(odd.day, 31);
  EXPECT_EQ(odd.hour, 31);
  EXPECT_EQ(odd.minute, 63);
  EXPECT_EQ(odd.second, 62);
}

}  // namespace
}  // namespace vq9av::testing
