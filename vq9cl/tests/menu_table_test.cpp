// vq9cl's bar and menu table, loaded exactly.

#include "vq9cl/menu_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Item {
  std::string text;
  int hot;
  char letter;  // what the hot position points at
};

const std::vector<std::vector<Item>> kExpected = {
    {},
    {{"Inches - Millimeters", 1, 'I'},
     {"Inches - Meters", 2, 'n'},
     {"Feet - Meters", 1, 'F'},
     {"Miles - Kilometers", 1, 'M'},
     {"~", 0, 0},
     {"TSP - Milliliters", 1, 'T'},
     {"TBS - Milliliters", 2, 'B'},
     {"Pints - Liters", 1, 'P'},
     {"Quarts - Liters", 1, 'Q'},
     {"Gallons - Liters", 1, 'G'},
     {"~", 0, 0},
     {"Ounces - Grams", 1, 'O'},
     {"Pounds - Kilograms", 3, 'u'},
     {"~", 0, 0},
     {"Fahrenheit - Celsius", 2, 'a'}},
    {{"Millimeters - Inches", 15, 'I'},
     {"Meters - Inches", 11, 'n'},
     {"Meters - Feet", 10, 'F'},
     {"Kilometers - Miles", 14, 'M'},
     {"~", 0, 0},
     {"Milliliters - TSP", 15, 'T'},
     {"Milliliters - TBS", 16, 'B'},
     {"Liters - Pints", 10, 'P'},
     {"Liters - Quarts", 10, 'Q'},
     {"Liters - Gallons", 10, 'G'},
     {"~", 0, 0},
     {"Grams - Ounces", 9, 'O'},
     {"Kilograms - Pounds", 15, 'u'},
     {"~", 0, 0},
     {"Celsius - Fahrenheit", 12, 'a'}},
    {{"Elapsed Time", 1, 'E'},
     {"~", 0, 0},
     {"Sec. Past Midnight", 1, 'S'},
     {"~", 0, 0},
     {"World Clock", 1, 'W'}},
    {{"Julian Calculator", 1, 'J'},
     {"Day Of Week", 8, 'W'},
     {"~", 0, 0},
     {"Calendar", 1, 'C'},
     {"~", 0, 0},
     {"Day Of Year", 8, 'Y'},
     {"Days In Month", 9, 'M'},
     {"~", 0, 0},
     {"Start Of Month", 2, 't'},
     {"Leap Year Calculator", 1, 'L'}},
    {},
    {{"Exit To DOS", 9, 'D'}, {"~", 0, 0}, {"Exit To Main", 9, 'M'}},
};

TEST(Vq9clMenuTable, TheItemsAreExactlyTheTable) {
  const toolkit::MenuArrays menus = toolkit::loadMenus(vq9cl::menuDefinition());
  const std::vector<int> widths = {0, 22, 22, 20, 22, 0, 14};
  for (int m = 1; m <= 6; ++m) {
    const auto& items = kExpected[static_cast<std::size_t>(m)];
    ASSERT_EQ(menus.itemCount[m], static_cast<int>(items.size())) << "menu " << m;
    EXPECT_EQ(menus.boxWidth[m], widths[static_cast<std::size_t>(m)]) << "menu " << m;
    std::size_t longest = 0;
    for (int i = 1; i <= menus.itemCount[m]; ++i) {
      const Item& item = items[static_cast<std::size_t>(i - 1)];
      const std::string& text = menus.itemText[m][i];
      EXPECT_EQ(text, item.text) << m << "," << i;
      EXPECT_EQ(menus.itemHot[m][i], item.hot) << m << "," << i;
      EXPECT_EQ(menus.itemEnabled[m][i], item.letter ? 1 : 0) << m << "," << i;
      EXPECT_EQ(menus.itemMark[m][i], 0) << m << "," << i;
      if (item.letter) {
        EXPECT_EQ(text[static_cast<std::size_t>(item.hot - 1)], item.letter);
      }
      longest = std::max(longest, text.size());
    }
    // The convention of the tables: the longest text plus 2.
    if (menus.itemCount[m] > 0) {
      EXPECT_EQ(menus.boxWidth[m], static_cast<int>(longest) + 2);
    }
  }
}

TEST(Vq9clMenuTable, TheBarHasEightyCharactersAndSixTitlesWithTheirHotLetters) {
  const toolkit::MenuArrays menus = toolkit::loadMenus(vq9cl::menuDefinition());
  ASSERT_EQ(menus.barText.size(), 80u);
  const std::vector<int> starts = {3, 20, 37, 44, 51, 76};
  std::vector<int> found;
  for (std::size_t p = 1; p < menus.barText.size(); ++p) {
    if (menus.barText[p - 1] == ' ' && menus.barText[p] != ' ')
      found.push_back(static_cast<int>(p) + 1);
  }
  EXPECT_EQ(found, starts);
  const std::string hotLetters = "EMTDuE";
  for (std::size_t n = 0; n < starts.size(); ++n) {
    const std::size_t start = static_cast<std::size_t>(starts[n] - 1);
    EXPECT_EQ(menus.barText[start - 1], ' ');
    EXPECT_NE(menus.barText[start], ' ');
    EXPECT_EQ(menus.barText[start + static_cast<std::size_t>(menus.titleHot[n + 1]) - 1],
              hotLetters[n]);
  }
}

}  // namespace
