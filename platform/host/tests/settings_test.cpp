/*
 * Checks how environment variables become the program's settings. Each test hands readSettings a
 * made-up environment in place of the process's own, then looks either at the settings it returned
 * or at its error. The first tests cover defaults and accepted values, the later ones drives that
 * are disk images and values that must be refused. Some cases use real paths such as /tmp, /usr
 * and /dev/null, because a drive's folder has to exist for the setting to be taken.
 */
#include "platform/host/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <string>

#include "testing/temp_folder.h"

namespace {

using platform::readSettings;

// emplace adds HOME only when the case has not set it, so a case can bring its own. The map is
// copied into the returned function, which can therefore outlive the argument.
platform::Environment environmentOf(std::map<std::string, std::string> values) {
  values.emplace("HOME", "/home/user");
  return [values](const std::string& name) -> std::optional<std::string> {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

// Drives are numbered from A: as 0, so 2 is C:, inside the home, and 25 is Z:, the root of the
// host's file system. Printing goes to a file on drive C: unless set otherwise.
TEST(Settings, DefaultsWithoutAnySetting) {
  const auto read = readSettings(environmentOf({}), "/work");
  ASSERT_TRUE(read.settings) << read.error;
  const platform::Settings& s = *read.settings;
  EXPECT_EQ(s.home, "/home/user/.local/share/vellicor");
  EXPECT_EQ(s.drives.root(2), "/home/user/.local/share/vellicor/drive_c");
  EXPECT_EQ(s.drives.root(25), "/");
  EXPECT_EQ(s.lpt1.kind, platform::PrinterTarget::Kind::File);
  EXPECT_EQ(s.lpt1.path, "/home/user/.local/share/vellicor/drive_c/LPT1.PRN");
  EXPECT_EQ(s.lpt1.timeoutSeconds, 30);
  EXPECT_TRUE(s.sound);
  EXPECT_EQ(s.adapter, platform::AdapterType::Vga);
  EXPECT_EQ(s.textCharset, platform::TextCharset::Auto);
  EXPECT_FALSE(s.script);
  EXPECT_EQ(s.keyboardHost, platform::KeyboardHostMode::Auto);
  EXPECT_FALSE(s.x11Session);
  EXPECT_FALSE(s.timeZone);
  EXPECT_EQ(s.zoneInfo, "/usr/share/zoneinfo");
}

// A script turns the host keyboard off by default, but an explicit auto wins over that. The
// session is judged apart from the mode, so it can be X11 while the mode is Off. DISPLAY alone
// makes it X11; with WAYLAND_DISPLAY set too it does not count as one, and an empty DISPLAY is the
// same as none.
TEST(Settings, TheKeyboardHostIsOffHeadlessUnlessAskedFor) {
  using platform::KeyboardHostMode;
  struct Case {
    std::map<std::string, std::string> values;
    KeyboardHostMode mode;
    bool x11;
  };
  const Case cases[] = {
      {{{"VELLICOR_SCRIPT", "-"}}, KeyboardHostMode::Off, false},
      {{{"VELLICOR_SCRIPT", "-"}, {"VELLICOR_KEYBOARD_HOST", "auto"}},
       KeyboardHostMode::Auto,
       false},
      {{{"VELLICOR_KEYBOARD_HOST", "off"}, {"DISPLAY", ":0"}}, KeyboardHostMode::Off, true},
      {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, KeyboardHostMode::Auto, false},
      {{{"DISPLAY", ""}}, KeyboardHostMode::Auto, false},
  };
  for (const Case& c : cases) {
    const auto read = readSettings(environmentOf(c.values), "/work");
    ASSERT_TRUE(read.settings) << read.error;
    EXPECT_EQ(read.settings->keyboardHost, c.mode) << c.values.begin()->first;
    EXPECT_EQ(read.settings->x11Session, c.x11) << c.values.begin()->first;
  }
}

// One value for each setting, chosen to show how it is read. The slash ending /v/ is not doubled
// in the path of drive C:, drive letters are taken in either case, and a printer value starting
// with a bar is a command, split at its spaces into arguments.
TEST(Settings, ValuesThatAreTaken) {
  const auto read = readSettings(environmentOf({{"VELLICOR_HOME", "/v/"},
                                                {"VELLICOR_DRIVES", "a=/tmp;D=/usr"},
                                                {"VELLICOR_LPT1", "|lpr -P office"},
                                                {"VELLICOR_LPT1_CHARSET", "cp437"},
                                                {"VELLICOR_LPT1_TIMEOUT", "5"},
                                                {"VELLICOR_TEXT_CHARSET", "utf-8"},
                                                {"VELLICOR_SOUND", "off"},
                                                {"VELLICOR_VIDTYPE", "0"},
                                                {"VELLICOR_CLOCK", "1992-08-31 23:59:58"},
                                                {"TZ", ":Asia/Tokyo"},
                                                {"VELLICOR_ZONEINFO", "/opt/zoneinfo"}}),
                                 "/work");
  ASSERT_TRUE(read.settings) << read.error;
  const platform::Settings& s = *read.settings;
  EXPECT_EQ(s.drives.root(2), "/v/drive_c");
  EXPECT_EQ(s.drives.root(0), "/tmp");
  EXPECT_EQ(s.drives.root(3), "/usr");
  EXPECT_EQ(s.lpt1.argv, (std::vector<std::string>{"lpr", "-P", "office"}));
  EXPECT_EQ(s.lpt1Charset, platform::PrinterCharset::Cp437);
  EXPECT_EQ(s.lpt1.timeoutSeconds, 5);
  EXPECT_EQ(s.textCharset, platform::TextCharset::Utf8);
  EXPECT_FALSE(s.sound);
  EXPECT_EQ(s.adapter, platform::AdapterType::Monochrome);
  // Kept with its colon, exactly as TZ had it.
  EXPECT_EQ(s.timeZone, ":Asia/Tokyo");  // the time-zone service reads it
  EXPECT_EQ(s.zoneInfo, "/opt/zoneinfo");
  ASSERT_TRUE(s.clockStart);
  // The clock start is in microseconds: the days up to 1992-08-31 times 86400, plus 23:59:58 as
  // 82800 + 3540 + 58 = 86398 seconds, all times a million.
  EXPECT_EQ(*s.clockStart,
            (platform::daysFromCivil({1992, 8, 31}) * 86400LL + 86398) * 1'000'000LL);
}

// An empty value means the same as auto, so a variable that is set but blank is no error.
TEST(Settings, TextCharsetIsAutoUtf8OrCp437) {
  const std::pair<const char*, platform::TextCharset> cases[] = {
      {"auto", platform::TextCharset::Auto},
      {"", platform::TextCharset::Auto},
      {"utf-8", platform::TextCharset::Utf8},
      {"cp437", platform::TextCharset::Cp437},
  };
  for (const auto& [value, charset] : cases) {
    const auto read = readSettings(environmentOf({{"VELLICOR_TEXT_CHARSET", value}}), "/work");
    ASSERT_TRUE(read.settings) << value << ": " << read.error;
    EXPECT_EQ(read.settings->textCharset, charset) << value;
  }
}

// Two ways to be an image. disk.bin is one because it is an existing file, whatever its extension.
// new.IMA does not exist yet, but its extension, in either case, marks an image and its folder is
// there. /tmp is a folder and so an ordinary drive.
TEST(Settings, ImageDrivesAreFilesOrImageNamesInAFolderThatExists) {
  vellicor_testing::TempFolder folder{"vellicor-image-drives"};
  const std::string existing = (folder.path() / "disk.bin").string();
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // settings are read.
  std::ofstream(existing) << "x";
  const std::string planned = (folder.path() / "new.IMA").string();
  const auto read = readSettings(
      environmentOf({{"VELLICOR_DRIVES", "A=" + existing + ";B=" + planned + ";D=/tmp"}}), "/");
  ASSERT_TRUE(read.settings) << read.error;
  const platform::DriveMap& drives = read.settings->drives;
  EXPECT_TRUE(drives.isImage(0));
  EXPECT_EQ(drives.root(0), existing);
  EXPECT_TRUE(drives.isImage(1));
  EXPECT_FALSE(drives.isImage(3));
  // An image holds no host paths: a path beside the image belongs to its own drive.
  EXPECT_NE(drives.driveOfHostPath(existing, nullptr), std::optional<int>(0));
}

// A drive that is neither a folder nor a disk image is refused saying what it is.
TEST(Settings, ADriveThatIsNoFolderOrImageSaysWhatItIs) {
  vellicor_testing::TempFolder folder{"vellicor-drive-kinds"};
  const std::string fifo = (folder.path() / "fifo").string();
  // Opening a FIFO for reading waits until something opens it for writing, and nothing here does,
  // so a check that simply opened the path would hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/null", "\"/dev/null\" is a character device, not a folder or a disk image file"},
      {"/dev/zero", "\"/dev/zero\" is a character device, not a folder or a disk image file"},
      {fifo, "\"" + fifo + "\" is a FIFO, not a folder or a disk image file"},
      {"/no/such/folder", "\"/no/such/folder\" does not exist"},
  };
  for (const auto& [path, said] : cases) {
    const auto read = readSettings(environmentOf({{"VELLICOR_DRIVES", "A=" + path}}), "/");
    EXPECT_FALSE(read.settings) << path;
    // The whole text is compared, so the drive's letter, the path and the kind of file must all be
    // in the message.
    EXPECT_EQ(read.error, "VELLICOR_DRIVES: the folder of drive A: " + said);
  }
}

// Each case has one bad value. Among the drives are a colon in place of the equals sign, a
// relative path, one letter given twice in different case, an image name in a folder that does not
// exist, and a missing file whose extension is not an image's. A timeout must be a plain whole
// number within its range, and one too large for an int is refused, not wrapped.
TEST(Settings, MalformedValuesAreRefusedNamingTheirSetting) {
  // The clock cases keep to one exact form, with two digits in each field and no space in front.
  // The date must exist, so 30 February is refused even in the leap year 1992, and it must lie in
  // the years a DOS date can hold, 1980 to 2107; the cases 1979 and 2108 stand just outside.
  const std::map<std::string, std::string> cases[] = {
      {{"VELLICOR_HOME", "relative/home"}},
      {{"VELLICOR_DRIVES", "A:/tmp"}},
      {{"VELLICOR_DRIVES", "A=tmp"}},
      {{"VELLICOR_DRIVES", "A=/no/such/folder/here"}},
      {{"VELLICOR_DRIVES", "A=/tmp;a=/usr"}},
      {{"VELLICOR_DRIVES", "A=/no/such/folder/disk.img"}},
      {{"VELLICOR_DRIVES", "A=/tmp/not-an-image-name.bin"}},
      {{"VELLICOR_DRIVES", "A=/dev/null"}},
      {{"VELLICOR_LPT1", "LPT1.PRN"}},
      {{"VELLICOR_LPT1", "|"}},
      {{"VELLICOR_LPT1_CHARSET", "latin1"}},
      {{"VELLICOR_LPT1_TIMEOUT", "0"}},
      {{"VELLICOR_LPT1_TIMEOUT", "3601"}},
      {{"VELLICOR_LPT1_TIMEOUT", "1.5"}},
      {{"VELLICOR_LPT1_TIMEOUT", "-1"}},
      {{"VELLICOR_LPT1_TIMEOUT", "30s"}},
      {{"VELLICOR_LPT1_TIMEOUT", "99999999999"}},
      {{"VELLICOR_TEXT_CHARSET", "UTF8"}},
      {{"VELLICOR_SOUND", "loud"}},
      {{"VELLICOR_VIDTYPE", "5"}},
      {{"VELLICOR_KEYBOARD_HOST", "on"}},
      {{"VELLICOR_CLOCK", "1992-02-30 00:00:00"}},
      {{"VELLICOR_CLOCK", " 1992-01-01 00:00:00"}},
      {{"VELLICOR_CLOCK", "1992-1-1 0:0:0"}},
      {{"VELLICOR_CLOCK", "1979-12-31 23:59:59"}},
      {{"VELLICOR_CLOCK", "2108-01-01 00:00:00"}},
      {{"VELLICOR_CLOCK", "1992-01-01 24:00:00"}},
  };
  for (const auto& values : cases) {
    const std::string& name = values.begin()->first;
    const auto read = readSettings(environmentOf(values), "/work");
    EXPECT_FALSE(read.settings) << name << "=" << values.begin()->second;
    // rfind with position 0 matches only at the start, so the error must begin with the name of
    // the setting at fault.
    EXPECT_EQ(read.error.rfind(name + ": ", 0), 0u) << read.error;
  }
}

}  // namespace
