// Drive C: is never in a folder another user owns or can write: its vqhome holds the
// programs the suite runs and its vq9.cfg says where they are.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/host/settings.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Giving a folder to this user needs root, so each test that does it first skips itself for other
// users.
constexpr uid_t kAnotherUser = 65534;  // nobody

// The map is captured by value, so the returned function stays usable after the argument is gone.
// A name absent from the map reads as nullopt, as an unset variable would. No HOME is added here,
// so the cases without a home really have none.
platform::Environment environmentOf(std::map<std::string, std::string> values) {
  return [values](const std::string& name) -> std::optional<std::string> {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

// The expected home is built from the password entry of the user running the test, so the test
// holds on any account that has an entry.
TEST(DriveCHome, WithoutHomeThePasswordEntrysHomeNeverTmp) {
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr) << "the test needs a password entry";
  const auto read = platform::readSettings(environmentOf({}), "/");
  ASSERT_TRUE(read.settings) << read.error;
  EXPECT_EQ(read.settings->home, std::string(entry->pw_dir) + "/.local/share/vellicor");
}

// Needs a user id that the password database does not know: with HOME unset as well, no source for
// a home is left, and readSettings must return an error rather than pick a folder.
TEST(DriveCHome, WithoutHomeOrPasswordEntryTheSettingsAreRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to become a user without a password entry";
  constexpr uid_t kUnknownUser = 54321;
  if (getpwuid(kUnknownUser)) GTEST_SKIP() << "uid 54321 has a password entry here";
  // EXPECT_EXIT runs the block in a child process, so giving up root there leaves the test process
  // as it was. The exit codes tell the outcomes apart: 9 when setuid failed, 0 when settings were
  // returned, 3 when they were refused. The error goes to stderr because that is where the message
  // is matched.
  EXPECT_EXIT(
      {
        if (setuid(kUnknownUser) != 0) std::exit(9);
        const auto read = platform::readSettings(environmentOf({}), "/");
        std::fputs(read.error.c_str(), stderr);
        std::exit(read.settings ? 0 : 3);
      },
      ::testing::ExitedWithCode(3), "HOME is not set and the user's password entry names no home");
}

// A home folder holding drive_c and vqhome, with one of them changed as a case says.
struct UnsafeCase {
  const char* name;
  // The empty string stands for the home folder itself.
  const char* folder;  // "", "drive_c" or "drive_c/vqhome": the one changed
  fs::perms mode;
  bool anotherOwner;
  // The words expected right after the folder's path in the error.
  const char* message;  // "" when the drive is taken
};

class DriveCFolders : public ::testing::TestWithParam<UnsafeCase> {};

// Builds a home that would be accepted, changes the mode or owner of one folder in it, and checks
// what prepareDriveC returns: an empty string for success, or an error that names the changed
// folder.
TEST_P(DriveCFolders, AFolderAnotherUserOwnsOrCanWriteIsRefusedByName) {
  const UnsafeCase& c = GetParam();
  if (c.anotherOwner && geteuid() != 0) GTEST_SKIP() << "needs root to give a folder away";
  vellicor_testing::TempFolder folder{"vellicor-drive-c"};
  const fs::path home = folder.path() / "home";
  fs::create_directories(home / "drive_c" / "vqhome");
  // Mode 0700 whatever the umask, so that a case about drive_c or vqhome is not refused because of
  // the home above it.
  fs::permissions(home, fs::perms::owner_all);
  // Appending an empty path would leave a slash at the end of the name, and the path looked for in
  // the error below would no longer match.
  const fs::path changed = *c.folder ? home / c.folder : home;
  fs::permissions(changed, c.mode);
  if (c.anotherOwner) {
    ASSERT_EQ(chown(changed.c_str(), kAnotherUser, kAnotherUser), 0);
  }
  const auto read = platform::readSettings(environmentOf({{"VELLICOR_HOME", home.string()}}), "/");
  // readSettings accepts the home even in the cases to be refused; the ownership and mode checks
  // show only in the result of prepareDriveC.
  ASSERT_TRUE(read.settings) << read.error;
  const std::string error = platform::prepareDriveC(*read.settings);
  if (std::string(c.message).empty()) {
    EXPECT_EQ(error, "");
    return;
  }
  EXPECT_NE(error.find("the folder " + changed.string() + " " + c.message), std::string::npos)
      << error;
  // The refusal must come before anything is written, or a settings file would be left in a folder
  // others control.
  EXPECT_FALSE(fs::exists(home / "drive_c" / "vq9.cfg")) << "made in a folder refused";
}

// Mode 0755: others can read and enter the folder but not write to it, which is accepted.
constexpr fs::perms kShared = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;

// The sticky bit excuses the home but not drive_c. In a sticky folder others cannot rename or
// remove entries they do not own, so a drive_c inside stays in place, as under /tmp; but they can
// still add files, which drive C: itself must not allow. The lambda at the end names each test
// after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriveCFolders,
    ::testing::Values(
        UnsafeCase{"OwnFolders", "drive_c", kShared, false, ""},
        UnsafeCase{"GroupWritableDriveC", "drive_c", kShared | fs::perms::group_write, false,
                   "can be written by the members of its group"},
        UnsafeCase{"OthersWritableVqhome", "drive_c/vqhome", kShared | fs::perms::others_write,
                   false, "can be written by other users"},
        UnsafeCase{"OthersWritableHome", "", fs::perms::all, false,
                   "can be written by other users"},
        UnsafeCase{"StickyHomeAsTmp", "", fs::perms::all | fs::perms::sticky_bit, false, ""},
        UnsafeCase{"StickyDriveC", "drive_c", fs::perms::all | fs::perms::sticky_bit, false,
                   "can be written by other users"},
        UnsafeCase{"DriveCOfAnotherUser", "drive_c", kShared, true, "is owned by another user"},
        UnsafeCase{"VqhomeOfAnotherUser", "drive_c/vqhome", kShared, true,
                   "is owned by another user"},
        UnsafeCase{"HomeOfAnotherUser", "", kShared, true, "is owned by another user"}),
    [](const auto& info) { return std::string(info.param.name); });

// The planted folder of a first run: nothing is made in a home that another user made.
TEST(DriveCFolders, NothingIsMadeInAHomeAnotherUserMade) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a folder away";
  vellicor_testing::TempFolder folder{"vellicor-drive-c"};
  const fs::path home = folder.path() / "planted";
  fs::create_directory(home);
  ASSERT_EQ(chown(home.c_str(), kAnotherUser, kAnotherUser), 0);
  const auto read = platform::readSettings(environmentOf({{"VELLICOR_HOME", home.string()}}), "/");
  ASSERT_TRUE(read.settings) << read.error;
  EXPECT_NE(platform::prepareDriveC(*read.settings).find(home.string() + " is owned by another"),
            std::string::npos);
  // Here drive_c did not exist beforehand, so this shows that the owner of the home is checked
  // before the first folder is made.
  EXPECT_FALSE(fs::exists(home / "drive_c"));
}

}  // namespace
