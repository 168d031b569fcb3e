// vq9rc's bar and menu table, loaded exactly.

#include "vq9rc/menu_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Vq9rcMenus, TheBarsTitlesStartWhereTheyShould) {
  const toolkit::MenuArrays menus = toolkit::loadMenus(vq9rc::menuDefinition());
  const std::string& bar = menus.barText;
  ASSERT_EQ(bar.size(), 80u);
  EXPECT_EQ(bar.substr(0, 37), "  Bases   Roman   Characters   Floats");
  EXPECT_EQ(bar.substr(37, 37), std::string(37, ' '));
  EXPECT_EQ(bar.substr(74), "Exit  ");
  std::vector<int> starts;
  // A title starts where a character follows a blank. Starting at p = 1 is enough because the bar
  // opens with two blanks; the + 1 turns the index into a 1-based column.
  for (std::size_t p = 1; p < bar.size(); ++p) {
    if (bar[p - 1] == ' ' && bar[p] != ' ') starts.push_back(static_cast<int>(p) + 1);
  }
  EXPECT_EQ(starts, (std::vector<int>{3, 11, 19, 32, 75}));
  std::string hot;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    // Both the start and titleHot count from 1, so two is taken off: "Exit" starts at 75 with hot
    // letter 2, which gives index 75, the x. titleHot is indexed by menu number, from 1.
    hot += bar[static_cast<std::size_t>(starts[i] - 2 + menus.titleHot[i + 1])];
  }
  EXPECT_EQ(hot, "BRCFx");
}

TEST(Vq9rcMenus, TheItemsTheirHotLettersAndTheSharedExit) {
  const toolkit::MenuArrays menus = toolkit::loadMenus(vq9rc::menuDefinition());
  // Separators count as items, so "Bases" has 6 with five choices, and "Characters" has 0 because
  // it acts as a title alone.
  EXPECT_EQ((std::vector<int>(menus.itemCount.begin() + 1, menus.itemCount.begin() + 6)),
            (std::vector<int>{6, 2, 0, 4, 3}));
  const struct {
    int menu, item;
    const char* text;
    char hot;
  } items[] = {
      {1, 1, "Decimal", 'D'},         {1, 2, "Hexadecimal", 'H'},    {1, 3, "Octal", 'O'},
      {1, 4, "Binary", 'B'},          {1, 6, "Any Base", 'A'},       {2, 1, "Arabic To Roman", 'A'},
      {2, 2, "Roman To Arabic", 'R'}, {4, 1, "Single To Bits", 'S'}, {4, 2, "Double To Bits", 'D'},
      {4, 3, "Bits To Single", 'i'},  {4, 4, "Bits To Double", 'o'}, {5, 1, "Exit To DOS", 'D'},
      {5, 3, "Exit To Main", 'M'},
  };
  for (const auto& i : items) {
    const std::string& text = menus.itemText[i.menu][i.item];
    EXPECT_EQ(text, i.text);
    // itemHot is a 1-based position in the text: the D of "Exit To DOS" is position 9, index 8.
    EXPECT_EQ(text[static_cast<std::size_t>(menus.itemHot[i.menu][i.item] - 1)], i.hot) << text;
    EXPECT_EQ(menus.itemEnabled[i.menu][i.item], 1) << text;
  }
  for (const int menu : {1, 5}) {
    // The separator holds a number of its own, which is why "Any Base" is item 6 and "Exit To
    // Main" item 3.
    const int separator = menu == 1 ? 5 : 2;
    EXPECT_EQ(menus.itemText[menu][separator], "~");
    EXPECT_EQ(menus.itemEnabled[menu][separator], 0);
  }
}

}  // namespace
