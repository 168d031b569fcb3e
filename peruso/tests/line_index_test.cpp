#include "peruso/line_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testing/temp_folder.h"

namespace {

class LineIndexTest : public ::testing::Test {
 protected:
  LineIndexTest() {
    platform::DriveMap drives;
    drives.map(2, folder_.string());
    dos_.emplace(drives);
  }

  // Indexes a file of these bytes; the positions of its display lines.
  std::vector<std::int64_t> index(const std::string& bytes) {
    std::ofstream(folder_ / "F.TXT", std::ios::binary) << bytes;
    console::TextFile file(*dos_, "C:\\F.TXT");
    EXPECT_TRUE(file.ok());
    lines_ = peruso::LineIndex();
    lines_.load(file);
    readUpTo_ = file.position();
    std::vector<std::int64_t> positions;
    for (int n = 1; n <= lines_.size(); ++n) positions.push_back(lines_.position(n));
    return positions;
  }

  vellicor_testing::TempFolder temp_{"peruso-index"};
  std::filesystem::path folder_ = temp_.path();
  std::optional<platform::Dos> dos_;
  peruso::LineIndex lines_;
  std::int64_t readUpTo_ = 0;
};

using Positions = std::vector<std::int64_t>;

TEST_F(LineIndexTest, EachLineStartsADisplayLineAndAnEmptyLineCountsAsOne) {
  EXPECT_EQ(index("ab\r\n\r\nxyz"), (Positions{0, 4, 6}));
  EXPECT_EQ(index("a\nb\rc\r\n"), (Positions{0, 2, 4}));
  EXPECT_EQ(index(""), Positions{});
  EXPECT_EQ(index("\n"), (Positions{0}));
  EXPECT_FALSE(lines_.truncated());
}

TEST_F(LineIndexTest, ALongLineIsCutIntoPiecesOfEighty) {
  EXPECT_EQ(index(std::string(80, 'a') + "\nz"), (Positions{0, 81}));
  EXPECT_EQ(index(std::string(81, 'a') + "\r\nz"), (Positions{0, 80, 83}));
  EXPECT_EQ(index(std::string(200, 'a')), (Positions{0, 80, 160}));
}

TEST_F(LineIndexTest, StopsAtNineHundredNinetyNineDisplayLines) {
  std::string text;
  for (int i = 0; i < 999; ++i) text += "x\n";
  EXPECT_EQ(index(text).size(), 999u);
  EXPECT_FALSE(lines_.truncated());
  EXPECT_EQ(index(text + "\n").size(), 999u);
  EXPECT_TRUE(lines_.truncated());
  EXPECT_EQ(lines_.position(999), 998 * 2);
}

TEST_F(LineIndexTest, ALineThatNeverEndsIsReadNoFurtherThanTheIndexNeeds) {
  const auto positions = index(std::string(1'000'000, 'q'));
  ASSERT_EQ(positions.size(), 999u);
  EXPECT_EQ(positions.back(), 998 * 80);
  EXPECT_TRUE(lines_.truncated());
  EXPECT_LE(readUpTo_, 1000 * 80);
}

}  // namespace
