#include "toolkit/menu_tables.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using toolkit::loadMenus;
using toolkit::MenuDefinition;
using toolkit::TitleHotOffset;

constexpr TitleHotOffset kOffsets[] = {{2, 3}};

TEST(MenuTables, RecordsAreReadInOrderIntoTheArrays) {
  const MenuDefinition definition{"  One  Two ", kOffsets, R"(
2,9
"First",1,1,0
"Second, too",2,0,-2
0,0
)",
                                  2};
  const toolkit::MenuArrays menus = loadMenus(definition);
  EXPECT_EQ(menus.barText, "  One  Two ");
  EXPECT_EQ(menus.itemCount[1], 2);
  EXPECT_EQ(menus.boxWidth[1], 9);
  EXPECT_EQ(menus.itemText[1][2], "Second, too");  // a comma inside the quotes is text
  EXPECT_EQ(menus.itemHot[1][2], 2);
  EXPECT_EQ(menus.itemEnabled[1][2], 0);
  EXPECT_EQ(menus.itemMark[1][2], -2);
  EXPECT_EQ(menus.itemCount[2], 0);
  EXPECT_EQ(menus.itemText[1][0], "");  // element 0 is never used
}

TEST(MenuTables, EveryTitleHotOffsetIsOneUnlessSetInCode) {
  const toolkit::MenuArrays menus = loadMenus({"  One  Two ", kOffsets, "0,0\n0,0\n", 2});
  for (int m = 1; m <= toolkit::kMaxMenus; ++m) EXPECT_EQ(menus.titleHot[m], m == 2 ? 3 : 1) << m;
}

TEST(MenuTables, TheSharedExitMenuIsReadAfterTheProgramsOwn) {
  const toolkit::MenuArrays menus =
      loadMenus({"  One  Exit ", {}, "0,0\n", 2, toolkit::kExitMenuTable});
  EXPECT_EQ(menus.itemCount[2], 3);
  EXPECT_EQ(menus.itemText[2][toolkit::kExitToDos], "Exit To DOS");
  EXPECT_EQ(menus.itemText[2][toolkit::kExitToMain], "Exit To Main");
  // Its lines are counted on from the program's table.
  try {
    loadMenus({"  One ", {}, "0,0\n", 1, "0,0\n"});
    FAIL() << "a record left after the last menu";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "menu table line 2: records left after the last menu");
  }
}

struct BadTable {
  const char* table;
  const char* why;
};

class MenuTablesBadTest : public ::testing::TestWithParam<BadTable> {};

TEST_P(MenuTablesBadTest, AMalformedTableIsADefectThatNamesItsLine) {
  try {
    loadMenus({"  One ", {}, GetParam().table, 1});
    FAIL() << "accepted: " << GetParam().why;
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("menu table line"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Malformed, MenuTablesBadTest,
                         ::testing::Values(BadTable{"2,9\n\"One\",1,1,0\n", "an item missing"},
                                           BadTable{"0,0\n\"Extra\",1,1,0\n", "a record left"},
                                           BadTable{"1,9\nOne,1,1,0\n", "an unquoted text"},
                                           BadTable{"1,9\n\"One\",x,1,0\n", "a bad number"},
                                           BadTable{"1,9\n\"One,1,1,0\n", "an open quote"},
                                           BadTable{"16,9\n", "more than 15 items"},
                                           BadTable{"1\n", "a short header"}));

}  // namespace
