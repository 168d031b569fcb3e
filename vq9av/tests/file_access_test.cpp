// The file-access layer: statuses of open, read and seek, and host device failures as
// DOS critical errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "walk_support.h"

namespace vq9av::testing {
namespace {

TEST(FileAccess, StatusesOfOpenAndRead) {
  ScratchDrive drive;
  drive.write("FIVE.BIN", Bytes(5, 'x'));
  platform::Dos dos(drive.drives());
  FileAccess files(dos);
  int handle = 0, status = 0;
  files.FOPENREAD("", handle, status);
  EXPECT_EQ(status, 2);
  files.FOPENREAD("C:\\NONE.BIN", handle, status);
  EXPECT_EQ(status, 2);
  files.FOPENREAD("C:\\NODIR\\NONE.BIN", handle, status);
  EXPECT_EQ(status, 3);
  EXPECT_FALSE(files.FEXISTS("C:\\NONE.BIN"));
  EXPECT_TRUE(files.FEXISTS("c:\\five.bin"));
  files.FOPENREAD(std::string("C:\\FIVE.BIN\0JUNK", 17), handle, status);  // cut at the NUL
  ASSERT_EQ(status, 0);
  std::uint8_t buffer[8];
  std::size_t got = 0;
  files.FREAD(handle, buffer, 3, got, status);
  EXPECT_EQ(status, 0);
  files.FREAD(handle, buffer, 8, got, status);
  EXPECT_EQ(status, kStatusShortRead);
  EXPECT_EQ(got, 2u);
  EXPECT_EQ(files.FSEEK(handle, 1), 0);
  EXPECT_EQ(files.FPOS(handle), 1);
  files.FCLOSE(handle);
  files.FREAD(handle, buffer, 8, got, status);
  EXPECT_EQ(status, 6);  // invalid handle
}

// Reads at an offset give what a seek and a read there give, inside the block read ahead,
// across its end, at the end of the file and past it; DOS is asked again only for bytes the
// block does not hold.
TEST(FileAccess, ReadsAtAnOffsetAsASeekAndARead) {
  ScratchDrive drive;
  Bytes bytes(150000);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  drive.write("BIG.BIN", bytes);
  platform::Dos dos(drive.drives());
  FileAccess files(dos), plain(dos);
  int handle = 0, plainHandle = 0, status = 0;
  files.FOPENREAD("C:\\BIG.BIN", handle, status);
  plain.FOPENREAD("C:\\BIG.BIN", plainHandle, status);
  ASSERT_EQ(status, 0);
  const struct {
    std::int64_t offset;
    std::size_t size;
    long fills;  // after this read
  } reads[] = {{0, 30, 1},      {100, 4000, 1}, {65500, 36, 1}, {65520, 40, 2},     {65530, 10, 2},
               {149990, 20, 3}, {150000, 8, 3}, {160000, 8, 4}, {20000, 100000, 5}, {0, 1, 6}};
  for (const auto& r : reads) {
    SCOPED_TRACE(r.offset);
    Bytes got(r.size), expected(r.size);
    std::size_t gotCount = 0, expectedCount = 0;
    int gotStatus = 0, expectedStatus = 0;
    files.FREADAT(handle, r.offset, got.data(), r.size, gotCount, gotStatus);
    ASSERT_EQ(plain.FSEEK(plainHandle, r.offset), 0);
    plain.FREAD(plainHandle, expected.data(), r.size, expectedCount, expectedStatus);
    EXPECT_EQ(gotStatus, expectedStatus);
    ASSERT_EQ(gotCount, expectedCount);
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + gotCount, expected.begin()));
    EXPECT_EQ(files.counts().fills, r.fills);
  }
  files.FCLOSE(handle);
  std::uint8_t one = 0;
  std::size_t count = 0;
  files.FREADAT(handle, 0, &one, 1, count, status);
  EXPECT_EQ(status, 6);  // invalid handle: the block went with it
}

TEST(FileAccess, DosNamesAreCutAt79Characters) {
  EXPECT_EQ(dosNameOf(std::string(100, 'A')).size(), 79u);
  EXPECT_EQ(dosNameOf(std::string("AB\0CD", 5)), "AB");
}

// The kernel answers a read of an unmapped address of /proc/self/mem with EIO, the host's
// "device failed": it must come as drive not ready (critical error 2 + 19), no prompt.
TEST(FileAccess, HostDeviceFailureIsACriticalErrorStatus) {
  ScratchDrive drive;
  ASSERT_EQ(symlink("/proc/self/mem", (drive.root() + "/FAILING.ZIP").c_str()), 0);
  platform::Dos dos(drive.drives());
  Archives archives(dos);
  int status = 0;
  archives.ARCFIRST("C:\\FAILING.ZIP", "*.*", status);
  EXPECT_EQ(status, 21);
  EXPECT_TRUE(isCriticalErrorStatus(status));
  EXPECT_EQ(archives.cursor().handle, 0);
  EXPECT_EQ(statusOfDosError(platform::DosError::ReadFault), 11 + kCriticalErrorBase);
  EXPECT_FALSE(isCriticalErrorStatus(statusOfDosError(platform::DosError::AccessDenied)));
}

}  // namespace
}  // namespace vq9av::testing
