#include "platform/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using platform::readSettings;

platform::Environment environmentOf(std::map<std::string, std::string> values) {
  values.emplace("HOME", "/home/user");
  return [values](const std::string& name) -> std::optional<std::string> {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

TEST(Settings, DefaultsWithoutAnySetting) {
  const auto read = readSettings(environmentOf({}), "/work");
  ASSERT_TRUE(read.settings) << read.error;
  const platform::Settings& s = *read.settings;
  EXPECT_EQ(s.home, "/home/user/.local/share/vellicor");
  EXPECT_EQ(s.drives.root(2), "/home/user/.local/share/vellicor/drive_c");
  EXPECT_EQ(s.drives.root(25), "/");
  EXPECT_EQ(s.lpt1.kind, platform::PrinterTarget::Kind::File);
  EXPECT_EQ(s.lpt1.path, "/home/user/.local/share/vellicor/drive_c/LPT1.PRN");
  EXPECT_TRUE(s.sound);
  EXPECT_EQ(s.adapter, platform::AdapterType::Vga);
  EXPECT_FALSE(s.script);
}

TEST(Settings, ValuesThatAreTaken) {
  const auto read = readSettings(environmentOf({{"VELLICOR_HOME", "/v/"},
                                                {"VELLICOR_DRIVES", "a=/tmp;D=/usr"},
                                                {"VELLICOR_LPT1", "|lpr -P office"},
                                                {"VELLICOR_LPT1_CHARSET", "cp437"},
                                                {"VELLICOR_SOUND", "off"},
                                                {"VELLICOR_VIDTYPE", "0"},
                                                {"VELLICOR_CLOCK", "1992-08-31 23:59:58"}}),
                                 "/work");
  ASSERT_TRUE(read.settings) << read.error;
  const platform::Settings& s = *read.settings;
  EXPECT_EQ(s.drives.root(2), "/v/drive_c");
  EXPECT_EQ(s.drives.root(0), "/tmp");
  EXPECT_EQ(s.drives.root(3), "/usr");
  EXPECT_EQ(s.lpt1.argv, (std::vector<std::string>{"lpr", "-P", "office"}));
  EXPECT_EQ(s.lpt1Charset, platform::PrinterCharset::Cp437);
  EXPECT_FALSE(s.sound);
  EXPECT_EQ(s.adapter, platform::AdapterType::Monochrome);
  ASSERT_TRUE(s.clockStart);
  EXPECT_EQ(*s.clockStart,
            (platform::daysFromCivil({1992, 8, 31}) * 86400LL + 86398) * 1'000'000LL);
}

TEST(Settings, MalformedValuesAreRefusedNamingTheirSetting) {
  const std::map<std::string, std::string> cases[] = {
      {{"VELLICOR_HOME", "relative/home"}},
      {{"VELLICOR_DRIVES", "A:/tmp"}},
      {{"VELLICOR_DRIVES", "A=tmp"}},
      {{"VELLICOR_DRIVES", "A=/no/such/folder/here"}},
      {{"VELLICOR_DRIVES", "A=/tmp;a=/usr"}},
      {{"VELLICOR_LPT1", "LPT1.PRN"}},
      {{"VELLICOR_LPT1", "|"}},
      {{"VELLICOR_LPT1_CHARSET", "latin1"}},
      {{"VELLICOR_SOUND", "loud"}},
      {{"VELLICOR_VIDTYPE", "5"}},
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
    EXPECT_EQ(read.error.rfind(name + ": ", 0), 0u) << read.error;
  }
}

}  // namespace
