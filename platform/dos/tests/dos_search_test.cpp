/*
 * Checks the directory search of the Dos class: which entries a mask lets through, their order,
 * the errors, and the data each entry carries. Most tests run on a temporary tree with plain,
 * hidden and linked entries and a pipe, and collect results through the helpers all and names. A
 * search lives from findFirst through repeated findNext calls on the same FindData, whose searchId
 * ties them together. The last two tests cover the kernel mount points, first from sample text and
 * then on the host itself.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/host_folder/kernel_mounts.h"
#include "testing/dos_temp_tree.h"

namespace {

using platform::DosError;
using platform::FindData;
using platform::FindDetail;

// Folders are 0x10 and system entries 0x04. The hidden bit 0x02 is left out, so dot names do not
// appear.
constexpr std::uint8_t kDirsAndSystem = 0x14;  // the mask of a disk-wide search

class DosSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.folder("Docs");
    tree_.folder("Docs/Sub");
    tree_.file("Docs/ReadMe.TXT", "12345");
    tree_.file("Docs/notes.md");
    tree_.file("Docs/.hidden");
    tree_.folder("Docs/.git");
    tree_.file("top.txt");
    tree_.link("Docs", "DocsLink");
    // Its target does not exist, so the search has to list the link itself; the tests expect it
    // among the plain files.
    tree_.link("missing-target", "dangling.txt");
    // A pipe is neither a plain file nor a folder, and is expected as a system entry.
    mkfifo(tree_.path("Docs/pipe").c_str(), 0644);
  }

  // Collects a whole search in the order given. Any error ends the loop, so a bad path gives an
  // empty list just as a pattern without matches does; tests of errors call findFirst themselves.
  std::vector<FindData> all(const std::string& pattern, std::uint8_t mask,
                            FindDetail detail = FindDetail::Full) {
    std::vector<FindData> found;
    FindData data;
    // The same data goes back into findNext, because it carries the searchId that findFirst set.
    for (DosError e = dos_.findFirst(pattern, mask, data, detail); e == DosError::None;
         e = dos_.findNext(data)) {
      found.push_back(data);
    }
    return found;
  }
  // A set forgets order and repeats, so tests that care about either use all instead.
  std::set<std::string> names(const std::string& pattern, std::uint8_t mask) {
    std::set<std::string> result;
    for (const FindData& data : all(pattern, mask)) result.insert(data.name);
    return result;
  }

  vellicor_testing::TempTree tree_;
  platform::Dos dos_{tree_.drives()};
};

TEST_F(DosSearchTest, MaskSelectsFoldersHiddenAndSystemEntries) {
  using Names = std::set<std::string>;
  // Mask 0 still finds plain files; the bits only add folders, hidden and system entries.
  EXPECT_EQ(names("C:\\DOCS\\*.*", 0), (Names{"ReadMe.TXT", "notes.md"}));
  EXPECT_EQ(names("C:\\DOCS\\*.*", kDirsAndSystem),
            (Names{".", "..", "Sub", "ReadMe.TXT", "notes.md", "pipe"}));
  // 0x16 adds the hidden bit to 0x14. The folder .git needs both its folder bit and its hidden bit
  // to be listed.
  EXPECT_EQ(names("C:\\DOCS\\*.*", 0x16),
            (Names{".", "..", "Sub", "ReadMe.TXT", "notes.md", "pipe", ".hidden", ".git"}));
  // The root of a drive has no "." and ".."; a link to a folder counts as a folder.
  EXPECT_EQ(names("C:\\*.*", 0), (Names{"top.txt", "dangling.txt"}));
  EXPECT_EQ(names("C:\\*.*", 0x10), (Names{"Docs", "DocsLink", "top.txt", "dangling.txt"}));
  EXPECT_EQ(names("C:\\DOCS\\readme.txt", 0), (Names{"ReadMe.TXT"}));
}

// The host lists "." and ".." wherever they fall (in the middle of a folder of 40 files on
// ext4); DOS always gives them first.
TEST_F(DosSearchTest, DotAndDotDotComeFirstInAFolder) {
  for (int i = 0; i < 40; ++i) tree_.file("Docs/Sub/file" + std::to_string(i) + ".txt");
  const std::vector<FindData> found = all("C:\\DOCS\\SUB\\*.*", kDirsAndSystem);
  // The 40 files plus "." and "..".
  ASSERT_EQ(found.size(), 42u);
  EXPECT_EQ(found[0].name, ".");
  EXPECT_EQ(found[1].name, "..");
  EXPECT_TRUE(found[1].attributes & 0x10);
  // Named without a wildcard, ".." is matched as one entry of SUB and is not resolved to the
  // folder above.
  const std::vector<FindData> dotDot = all("C:\\DOCS\\SUB\\..", kDirsAndSystem);
  ASSERT_EQ(dotDot.size(), 1u);
  EXPECT_EQ(dotDot[0].name, "..");
  EXPECT_EQ(all("C:\\DOCS\\SUB\\*.*", 0).size(), 40u);  // folders need their mask bit
}

TEST_F(DosSearchTest, ErrorsAsDosGivesThem) {
  FindData data;
  // A folder that exists but has no match gives NoMoreFiles, while a folder that is missing, or is
  // really a file, gives PathNotFound.
  EXPECT_EQ(dos_.findFirst("C:\\DOCS\\*.ZIP", 0, data), DosError::NoMoreFiles);
  EXPECT_EQ(dos_.findFirst("C:\\NONE\\*.*", 0, data), DosError::PathNotFound);
  EXPECT_EQ(dos_.findFirst("C:\\TOP.TXT\\*.*", 0, data), DosError::PathNotFound);
  EXPECT_EQ(dos_.findFirst("Q:\\*.*", 0, data), DosError::InvalidDrive);
  // Nothing follows the last backslash, so there is no name to search for.
  EXPECT_EQ(dos_.findFirst("C:\\DOCS\\", 0, data), DosError::FileNotFound);
  // No search was started under this number, and findNext must answer as for one that has ended.
  data.searchId = 9999;
  EXPECT_EQ(dos_.findNext(data), DosError::NoMoreFiles);
}

TEST_F(DosSearchTest, RelativePatternsFollowTheCurrentFolder) {
  dos_.setCurrentFromHost(tree_.path("Docs"));
  EXPECT_EQ(names("*.md", 0), (std::set<std::string>{"notes.md"}));
  // A drive letter without a backslash after it still means the current folder of that drive.
  EXPECT_EQ(names("C:sub", 0x10), (std::set<std::string>{"Sub"}));
  EXPECT_EQ(names("..\\*.TXT", 0), (std::set<std::string>{"top.txt", "dangling.txt"}));
}

TEST_F(DosSearchTest, TransferAreaHoldsDosLayout) {
  tree_.file("Docs/averyverylongname.text", "abc");
  tree_.touch("Docs/averyverylongname.text", 1057324078);  // 2003-07-04 13:07:58 UTC
  const std::vector<FindData> found = all("C:\\DOCS\\AVERY*.*", 0);
  ASSERT_EQ(found.size(), 1u);
  const FindData& data = found[0];
  // The year counts from 1980, so 2003 is stored as 23, above four bits of month and five of day.
  EXPECT_EQ(data.dosDate, (23 << 9) | (7 << 5) | 4);
  // Seconds are stored in steps of two, so 58 becomes 29.
  EXPECT_EQ(data.dosTime, (13 << 11) | (7 << 5) | 29);
  const std::string dta = data.toDta();
  ASSERT_EQ(dta.size(), 43u);
  EXPECT_EQ(static_cast<unsigned char>(dta[21]), platform::kAttrArchive);
  // Words lie low byte first. The casts matter: the time is 0x68FD, and a signed char 0xFD would
  // spread its sign over the high byte.
  EXPECT_EQ(static_cast<unsigned char>(dta[22]) | static_cast<unsigned char>(dta[23]) << 8,
            data.dosTime);
  EXPECT_EQ(static_cast<unsigned char>(dta[24]) | static_cast<unsigned char>(dta[25]) << 8,
            data.dosDate);
  EXPECT_EQ(dta[26], 3);
  // The name field takes the last 13 bytes, 30 to 42: twelve characters and a closing zero, so the
  // long name is cut.
  EXPECT_EQ(dta.substr(30), std::string("averyverylon") + '\0');
  EXPECT_EQ(FindData::searchIdOfDta(dta), data.searchId);
  // One byte short and shifted, the block is not accepted as a transfer area and gives 0.
  EXPECT_EQ(FindData::searchIdOfDta(dta.substr(1)), 0u);
}

TEST_F(DosSearchTest, OldAndFarDatesClipToDosRange) {
  tree_.touch("top.txt", 86400 * 365);  // 1971
  // DOS dates start at 1 January 1980, year 0, month 1 and day 1, so 1971 is raised to that day.
  EXPECT_EQ(all("C:\\TOP.TXT", 0).at(0).dosDate, (1 << 5) | 1);
}

TEST_F(DosSearchTest, NamesDetailLooksUpOnlyOnRequest) {
  tree_.touch("Docs/ReadMe.TXT", 1057324078);
  std::vector<FindData> found;
  FindData data;
  // With this detail the date and size stay 0 until findDetails is called for an entry, but the
  // attributes of folders and pipes are there at once.
  for (DosError e = dos_.findFirst("C:\\DOCS\\*.*", kDirsAndSystem, data, FindDetail::Names);
       e == DosError::None; e = dos_.findNext(data)) {
    if (data.name == "ReadMe.TXT") {
      EXPECT_EQ(data.dosDate, 0);
      EXPECT_EQ(data.size, 0u);
      // Must come while the search is still on this entry; the call after the loop shows that it
      // fails once the search has ended.
      ASSERT_EQ(dos_.findDetails(data), DosError::None);
      EXPECT_EQ(data.dosDate, (23 << 9) | (7 << 5) | 4);
      EXPECT_EQ(data.size, 5u);
      EXPECT_EQ(data.attributes, platform::kAttrArchive);
    }
    if (data.name == "Sub") {
      EXPECT_EQ(data.attributes, platform::kAttrDirectory);
    }
    if (data.name == "pipe") {
      EXPECT_EQ(data.attributes, platform::kAttrSystem);
    }
    found.push_back(data);
  }
  // These are ".", "..", Sub, ReadMe.TXT, notes.md and pipe; the dot names stay hidden.
  EXPECT_EQ(found.size(), 6u);
  EXPECT_EQ(dos_.findDetails(data), DosError::NoMoreFiles);  // the search has ended
}

TEST_F(DosSearchTest, LinksAreFlaggedWithTheirTargetsDateOrTheirOwn) {
  tree_.touch("Docs", 1057324078);
  for (const FindData& data : all("C:\\*.*", 0x10)) {
    EXPECT_EQ(data.symbolicLink, data.name == "DocsLink" || data.name == "dangling.txt")
        << data.name;
    if (data.name == "DocsLink") {
      EXPECT_EQ(data.attributes, platform::kAttrDirectory);
      // The date is the one set on Docs above, so it comes from the target and not from the link.
      EXPECT_EQ(data.dosDate, (23 << 9) | (7 << 5) | 4);
    }
    if (data.name == "dangling.txt") {
      // 40 stands for 2020, and with month and day 0 the value lies below every real date of that
      // year.
      EXPECT_GT(data.dosDate, (40 << 9));  // made just now
    }
  }
}

TEST_F(DosSearchTest, ManySearchesLiveAtOnce) {
  // One search per folder level, as a tree walk keeps them, stepped in turn.
  for (int level = 0; level < 40; ++level) tree_.folder("Docs/Sub/L" + std::to_string(level));
  FindData outer, inner;
  ASSERT_EQ(dos_.findFirst("C:\\DOCS\\*.*", 0, outer), DosError::None);
  std::vector<FindData> levels(40);
  for (int level = 0; level < 40; ++level) {
    // With the outer search this makes 41 open at once, and none may push out another.
    ASSERT_EQ(dos_.findFirst("C:\\DOCS\\SUB\\*.*", 0x10, levels[level]), DosError::None);
  }
  std::set<std::string> seen;
  for (FindData& level : levels) {
    // Starts at 1 because findFirst has already delivered an entry.
    std::size_t count = 1;
    while (dos_.findNext(level) == DosError::None) ++count;
    EXPECT_EQ(count, 42u);  // ".", ".." and 40 folders
  }
  // The outer search was opened first and is stepped last, so it must have outlived the 40 others;
  // its first name is still in data.
  seen.insert(outer.name);
  while (dos_.findNext(outer) == DosError::None) seen.insert(outer.name);
  EXPECT_EQ(seen, (std::set<std::string>{"ReadMe.TXT", "notes.md"}));
  EXPECT_NE(outer.searchId, inner.searchId);
}

TEST_F(DosSearchTest, EntriesCarryTheirFoldersIdentity) {
  const std::vector<FindData> first = all("C:\\DOCS\\*.*", 0);
  // A detour through SUB and back in another case must end in the same folder, which the inode and
  // device numbers prove where the path texts differ.
  const std::vector<FindData> again = all("C:\\docs\\SUB\\..\\*.*", 0);
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(again.empty());
  EXPECT_EQ(first[0].folderInode, again[0].folderInode);
  EXPECT_EQ(first[0].folderDevice, again[0].folderDevice);
  struct stat info;
  stat(tree_.path("Docs").c_str(), &info);
  EXPECT_EQ(first[0].folderInode, info.st_ino);
}

TEST(DosKernelMounts, MountinfoLinesOfKernelTypes) {
  // The lines differ on purpose: some have a "shared" field before the "-" and some have none, so
  // the type is not at a fixed word.
  const auto mounts = platform::parseKernelMounts(
      "22 28 0:21 / /proc rw,nosuid shared:13 - proc proc rw\n"
      "23 28 0:22 / /sys rw,nosuid shared:2 - sysfs sysfs rw\n"
      "24 23 0:6 / /sys/kernel/debug rw - debugfs debugfs rw\n"
      "28 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "30 28 0:25 / /tmp rw - tmpfs tmpfs rw\n"
      "31 28 0:26 / /mnt/with\\040blank rw - proc proc rw\n");
  EXPECT_TRUE(mounts->isMountPoint("/proc"));
  EXPECT_TRUE(mounts->isMountPoint("/sys/kernel/debug"));
  EXPECT_TRUE(mounts->isMountPoint("/mnt/with blank"));
  // tmpfs and ext4 are not kernel types, so /tmp and / are left to be walked.
  EXPECT_FALSE(mounts->isMountPoint("/tmp"));
  EXPECT_FALSE(mounts->isMountPoint("/"));
  // "/" is not in the list itself but is the parent of /proc and /sys.
  EXPECT_TRUE(mounts->holdsMountPoint("/"));
  EXPECT_TRUE(mounts->holdsMountPoint("/sys/kernel"));
  EXPECT_FALSE(mounts->holdsMountPoint("/usr"));
}

TEST(DosKernelMounts, HostsProcIsFlagged) {
  struct stat info;
  if (stat("/proc/self", &info) != 0) GTEST_SKIP() << "no /proc on this host";
  platform::DriveMap map;
  // Drive 25 is Z:, mapped to the host's root so that the real /proc lies directly in it.
  map.map(25, "/");
  platform::Dos dos(map);
  FindData data;
  ASSERT_EQ(dos.findFirst("Z:\\PROC", 0x10, data), DosError::None);
  EXPECT_TRUE(data.kernelFileSystem);
  ASSERT_EQ(dos.findFirst("Z:\\USR", 0x10, data), DosError::None);
  EXPECT_FALSE(data.kernelFileSystem);
}

}  // namespace
