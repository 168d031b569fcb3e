#include "examples/toolkit-demo/demo_arguments.h"

#include <gtest/gtest.h>

namespace {

using toolkit_demo::parseDemoArguments;

TEST(DemoArguments, ReadsNumbersTextsAndTheList) {
  std::string error;
  const auto request = parseDemoArguments(
      {"picklist", "3", "5", "14", "15", "1", "2", "10", "12", "", "[ Pick ]", "a", "b c"}, error);
  ASSERT_TRUE(request) << error;
  EXPECT_EQ(request->dialog, "picklist");
  EXPECT_EQ(request->number("ROWS"), 10);
  EXPECT_EQ(request->text("MARKS"), "");
  EXPECT_EQ(request->text("TITLE"), "[ Pick ]");
  EXPECT_EQ(request->list, (std::vector<std::string>{"a", "b c"}));
}

TEST(DemoArguments, OptionalLastArguments) {
  std::string error;
  const auto plain = parseDemoArguments({"readdir", "", "N"}, error);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->numbers.count("CAPACITY"), 0u);
  const auto sized = parseDemoArguments({"readdir", "", "N", "7"}, error);
  ASSERT_TRUE(sized);
  EXPECT_EQ(sized->number("CAPACITY"), 7);
  const auto edit = parseDemoArguments({"editline", "5", "0", "-20", "-14", "1", "", "old"}, error);
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->number("LENGTH"), -20);
  EXPECT_EQ(edit->number("FG"), -14);
  EXPECT_EQ(edit->text("TEXT"), "old");
}

TEST(DemoArguments, RefusesWhatDoesNotFit) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"nosuch"},
      {"setdate", "1", "2", "3", "4"},            // one short
      {"setdate", "1", "2", "3", "4", "5", "6"},  // one over
      {"setdate", "1", "2", "-3", "4", "5"},      // STYLE may not be negative
      {"setdate", "1", "2", "3x", "4", "5"},
      {"setdate", "1", "2", "", "4", "5"},
      {"setdate", "1", "2", "32768", "4", "5"},  // beyond 16 bits
      {"readdir", "", "N", "5", "6"},
      {"viewlist", "1", "1", "1", "1", "1", "1", "1", "1", "+2", "T"},
  };
  for (const auto& arguments : bad) {
    std::string error;
    EXPECT_FALSE(parseDemoArguments(arguments, error)) << testing::PrintToString(arguments);
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
