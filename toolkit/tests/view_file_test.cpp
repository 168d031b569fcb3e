#include "toolkit/view_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "testing/fake_machine.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

struct FileRig {
  vellicor_testing::TempFolder folder{"vellicor-loadlines"};
  vellicor_testing::FakeFrontEnd frontEnd;
  vellicor_testing::FakeStreams streams;
  std::unique_ptr<platform::Machine> machine;

  FileRig() {
    platform::Settings settings;
    settings.drives.map(2, folder.string());
    machine = std::make_unique<platform::Machine>(frontEnd, streams, settings);
  }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }
};

TEST(Loadlines, ReadsLinesEndedByCrLfLfOrCr) {
  FileRig rig;
  rig.write("MIXED.TXT", "one\r\ntwo\nthree\rfour");
  std::vector<std::string> lines(10);
  int count = 0;
  toolkit::LOADLINES(*rig.machine, "C:\\MIXED.TXT", count, lines);
  EXPECT_EQ(count, 4);
  EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              ElementsAre("one", "two", "three", "four"));
}

TEST(Loadlines, CountsZeroForNoFileOneForAnEmptyFileAndNegativeWhenItGoesOn) {
  FileRig rig;
  rig.write("EMPTY.TXT", "");
  rig.write("FIVE.TXT", "1\n2\n3\n4\n5\n");
  struct Case {
    const char* name;
    std::size_t capacity;
    int count;
  };
  const Case cases[] = {
      {"NOSUCH.TXT", 5, 0}, {"EMPTY.TXT", 5, 1}, {"FIVE.TXT", 5, 5},
      {"FIVE.TXT", 6, 5},   {"FIVE.TXT", 3, -3}, {"FIVE.TXT", 1, -1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines(c.capacity, "old");
    int count = 99;
    toolkit::LOADLINES(*rig.machine, c.name, count, lines);
    EXPECT_EQ(count, c.count) << c.name << " into " << c.capacity;
  }
  std::vector<std::string> lines(2, "old");
  int count = 0;
  toolkit::LOADLINES(*rig.machine, "EMPTY.TXT", count, lines);
  EXPECT_EQ(lines[0], "");
}

TEST(Viewfile, ShowsNothingForOneLineOfALongerFile) {
  FileRig rig;
  rig.write("FIVE.TXT", "1\n2\n3\n4\n5\n");
  console::Console con(*rig.machine);
  int count = 0, rows = 5;
  toolkit::VIEWFILE(con, "FIVE.TXT", 1, 2, 2, 15, 14, 1, 1, count, rows, 10, "", 0);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(rig.machine->video().cell(1, 1).ch, ' ');  // no box
}

}  // namespace
