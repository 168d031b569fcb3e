// The conversion screens: prompt, entry, result line, the key wait and the blanked work area.
#include <gtest/gtest.h>

#include "tool_run.h"
#include "vq9cl/conversion_table.h"
#include "vq9cl/tools.h"

namespace vq9cl {
namespace {

using testing::runTool;
using testing::Screen;

std::function<void(console::Console&)> conversion(int menu, int item) {
  return [=](console::Console& con) { convertUnits(con, menu, item); };
}

const std::string kBlank(80, ' ');

TEST(Conversions, FeetToMetersScreen) {
  const auto run = runTool(conversion(1, 3), "type 10\nkey Enter\nsnap\nkey x\nsnap\n");
  ASSERT_EQ(run.snaps.size(), 2u);
  const Screen& shown = run.snaps[0];
  EXPECT_EQ(shown.at(4, 30, 22), "What is the amount? 10");
  EXPECT_EQ(shown.at(5, 29, 21), " 10 feet = 3.1 meters");
  EXPECT_EQ(shown.at(5, 28, 1), " ");
  EXPECT_EQ(shown.at(7, 28, 26), "Press any key to continue.");
  EXPECT_TRUE(run.returned);
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(run.snaps[1].row(row), kBlank) << row;
  EXPECT_EQ(run.attrs.size(), 0u);
}

TEST(Conversions, EmptyEntryConvertsZero) {
  const auto run = runTool(conversion(1, 3), "key Enter\nsnap\n");
  ASSERT_EQ(run.snaps.size(), 1u);
  EXPECT_EQ(run.snaps[0].at(5, 29, 20), " 0 feet = 0 meters  ");
}

TEST(Conversions, TemperaturePromptAndLinePositions) {
  const auto run = runTool(conversion(1, 15), "type 0\nkey Enter\nsnap\n");
  ASSERT_EQ(run.snaps.size(), 1u);
  EXPECT_EQ(run.snaps[0].at(4, 27, 26), "What is the temperature? 0");
  const std::string line = " 0 \xF8 fahrenheit =-18 \xF8 celsius ";
  EXPECT_EQ(run.snaps[0].at(5, 24, line.size()), line);
}

TEST(Conversions, MetricRowReadsA32BitAmount) {
  const auto run = runTool(conversion(2, 4), "type 100000\nkey Enter\nsnap\n");
  ASSERT_EQ(run.snaps.size(), 1u);
  EXPECT_EQ(run.snaps[0].at(5, 29, 40), " 100000 kilometers = 62000.00047683716 m");
}

TEST(Conversions, SixteenBitRowRefusesAnAmountThatDoesNotFit) {
  const auto run =
      runTool(conversion(1, 1), "type 32768\nkey Enter\nsnap\ntype 32767\nkey Enter\nsnap\n");
  ASSERT_EQ(run.snaps.size(), 2u);
  const Screen& refused = run.snaps[0];
  EXPECT_EQ(refused.at(4, 30, 25), "What is the amount? 32768");
  EXPECT_EQ(refused.at(5, 1, 8), "Overflow");
  EXPECT_EQ(refused.at(6, 1, 15), "Redo from start");
  EXPECT_EQ(refused.at(7, 1, 20), "What is the amount? ");
  EXPECT_EQ(run.snaps[1].at(5, 29, 37), " 32767 inches = 832281.8 millimeters ");
}

TEST(Conversions, ProductThatDoesNotFitShowsTheMessageOnly) {
  const auto run = runTool(conversion(1, 6), "type 6554\nkey Enter\nsnap\nkey Enter\nsnap\n");
  ASSERT_EQ(run.snaps.size(), 2u);
  const std::string message = kAmountOutOfRange;
  const int column = static_cast<int>((80 - message.size()) / 2 + 1);
  EXPECT_EQ(run.snaps[0].at(5, column, message.size()), message);
  EXPECT_EQ(run.snaps[0].row(5).find("milliliters"), std::string::npos);
  EXPECT_EQ(run.snaps[0].at(7, 28, 26), "Press any key to continue.");
  EXPECT_TRUE(run.returned);
  EXPECT_EQ(run.snaps[1].row(5), kBlank);
}

TEST(Conversions, SeparatorItemsStartNothing) {
  const auto run = runTool(conversion(1, 5), "snap\n");
  EXPECT_TRUE(run.returned);
  ASSERT_EQ(run.snaps.size(), 1u);
  EXPECT_EQ(run.snaps[0].row(4), kBlank);
}

}  // namespace
}  // namespace vq9cl
