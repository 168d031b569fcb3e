// Every fixture walked and compared with its own archiver's listing, committed beside it
// (*.native: `unzip -v`, `arj v`, `arc v`, `lhasa v`): names, sizes, CRCs where the
// listing shows them, dates and times to the precision it shows.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "walk_support.h"

namespace vq9av::testing {
namespace {

struct NativeEntry {
  std::string name;
  std::int64_t original = 0, compressed = 0;
  std::optional<std::uint32_t> crc;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  std::optional<int> second;
  bool twoDigitYear = false;
};

std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int monthOf(const std::string& name) {
  static const std::string months = "JanFebMarAprMayJunJulAugSepOctNovDec";
  return static_cast<int>(months.find(name) / 3) + 1;
}

// Name Length Stowage SF Size-now Date Time CRC, the time on the 12-hour clock ("0:00a").
std::vector<NativeEntry> readArcListing(const std::vector<std::string>& lines) {
  std::vector<NativeEntry> entries;
  for (std::size_t i = 2; i < lines.size() && lines[i].rfind("        ====", 0) != 0; ++i) {
    std::istringstream in(lines[i]);
    NativeEntry e;
    std::string stowage, ratio, month, time, crc;
    in >> e.name >> e.original >> stowage >> ratio >> e.compressed >> e.day >> month >> e.year >>
        time >> crc;
    e.month = monthOf(month);
    e.twoDigitYear = true;
    std::sscanf(time.c_str(), "%d:%d", &e.hour, &e.minute);
    e.hour = e.hour % 12 + (time.back() == 'p' ? 12 : 0);
    e.crc = static_cast<std::uint32_t>(std::stoul(crc, nullptr, 16));
    entries.push_back(e);
  }
  return entries;
}

// Length Method Size Cmpr Date Time CRC-32 Name, between two rules of dashes.
std::vector<NativeEntry> readZipListing(const std::vector<std::string>& lines) {
  std::vector<NativeEntry> entries;
  for (std::size_t i = 3; i < lines.size() && lines[i].rfind("--------", 0) != 0; ++i) {
    std::istringstream in(lines[i]);
    NativeEntry e;
    std::string method, ratio, date, time, crc;
    in >> e.original >> method >> e.compressed >> ratio >> date >> time >> crc;
    std::sscanf(date.c_str(), "%d-%d-%d", &e.year, &e.month, &e.day);
    std::sscanf(time.c_str(), "%d:%d", &e.hour, &e.minute);
    e.crc = static_cast<std::uint32_t>(std::stoul(crc, nullptr, 16));
    in >> std::ws;
    std::getline(in, e.name);
    entries.push_back(e);
  }
  return entries;
}

// "NNN) path", then: revision, host, original, compressed, ratio, yy-mm-dd hh:mm:ss.
std::vector<NativeEntry> readArjListing(const std::vector<std::string>& lines) {
  std::vector<NativeEntry> entries;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const auto mark = lines[i].find(") ");
    if (mark != 3 || lines[i].find_first_not_of("0123456789") != 3) continue;
    NativeEntry e;
    e.name = lines[i].substr(5);
    std::istringstream in(lines[i + 1]);
    std::string revision, host, ratio, date, time;
    in >> revision >> host >> e.original >> e.compressed >> ratio >> date >> time;
    std::sscanf(date.c_str(), "%d-%d-%d", &e.year, &e.month, &e.day);
    int second = 0;
    std::sscanf(time.c_str(), "%d:%d:%d", &e.hour, &e.minute, &second);
    e.second = second;
    e.twoDigitYear = true;
    entries.push_back(e);
  }
  return entries;
}

// [OS] packed size ratio method crc Mon dd yyyy name; names as the generic OS shows them.
std::vector<NativeEntry> readLhasaListing(const std::vector<std::string>& lines) {
  std::vector<NativeEntry> entries;
  for (std::size_t i = 2; i < lines.size() && lines[i].rfind("-----", 0) != 0; ++i) {
    std::istringstream in(lines[i]);
    NativeEntry e;
    std::string os, ratio, method, crc, month;
    in >> os >> e.compressed >> e.original >> ratio >> method >> crc >> month >> e.day >> e.year;
    e.month = monthOf(month);
    e.hour = -1;  // lhasa shows no time for a stamp older than six months
    e.crc = static_cast<std::uint32_t>(std::stoul(crc, nullptr, 16));
    in >> std::ws;
    std::getline(in, e.name);
    entries.push_back(e);
  }
  return entries;
}

std::string comparable(std::string name) {
  for (char& c : name) c = c == '\\' ? '/' : static_cast<char>(std::toupper(c));
  return name;
}

void expectAgrees(const Listed& walked, const NativeEntry& native, const std::string& where) {
  EXPECT_EQ(comparable(walked.fullName), comparable(native.name)) << where;
  EXPECT_EQ(walked.originalSize, native.original) << where;
  EXPECT_EQ(walked.compressedSize, native.compressed) << where;
  if (native.crc) {
    EXPECT_EQ(static_cast<std::uint32_t>(walked.crc), *native.crc) << where;
  }
  EXPECT_EQ(native.twoDigitYear ? walked.year % 100 : walked.year, native.year) << where;
  EXPECT_EQ(walked.month, native.month) << where;
  EXPECT_EQ(walked.day, native.day) << where;
  if (native.hour >= 0) {
    EXPECT_EQ(walked.hour, native.hour) << where;
    EXPECT_EQ(walked.minute, native.minute) << where;
  }
  if (native.second) {
    EXPECT_EQ(walked.second, *native.second) << where;
  }
}

class NativeListings : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
  }
};

TEST_P(NativeListings, WalkAgreesWithTheArchiversOwnListing) {
  const std::string name = GetParam();
  const std::string ending = name.substr(name.size() - 3);
  const auto lines = linesOf(kFixtures + "/" + name + ".native");
  ASSERT_FALSE(lines.empty()) << name;
  std::vector<NativeEntry> native = ending == "ZIP"   ? readZipListing(lines)
                                    : ending == "ARJ" ? readArjListing(lines)
                                    : ending == "LZH" ? readLhasaListing(lines)
                                                      : readArcListing(lines);
  ScratchDrive drive;
  platform::Dos dos(drive.drives());
  Archives archives(dos);
  const Walk walk = walkArchive(archives, "D:\\" + name);
  ASSERT_EQ(walk.entries.size(), native.size()) << name;
  for (std::size_t i = 0; i < native.size(); ++i) {
    expectAgrees(walk.entries[i], native[i], name + " #" + std::to_string(i));
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, NativeListings,
                         ::testing::Values("STORED.ZIP", "DEFLATE.ZIP", "STREAM.ZIP", "TWENTY.ZIP",
                                           "TWENTY1.ZIP", "LONGPATH.ZIP", "METHODS.ARJ",
                                           "LONGPATH.ARJ", "ARCHIVE.ARC", "ARCHIVE.PAK",
                                           "LEVEL0.LZH", "LEVEL1.LZH", "LEVEL2.LZH", "LONGPATH.LZH",
                                           // streamed: data descriptors, Zip64 sizes
                                           "PIPE.ZIP", "STDIN.ZIP", "ZIP64.ZIP", "ZIP64PIPE.ZIP",
                                           "BSDTAR.ZIP", "PYSTREAM.ZIP"),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& c : n) c = c == '.' ? '_' : c;
                           return n;
                         });

}  // namespace
}  // namespace vq9av::testing
