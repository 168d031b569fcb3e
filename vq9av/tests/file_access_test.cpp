// The file-access layer: statuses of open, read and seek, and host device failures as
// DOS critical errors.
#include <gtest/gtest.h>
#include <unistd.h>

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
