// Bad input: every fixture cut at every byte offset, and with bytes changed at random
// (fixed seed). The walk must end with a status, never loop, crash or read out of bounds
// (the sanitizer build runs these too: tools/sanitize-tests.sh).
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <random>

#include "walk_support.h"

namespace vq9av::testing {
namespace {

std::vector<std::string> fixtureArchives() {
  std::vector<std::string> names;
  DIR* dir = opendir(kFixtures.c_str());
  while (dirent* e = dir ? readdir(dir) : nullptr) {
    const std::string name = e->d_name;
    const auto dot = name.rfind('.');
    if (dot != std::string::npos && name.size() - dot == 4 && name != "." && name != "..") {
      names.push_back(name);
    }
  }
  if (dir) closedir(dir);
  return names;
}

bool endedWithAStatus(const Walk& walk) {
  return walk.endStatus == kStatusEndOfFile || walk.endStatus == kStatusNotArchive ||
         walk.endStatus > 0;
}

// A header is at least a byte long and every step moves on (ZOO: to an offset not seen
// before), so a walk lists at most one entry per byte of the file.
void expectEnds(Archives& archives, const std::string& dosName, std::size_t fileSize,
                const std::string& what) {
  const Walk walk = walkArchive(archives, dosName, fileSize + 2);
  EXPECT_LE(walk.entries.size(), fileSize + 1) << what;
  EXPECT_TRUE(endedWithAStatus(walk)) << what << " status " << walk.endStatus;
  EXPECT_EQ(archives.cursor().handle, 0) << what;
}

TEST(DamagedArchives, FixturesCutAtEveryOffsetEndWithAStatus) {
  const auto names = fixtureArchives();
  ASSERT_GE(names.size(), 15u);
  ScratchDrive drive;
  platform::Dos dos(drive.drives());
  Archives archives(dos);
  for (const std::string& name : names) {
    const Bytes whole = readFile(kFixtures + "/" + name);
    drive.write(name, whole);
    const std::string host = drive.root() + "/" + name;
    for (std::size_t size = whole.size(); size-- > 0;) {
      ASSERT_EQ(truncate(host.c_str(), static_cast<off_t>(size)), 0);
      expectEnds(archives, "C:\\" + name, size, name + " cut at " + std::to_string(size));
    }
  }
}

TEST(DamagedArchives, FixturesWithRandomBytesChangedEndWithAStatus) {
  std::mt19937 random(20240229);
  ScratchDrive drive;
  platform::Dos dos(drive.drives());
  Archives archives(dos);
  for (const std::string& name : fixtureArchives()) {
    const Bytes whole = readFile(kFixtures + "/" + name);
    for (int round = 0; round < 300; ++round) {
      Bytes bad = whole;
      const int changes = 1 + static_cast<int>(random() % 8);
      for (int i = 0; i < changes; ++i) {
        // Mostly in the first bytes of headers' reach, where the walk looks.
        const std::size_t span = random() % 2 ? std::min<std::size_t>(bad.size(), 256) : bad.size();
        bad[random() % span] = static_cast<std::uint8_t>(random());
      }
      drive.write(name, bad);
      expectEnds(archives, "C:\\" + name, bad.size(), name + " round " + std::to_string(round));
    }
  }
}

}  // namespace
}  // namespace vq9av::testing
