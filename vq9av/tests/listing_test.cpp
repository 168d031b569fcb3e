// The listing's texts: number fields with their "%" overflow, dates and times, a row's
// columns, and a row whose sizes push the method onto the next screen row.
#include <gtest/gtest.h>

#include <numeric>

#include "header_builders.h"
#include "testing/script_run.h"
#include "vq9av/listing_format.h"
#include "vq9av/vq9av.h"
#include "walk_support.h"

namespace vq9av {
namespace {

std::string joinedRow(const RowFields& fields) {
  const auto items = rowItems(fields);
  return std::accumulate(items.begin(), items.end(), std::string());
}

TEST(ListingFormat, NumberFieldsOverflowWithAPercentSign) {
  EXPECT_EQ(numberField(1400, 6), "  1400");
  EXPECT_EQ(numberField(0, 6), "     0");
  EXPECT_EQ(numberField(-5, 6), "    -5");
  EXPECT_EQ(numberField(999999, 6), "999999");
  EXPECT_EQ(numberField(1234567, 6), "%1234567");
  EXPECT_EQ(numberField(-99999, 6), "-99999");
  EXPECT_EQ(numberField(-994874831, 12), "  -994874831");
  EXPECT_EQ(numberField(65535, 12), "       65535");
}

TEST(ListingFormat, DatesAndTimesAsTheWordsHoldThem) {
  EXPECT_EQ(dateText(0, 0, 1980), "00-00-80");
  EXPECT_EQ(dateText(12, 31, 1999), "12-31-99");
  EXPECT_EQ(dateText(15, 31, 2107), "15-31-07");
  EXPECT_EQ(timeText(0, 0, 0), "00:00:00");
  EXPECT_EQ(timeText(31, 63, 62), "31:63:62");
}

TEST(ListingFormat, RowColumns) {
  RowFields f{.nameField = "SUBDIR/LONGN",
              .nameLength = 19,
              .originalSize = 420,
              .compressedSize = 48,
              .month = 5,
              .day = 5,
              .year = 2005,
              .hour = 5,
              .minute = 5,
              .second = 6,
              .crc = -521530138,
              .method = "Stored  "};
  const std::string row = joinedRow(f);
  EXPECT_EQ(row, "SUBDIR/LONGN      420       48   05-05-05   05:05:06     -521530138   Stored  ");
  EXPECT_EQ(row.size(), 78u);
  EXPECT_EQ(row.find("420"), 18u);  // the size column starts in column 16
  f.nameField = "README.TXT  ";
  f.nameLength = 10;
  f.originalSize = 1234567;
  const std::string wide = joinedRow(f);
  EXPECT_EQ(wide.substr(0, 23), "README.TXT     %1234567");
  EXPECT_EQ(wide.size(), 80u);  // the rest shifted right by two columns
}

// Both sizes over six digits: the blanks and method no longer fit in row 4 and are written
// at the start of row 5.
TEST(ListingScreen, AnItemThatNoLongerFitsStartsTheNextRow) {
  using namespace vq9av::testing;
  ScratchDrive drive;
  drive.write(
      "HUGE.ZIP",
      zipEntry({.name = "HUGE.DAT", .compressed = 2000000, .original = 3000000, .method = 0}));
  vellicor_testing::ScriptOptions options;
  options.environment["VELLICOR_DRIVES"] = "D=" + drive.root();
  const auto run =
      vellicor_testing::runScript(programMain, "", "type D:\\HUGE.ZIP\nkey Enter\nsnap\n", options);
  std::string row4 = "HUGE.DAT       %3000000   %2000000   03-04-21   05:06:06          48879";
  row4.resize(80, ' ');
  EXPECT_EQ(vellicor_testing::lastSnapRow(run.transcript, 4), row4);
  EXPECT_EQ(vellicor_testing::lastSnapRow(run.transcript, 5).substr(0, 11), "   Stored  ");
}

}  // namespace
}  // namespace vq9av
