// vq9kb's bar and menu table, loaded exactly.

#include "vq9kb/menu_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vq9kb/layouts.h"

namespace {

TEST(Vq9kbMenus, TheBarJoinsKeyAndStatusAndItsTitlesStartWhereTheyShould) {
  const toolkit::MenuArrays menus = toolkit::loadMenus(vq9kb::menuDefinition());
  const std::string& bar = menus.barText;
  ASSERT_EQ(bar.size(), 80u);
  EXPECT_EQ(bar.substr(0, 17), "  Keyboards   Key");
  EXPECT_EQ(bar[17], '\xFF');
  EXPECT_EQ(bar.substr(18, 18), "Status   Typematic");
  EXPECT_EQ(bar.substr(36, 38), std::string(38, ' '));
  EXPECT_EQ(bar.substr(74), "Exit  ");
  // Titles begin after a blank; 0xFF is no blank.
  std::vector<int> starts;
  for (std::size_t p = 1; p < bar.size(); ++p) {
    if (bar[p - 1] == ' ' && bar[p] != ' ') starts.push_back(static_cast<int>(p) + 1);
  }
  EXPECT_EQ(starts, (std::vector<int>{3, 15, 28, 75}));
  EXPECT_EQ((std::vector<int>(menus.titleHot.begin() + 1, menus.titleHot.begin() + 5)),
            (std::vector<int>{1, 5, 1, 2}));
}

TEST(Vq9kbMenus, TheMenusItemsHotLettersAndBoxes) {
  const toolkit::MenuArrays menus = toolkit::loadMenus(vq9kb::menuDefinition());
  EXPECT_EQ((std::vector<int>(menus.itemCount.begin() + 1, menus.itemCount.begin() + 5)),
            (std::vector<int>{14, 0, 0, 3}));
  EXPECT_EQ((std::vector<int>(menus.boxWidth.begin() + 1, menus.boxWidth.begin() + 5)),
            (std::vector<int>{16, 0, 0, 14}));
  const std::string hotLetters = "BCDFrGILNoPSwU";
  const auto layouts = vq9kb::nationalLayouts();
  for (int item = 1; item <= 14; ++item) {
    const std::string& text = menus.itemText[1][item];
    EXPECT_EQ(text, layouts[item - 1].menuText) << item;
    EXPECT_EQ(text[menus.itemHot[1][item] - 1], hotLetters[item - 1]) << text;
    EXPECT_EQ(menus.itemEnabled[1][item], 1) << text;
    EXPECT_EQ(menus.itemMark[1][item], 0) << text;
  }
  EXPECT_EQ(menus.itemText[4][1], "Exit To DOS");
  EXPECT_EQ(menus.itemText[4][1][menus.itemHot[4][1] - 1], 'D');
  EXPECT_EQ(menus.itemText[4][2], "~");
  EXPECT_EQ(menus.itemHot[4][2], 0);
  EXPECT_EQ(menus.itemEnabled[4][2], 0);
  EXPECT_EQ(menus.itemText[4][3], "Exit To Main");
  EXPECT_EQ(menus.itemText[4][3][menus.itemHot[4][3] - 1], 'M');
}

}  // namespace
